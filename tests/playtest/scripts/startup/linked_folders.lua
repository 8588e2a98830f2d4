-- No link in the place of a folder that the start empties or fills leads the game out of it.
PlayWithLinkedFolders()
