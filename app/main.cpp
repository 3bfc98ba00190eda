// quillmere: the game on a desktop, in a window or headless.
#include "app/program.h"

int main(int argc, char** argv) {
  return runProgram(argc, argv);
}
