-- The lights of the board's effects, in the effects' own atlas: an effect that also drew from the kit's would take a
-- draw call for each change of texture, and a cascade shows dozens of effects at once.
require("kit.lights").declare()
