#pragma once
// The platform connection: the windows of the program on Qt 6 Widgets.
//
// A window handle names a Qt widget together with the platform's record of
// it: its class and procedure, parent and owner, id, style, window words,
// presentation parameters and modal state. Qt events become messages sent to
// the window's procedure (clicks become WM_COMMAND and WM_CONTROL to the
// owner, keys WM_CHAR, the close box WM_CLOSE, size changes
// WM_WINDOWPOSCHANGED, hiding and showing WM_SHOW), and the procedure chain
// ends in the standard procedure of the window's kind, which lets the Qt
// widget do its own part (typing into an entry field, Space on a button).
//
// Window coordinates are Qt's device-independent pixels with the origin at
// the lower left of the parent and y upwards; templates give dialog units,
// turned into pixels by one scale taken from the dialog font, so windows keep
// their proportions and grow with the screen's pixel ratio. Under a window
// system that keeps the places of top-level windows to itself (Wayland,
// where the compositor places them), a top-level window is where the program
// last put it: its position reads back as given, and only the program's own
// moves are reported.
//
// One Platform exists while the program runs; it needs a QApplication.

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/platform/message.h"
#include "gui/platform/styles.h"
#include "gui/platform/templates.h"

class QWidget;
class QPainter;

namespace rirezi::store {
class ProfileStore;
}

namespace rirezi::platform {

// The Qt widget behind a window class.
enum class WidgetKind {
    Plain,      // a window that draws itself (WM_PAINT)
    Dialog,     // a top-level window whose controls stand on it
    Frame,      // a top-level window around a client window
    Button,     // push button, check box, radio button by style
    EntryField, // single-line entry field
    Mle,        // multi-line entry field
    ListBox,
    ComboBox,
    Static, // text, group box, image, rectangle by style
    ScrollBar,
    Menu, // the menu bar of a frame or dialog
    Help, // a help instance
};

struct ClassInfo {
    Style style = 0;
    int dataSize = 0; // bytes of window words every window of the class has
    WindowProc procedure;
    WidgetKind widget = WidgetKind::Plain;
};

// What WM_CREATE's second parameter points to. A class procedure may change
// text, style and image before the standard procedure applies them.
struct CreateParams {
    std::string className;
    std::string text;
    Style style = 0;
    int x = 0; // window coordinates in pixels
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::uint16_t id = 0;
    Hwnd parent = 0;
    Hwnd owner = 0;
    ImageHandle image = 0; // an image to show instead of the text
    void* createParam = nullptr;
};

// WM_PAINT's second parameter for windows that draw themselves.
struct PaintContext {
    QPainter* painter = nullptr;
    int cx = 0;
    int cy = 0;
};

struct MessageBoxRequest {
    Hwnd parent = 0;
    Hwnd owner = 0;
    std::string text;
    std::string caption;
    std::uint16_t id = 0;
    Style style = 0;
};

// Shows a message box and answers the MBID_ of the button that closed it.
using MessageBoxPresenter = std::function<std::uint16_t(const MessageBoxRequest&)>;

// A menu of the program's own, shown at the pointer for WM_CONTEXTMENU.
struct PopupMenuRequest {
    Hwnd owner = 0;
    std::vector<MenuItem> items; // "~" marks a mnemonic; no submenus
};

// Shows a popup menu and answers the id of the item chosen, 0 for none.
using PopupMenuPresenter = std::function<std::uint16_t(const PopupMenuRequest&)>;

// Sees every posted message before it is dispatched; true swallows it.
using MessageHook = std::function<bool(Hwnd, Msg, MsgParam, MsgParam)>;

struct HelpInit {
    std::uint16_t helpTable = 0;
    ModuleHandle helpTableModule = 0;
    std::string title;
    std::string library; // "RIREZI.hlp": the pages under <module>/help/RIREZI/
};

// Ids of a frame's own windows.
// The text limit of a multi-line field that holds any text (a field starts
// with a limit of 32 characters).
inline constexpr int NO_TEXT_LIMIT = -1;

inline constexpr std::uint16_t FID_CLIENT = 0xFF00;
inline constexpr std::uint16_t FID_MENU = 0xFF01;

// Error codes of lastError().
enum : std::uint32_t {
    ERR_NONE = 0,
    ERR_INVALID_HWND = 0x1001,
    ERR_RESOURCE_NOT_FOUND = 0x100A,
    ERR_INVALID_CLASS = 0x100B,
    ERR_CREATE_FAILED = 0x100C,
};

class Platform {
  public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Classes. The standard classes "#FRAME", "#DIALOG", "#BUTTON",
    // "#ENTRYFIELD", "#MLE", "#LISTBOX", "#COMBOBOX", "#STATIC",
    // "#SCROLLBAR", "#MENU" exist from the start.
    bool registerClass(const std::string& name, WindowProc procedure, Style classStyle,
                       int dataSize, WidgetKind widget = WidgetKind::Plain);
    std::optional<ClassInfo> classInfo(const std::string& name) const;

