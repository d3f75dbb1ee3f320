// rirezi-manual: writes the manual's reference pages, keys.html and
// commands.html, into the folder it is given. The build runs it and embeds
// the pages in the help library, so the reference says what the key table
// and the command table say, in the words of the tooltips. The examples and
// the results by type are worked out here by the engine itself.

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/command_help.h"
#include "engine/entry.h"
#include "engine/key_help.h"
#include "objects/diagnostics.h"
#include "shell/core/face_code_page.h"
#include "shell/core/face_keys.h"
#include "shell/core/key_descriptions.h"

using namespace rirezi;

namespace {

// UTF-8 as HTML: markup characters escaped, the rest above ASCII as
// numeric references, so the page reads the same whatever encoding the
// browser assumes.
std::string html(std::string_view text) {
    // Bytes are taken as valid UTF-8: everything from 0x80 up is read as a multi-byte sequence and
    // none of its bytes reach the page as they are.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Unsigned, since a plain char may be signed and a byte such as 0xE2 would then be
        // negative and pass the ASCII test below.
        const unsigned char c = text[i];
        if (c < 0x80) {
            switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += char(c);
            }
            ++i;
            continue;
        }
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // Keeps the lead byte's payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. The bytes E2 96 BA (►) give 2, then 0x96, then 0x25BA, written as &#9658;.
        std::uint32_t code = c & (0x3F >> (length - 1));
        // The second condition stops at the end of the text if the last sequence is cut short.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += "&#" + std::to_string(code) + ";";
        i += length;
    }
    return out;
}

// The title is escaped here, but the body goes in as it stands, so callers must have passed its
// text through html() already.
std::string page(const std::string& title, const std::string& body) {
    return "<html>\n<head><title>" + html(title) + "</title></head>\n<body>\n<h2>" + html(title) +
           "</h2>\n" + body + "<p><a href=\"contents.html\">Back to the contents</a></p>\n" +
           "</body>\n</html>\n";
}

// ---- Keys -----------------------------------------------------------------

// The face's rows, top row first, as the face-key table lists them bottom
// row first.
std::vector<std::vector<int>> faceRows() {
    // The row sizes cut this flat list into consecutive runs, so together they must not exceed its
    // length.
    const std::vector<int> ids = faceKeyIds();
    std::vector<std::vector<int>> rows;
    std::size_t at = 0;
    for (int size : FACE_ROW_SIZES) {
        // Each row goes in at the front, which reverses the rows but not the keys within them: ids
        // 1 to 5 with sizes 2 and 3 become {3,4,5}, {1,2}.
        rows.insert(rows.begin(), std::vector<int>(ids.begin() + at, ids.begin() + at + size));
        at += size;
    }
    return rows;
}

// The anchor "key" plus the id is the target of the links keysRunning() writes in the other page;
// change both together.
std::string keyTable(int id) {
    std::string out = "<h4><a name=\"key" + std::to_string(id) + "\">" + html(shownKeyName(id)) +
                      "</a></h4>\n<table border=\"1\" cellpadding=\"2\">\n";
    for (const KeyFunction& f : keyFunctions(id))
        out += "<tr><td>" + html(f.when) + "</td><td>" + html(f.does) + "</td></tr>\n";
    if (const std::string keyboard = keyboardEquivalent(id); !keyboard.empty())
        out += "<tr><td>Keyboard</td><td>" + html(keyboard) + "</td></tr>\n";
    return out + "</table>\n";
}

