/*
 * Builds dialogs, a menu and accelerators in memory and sets up an isolated framework instance
 * around them. World's constructor enters a temporary folder, creates the Gui, and registers the
 * control classes and templates there; windows can be created from the templates only after that.
 * Messages to a dialog then pass through the procedure made by recorder, which logs them before
 * answering or forwarding them. The destructor undoes the setup in the order its parts depend on
 * each other.
 */
#include "tests/gui/support.h"

#include <QDir>

namespace rirezi::test {

using namespace platform;

namespace {

// The colours of the calculator's keys.
const PresParams KEY = {.foreground = 0xFBFBFB,
                        .background = 0x191919,
                        .highlightForeground = 0xF6F6F6,
                        .highlightBackground = 0x121212,
                        .disabledForeground = 0xF8F8F8,
                        .disabledBackground = 0x181818,
                        .font = "8.Helv Bold"};

// Only these three fields are set; the highlight and disabled colours keep the defaults of
// PresParams.
PresParams display(const char* font) {
    return {.foreground = 0x000000, .background = 0xA5FFFF, .font = font};
}

// Sets no background, so that field keeps its default.
PresParams label(std::uint32_t colour, const char* font) {
    return {.foreground = colour, .font = font};
}

// The order of the controls matters: WS_GROUP on RADIANS starts the radio group and the next
// WS_GROUP, on SAVE_BOX, ends it, so DEGREES and GRADES must stay between them. The radio buttons
// are 10 high at y 74, 62 and 50, which leaves gaps of 2 and keeps them inside the group box
// spanning 40 to 96. A text such as "#1003" on a bitmap control is a resource number, not a
// caption.
DialogTemplate face() {
    DialogTemplate t;
    t.title = "Test Face";
    t.x = 10;
    t.y = 10;
    t.cx = 200;
    t.cy = 140;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON;
    t.presParams = {.foreground = 0xFAFAFA, .background = 0x2F2F2F};
    t.controls = {
        {CLASS_ENTRYFIELD, "{ HOME }", PATH_LINE, 8, 128, 184, 8, ES_READONLY,
         display("10.Nocturo.Underscore")},
        {CLASS_ENTRYFIELD, "1:", LEVEL_1, 8, 119, 184, 8, ES_READONLY, display("10.Vespera")},
        {CLASS_STATIC, "DROP", DROP_LABEL, 52, 113, 22, 6, SS_TEXT | DT_CENTER | DT_VCENTER,
         label(0xFF9508, "8.Helv")},
        {CLASS_STATIC, "p", PI_LABEL, 104, 113, 22, 6, SS_TEXT | DT_CENTER | DT_VCENTER,
         label(0x00FFF6, "8.Symbol Set")},
        {CLASS_BUTTON, "ENTER", ENTER_KEY, 8, 100, 40, 12,
         BS_PUSHBUTTON | BS_DEFAULT | BS_NOPOINTERFOCUS, KEY},
        {CLASS_BUTTON, "#1003", BACKSPACE, 52, 100, 22, 12,
         BS_PUSHBUTTON | BS_BITMAP | BS_NOPOINTERFOCUS, KEY},
        {CLASS_BUTTON, "#1004", LEFT_SHIFT, 78, 100, 22, 12,
         BS_PUSHBUTTON | BS_BITMAP | BS_NOPOINTERFOCUS, KEY},
        {CLASS_BUTTON,
         "a",
         ALPHA_KEY,
         104,
         100,
         22,
         12,
         BS_PUSHBUTTON | WS_TABSTOP,
         {.foreground = 0xFBFBFB, .background = 0x191919, .font = "14.Symbol Set"}},
        {CLASS_BUTTON, "#9999", NO_BITMAP, 130, 100, 30, 12, BS_PUSHBUTTON | BS_BITMAP, KEY},
        {CLASS_BUTTON, "Help", HELP_KEY, 164, 100, 28, 12, BS_PUSHBUTTON | BS_HELP, {}},
        {CLASS_STATIC, "Angle", ANGLE_GROUP, 8, 40, 80, 56, SS_GROUPBOX, {}},
        {CLASS_BUTTON,
         "~Radians",
         RADIANS,
         14,
         74,
         70,
         10,
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
         {}},
        {CLASS_BUTTON, "~Degrees", DEGREES, 14, 62, 70, 10, BS_AUTORADIOBUTTON, {}},
        {CLASS_BUTTON, "~Grades", GRADES, 14, 50, 70, 10, BS_AUTORADIOBUTTON, {}},
        {CLASS_BUTTON,
         "~Save on exit",
         SAVE_BOX,
         8,
         28,
         80,
         10,
         BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
         {}},
        {CLASS_BUTTON, "Bee~p", BEEP_BOX, 8, 17, 80, 10, BS_AUTO3STATE | WS_TABSTOP, {}},
        {CLASS_ENTRYFIELD, "23", WIDTH_FIELD, 8, 3, 80, 12, ES_MARGIN | WS_TABSTOP, {}},
        {CLASS_MLE,
         "",
         EDITOR,
         96,
         58,
         96,
         38,
         MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL | WS_TABSTOP,
         {.foreground = 0x000000, .background = 0xFFFFFF, .font = "10.Courier"}},
        {CLASS_LISTBOX, "", VARIABLES, 96, 18, 60, 36, WS_TABSTOP, {}},
        {CLASS_COMBOBOX, "Courier", FONT_COMBO, 96, 3, 60, 12, CBS_DROPDOWNLIST, {}},
        {CLASS_STATIC, "#1009", CANCEL_IMAGE, 160, 42, 32, 12, SS_BITMAP, {}},
        {CLASS_STATIC, "#3000", FACE_ICON, 160, 20, 16, 16, SS_ICON, {}},
        {CLASS_STATIC, "", MAGENTA_RECT, 178, 20, 14, 16, SS_FGNDRECT, {.foreground = 0xFF64FF}},
    };
    return t;
}

// The frame can be created only once CLIENT_CLASS is registered, which World's constructor does
// not do by that name; the snapshot program registers it itself.
DialogTemplate about() {
    DialogTemplate t;
    t.kind = TemplateKind::Frame;
    t.title = "About";
    t.x = 36;
    t.y = 16;
    t.cx = 120;
    t.cy = 60;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
    t.clientClass = CLIENT_CLASS;
    t.clientPresParams = {.background = 0x2A2A2A};
    t.controls = {
        {CLASS_STATIC, "RIREZI", 201, 10, 40, 100, 14, SS_TEXT | DT_CENTER,
         label(0xFF64FF, "14.Helvetica")},
        {CLASS_BUTTON, "~OK", DID_OK, 10, 8, 40, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, {}},
        {CLASS_BUTTON, "~More", 202, 60, 8, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, {}},
    };
    return t;
}

// Measured from the same origin, x = 215 lies just past the right edge of the test face, 10 + 200
// = 210, so the two do not overlap.
DialogTemplate tool() {
    DialogTemplate t;
    t.title = "Tool";
    t.x = 215;
    t.y = 93;
    t.cx = 80;
    t.cy = 40;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
    t.controls = {
        {CLASS_BUTTON, "RL", 3087, 6, 22, 26, 12, BS_PUSHBUTTON, KEY},
        {CLASS_BUTTON, "#1009", DID_OK, 40, 4, 34, 12, BS_PUSHBUTTON | BS_BITMAP | BS_DEFAULT, KEY},
    };
    return t;
}

// The key names in the item texts are only wording; the keys themselves come from
// faceAccelerators, so change both together.
MenuTemplate faceMenu() {
    MenuTemplate m;
    m.items = {
        {2000,
         "~File",
         false,
         false,
         false,
         {{CMD_SAVE, "Save F2"},
          {0, "", true},
          {CMD_SETTINGS, "~Settings alt-S"},
          {CMD_EXIT, "Exit  alt-F4"}}},
        {2010, "~Help", false, false, false, {{CMD_HELP_FOR_HELP, "Help for Help"}}},
    };
    return m;
}

// VK_F1 + 1 is F2 and VK_F1 + 3 is F4, matching the menu texts. Alt-S is listed for both 'S' and
// 's' so that it works in either case.
AccelTemplate faceAccelerators() {
    return {865,
            {{AF_VIRTUALKEY, VK_F1 + 1, CMD_SAVE},
             {AF_CHAR | AF_ALT, 'S', CMD_SETTINGS},
             {AF_CHAR | AF_ALT, 's', CMD_SETTINGS},
             {AF_VIRTUALKEY | AF_ALT, VK_F1 + 3, CMD_EXIT}}};
}

} // namespace

// FACE numbers the dialog, its menu and its accelerator table alike; they are added as separate
// kinds of resource, so the shared id does not clash.
void addTestTemplates(Platform& platform) {
    ResourceModule& resources = platform.module(0);
    resources.addDialog(FACE, face());
    resources.addMenu(FACE, faceMenu());
    resources.addAccelTable(FACE, faceAccelerators());
    resources.addDialog(ABOUT, about());
    resources.addDialog(TOOL, tool());
    resources.addHelpTable(HELP_TABLE, {{{FACE, 4001}}});
}

// The old folder is noted before setCurrent changes it. From then on a relative name such as
// RIREZI.INI resolves inside the temporary folder.
World::World() : previousFolder(QDir::currentPath()) {
    QDir::setCurrent(folder.path());
    gui = std::make_unique<Gui>();
    gui->platform.setProgramDirectory(folder.path().toStdString());
    // The presenter captures this, so the World must stay at one address while its Gui exists. The
    // answer is OK whatever the box asks.
    gui->platform.setMessageBoxPresenter([this](const MessageBoxRequest& box) {
        boxes.push_back(box);
        return std::uint16_t(MBID_OK);
    });
    // This setup belongs to this one Gui; a test that puts a new Gui in its place starts without
    // these classes and templates.
    registerControlClasses(*gui);
    addTestTemplates(gui->platform);
}

// The Gui goes first because its presenter writes to boxes, which as a later member would
// otherwise be destroyed before it. The working folder is restored before the member folder
// removes its directory.
World::~World() {
    gui.reset();
    QDir::setCurrent(previousFolder);
}

int World::loadFace(GuiWindow& face, std::vector<Received>& log) {
    initWindow(*gui, face, FACE, KIND_DIALOG, recorder(face, log));
    return createWindow(*gui, face, gui->desktop);
}

// The procedure keeps references to w and log, so both must stay alive and in place for as long as
// the window can receive messages.
WindowProc World::recorder(GuiWindow& w, std::vector<Received>& log) {
    return [this, &w, &log](Hwnd h, Msg m, MsgParam a, MsgParam b) -> MsgResult {
        // Logging comes before handling, so messages sent while this one is being handled appear
        // after it in the log.
        log.push_back({h, m, a, b});
        // The position is copied now, while log.back() is still this message; default handling
        // below may append others.
        if (m == WM_WINDOWPOSCHANGED) log.back().pos = *toPointer<WindowPos>(a);
        if (m == WM_GUIGETWINDOW) {
            *toPointer<GuiWindow>(b) = w;
            return 0;
        }
        // These stop here, so a test's click or close request is only recorded and default
        // handling cannot act on it.
        if (m == WM_COMMAND || m == WM_CONTROL || m == WM_CLOSE) return 0;
        return defaultDialogHandling(*gui, h, m, a, b);
    };
}

// Returns copies in their logged order, so the result stays valid when log grows or is cleared.
std::vector<Received> World::only(const std::vector<Received>& log, Msg msg) {
    std::vector<Received> found;
    for (const Received& r : log)
        if (r.msg == msg) found.push_back(r);
    return found;
}

} // namespace rirezi::test
