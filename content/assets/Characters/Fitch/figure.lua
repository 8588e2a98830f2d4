require "kit.cast.figure"("Fitch")
