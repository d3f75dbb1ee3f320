// rirezi-keys: the calculator driven by a script on standard input.
#include <iostream>

#include "objects/diagnostics.h"
#include "shell/core/key_script.h"

int main() {
    const int status = rirezi::runKeyScript(std::cin, std::cout, std::cerr);
    rirezi::flushDiagnostics();
    return status;
}
