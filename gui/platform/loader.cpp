// Creating windows, loading them from templates, destroying them; menus,
// accelerator tables and images by resource id.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <cmath>

#include "gui/platform/placement.h"
#include "gui/platform/presentation.h"
#include "gui/platform/state.h"
#include "gui/platform/widgets.h"

namespace rirezi::platform {

namespace {

// These kinds become Qt windows of their own even when the parent handle names an ordinary window.
// createWindow then hands buildWidget no parent widget, while the record still hangs in the
// parent's children list and is destroyed with it.
bool isTopLevelKind(WidgetKind kind) {
    return kind == WidgetKind::Dialog || kind == WidgetKind::Frame || kind == WidgetKind::Help;
}

// A window owned by another of the program's windows is a dialog to the
// window system: only a dialog carries the hint that it belongs to its
// owner (WM_TRANSIENT_FOR on X11), by which the window manager keeps it
// above the owner and brings it forward with the owner.
void setFrameFlags(QWidget* w, Style style, bool owned) {
    // CustomizeWindowHint switches off Qt's default decorations, so only the hints added below
    // appear. A style of FCF_TITLEBAR | FCF_SYSMENU gives a title, a system menu and a close
    // button, but no minimize or maximize button.
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if (style & FCF_TITLEBAR) flags |= Qt::WindowTitleHint;
    if (style & FCF_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & (FCF_MINBUTTON | FCF_HIDEBUTTON)) flags |= Qt::WindowMinimizeButtonHint;
    if (style & FCF_MAXBUTTON) flags |= Qt::WindowMaximizeButtonHint;
    // Any single title or border bit is enough to keep the window manager's frame; only a style
    // with none of the four goes frameless.
    if (!(style & (FCF_TITLEBAR | FCF_BORDER | FCF_DLGBORDER | FCF_SIZEBORDER)))
        flags |= Qt::FramelessWindowHint;
    w->setWindowFlags(flags);
}

// The bits under BS_KIND_MASK form one number, not separate flags, hence the switch. Push buttons,
// user buttons and any kind not listed take the default branch.
QAbstractButton* buildButton(const WindowRecord& r, QWidget* parent) {
    QAbstractButton* button = nullptr;
    switch (r.style & BS_KIND_MASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: button = new QCheckBox(parent); break;
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new QCheckBox(parent);
        box->setTristate(true);
        button = box;
        break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: button = new QRadioButton(parent); break;
    default: {
        auto* push = new PushButton(parent);
        // In a Qt dialog an auto-default button can become the default just by taking the focus.
        // The default here is the button whose style has BS_DEFAULT, which is also what
        // defaultPushButton looks for when Enter is pressed.
        push->setAutoDefault(false);
        push->setDefault(r.style & BS_DEFAULT);
        button = push;
        break;
    }
    }
    // Groups are the platform's, not Qt's: see the click handling.
    button->setAutoExclusive(false);
    // TabFocus keeps such a button reachable from the keyboard, while a click on it leaves the
    // focus where it was.
    button->setFocusPolicy((r.style & BS_NOPOINTERFOCUS) ? Qt::TabFocus : Qt::StrongFocus);
    return button;
}

QWidget* buildEntryField(const WindowRecord& r, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(r.style & ES_MARGIN);
    edit->setReadOnly(r.style & ES_READONLY);
    edit->setMaxLength(r.textLimit);
    edit->setTextMargins(0, 0, 0, 0);
    // ES_CENTER is tested before ES_RIGHT and so wins when both match; with neither, the text
    // stands at the left.
    edit->setAlignment((r.style & ES_CENTER)  ? Qt::AlignHCenter | Qt::AlignVCenter
                       : (r.style & ES_RIGHT) ? Qt::AlignRight | Qt::AlignVCenter
                                              : Qt::AlignLeft | Qt::AlignVCenter);
    if (r.style & ES_UNREADABLE) edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget* buildMle(const WindowRecord& r, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setLineWrapMode((r.style & MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth
                                                   : QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy((r.style & MLS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((r.style & MLS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    edit->setFrameShape((r.style & MLS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setReadOnly(r.style & MLS_READONLY);
    return edit;
}

QWidget* buildComboBox(const WindowRecord& r, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // Always editable, so that the program can set any text; a drop-down
    // list keeps the user to the list's items.
    combo->setEditable(true);
    // An editable combo box would otherwise add the typed text to its list when the user presses
    // Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (r.style & CBS_DROPDOWNLIST) combo->lineEdit()->setReadOnly(true);
    return combo;
}

QWidget* buildListBox(const WindowRecord& r, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode((r.style & LS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                      : QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy((r.style & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    return list;
}

// Each path is parsed once, and later calls answer the cached handle. Failures are not cached, so
// a path that failed is tried again on the next call, and lastError is set each time.
ImageHandle loadImage(Platform::State& s, const std::string& path, bool pointer) {
    if (auto it = s.imageCache.find(path); it != s.imageCache.end()) return it->second;
    const QString name = QString::fromStdString(path);
    if (!QFile::exists(name)) {
        s.lastError = ERR_RESOURCE_NOT_FOUND;
        return 0;
    }
    auto renderer = std::make_shared<QSvgRenderer>(name);
    if (!renderer->isValid()) {
        s.lastError = ERR_RESOURCE_NOT_FOUND;
        return 0;
    }
    s.images.push_back({std::move(renderer), pointer});
    // Handles are the position in s.images plus one, which leaves 0 free for "none": the first
    // image is stored at index 0 and gets handle 1, and renderImage subtracts the one again.
    // Entries must therefore keep their positions.
    auto handle = ImageHandle(s.images.size());
    s.imageCache[path] = handle;
    return handle;
}

// Searches depth first, testing an item before the submenu it opens, so with duplicate ids the
// first in that order is found. Separators carry no data; without the isValid test their empty
// value would convert to 0 and match item 0.
QAction* findAction(const QList<QAction*>& actions, std::uint16_t item) {
    for (QAction* action : actions) {
        if (action->data().isValid() && action->data().toUInt() == item) return action;
        if (QMenu* sub = action->menu())
            if (QAction* found = findAction(sub->actions(), item)) return found;
    }
    return nullptr;
}

// Fills a menu bar or a drop-down menu and calls itself for submenus. Exactly one of bar and list
// is set for the holders used here. The menu handle stays that of the whole menu at every depth,
// so all items report through the same record.
void addMenuItems(Platform::State& s, Hwnd menu, QWidget* holder,
                  const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        auto* bar = qobject_cast<QMenuBar*>(holder);
        auto* list = qobject_cast<QMenu*>(holder);
        if (item.separator) {
            if (bar) bar->addSeparator();
            if (list) list->addSeparator();
            continue;
        }
        const QString text = mnemonicText(QString::fromStdString(item.text));
        QAction* action = nullptr;
        if (!item.items.empty()) {
            auto* sub = new QMenu(text, holder);
            action = sub->menuAction();
            addMenuItems(s, menu, sub, item.items);
            const std::uint16_t id = item.id;
            // Runs before the submenu appears, so the owner can still enable, check or rename
            // items in answer to WM_INITMENU. The lambda keeps the handle, not the record, because
            // the menu may have been destroyed by then; find then answers null and nothing is
            // sent.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [&s, menu, id] {
                if (auto* m = s.find(menu))
                    s.platform.send(m->menuOwner, WM_INITMENU, makeParam(id, 0), menu);
            });
        } else {
            action = new QAction(text, holder);
            const std::uint16_t id = item.id;
            // The owner is read when the item is chosen, not when it is built; loadMenu has set
            // menuOwner before any item exists.
            QObject::connect(action, &QAction::triggered, action, [&s, menu, id] {
                if (auto* m = s.find(menu))
                    s.platform.send(m->menuOwner, WM_COMMAND, makeParam(id, 0),
                                    makeParam(CMDSRC_MENU, 0));
            });
        }
        // Submenu entries get their id as well, so findAction and the menu item methods work on
        // them just as on plain commands.
        action->setData(uint(item.id));
        // The text is kept as the template gave it, since the action itself holds the form
        // converted by mnemonicText; menuItemText answers from this property.
        action->setProperty("rireziText", QString::fromStdString(item.text));
        action->setEnabled(!item.disabled);
        if (item.checked) {
            // Qt ignores setChecked on an action that is not checkable, so the order of these two
            // calls matters.
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (bar) bar->addAction(action);
        if (list) list->addAction(action);
    }
}

} // namespace

// Owner handles 0, HWND_DESKTOP and HWND_OBJECT count as no owner. An owner that is a control
// stands for its top-level window, and a window that would turn out to own itself counts as
// unowned.
bool hasOwnerWindow(const Platform::State& s, const WindowRecord& r) {
    const Hwnd owner = r.owner > HWND_OBJECT ? s.platform.topLevel(r.owner) : 0;
    return owner != 0 && owner != r.hwnd;
}

// Brings the window type back in line with the owner after the owner has changed. Only dialogs and
// frames that are real Qt windows are touched, and nothing happens when the type already fits,
// which spares the window a needless hide and show.
void refreshOwnerFlags(Platform::State& s, WindowRecord& r) {
    QWidget* w = r.widget;
    if (!w || !w->isWindow() || (r.kind != WidgetKind::Dialog && r.kind != WidgetKind::Frame))
        return;
    const bool owned = hasOwnerWindow(s, r);
    if (owned == (w->windowType() == Qt::Dialog)) return;
    // New flags hide a window; it is shown again as it was.
    const bool shown = w->isVisible();
    setFrameFlags(w, r.style, owned);
    if (shown) s.platform.showWindow(r.hwnd, true);
}

// Makes the Qt widget for a record whose hwnd, kind, style and text are already filled in.
// Dialogs, frames and help windows ignore parent and are built without one; the other kinds become
// children of it.
QWidget* buildWidget(Platform::State& s, WindowRecord& r, QWidget* parent) {
    switch (r.kind) {
    case WidgetKind::Dialog:
    case WidgetKind::Frame: {
        auto* w = new WindowWidget(s, r.hwnd, nullptr);
        setFrameFlags(w, r.style, hasOwnerWindow(s, r));
        w->setAutoFillBackground(true);
        w->setWindowTitle(QString::fromStdString(r.text));
        return w;
    }
    case WidgetKind::Plain: return new WindowWidget(s, r.hwnd, parent);
    case WidgetKind::Button: return buildButton(r, parent);
    case WidgetKind::EntryField: return buildEntryField(r, parent);
    case WidgetKind::Mle: return buildMle(r, parent);
    case WidgetKind::ListBox: return buildListBox(r, parent);
    case WidgetKind::ComboBox: return buildComboBox(r, parent);
    case WidgetKind::Static: {
        auto* w = new StaticWidget(s, r.hwnd, parent);
        w->setFocusPolicy(Qt::NoFocus);
        return w;
    }
    case WidgetKind::ScrollBar:
        return new QScrollBar((r.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    case WidgetKind::Menu: return new QMenuBar(parent);
    case WidgetKind::Help: return new HelpWindow(QString::fromStdString(r.text));
    }
    return new QWidget(parent);
}

// The rectangle, in Qt coordinates, within which a window's place is measured. Top-level windows
// and records without a widget use the primary screen. A child uses its parent below contentTop: a
// parent 300 high with contentTop 20 gives an area starting at 20 and 280 high. An absent parent
// gives an empty rectangle.
QRect parentArea(const Platform::State& s, const WindowRecord& r) {
    if (!r.widget || r.widget->isWindow()) {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect(0, 0, 640, 480);
    }
    auto* p = s.find(r.parent);
    if (!p || !p->widget) return {};
    return QRect(0, p->contentTop, p->widget->width(), p->widget->height() - p->contentTop);
}

// Takes pixels as shown now and also remembers the place at zoom 1. For a top-level window
// contentTop is taken off the height first, as that strip is not part of the zoomed content: with
// zoom 1.5, cy 320 and contentTop 20, the stored height is (320 - 20) / 1.5 = 200.
void placeWidget(Platform::State& s, WindowRecord& r, int x, int y, int cx, int cy) {
    const double zoom = zoomOf(s, r);
    const int menu = r.widget && r.widget->isWindow() ? r.contentTop : 0;
    r.unzoomed = {x / zoom, y / zoom, cx / zoom, (cy - menu) / zoom};
    placeZoomed(s, r, x, y, cx, cy);
}

// Sets the widget's geometry without touching the unzoomed place, turning the lower-left origin
// into Qt's upper-left one. In an area at 0,0 and 480 high, y 20 with cy 50 gives top 480 - (20 +
// 50) = 410.
void placeZoomed(Platform::State& s, WindowRecord& r, int x, int y, int cx, int cy) {
    QWidget* w = r.widget;
    if (!w) return;
    const QRect area = parentArea(s, r);
    QRect place(area.left() + x, area.top() + area.height() - (y + cy), cx, cy);
    // When real places on the screen cannot be known, the x and y asked for are kept, before
    // placedOnScreen adjusts them, so that windowPosOf can answer them. Otherwise any older value
    // is dropped and the widget's geometry counts.
    if (w->isWindow() && s.placesUnknown)
        r.givenPlace = QPoint(x, y);
    else
        r.givenPlace.reset();
    if (w->isWindow() && r.kind != WidgetKind::Help) place = placedOnScreen(*w, place);
    // Without a sizing border the user must not resize the window. The new fixed size has to be
    // set before setGeometry, because Qt would hold the geometry to the previous fixed size.
    if (w->isWindow() && r.kind != WidgetKind::Plain && r.kind != WidgetKind::Help &&
        !(r.style & FCF_SIZEBORDER))
        w->setFixedSize(place.size());
    w->setGeometry(place);
    relayout(s, r);
}

// The reverse of placeZoomed: a widget at top 410 and 50 high in an area 480 high answers y = 480
// - 460 = 20. The desktop answers the screen's size at 0,0, and a record without a widget answers
// zeros with its handle.
WindowPos windowPosOf(const Platform::State& s, const WindowRecord& r) {
    WindowPos pos;
    pos.hwnd = r.hwnd;
    if (r.hwnd == HWND_DESKTOP) {
        const QRect screen = parentArea(s, r);
        pos.cx = screen.width();
        pos.cy = screen.height();
        return pos;
    }
    if (!r.widget) return pos;
    const QRect area = parentArea(s, r);
    const QRect g = r.widget->geometry();
    pos.x = r.givenPlace ? r.givenPlace->x() : g.x() - area.left();
    // The sum y + height is used because QRect::bottom() is one pixel less.
    pos.y = r.givenPlace ? r.givenPlace->y() : area.top() + area.height() - (g.y() + g.height());
    pos.cx = g.width();
    pos.cy = g.height();
    return pos;
}

// Registers the record, builds and places the widget, and only then sends WM_CREATE, so the
// procedure can already use its own handle. On failure it answers 0 and no window remains.
Hwnd Platform::createWindow(Hwnd parent, const std::string& className, const std::string& text,
                            Style style, int x, int y, int cx, int cy, Hwnd owner, std::uint16_t id,
                            const PresParams& presParams, void* createParam) {
    auto cls = s->classes.find(className);
    if (cls == s->classes.end()) {
        s->lastError = ERR_INVALID_CLASS;
        return 0;
    }
    if (parent == 0) parent = HWND_DESKTOP;
    auto* p = s->require(parent);
    if (!p) return 0;

    const Hwnd hwnd = s->nextHandle++;
    auto record = std::make_unique<WindowRecord>();
    WindowRecord& r = *record;
    r.hwnd = hwnd;
    r.className = className;
    r.kind = cls->second.widget;
    r.classStyle = cls->second.style;
    r.parent = parent;
    r.owner = owner;
    r.id = id;
    r.style = style;
    r.text = text;
    r.presParams = presParams;
    r.procedure = cls->second.procedure;
    r.words.assign(std::size_t(cls->second.dataSize), 0);
    // Moving the unique_ptr into the map does not move the record itself, so the reference r stays
    // good. From here on find(hwnd) works, which the steps below and the messages they cause
    // depend on.
    s->windows[hwnd] = std::move(record);
    p->children.push_back(hwnd);

    const bool topLevel = parent <= HWND_OBJECT || isTopLevelKind(r.kind);
    r.widget = buildWidget(*s, r, topLevel ? nullptr : s->container(*p));
    s->byWidget.insert(r.widget.data(), hwnd);
    applyPresParams(r.widget, presParams, s->palettes, zoomOf(*s, r));
    placeWidget(*s, r, x, y, cx, cy);
    r.notifiedPos = windowPosOf(*s, r);
    connectControlSignals(*s, r);

    // This structure lives only for the duration of the send, so a procedure must copy what it
    // wants to keep from WM_CREATE.
    CreateParams params{className, text, style, x, y, cx, cy, id, parent, owner, 0, createParam};
    // Any answer but 0 refuses the creation. The error is set after destroyWindow, since the
    // WM_DESTROY handlers it calls may change lastError.
    if (send(hwnd, WM_CREATE, 0, fromPointer(&params)) != 0) {
        destroyWindow(hwnd);
        s->lastError = ERR_CREATE_FAILED;
        return 0;
    }
    // The procedure may have destroyed its own window during WM_CREATE, which would leave r
    // dangling, so the record is looked up afresh.
    auto* made = s->find(hwnd);
    if (!made) {
        s->lastError = ERR_CREATE_FAILED;
        return 0;
    }
    // The style is read from the record, not from the argument, so a change made during WM_CREATE
    // counts. Showing comes last, when children created there already exist.
    if (made->style & WS_DISABLED) made->widget->setEnabled(false);
    if (made->style & WS_VISIBLE) made->widget->show();
    // A child of a parent not yet shown is not isVisible() although it has been shown itself;
    // !isHidden() tells the child's own state.
    made->notifiedVisible = topLevel ? made->widget->isVisible() : !made->widget->isHidden();
    return hwnd;
}

// Builds the window, then the client if the template names one, then the controls, and finally
// sends WM_INITDLG to a dialog. If any part fails, everything made so far is destroyed and 0 is
// answered.
Hwnd Platform::loadDialog(Hwnd parent, Hwnd owner, WindowProc dialogProc, ModuleHandle module,
                          std::uint16_t id, void* createParam) {
    const ResourceModule* resources = s->resources(module);
    const DialogTemplate* t = resources ? resources->dialog(id) : nullptr;
    if (!t) {
        s->lastError = ERR_RESOURCE_NOT_FOUND;
        return 0;
    }
    const double unit = s->dialogUnit;
    // Converts dialog units to whole pixels, with halves rounded away from zero: at 1.5 pixels a
    // unit, 7 units are 10.5 and become 11.
    auto px = [unit](int du) { return int(std::lround(du * unit)); };
    const bool frame = t->kind == TemplateKind::Frame;
    // WS_VISIBLE is taken out of the template's style so that createWindow does not show the
    // window before its controls exist; showing it is left to the caller.
    const Hwnd hwnd = createWindow(parent, frame ? "#FRAME" : "#DIALOG", t->title,
                                   (t->style & ~WS_VISIBLE) | t->frameFlags, px(t->x), px(t->y),
                                   px(t->cx), px(t->cy), owner, id, t->presParams, createParam);
    if (!hwnd) return 0;
    // The dialog procedure takes over only now, so WM_CREATE has gone to the procedure of the
    // class. For a frame dialogProc is ignored.
    if (!frame && dialogProc) s->find(hwnd)->procedure = std::move(dialogProc);

    Hwnd holder = hwnd;
    // The error of the step that failed is saved, because destroyWindow runs program code that may
    // set another.
    auto fail = [this, hwnd] {
        const std::uint32_t error = s->lastError;
        destroyWindow(hwnd);
        s->lastError = error;
        return Hwnd(0);
    };
    if (frame && !t->clientClass.empty()) {
        // The client becomes the holder, so the controls below are its children and it is their
        // owner, not the frame.
        holder = createWindow(hwnd, t->clientClass, "", WS_VISIBLE, 0, 0, px(t->cx), px(t->cy),
                              hwnd, FID_CLIENT, t->clientPresParams, createParam);
        if (!holder) return fail();
        // The frame was laid out while it had no client yet, so it is laid out again once the
        // client is known.
        s->find(hwnd)->client = holder;
        relayout(*s, *s->find(hwnd));
    }
    // Controls of a template are visible, as resource compilers make them.
    std::vector<Hwnd> made;
    for (const ControlTemplate& c : t->controls) {
        // One handle is added for each control in template order, which keeps made parallel to
        // t->controls for describeControls.
        made.push_back(createWindow(holder, c.className, c.text, c.style | WS_VISIBLE, px(c.x),
                                    px(c.y), px(c.cx), px(c.cy), holder, c.id, c.presParams,
                                    nullptr));
        if (!made.back()) return fail();
    }
    describeControls(*s, t->controls, made, holder);
    // All controls exist by now, so the handler can fill them. The first parameter is 0 when the
    // dialog has no tab stop.
    if (!frame && s->find(hwnd))
        send(hwnd, WM_INITDLG, MsgParam(firstTabStop(hwnd)), fromPointer(createParam));
    // The WM_INITDLG handler may have closed the dialog; the caller then gets 0 instead of a dead
    // handle.
    return isWindow(hwnd) ? hwnd : 0;
}

// A parent receives WM_DESTROY before its children do, while they still exist; the records then go
// in the opposite order, children first. The desktop and HWND_OBJECT cannot be destroyed.
bool Platform::destroyWindow(Hwnd hwnd) {
    if (hwnd <= HWND_OBJECT) return false;
    auto* r = s->require(hwnd);
    if (!r) return false;
    // A second call from inside a WM_DESTROY handler ends here and leaves the work to the outer
    // call. This is also what keeps r valid across the send and the loop over the children.
    if (r->destroying) return true;
    r->destroying = true;
    send(hwnd, WM_DESTROY, 0, 0);
    // The loop runs over a copy, as each child erases itself from r->children on its way out.
    for (Hwnd child : std::vector<Hwnd>(r->children))
        destroyWindow(child);
    // Ends the event loop held by this window, so that code waiting in it can go on once the
    // window is gone.
    if (r->loop) {
        r->loop->exit(0);
        r->loop = nullptr;
    }
    if (auto* p = s->find(r->parent)) std::erase(p->children, hwnd);
    if (r->widget) {
        // The entry goes first, so that events still reaching the widget during hide() or before
        // its deletion no longer lead to this handle.
        s->byWidget.remove(r->widget.data());
        r->widget->hide();
        // Later, not now: the window may be going away from inside one of
        // its own Qt signals.
        r->widget->deleteLater();
    }
    s->windows.erase(hwnd);
    return true;
}

// Moves a window under another parent and keeps its x and y as numbers, now counted from the new
// parent's lower-left corner. A newParent of 0 means the desktop.
bool Platform::setParent(Hwnd hwnd, Hwnd newParent) {
    auto* r = s->require(hwnd);
    auto* p = s->require(newParent ? newParent : HWND_DESKTOP);
    if (!r || !p || !r->widget || hwnd <= HWND_OBJECT) return false;
    // Place and visibility must be read before the change: the place is measured against the old
    // parent, and QWidget::setParent hides the widget.
    const WindowPos pos = windowPosOf(*s, *r);
    const bool shown = !r->widget->isHidden();
    if (auto* old = s->find(r->parent)) std::erase(old->children, hwnd);
    r->parent = p->hwnd;
    p->children.push_back(hwnd);
    if (p->hwnd <= HWND_OBJECT)
        r->widget->setParent(nullptr, Qt::Window);
    else
        r->widget->setParent(s->container(*p));
    placeWidget(*s, *r, pos.x, pos.y, pos.cx, pos.cy);
    r->notifiedPos = windowPosOf(*s, *r);
    r->widget->setVisible(shown);
    return true;
}

// The menu bar is a window of its own, a child of the frame with id FID_MENU, so it has a handle
// and goes away with the frame. The frame is also its menuOwner and receives the commands.
Hwnd Platform::loadMenu(Hwnd frame, ModuleHandle module, std::uint16_t id) {
    const ResourceModule* resources = s->resources(module);
    const MenuTemplate* t = resources ? resources->menu(id) : nullptr;
    if (!t || !s->require(frame)) {
        if (!t) s->lastError = ERR_RESOURCE_NOT_FOUND;
        return 0;
    }
    const Hwnd menu = createWindow(frame, "#MENU", "", WS_VISIBLE, 0, 0, 0, 0, frame, FID_MENU);
    if (!menu) return 0;
    auto* m = s->find(menu);
    m->menuOwner = frame;
    s->find(frame)->menu = menu;
    addMenuItems(*s, menu, m->widget, t->items);
    return menu;
}

// Answers the text with its "~" as the program gave it. An unknown item and an item without text
// both answer an empty string.
std::string Platform::menuItemText(Hwnd menu, std::uint16_t item) const {
    auto* m = s->find(menu);
    QAction* action = m && m->widget ? findAction(m->widget->actions(), item) : nullptr;
    return action ? action->property("rireziText").toString().toStdString() : std::string{};
}

bool Platform::setMenuItemText(Hwnd menu, std::uint16_t item, std::string_view text) {
    auto* m = s->find(menu);
    QAction* action = m && m->widget ? findAction(m->widget->actions(), item) : nullptr;
    if (!action) return false;
    const QString stored = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Both copies must change together, or menuItemText would go on answering the old text.
    action->setProperty("rireziText", stored);
    action->setText(mnemonicText(stored));
    return true;
}

bool Platform::menuItemEnabled(Hwnd menu, std::uint16_t item) const {
    auto* m = s->find(menu);
    QAction* action = m && m->widget ? findAction(m->widget->actions(), item) : nullptr;
    return action && action->isEnabled();
}

bool Platform::enableMenuItem(Hwnd menu, std::uint16_t item, bool enable) {
    auto* m = s->find(menu);
    QAction* action = m && m->widget ? findAction(m->widget->actions(), item) : nullptr;
    if (!action) return false;
    action->setEnabled(enable);
    return true;
}

bool Platform::menuItemChecked(Hwnd menu, std::uint16_t item) const {
    auto* m = s->find(menu);
    QAction* action = m && m->widget ? findAction(m->widget->actions(), item) : nullptr;
    return action && action->isChecked();
}

bool Platform::checkMenuItem(Hwnd menu, std::uint16_t item, bool check) {
    auto* m = s->find(menu);
    QAction* action = m && m->widget ? findAction(m->widget->actions(), item) : nullptr;
    if (!action) return false;
    // Made checkable on first use, since items loaded unchecked are not; without this Qt would
    // ignore the next call.
    action->setCheckable(true);
    action->setChecked(check);
    return true;
}

// Stores a copy of the template's table on every call, so loading the same id twice gives two
// handles. As with images, the handle is the index plus one.
AccelHandle Platform::loadAccelTable(ModuleHandle module, std::uint16_t id) {
    const ResourceModule* resources = s->resources(module);
    const AccelTemplate* t = resources ? resources->accelTable(id) : nullptr;
    if (!t) {
        s->lastError = ERR_RESOURCE_NOT_FOUND;
        return 0;
    }
    s->accels.push_back(*t);
    return AccelHandle(s->accels.size());
}

bool Platform::setAccelTable(Hwnd hwnd, AccelHandle accel) {
    auto* r = s->require(hwnd);
    // With two tables loaded, 1 and 2 name tables, 0 means none and takes the table away, and 3 is
    // refused.
    if (!r || accel > s->accels.size()) return false;
    r->accel = accel;
    return true;
}

ImageHandle Platform::loadBitmap(ModuleHandle module, std::uint16_t id) {
    const ResourceModule* resources = s->resources(module);
    return resources ? loadImage(*s, resources->bitmapPath(id), false) : 0;
}

ImageHandle Platform::loadPointer(ModuleHandle module, std::uint16_t id) {
    const ResourceModule* resources = s->resources(module);
    return resources ? loadImage(*s, resources->iconPath(id), true) : 0;
}

// The size is in logical pixels and ratio is the number of device pixels to each. Artwork of 100 x
// 50 in a space of 32 x 32 is shown as 32 x 16; at ratio 2 the pixmap has 64 x 32 pixels. A bad
// handle or an empty size gives a null pixmap.
QPixmap renderImage(const Platform::State& s, ImageHandle image, QSize size, qreal ratio) {
    if (image == 0 || image > s.images.size() || size.isEmpty()) return {};
    QSvgRenderer& renderer = *s.images[image - 1].renderer;
    // Keep the artwork's proportions inside the space given.
    QSizeF shown = QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    QPixmap pixmap((shown * ratio).toSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // Painting must be over before the pixmap is changed. The ratio is set only afterwards, so the
    // renderer filled the pixmap in plain device pixels.
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

bool Platform::setWindowIcon(Hwnd hwnd, ImageHandle icon) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    r->icon = icon;
    QIcon shown;
    // Three sizes let the window system pick the nearest instead of scaling one. For icon 0 each
    // pixmap is null and adds nothing, which leaves an empty icon.
    for (int side : {16, 32, 64})
        shown.addPixmap(renderImage(*s, icon, QSize(side, side), 1.0));
    r->widget->setWindowIcon(shown);
    return true;
}

bool Platform::showPointer(Hwnd hwnd, ImageHandle pointer) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    // Handle 0 takes the window's own pointer away, so that it shows its parent's again, or the
    // default one.
    if (pointer == 0) {
        r->widget->unsetCursor();
        return true;
    }
    QPixmap shape = renderImage(*s, pointer, QSize(32, 32), r->widget->devicePixelRatioF());
    if (shape.isNull()) return false;
    // No hot spot is given, so Qt puts it at the centre of the pixmap.
    r->widget->setCursor(QCursor(shape));
    return true;
}

bool Platform::isPointerOver(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r && r->widget && r->widget->underMouse();
}

} // namespace rirezi::platform
