// The desktop calculator: brings up the window framework, loads the face
// and runs it until the face is closed or OFF ends the program.

#include <QApplication>

#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/window_protocol.h"
#include "shell/face.h"

int main(int argc, char** argv) {
    using namespace rirezi;
    QApplication app(argc, argv);
    Gui gui(argc, argv);
    installMessageHook(gui);
    registerControlClasses(gui);
    addFaceTemplate(gui.platform);

    Calculator calc;
    initCalculator(calc);
    ShellState shell;
    Face face{gui, calc, shell, {}, {}};
    if (createFace(face)) {
        gui.mainWindow = face.window.window;
        processWindow(gui, face.window);
        destroyWindow(gui, face.window);
    }
    return gui.exitCode;
}
