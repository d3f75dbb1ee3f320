// Draws the test templates into PNG files, for a person to look at:
//     gui_snapshot [face.png [about.png]]

#include <QApplication>
#include <QWidget>

#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::test;

namespace {

// The control is looked up through its dialog on each call, so w must already be created; kind
// names the sort of control, such as "Entry Field" for LEVEL_1.
void setText(Gui& gui, const GuiWindow& w, std::uint16_t id, const char* kind,
             std::string_view text) {
    GuiWindow control;
    findControl(gui, w, control, id, kind);
    setTextProperty(gui, control, text);
}

} // namespace

// Exits with 0 only when both windows were created and both pictures saved. With a single argument
// the about picture keeps its default path.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString facePicture = argc > 1 ? argv[1] : "/tmp/rirezi-test-face.png";
    const QString aboutPicture = argc > 2 ? argv[2] : "/tmp/rirezi-test-about.png";
    World world;
    Gui& gui = *world.gui;

    std::vector<Received> log;
    GuiWindow face;
    initWindow(gui, face, FACE, KIND_DIALOG, world.recorder(face, log));
    if (!createWindow(gui, face, gui.desktop)) return 1;
    setText(gui, face, LEVEL_1, "Entry Field", "1:               3.14159265359\x10");
    setText(gui, face, EDITOR, "Multi-Line Entry", "'X^2+1'\n3.5");
    GuiWindow list, degrees;
    findControl(gui, face, list, VARIABLES, "Listbox");
    insertListItem(gui, list, platform::LIT_END, "A: 12");
    insertListItem(gui, list, platform::LIT_END, "B: (1,2)");
    findControl(gui, face, degrees, DEGREES, "Radio Button");
    setProperty(gui, degrees, 15, 1);
    gui.platform.showWindow(face.window, true);

    // The ABOUT template names CLIENT_CLASS as the class of its client window, so the class is
    // registered before createWindow builds that frame.
    gui.platform.registerClass(
        CLIENT_CLASS,
        [&gui](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            return defaultWindowHandling(gui, h, m, a, b);
        },
        platform::CS_SIZEREDRAW, 0);
    GuiWindow about;
    initWindow(gui, about, ABOUT, KIND_FRAME, {});
    if (!createWindow(gui, about, face)) return 1;
    gui.platform.showWindow(about.window, true);

    // Events still pending from creating and showing the windows are handled before grab renders
    // them.
    app.processEvents();
    // When the first save fails, && skips the second, so no about picture is written.
    const bool saved = gui.platform.widget(face.window)->grab().save(facePicture) &&
                       gui.platform.widget(about.window)->grab().save(aboutPicture);
    return saved ? 0 : 1;
}
