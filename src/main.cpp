#include "shell/program.h"

int main(int argc, char** argv) { return velkor::run_program(argc, argv); }
