require "kit.cast.portraits"("Fitch", "Yawn")
