-- No link in the place of a folder that the start empties or fills leads the game out of it, for an ordinary user too.
-- Run by other_user.sh as an ordinary user.
PlayWithLinkedFolders()
