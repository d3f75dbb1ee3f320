#pragma once
// Window templates, menus and accelerator tables as data in the program,
// looked up by resource id in a resource module. A program describes each of
// its windows once, in dialog units with the origin at the lower left of the
// window and y upwards; loading turns the units into pixels.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gui/platform/message.h"
#include "gui/platform/styles.h"

namespace rirezi::platform {

// Colours (0xRRGGBB) and font of a window. An absent value is taken from the
// parent window, as the toolkit's palettes and fonts are. Every member has a
// default, so that templates name only the values they give.
struct PresParams {
    std::optional<std::uint32_t> foreground = {};
    std::optional<std::uint32_t> background = {};
    std::optional<std::uint32_t> highlightForeground = {};
    std::optional<std::uint32_t> highlightBackground = {};
    std::optional<std::uint32_t> disabledForeground = {};
    std::optional<std::uint32_t> disabledBackground = {};
    std::optional<std::uint32_t> border = {};
    std::string font =
        {}; // point size, dot, face name, optional attributes: "10.Nocturo.Underscore"
};

struct ControlTemplate {
    std::string className = {}; // a registered class: "GUIBUTTON", "GUISTATIC", ...
    std::string text = {};      // "#n" names image n for bitmap and icon styles
    std::uint16_t id = 0;
    int x = 0; // dialog units from the lower left of the window
    int y = 0;
    int cx = 0;
    int cy = 0;
    Style style = 0;
    PresParams presParams = {};
    // What screen readers call the control; empty: its text, or the text
    // of the static that labels it.
    std::string name = {};
    // A static text: the id of the control it labels (0: none), which
    // screen readers then name by this text and tie to it.
    std::uint16_t labelFor = 0;
};

enum class TemplateKind {
    Dialog, // the controls stand on the window itself
    Frame,  // the controls stand on a client window of its own class
};

struct DialogTemplate {
    TemplateKind kind = TemplateKind::Dialog;
    std::string title;
    int x = 0; // dialog units from the lower left of the screen
    int y = 0;
    int cx = 0; // the area that holds the controls, without title bar and menu
    int cy = 0;
    Style style = 0;      // WS_ bits of the window
    Style frameFlags = 0; // FCF_ bits: title bar, system menu, sizing border, ...
    PresParams presParams;
    std::string clientClass;     // Frame: the class of the client window
    PresParams clientPresParams; // Frame: colours and font of the client window
    std::vector<ControlTemplate> controls;
};

struct MenuItem {
    std::uint16_t id = 0;
    std::string text = {}; // "~" marks the mnemonic; empty for a separator
    bool separator = false;
    bool disabled = false;
    bool checked = false;
    std::vector<MenuItem> items = {}; // a submenu when not empty
};

struct MenuTemplate {
    std::vector<MenuItem> items;
};

// Accelerator flags: what the key is and which shift keys it needs.
enum : std::uint16_t {
    AF_CHAR = 0x0001,       // key is a character (compared as given, so 'S' and 's' differ)
    AF_VIRTUALKEY = 0x0002, // key is a VK_ code
    AF_SHIFT = 0x0004,
    AF_CONTROL = 0x0008,
    AF_ALT = 0x0010,
};

struct AccelEntry {
    std::uint16_t flags = 0;
    std::uint16_t key = 0;
    std::uint16_t command = 0; // sent as WM_COMMAND with CMDSRC_ACCELERATOR
};

struct AccelTemplate {
    std::uint16_t codePage = 0; // kept as given; keys are compared as Unicode characters
    std::vector<AccelEntry> entries = {};
};

// Which help subtable belongs to which window.
struct HelpTableEntry {
    std::uint16_t window = 0;
    std::uint16_t subtable = 0;
};

struct HelpTable {
    std::vector<HelpTableEntry> entries = {};
};

// One set of resources. Images are SVG files in the Qt resource system:
// <folder>/bitmaps/<id>.svg and <folder>/icons/<id>.svg; help libraries are
// folders of HTML pages, <folder>/help/<library name without extension>/.
class ResourceModule {
  public:
    explicit ResourceModule(std::string imageFolder = ":/rirezi")
        : images(std::move(imageFolder)) {}

    void addDialog(std::uint16_t id, DialogTemplate t) { dialogs[id] = std::move(t); }
    void addMenu(std::uint16_t id, MenuTemplate t) { menus[id] = std::move(t); }
    void addAccelTable(std::uint16_t id, AccelTemplate t) { accels[id] = std::move(t); }
    void addHelpTable(std::uint16_t id, HelpTable t) { helpTables[id] = std::move(t); }

    const DialogTemplate* dialog(std::uint16_t id) const { return find(dialogs, id); }
    const MenuTemplate* menu(std::uint16_t id) const { return find(menus, id); }
    const AccelTemplate* accelTable(std::uint16_t id) const { return find(accels, id); }
    const HelpTable* helpTable(std::uint16_t id) const { return find(helpTables, id); }

    std::string bitmapPath(std::uint16_t id) const {
        return images + "/bitmaps/" + std::to_string(id) + ".svg";
    }
    std::string iconPath(std::uint16_t id) const {
        return images + "/icons/" + std::to_string(id) + ".svg";
    }
    const std::string& folder() const { return images; }

  private:
    template <class T>
    static const T* find(const std::map<std::uint16_t, T>& m, std::uint16_t id) {
        auto it = m.find(id);
        return it == m.end() ? nullptr : &it->second;
    }

    std::string images;
    std::map<std::uint16_t, DialogTemplate> dialogs;
    std::map<std::uint16_t, MenuTemplate> menus;
    std::map<std::uint16_t, AccelTemplate> accels;
    std::map<std::uint16_t, HelpTable> helpTables;
};

} // namespace rirezi::platform
