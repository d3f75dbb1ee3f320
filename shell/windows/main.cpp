// The desktop calculator.

#include "shell/windows/application.h"

int main(int argc, char** argv) { return rirezi::runApplication(argc, argv); }
