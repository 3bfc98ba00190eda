// The `quillmere` program: options, set-up, then a window or a headless (scripted) run.
#pragma once

// Returns the process's exit status: 0 normally, 2 for a bad option or script line, 1 when a
// script's "expect" fails, or the game's own status when it ends itself.
int runProgram(int argc, char** argv);

// Before the window opens: SDL presents the frame, which the compositor has already drawn on the
// CPU, with its software renderer straight into the window's own pixels. Its OpenGL renderer would
// load a GL driver only to copy one picture (under Xvfb Mesa's llvmpipe: libLLVM alone is 55 MB of
// the process, and the copy costs several times the CPU). SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION set in the environment still win.
void presentWithoutGl();
