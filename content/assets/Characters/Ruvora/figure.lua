require "kit.cast.figure"("Ruvora")