    // Windows.
    Hwnd createWindow(Hwnd parent, const std::string& className, const std::string& text,
                      Style style, int x, int y, int cx, int cy, Hwnd owner, std::uint16_t id,
                      const PresParams& presParams = {}, void* createParam = nullptr);
    // Builds a window and its controls from template id of module. The window
    // stays hidden; dialogProc (may be empty) receives its messages first.
    Hwnd loadDialog(Hwnd parent, Hwnd owner, WindowProc dialogProc, ModuleHandle module,
                    std::uint16_t id, void* createParam);
    bool destroyWindow(Hwnd hwnd);
    bool isWindow(Hwnd hwnd) const;
    std::uint32_t lastError() const;

    // Messages.
    MsgResult send(Hwnd hwnd, Msg msg, MsgParam mp1 = 0, MsgParam mp2 = 0);
    bool post(Hwnd hwnd, Msg msg, MsgParam mp1 = 0, MsgParam mp2 = 0);
    // Installs procedure as the window's procedure and answers the one it replaces.
    WindowProc subclass(Hwnd hwnd, WindowProc procedure);
    WindowProc procedure(Hwnd hwnd) const;
    void setMessageHook(MessageHook hook);
    // The procedures the chains end in.
    MsgResult defaultDialogProc(Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
    MsgResult defaultWindowProc(Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);

    // Relations.
    Hwnd parent(Hwnd hwnd) const;
    Hwnd owner(Hwnd hwnd) const;
    bool setParent(Hwnd hwnd, Hwnd newParent);
    bool setOwner(Hwnd hwnd, Hwnd newOwner);
    std::vector<Hwnd> children(Hwnd hwnd) const; // in creation order
    Hwnd childWithId(Hwnd hwnd, std::uint16_t id) const;
    Hwnd frameClient(Hwnd hwnd) const; // 0 unless hwnd is a frame with a client
    Hwnd frameMenu(Hwnd hwnd) const;
    Hwnd topLevel(Hwnd hwnd) const;
    std::uint16_t windowId(Hwnd hwnd) const;
    bool setWindowId(Hwnd hwnd, std::uint16_t id);
    std::string className(Hwnd hwnd) const;
    WidgetKind widgetKind(Hwnd hwnd) const;
    Style windowStyle(Hwnd hwnd) const;
    bool setWindowStyle(Hwnd hwnd, Style style);

    // Place, size and state.
    WindowPos windowPos(Hwnd hwnd) const;
    bool setWindowPos(Hwnd hwnd, int x, int y, int cx, int cy, std::uint32_t swpFlags);
    bool bringToTop(Hwnd hwnd);
    bool isVisible(Hwnd hwnd) const;
    // An owned top-level window is shown over its owner's window (transient
    // for it), so the window manager keeps it above the owner.
    bool showWindow(Hwnd hwnd, bool show);
    // Shows a window that processModal is about to run: as showWindow does,
    // and, when it has an owner, modal to the owner's window (the window
    // manager then hands it the owner's clicks and activation).
    bool showModal(Hwnd hwnd);
    bool isEnabled(Hwnd hwnd) const;
    bool enableWindow(Hwnd hwnd, bool enable);
    bool enableUpdate(Hwnd hwnd, bool enable);
    bool invalidate(Hwnd hwnd);
    bool setFocus(Hwnd hwnd);
    Hwnd focus() const;
    bool activate(Hwnd hwnd);
    std::string windowText(Hwnd hwnd) const;
    bool setWindowText(Hwnd hwnd, std::string_view text);
    // The tooltip, plain text in lines (UTF-8); it is also the window's
    // accessible description. The empty text removes both.
    bool setToolTip(Hwnd hwnd, std::string_view text);
    // Pixels per dialog unit.
    double dialogUnit() const;

    // The zoom of a top-level window (of a control: of its window), 1 as
    // loaded. setZoom draws the window and everything on it at that scale of
    // what the program gave: places and sizes of the controls, their fonts
    // (a fitted font in proportion, until fitted again) and their pictures;
    // the window's size follows, its upper left corner stays (or moves as
    // little as keeps the window whole on its screen). The controls
    // are told of their new places first, then the window; places the
    // program gives later are taken at the present zoom. fittingZoom is the
    // largest zoom at which the window's frame fits whole in the available
    // area of its screen; 0 for no top-level window.
    double zoom(Hwnd hwnd) const;
    bool setZoom(Hwnd hwnd, double zoom);
    double fittingZoom(Hwnd hwnd) const;
    // A grip in the lower right corner of a top-level window, over its
    // controls: dragging it sends the window WM_ZOOM with the zoom that
    // would put the window's corner under the pointer. The window sets it,
    // or another, or none.
    bool setZoomGrip(Hwnd hwnd, bool shown);

    // Window words (the class's data size) and one user pointer per window.
    bool setWindowUShort(Hwnd hwnd, int offset, std::uint16_t value);
    std::uint16_t windowUShort(Hwnd hwnd, int offset) const;
    bool setWindowULong(Hwnd hwnd, int offset, std::uint32_t value);
    std::uint32_t windowULong(Hwnd hwnd, int offset) const;
    bool setUserData(Hwnd hwnd, std::shared_ptr<void> data);
    void* userData(Hwnd hwnd) const;

    // Presentation parameters as the template or the program gave them.
    PresParams presParams(Hwnd hwnd) const;
    bool setPresParams(Hwnd hwnd, const PresParams& update);
    // The font in use: point size and face name.
    std::pair<int, std::string> fontAttributes(Hwnd hwnd) const;
    // Sizes the fonts of windows for lines of `columns` characters: one size
    // and width for all of them, at which such a line fills the narrowest
    // text area and its line height fits the lowest (for an entry field the
    // part that shows the text). Each window keeps its face and attributes,
    // and its presentation parameters the font they name, through later
    // changes of them too.
    bool fitFont(const std::vector<Hwnd>& windows, int columns);

    // Modal loops. processModal shows nothing itself; it runs until the
    // window is dismissed or the program quits, keeping the owner from input.
    std::uint16_t processModal(Hwnd hwnd);
    bool dismiss(Hwnd hwnd, std::uint16_t result);
    bool clearDismissed(Hwnd hwnd);
    bool isDismissed(Hwnd hwnd) const;
    bool isQuitting() const;

    // Menus, accelerators, images, icons and mouse pointers.
    Hwnd loadMenu(Hwnd frame, ModuleHandle module, std::uint16_t id);
    std::string menuItemText(Hwnd menu, std::uint16_t item) const;
    bool setMenuItemText(Hwnd menu, std::uint16_t item, std::string_view text);
    bool menuItemEnabled(Hwnd menu, std::uint16_t item) const;
    bool enableMenuItem(Hwnd menu, std::uint16_t item, bool enable);
    bool menuItemChecked(Hwnd menu, std::uint16_t item) const;
    bool checkMenuItem(Hwnd menu, std::uint16_t item, bool check);
    AccelHandle loadAccelTable(ModuleHandle module, std::uint16_t id);
    bool setAccelTable(Hwnd hwnd, AccelHandle accel);
    ImageHandle loadBitmap(ModuleHandle module, std::uint16_t id);
    ImageHandle loadPointer(ModuleHandle module, std::uint16_t id);
    bool setWindowIcon(Hwnd hwnd, ImageHandle icon);
    // The window's entry in the desktop's task bar and window switcher: the
    // title those show (the frame keeps its own title).
    bool addSwitchEntry(Hwnd hwnd, const std::string& title);
    // The program's application id: the window class and the desktop entry
    // ("rirezi.desktop") that task bars match windows with. Set before the
    // first window is created.
    static void setApplicationId(const std::string& id);
    bool showPointer(Hwnd hwnd, ImageHandle pointer); // 0 restores the usual pointer
    bool isPointerOver(Hwnd hwnd) const;

    // Buttons and statics.
    int checkState(Hwnd hwnd) const;
    bool setCheckState(Hwnd hwnd, int state);
    bool click(Hwnd hwnd);
    bool setDefaultButton(Hwnd hwnd, bool isDefault);
    bool setStaticImage(Hwnd hwnd, ImageHandle image);
    // Entry fields and multi-line entry fields. A multi-line field also
    // takes NO_TEXT_LIMIT; an entry field only a limit of 0 or more.
    int textLimit(Hwnd hwnd) const;
    bool setTextLimit(Hwnd hwnd, int limit);
    std::pair<int, int> selection(Hwnd hwnd) const;
    bool setSelection(Hwnd hwnd, int start, int end);
    bool setMleText(Hwnd hwnd, std::string_view text); // also forgets what Undo would undo
    // List and combination boxes.
    int itemCount(Hwnd hwnd) const;
    int insertItem(Hwnd hwnd, int position, std::string_view text); // LIT_END appends
    bool deleteItem(Hwnd hwnd, int index);
    bool deleteAllItems(Hwnd hwnd);
    bool selectItem(Hwnd hwnd, int index, bool select);
    int selectedItem(Hwnd hwnd) const; // the first selected, or LIT_NONE
    int itemTextLength(Hwnd hwnd, int index) const;
    std::string itemText(Hwnd hwnd, int index) const;
    bool setItemText(Hwnd hwnd, int index, std::string_view text);
    std::uintptr_t itemHandle(Hwnd hwnd, int index) const;
    bool setItemHandle(Hwnd hwnd, int index, std::uintptr_t handle);
    int topIndex(Hwnd hwnd) const;
    bool setTopIndex(Hwnd hwnd, int index);
    // Scroll bars.
    std::pair<int, int> scrollRange(Hwnd hwnd) const;
    bool setScrollRange(Hwnd hwnd, int first, int last);
    int scrollPos(Hwnd hwnd) const;
    bool setScrollPos(Hwnd hwnd, int pos);
    // Windows that draw themselves.
    bool fillRect(PaintContext& ctx, int x, int y, int cx, int cy, std::uint32_t rgb);
    std::uint32_t backgroundColour(Hwnd hwnd) const; // from the window's palette

    // The dialog keyboard: Alt with a mnemonic, Tab and Backtab, the arrows
    // inside a group (a radio button reached this way is clicked), Enter for
    // the default push button, Esc as DID_CANCEL. True when the key was taken.
    bool dialogKeys(Hwnd container, MsgParam mp1, MsgParam mp2);
    Hwnd firstTabStop(Hwnd container) const;
    Hwnd defaultPushButton(Hwnd container) const;

    // Message boxes through the presenter; the real one is a QMessageBox.
    std::uint16_t messageBox(const MessageBoxRequest& request);
    void setMessageBoxPresenter(MessageBoxPresenter presenter); // empty: the real box

    // Popup menus through the presenter; the real one is a QMenu at the
    // place the context menu was asked for (else at the pointer).
    std::uint16_t popupMenu(const PopupMenuRequest& request);
    void setPopupMenuPresenter(PopupMenuPresenter presenter); // empty: the real menu

    // The system clipboard's text, as UTF-8; empty when it holds no text.
    std::string clipboardText() const;
    void setClipboardText(std::string_view text);

    // The message file: message number -> text, at most 1023 bytes, looked up
    // in the current directory, beside the program, then in the installed
    // data folder (share/rirezi beside the program's bin/).
    std::optional<std::string> messageText(const std::string& file, std::uint32_t number) const;
    void setProgramDirectory(std::string directory);
    const std::string& programDirectory() const;

    // Profiles: (application, key) -> bytes, kept with their exact size,
    // in the store the profile primitives open them in.
    store::ProfileStore& profiles();
    const store::ProfileStore& profiles() const;

    // Help instances: a help window over the HTML pages of a help library.
    Hwnd createHelpInstance(const HelpInit& init);

    // Resource modules; module 0 is the program's own.
    ResourceModule& module(ModuleHandle handle = 0);
    ModuleHandle addModule(ResourceModule module);

    // The Qt widget of a window (for pictures and tests); null for none.
    QWidget* widget(Hwnd hwnd) const;

    struct State;

  private:
    std::unique_ptr<State> s;
};

} // namespace rirezi::platform
