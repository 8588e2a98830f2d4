require "kit.cast.figure"("Pennywhistle")
