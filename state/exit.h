// Ending the game: the frame loop ends and the program returns `status` from main.
#pragma once

void endGame(int status);
int exitStatus();
