-- Run by stuck_disk.sh first: a returning player's save, made while the disk still takes it.
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
