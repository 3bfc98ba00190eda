// Placeholder entry point until the packer lands.
#include "catalogue.h"

int main() { return 0; }
