require "kit.cast.figure"("Calverin")
