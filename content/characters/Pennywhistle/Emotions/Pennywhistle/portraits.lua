require "kit.cast.portraits"("Pennywhistle")
