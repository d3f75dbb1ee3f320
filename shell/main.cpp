// The desktop calculator.

#include "shell/application.h"

int main(int argc, char** argv) { return rirezi::runApplication(argc, argv); }
