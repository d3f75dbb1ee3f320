#include "shell/windows/application.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/help.h"
#include "gui/window_protocol.h"
#include "shell/core/files_folder.h"
#include "shell/core/state_keeper.h"
#include "shell/windows/about_box.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/state_saving.h"

namespace rirezi {

namespace {

std::string withExtension(const char* name, const char* extension) {
    return std::string(name) + extension;
}

// Running the face: its entry in the window list, then its own loop.
void runFace(Gui& gui, Face& face, const Application& app) {
    gui.platform.addSwitchEntry(face.window.window, app.title);
    gui.mainWindow = face.window.window;
    processWindow(gui, face.window);
    destroyWindow(gui, face.window);
}

// "--help" and "--version" answer on standard output without a window
// (nor a display); every other argument is kept for the framework.
bool answeredFromTheCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("rirezi %s\n", RIREZI_VERSION);
            return true;
        }
        if (arg == "--help") {
            std::printf("Usage: rirezi [--help] [--version] [--config-dir[=DIR]]\n"
                        "A stack-based (reverse Polish) scientific calculator.\n"
                        "It keeps its modes and window places in RIREZI.INI, and the stack and\n"
                        "the variables in RIREZI.STATE beside it, in the folder it runs in.\n"
                        "  --config-dir      keep them in $XDG_CONFIG_HOME/rirezi (by default\n"
                        "                    ~/.config/rirezi) instead, made when missing; the\n"
                        "                    desktop menu's entry starts the program so\n"
                        "  --config-dir=DIR  keep them in DIR, made when missing\n"
                        "The variables last at every way out; the stack and the open command\n"
                        "line last through OFF (right shift, then ON), while Exit and Close\n"
                        "clear the stack. Both are written about a second after each change, so\n"
                        "a crash loses at most that second.\n"
                        "Help inside the program: F1, or the Help menu.\n");
            return true;
        }
    }
    return false;
}

// The folder of RIREZI.INI and RIREZI.STATE the arguments ask for, made
// when missing; the current folder (empty) when it cannot be made, and
// the program says so on standard error.
std::string filesFolder(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    FilesFolder folder =
        chooseFilesFolder(args, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!folder.error.empty()) {
        std::fprintf(stderr, "rirezi: %s; the files stay in the current folder\n",
                     folder.error.c_str());
        return {};
    }
    if (folder.path.empty()) return {};
    if (const std::string problem = makeFilesFolder(folder.path); !problem.empty()) {
        std::fprintf(stderr,
                     "rirezi: cannot make the folder %s (%s); the files stay in the "
                     "current folder\n",
                     folder.path.c_str(), problem.c_str());
        return {};
    }
    return folder.path;
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether the window-system platform `name` (a plugin name, options after a
// colon) can be reached: X11 needs DISPLAY, Wayland WAYLAND_DISPLAY; the
// platforms that draw into memory or onto the console (offscreen, minimal,
// vnc, linuxfb) need no display server, and any other Qt judges itself.
bool platformReachable(std::string_view name) {
    name = name.substr(0, name.find(':'));
    if (name == "xcb") return isSet("DISPLAY");
    if (name.starts_with("wayland")) return isSet("WAYLAND_DISPLAY");
    return true;
}

// Whether Qt will find a window system to start on: the platform named with
// -platform or in QT_QPA_PLATFORM (a list separated by semicolons, tried in
// order), or else an X11 or Wayland display. Without one Qt aborts with a
// core dump; the program says why and ends instead.
bool windowSystemReachable(int argc, char** argv) {
    std::string_view names;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            names = argv[i + 1];
    if (names.empty() && isSet("QT_QPA_PLATFORM")) names = std::getenv("QT_QPA_PLATFORM");
    if (names.empty()) return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
    while (!names.empty()) {
        const auto end = names.find(';');
        if (platformReachable(names.substr(0, end))) return true;
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
    }
    return false;
}

} // namespace

int runApplication(int argc, char** argv) {
    if (answeredFromTheCommandLine(argc, argv)) return 0;
    if (!windowSystemReachable(argc, argv)) {
        std::fprintf(stderr, "rirezi: no display: set DISPLAY or WAYLAND_DISPLAY, or run under a "
                             "desktop session\n");
        return 1;
    }
    // A limit on the size of the files the program writes (ulimit -f) makes
    // a save of the profile fail as a write, which the program reports,
    // instead of killing it.
    std::signal(SIGXFSZ, SIG_IGN);
    platform::Platform::setApplicationId(APPLICATION_ID);
    QApplication qt(argc, argv);
    // The framework, which keeps the arguments; the window that had the
    // focus, to give it back at the end; the message hook.
    Gui gui(argc, argv);
    const Hwnd focusAtStart = gui.platform.focus();
    installMessageHook(gui);
    // The program's message file, help file, process id and title.
    Application app;
    app.messageFile = withExtension(PROGRAM_NAME, ".msg");
    app.helpFile = withExtension(PROGRAM_NAME, ".hlp");
    app.processId = ::getpid();
    app.title = PROGRAM_TITLE;
    useMessageFile(gui, app.messageFile.c_str());
    // The window classes.
    registerControlClasses(gui);
    registerAboutClass(gui);
    // The face's template and menu, and help; without help the program runs
    // on, and the Help commands do nothing.
    addFaceTemplate(gui.platform);
    addFaceMenu(gui.platform);
    createHelpInstance(gui, app.title.c_str(), app.helpFile.c_str(), HELP_TABLE);
    // The face, loaded with the desktop as owner, then run.
    Calculator calc;
    initCalculator(calc);
    ShellState shell;
    shell.filesFolder = filesFolder(argc, argv);
    Face face{gui, calc, shell, {}, {}};
    face.stateSaving = keepStateIn(stateFilePath(shell.filesFolder));
    if (createFace(face)) runFace(gui, face, app);
    // At the end: help goes, the focus goes back where it was, and the
    // exit code is the one the face's loop ended with.
    destroyHelpInstance(gui);
    if (focusAtStart && gui.platform.isWindow(focusAtStart)) gui.platform.setFocus(focusAtStart);
    app.exitCode = gui.exitCode;
    return app.exitCode;
}

} // namespace rirezi
