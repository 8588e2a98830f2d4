require "kit.cast.portraits"("Calverin")
