// Help instances: a window that shows the HTML pages of a help library. The
// library "NAME.hlp" is the folder help/NAME/ of the program's resources,
// with contents.html, using.html (help on using help) and optional
// index.html and panel<n>.html pages.

#include <QFile>
#include <QTextBrowser>
#include <QUrl>

#include "gui/platform/placement.h"
#include "gui/platform/state.h"
#include "gui/platform/widgets.h"

namespace rirezi::platform {

struct HelpState {
    std::string library;
    QString folder; // ":/rirezi/help/RIREZI/"
    std::uint16_t table = 0;
    ModuleHandle tableModule = 0;
    Hwnd active = 0;
    // The last window help was given for, kept when it loses the activation
    // (to the help window itself, as a rule): help opens beside it.
    Hwnd helped = 0;
};

namespace {

// Cuts from the last dot on, so "a.b.hlp" gives "a.b" and a name without a dot stays whole. The
// closing slash lets page names be appended directly.
QString libraryFolder(const Platform::State& s, const std::string& library) {
    const auto dot = library.rfind('.');
    const std::string stem = dot == std::string::npos ? library : library.substr(0, dot);
    return QString::fromStdString(s.modules[0].folder() + "/help/" + stem + "/");
}

bool libraryExists(const QString& folder) { return QFile::exists(folder + "contents.html"); }

// Esc and Alt+F4 pressed (not released) close the help window, as the close
// box does.
bool isClosingKey(MsgParam mp1, MsgParam mp2) {
    const std::uint16_t flags = lowHalf(mp1);
    if (!(flags & KC_VIRTUALKEY) || (flags & KC_KEYUP)) return false;
    const std::uint16_t held = flags & (KC_SHIFT | KC_CTRL | KC_ALT);
    const std::uint16_t vk = highHalf(mp2);
    return (vk == VK_ESC && held == 0) || (vk == functionKey(4) && held == KC_ALT);
}

// A hidden help window about to be shown goes beside the window help is
// given for, when that is a top-level window on screen and there is room.
void placeBeside(const Platform::State& s, const HelpState& help, QWidget& window) {
    if (window.isVisible()) return;
    const auto* helped = s.find(help.helped);
    if (!helped || !helped->widget || !helped->widget->isWindow() || !helped->widget->isVisible())
        return;
    if (const auto place = placedBeside(window, *helped->widget))
        window.setGeometry(QRect(*place, window.size()));
}

} // namespace

Hwnd Platform::createHelpInstance(const HelpInit& init) {
    const QString folder = libraryFolder(*s, init.library);
    // Tested before the window is made, so a missing library leaves no empty window behind.
    if (!libraryExists(folder)) {
        s->lastError = ERR_RESOURCE_NOT_FOUND;
        return 0;
    }
    const Hwnd help =
        createWindow(HWND_DESKTOP, "#HELP", init.title, 0, 0, 0, 520, 440, HWND_DESKTOP, 0);
    if (!help) return 0;
    // Must come before the table is loaded, because helpProc answers 0 to everything while the
    // record has no help state. A table that cannot be loaded does not undo the instance.
    s->find(help)->help = std::make_shared<HelpState>(HelpState{init.library, folder});
    if (init.helpTable)
        send(help, HM_LOAD_HELP_TABLE, makeParam(init.helpTable, 0), init.helpTableModule);
    return help;
}

MsgResult helpProc(Platform::State& s, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    auto* r = s.find(hwnd);
    if (!r || !r->help || !r->widget) return 0;
    HelpState& help = *r->help;
    auto* window = static_cast<HelpWindow*>(r->widget.data());
    // Answers 0 when the page was shown, 1 when the library has no such page.
    auto show = [&](const QString& page) -> MsgResult {
        if (!QFile::exists(help.folder + page)) return 1;
        window->browser()->setSource(QUrl(QStringLiteral("qrc") + help.folder + page));
        placeBeside(s, help, *window);
        window->show();
        window->raise();
        window->activateWindow();
        return 0;
    };
    switch (msg) {
    case HM_HELP_CONTENTS: return show(QStringLiteral("contents.html"));
    case HM_HELP_INDEX:
        return QFile::exists(help.folder + "index.html") ? show(QStringLiteral("index.html"))
                                                         : show(QStringLiteral("contents.html"));
    case HM_DISPLAY_HELP:
        if (mp1 == 0 && mp2 == 0) return show(QStringLiteral("using.html"));
        return show(QStringLiteral("panel%1.html").arg(lowHalf(mp1)));
    case HM_SET_ACTIVE_WINDOW:
        help.active = Hwnd(mp1);
        if (help.active && help.active != hwnd) help.helped = help.active;
        return 0;
    // The close box, Esc and Alt+F4 hide the window; the next request for
    // help shows it again.
    case WM_CLOSE: window->hide(); return 0;
    case WM_CHAR:
        if (!isClosingKey(mp1, mp2)) return 0;
        window->hide();
        return 1;
    case HM_SET_HELP_LIBRARY_NAME: {
        const char* name = toPointer<const char>(mp1);
        if (!name) return 1;
        const QString folder = libraryFolder(s, name);
        if (!libraryExists(folder)) return 1;
        help.library = name;
        help.folder = folder;
        return 0;
    }
    case HM_LOAD_HELP_TABLE: {
        const ResourceModule* module = s.resources(ModuleHandle(mp2));
        if (!module || !module->helpTable(lowHalf(mp1))) return 1;
        help.table = lowHalf(mp1);
        help.tableModule = ModuleHandle(mp2);
        return 0;
    }
    default: return 0;
    }
}

} // namespace rirezi::platform
