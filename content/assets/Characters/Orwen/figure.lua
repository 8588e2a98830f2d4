require "kit.cast.figure"("Orwen")
