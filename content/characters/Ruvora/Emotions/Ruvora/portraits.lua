require "kit.cast.portraits"("Ruvora")
