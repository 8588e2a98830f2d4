require "kit.cast.portraits"("Tock")