std::string keysPage() {
    std::string body =
        "<p>Every key of the face from the top row down, and every button of the tool boxes, "
        "with what it does plainly, after the left shift (orange), after the right shift "
        "(cyan), with alpha, and with alpha after either shift. The same words are the "
        "keys' tooltips. Typing keys type into the command line at the cursor.</p>\n"
        "<h3>The face</h3>\n";
    for (const std::vector<int>& row : faceRows())
        for (int id : row)
            body += keyTable(id);
    const std::pair<ToolBoxKind, const char*> boxes[] = {{ToolBoxKind::Base, "The BASE tool box"},
                                                         {ToolBoxKind::Parts, "The PARTS tool box"},
                                                         {ToolBoxKind::Hyp, "The HYP tool box"}};
    for (const auto& [box, title] : boxes) {
        body += std::string("<h3>") + title + "</h3>\n";
        for (int id : toolButtonIds(box))
            body += keyTable(id);
        body += "<h4>Close</h4><p>" + html(TOOL_BOX_CLOSE_TOOLTIP) + ".</p>\n";
    }
    return page("Keys", body);
}

// ---- Commands -------------------------------------------------------------

// What the command leaves after `line` was typed: level 1's text, or the
// error it shows.
std::string outcome(CommandId id, const std::string& line) {
    // A new calculator for each call, so no stack, mode or error carries over from one sample to
    // the next.
    Calculator calc;
    initCalculator(calc);
    // An empty line types and enters nothing, so the command meets an empty stack.
    if (!line.empty()) {
        typeText(calc, line);
        enter(calc);
    }
    // Taken after the line is entered, so that it counts the arguments the command finds.
    const int before = calc.stack.depth();
    const bool ran = runCommand(calc, id);
    endKey(calc);
    if (!ran) {
        std::string text = calc.displayLines[1];
        // Removes the trailing blanks. For a line of blanks only, the search gives npos, npos + 1
        // wraps to 0 and the whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        return "error: " + faceText(text);
    }
    // Tells a command that used up its arguments ("an empty stack") from one that started with
    // none and left none ("nothing"). When several results are left, only level 1 is shown.
    if (calc.stack.depth() == 0) return before ? "an empty stack" : "nothing";
    return faceText(calc.stack.level(1)->toText());
}

// Arguments of each kind, for the table of results by type.
struct Sample {
    const char* kind;
    // Both typed into the calculator and printed in the table's second column, so the page shows
    // exactly the input that gave the result.
    const char* line;
};
const Sample kOneArgument[] = {
    {"real", "2"}, {"complex", "(1,2)"},    {"binary integer", "#5h"}, {"string", "\"AB\""},
    {"name", "X"}, {"expression", "'X+1'"}, {"nothing", ""},
};
// The last two rows show what a command of two arguments does when it finds too few.
const Sample kTwoArguments[] = {
    {"real, real", "2 3"},
    {"complex, complex", "(1,2) (3,4)"},
    {"binary, binary", "#5h #3h"},
    {"real, binary", "2 #3h"},
    {"string, string", "\"AB\" \"CD\""},
    {"expression, real", "'X' 2"},
    {"object, name", "2 'A'"},
    {"one argument", "2"},
    {"nothing", ""},
};

// The keys and buttons whose slots run the command.
std::string keysRunning(CommandId id) {
    std::string out;
    for (int key : boundKeyIds()) {
        // Dereferenced without a test: every id from boundKeyIds() must have a binding.
        const KeyBinding& binding = *findKey(key);
        for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
            // Slots count from 1, the array from 0. A key that runs the command in two slots is
            // listed twice, with a different slot name each time.
            const KeySlot& s = binding.bySlot[slot - 1];
            if (s.action != SlotAction::Command || s.operation != id) continue;
            if (!out.empty()) out += ", ";
            out += "<a href=\"keys.html#key" + std::to_string(key) + "\">" +
                   html(shownKeyName(key)) + "</a> (" + slotName(slot) + ")";
        }
    }
    return out;
}

