/*
 * Moves text between the calculator and the system clipboard, for the copy and paste commands and
 * for the menu on a display line. Copying picks the open command line or a stack object's edit
 * text and converts it with faceText on the way out. Pasting runs the other way: the UTF-8 text is
 * cleaned and measured first, then typed inside an undo step of its own. The functions that take a
 * Calculator or plain text touch no window or clipboard; those that take a Face do.
 */
#include "shell/windows/face_clipboard.h"

#include "engine/entry.h"
#include "engine/stack_display.h"
#include "engine/undo.h"
#include "engine/wrappers.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_routing.h"
#include "shell/windows/face_menu.h"

namespace rirezi {

namespace {

std::optional<std::string> unlessEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// Line breaks as blanks: "\r\n" is one break.
std::string breaksAsBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += c == '\r' || c == '\n' ? ' ' : c;
    }
    return out;
}

// Without a text the clipboard keeps what it held.
void copyOut(Face& face, const std::optional<std::string>& text) {
    if (text) face.gui.platform.setClipboardText(faceText(*text));
}

} // namespace

std::optional<std::string> copyText(const Calculator& calc) {
    if (calc.entryActive) return unlessEmpty(calc.commandLine);
    const CalcObject* top = calc.stack.level(1);
    return top ? unlessEmpty(editText(*top)) : std::nullopt;
}

std::optional<std::string> lineCopyText(const Calculator& calc, int line) {
    if (line == DISPLAY_LINES - 1 && calc.entryActive && calc.commandLineShown)
        return unlessEmpty(calc.commandLine);
    const CalcObject* shown = objectOnDisplayLine(calc, line);
    return shown ? unlessEmpty(editText(*shown)) : std::nullopt;
}

std::optional<std::string> pasteText(std::string_view utf8) {
    // Breaks become blanks before the control characters are dropped: "1\n2" is typed as "1 2",
    // where the other order would join it to "12". The limit then counts the bytes left after
    // conversion, and a text of exactly PASTE_LIMIT bytes still passes.
    std::string text = typeableOnly(codePageText(breaksAsBlanks(utf8)));
    if (text.size() > PASTE_LIMIT) return std::nullopt;
    return text;
}

void paste(Calculator& calc, std::string_view utf8) {
    const std::optional<std::string> text = pasteText(utf8);
    if (!text) {
        showError(calc, PASTE_TITLE, TEXT_TOO_LARGE);
        return;
    }
    if (text->empty()) return; // nothing to type: the line stays as it is
    typePaste(calc, *text);
}

void copyToClipboard(Face& face) { copyOut(face, copyText(face.calc)); }

void pasteFromClipboard(Face& face) {
    beginUndoStep(face.calc); // a paste is a step of its own
    keepEntryForUndo(face.calc);
    paste(face.calc, face.gui.platform.clipboardText());
    refreshDisplay(face);
    // The error lasts until the next key, as a key's error does.
    endKey(face.calc);
    endUndoStep(face.calc);
}

// Copy takes what the line shows and is disabled when it shows no text;
// Paste is disabled while the clipboard holds no text.
bool displayLineMenu(Face& face, std::uint16_t id) {
    if (id < FACE_DISPLAY_FIRST || id >= FACE_DISPLAY_FIRST + FACE_DISPLAY_LINES) return false;
    // Taken once, before the menu opens: the same text decides whether Copy is enabled and is what
    // Copy puts out.
    const std::optional<std::string> text = lineCopyText(face.calc, id - FACE_DISPLAY_FIRST);
    platform::PopupMenuRequest request{face.window.window, {}};
    request.items.push_back({MENU_UNDO, "~Undo\tCtrl+Z", false, undoCount(face.calc) == 0});
    request.items.push_back({MENU_REDO, "~Redo\tCtrl+Y", false, redoCount(face.calc) == 0});
    request.items.push_back({0, "", true});
    request.items.push_back({MENU_COPY, "~Copy\tCtrl+C", false, !text});
    request.items.push_back(
        {MENU_PASTE, "~Paste\tCtrl+V", false, face.gui.platform.clipboardText().empty()});
    switch (face.gui.platform.popupMenu(request)) {
    case MENU_UNDO: undoKey(face.calc, face.shell); break;
    case MENU_REDO: redoKey(face.calc, face.shell); break;
    case MENU_COPY: copyOut(face, text); break;
    case MENU_PASTE: pasteFromClipboard(face); break;
    default: break;
    }
    // Undo and Redo need this refresh; after a paste, which has refreshed already, unchanged lines
    // are skipped.
    refreshDisplay(face);
    return true;
}

} // namespace rirezi
