-- Where the parts of the tutorial's hint stand, from its middle: its rig has a bone at each, and its template an object.
return {size = {740, 320}, panel = {0, -30}, character = {-236, -128}, text = {94, -28}}
