-- Behind the levels that are played at Calverin's, or at no location.
require "kit.backdrop" ("0000_CalverinApartment")
