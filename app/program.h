// The `quillmere` program: options, set-up, then a window or a headless (scripted) run.
#pragma once

// Returns the process's exit status: 0 normally, 2 for a bad option or script line, 1 when a
// script's "expect" fails, or the game's own status when it ends itself.
int runProgram(int argc, char** argv);
