#include "shell/windows/about_box.h"

#include <memory>

#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/window_protocol.h"
#include "shell/windows/own_windows.h"

namespace rirezi {

using namespace platform;

namespace {

constexpr std::uint32_t BACKGROUND = 0x2A2A2A;
constexpr std::uint32_t TEXT_COLOUR = 0xFF64FF;
constexpr const char* TEXT_FONT = "10.Helvetica";

// One line of text: its words, height from the bottom and font.
struct AboutLine {
    const char* text;
    int y;
    const char* font = TEXT_FONT;
};

const std::string VERSION_LINE = std::string(PROGRAM_NAME) + " version " + RIREZI_VERSION;

// Top to bottom: the version, the request, the address block and, near
// the bottom, where error reports go.
const AboutLine LINES[] = {
    {VERSION_LINE.c_str(), 100, "14.Helvetica"},
    {"Your wishes and ideas are welcome.", 84},
    {"The RIREZI developers", 70},
    {"Help menu, Help contents", 62},
    {"tells how to reach us", 54},
    {"Error reports to the same address, please", 34},
};

ControlTemplate line(const AboutLine& l) {
    return {CLASS_STATIC,
            l.text,
            0,
            4,
            l.y,
            174,
            l.font == TEXT_FONT ? 8 : 14,
            SS_TEXT | DT_CENTER | DT_VCENTER,
            {.foreground = TEXT_COLOUR, .font = l.font}};
}

DialogTemplate aboutTemplate() {
    DialogTemplate t;
    t.kind = TemplateKind::Frame;
    t.title = "About the RIREZI";
    t.x = 36;
    t.y = 16;
    t.cx = 182;
    t.cy = 120;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
    t.clientClass = ABOUT_CLIENT_CLASS;
    t.clientPresParams = {.background = BACKGROUND};
    for (const AboutLine& l : LINES)
        t.controls.push_back(line(l));
    t.controls.push_back(
        {CLASS_BUTTON,
         "~OK",
         DID_OK,
         63,
         6,
         56,
         20,
         BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP,
         {.foreground = 0x3AB031, .background = 0x000000, .font = "18.Helvetica Bold Italic"}});
    return t;
}

// The whole window in its background colour: its own, or the system's
// dialog background when it has none.
void paint(Gui& gui, Hwnd hwnd, MsgParam mp2) {
    auto* ctx = toPointer<PaintContext>(mp2);
    if (!ctx) return;
    gui.platform.fillRect(*ctx, 0, 0, ctx->cx, ctx->cy, gui.platform.backgroundColour(hwnd));
}

// The client's own messages.
std::optional<MsgResult> aboutMessages(Gui& gui, GuiWindow*& about, Hwnd hwnd, Msg msg,
                                       MsgParam mp1, MsgParam mp2) {
    switch (msg) {
    case WM_COMMAND:
        if (lowHalf(mp1) == DID_OK) dismissWindow(gui, *about, 0);
        return 0;
    case WM_PAINT: paint(gui, hwnd, mp2); return 0;
    case WM_CLOSE: dismissWindow(gui, *about, 0); return 0;
    case WM_PRESPARAMCHANGED: gui.platform.invalidate(hwnd); return 0;
    case WM_ERASEBACKGROUND: return 0; // the paint fills the window
    case WM_CHAR:
        if (dialogKeyboard(gui, hwnd, mp1, mp2)) return 1;
        break;
    // The client's properties are the frame's.
    case WM_GUIGETPROPERTY:
    case WM_GUISETPROPERTY: return defaultWindowHandling(gui, about->window, msg, mp1, mp2);
    case WM_DESTROY: about = nullptr; break;
    default: break;
    }
    return std::nullopt;
}

// The client's procedure. The About box's GuiWindow comes with WM_CREATE,
// as the loader's creation parameter; until then the default handling
// answers everything, and afterwards the step all own windows share comes
// first.
MsgResult aboutProcedure(Gui& gui, GuiWindow*& about, Hwnd hwnd, Msg msg, MsgParam mp1,
                         MsgParam mp2) {
    if (msg == WM_CREATE)
        if (const auto* params = toPointer<CreateParams>(mp2))
            about = static_cast<GuiWindow*>(params->createParam);
    if (!about) return defaultWindowHandling(gui, hwnd, msg, mp1, mp2);
    return sharedWindowStep(
        gui, *about, hwnd, msg, mp1, mp2, defaultWindowHandling,
        [&](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            return aboutMessages(gui, about, h, m, a, b);
        },
        [](std::uint32_t) {});
}

} // namespace

void addAboutTemplate(Platform& platform) {
    addTemplateOnce(platform, ABOUT_WINDOW, aboutTemplate);
}

bool registerAboutClass(Gui& gui) {
    auto about = std::make_shared<GuiWindow*>(nullptr);
    return gui.platform.registerClass(
        ABOUT_CLIENT_CLASS,
        [&gui, about](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            return aboutProcedure(gui, *about, h, m, a, b);
        },
        CS_SIZEREDRAW, 0);
}

} // namespace rirezi
