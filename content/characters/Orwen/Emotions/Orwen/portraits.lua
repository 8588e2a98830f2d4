require "kit.cast.portraits"("Orwen")