// Runs the command once for the example or bare result, then once per sample: 1 run for a nullary
// command, 8 for a unary one, 10 for the others.
std::string commandSection(CommandId id) {
    const CommandHelp& help = commandHelp(id);
    const std::string name = commandName(id);
    std::string does = help.does;
    // The cast is needed because toupper() is undefined for negative values other than EOF.
    does[0] = char(std::toupper(static_cast<unsigned char>(does[0])));
    // commandsPage() links to this anchor, built from the same escaped name.
    std::string out = "<h3><a name=\"" + html(name) + "\">" + html(name) + "</a></h3>\n<p>" +
                      html(does) + ".<br>Arguments: " + html(help.arguments) + ".";
    if (const std::string keys = keysRunning(id); !keys.empty()) out += "<br>Keys: " + keys + ".";
    // An empty example, not a null one, marks a command to be shown on an empty stack instead.
    if (*help.example)
        out += "<br>Example: <tt>" + html(help.example) + "</tt> " + html(name) + " gives <tt>" +
               html(outcome(id, help.example)) + "</tt>.";
    else
        out += "<br>Result: <tt>" + html(outcome(id, "")) + "</tt>.";
    out += "</p>\n";
    const Command& cmd = commandEntry(id);
    // Without arguments there is nothing to vary, and the paragraph above already holds the
    // result.
    if (cmd.wrapper == WRAP_NULLARY) return out;
    out += "<table border=\"1\" cellpadding=\"2\">\n<tr><th>Arguments</th><th>Typed</th>"
           "<th>Result</th></tr>\n";
    // Every wrapper not named here or above gets the two-argument samples, so a new wrapper kind
    // for one argument must be added to this test.
    const bool unary = cmd.wrapper == WRAP_UNARY || cmd.wrapper == WRAP_VARIABLE;
    const Sample* samples = unary ? kOneArgument : kTwoArguments;
    // Chosen again from the arrays, because `samples` is only a pointer and has lost their length.
    const std::size_t count = unary ? std::size(kOneArgument) : std::size(kTwoArguments);
    for (std::size_t i = 0; i < count; ++i)
        out += "<tr><td>" + std::string(samples[i].kind) + "</td><td><tt>" + html(samples[i].line) +
               "</tt></td><td><tt>" + html(outcome(id, samples[i].line)) + "</tt></td></tr>\n";
    return out + "</table>\n";
}

std::string commandsPage() {
    std::string body =
        "<p>Every command with what it does, what it takes from the stack, the keys that run "
        "it, an example and its results for arguments of each kind. A command first enters an "
        "open command line. An error leaves the arguments on the stack and shows the "
        "command and the error on the top two lines of the display until the next key. The "
        "results here are those of the "
        "starting modes: radians, the standard number format, binary integers in decimal.</p>\n"
        "<p>Each command also runs by its name typed into the command line, spelled as its "
        "heading here: when the line is entered, <tt>30 SIN</tt> takes the sine of 30, and "
        "<tt>3 4 * 5 +</tt> leaves 17. A name in quotes (<tt>'SIN'</tt>) stays a name. "
        "<a href=\"contents.html#commandwords\">Typing a command</a> lists the other "
        "spellings and the stack and mode words.</p>\n"
        "<p>";
    // Relies on the command ids running from 0 to COMMAND_COUNT - 1 without gaps; the sections
    // below follow the same order as this index.
    for (int i = 0; i < COMMAND_COUNT; ++i) {
        const std::string name = commandName(CommandId(i));
        body += "<a href=\"#" + html(name) + "\">" + html(name) + "</a> ";
    }
    body += "</p>\n";
    for (int i = 0; i < COMMAND_COUNT; ++i)
        body += commandSection(CommandId(i));
    return page("Commands", body);
}

bool write(const std::string& path, const std::string& text) {
    // Binary mode keeps each newline as one byte on Windows too. The folder must exist already, as
    // the stream creates none.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: rirezi-manual FOLDER\n";
        return 2;
    }
    // Expression copies write diagnostic lines; the pages want none of them.
    std::ostringstream discarded;
    // Must come before the pages are built, since commandsPage() runs the engine for its results.
    setDiagnosticStream(&discarded);
    const std::string folder = argv[1];
    // If keys.html fails, the commands page is neither worked out nor written.
    const bool written = write(folder + "/keys.html", keysPage()) &&
                         write(folder + "/commands.html", commandsPage());
    // `discarded` is local to main, so the engine must not keep its address after the return.
    setDiagnosticStream(nullptr);
    return written ? 0 : 1;
}
