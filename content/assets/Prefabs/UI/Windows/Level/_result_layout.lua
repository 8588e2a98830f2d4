-- The two ends of the prize coins' flight, from the upper left of a 1920 x 1080 screen.
return {prizeCoin = {813, -850}, hudCoin = {471, -74}}
