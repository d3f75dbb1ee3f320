// rirezi-keys: the calculator driven by a script on standard input.
#include <iostream>

#include "shell/key_script.h"

int main() { return rirezi::runKeyScript(std::cin, std::cout, std::cerr); }
