-- Where the parts of the tutorial's hint stand, from its middle: its rig has a bone at each, and its template an object.
return {size = {740, 380}, panel = {0, -60}, character = {-236, -158}, text = {94, -58}}
