-- Behind the levels that are played at Calverin's, or at a location without a picture of its own, which lies in the
-- location's folder.
require "kit.backdrop" ("0000_CalverinApartment")
