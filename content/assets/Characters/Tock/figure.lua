require "kit.cast.figure"("Tock")
