/*
 * Hands the whole command line on and returns its status.
 */
#include <iostream>

#include "app/SimCommandLine.h"

int main(int argc, char** argv) { return app::runSimCommandLine(argc, argv, std::cout, std::cerr); }
