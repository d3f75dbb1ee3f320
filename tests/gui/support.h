#pragma once
// What the window framework's tests share: a temporary working folder for
// each test, a message-box presenter that records instead of showing, and a
// small set of templates.

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/errors.h"
#include "gui/gui.h"
#include "gui/window_protocol.h"

namespace rirezi::test {

// Resource ids of the test templates.
enum : std::uint16_t {
    FACE = 100,    // dialog with one control of every class; menu and accelerators
    ABOUT = 200,   // frame with a client window of class CLIENT_CLASS
    TOOL = 300,    // small dialog with a close button (id 1)
    MISSING = 999, // no template
};
inline constexpr const char* CLIENT_CLASS = "TESTCLIENT";

// Control ids of FACE.
enum : std::uint16_t {
    PATH_LINE = 11,   // read-only entry field, "10.Nocturo.Underscore"
    LEVEL_1 = 12,     // read-only entry field, "10.Vespera"
    WIDTH_FIELD = 13, // editable entry field
    ENTER_KEY = 21,   // default push button
    BACKSPACE = 22,   // bitmap 1003
    LEFT_SHIFT = 23,  // bitmap 1004
    ALPHA_KEY = 24,   // "a" in the symbol face
    NO_BITMAP = 25,   // bitmap 9999 that does not exist
    HELP_KEY = 26,    // help-style push button
    DROP_LABEL = 31,
    PI_LABEL = 32,     // "p" in the symbol face
    CANCEL_IMAGE = 33, // bitmap static 1009
    MAGENTA_RECT = 34,
    FACE_ICON = 35, // icon static 3000
    ANGLE_GROUP = 40,
    RADIANS = 41, // auto radio buttons 41 to 43, one group
    DEGREES = 42,
    GRADES = 43,
    SAVE_BOX = 44,   // auto check box
    BEEP_BOX = 45,   // auto three-state check box
    EDITOR = 51,     // multi-line entry field
    VARIABLES = 52,  // list box
    FONT_COMBO = 53, // drop-down list
};

// Menu and accelerator commands of FACE.
enum : std::uint16_t {
    CMD_SAVE = 2001,
    CMD_SETTINGS = 2002,
    CMD_EXIT = 2003,
    CMD_HELP_FOR_HELP = 2013,
};

// Adds the test templates to the program's resources.
void addTestTemplates(platform::Platform& platform);

// A message as a procedure received it; for WM_WINDOWPOSCHANGED also the new
// place, which lives only while the message is handled.
struct Received {
    Hwnd hwnd;
    Msg msg;
    MsgParam mp1;
    MsgParam mp2;
    platform::WindowPos pos = {};
};

// Everything one test needs: its own working folder (so that no test meets a
// real RIREZI.INI or RIREZI.msg), a framework with the control classes and
// the test templates, and the message boxes shown, recorded and answered
// with OK.
struct World {
    World();
    ~World();

    // A dialog procedure that logs every message and then does what the
    // program's procedures do: answers WM_GUIGETWINDOW from w, ignores
    // commands, and leaves the rest to the default dialog handling.
    WindowProc recorder(GuiWindow& w, std::vector<Received>& log);
    // The test face with a recorder into log, created on the desktop;
    // createWindow's result.
    int loadFace(GuiWindow& face, std::vector<Received>& log);
    // The messages of log with number msg.
    static std::vector<Received> only(const std::vector<Received>& log, Msg msg);

    QTemporaryDir folder;
    QString previousFolder;
    std::unique_ptr<Gui> gui;
    std::vector<platform::MessageBoxRequest> boxes;
};

} // namespace rirezi::test
