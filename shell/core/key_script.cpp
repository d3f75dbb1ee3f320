#include "shell/core/key_script.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/entry.h"
#include "engine/variables.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_routing.h"

namespace rirezi {

namespace {

struct NamedKey {
    std::string_view name;
    VirtualKey vk;
};

constexpr NamedKey kVirtualKeys[] = {
    {"BACKSPACE", VK_BACKSPACE}, {"SPACE", VK_SPACE}, {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT},
    {"DELETE", VK_DELETE},       {"UP", VK_UP},       {"DOWN", VK_DOWN}, {"ENTER", VK_KEYPAD_ENTER},
};

class Session {
  public:
    Session(std::ostream& out) : out_(out) { initCalculator(calc_); }

    // Returns false with `error` set for a bad line; sets `quit` after OFF.
    bool run(std::string_view action, std::string_view arg, std::string& error) {
        if (action == "key") return key(arg, error);
        if (action == "char") return character(arg, error);
        if (action == "vkey") return virtualKey(arg, error);
        if (action == "type") {
            for (char c : arg)
                typeChar(static_cast<unsigned char>(c));
            return true;
        }
        if (action == "paste") return paste(arg);
        if (action == "undo" && arg.empty()) return after(undoKey(calc_, shell_));
        if (action == "redo" && arg.empty()) return after(redoKey(calc_, shell_));
        if (action == "show" && arg.empty()) return show();
        if (action == "vars" && arg.empty()) return vars();
        error = "unknown action \"" + std::string(action) + "\"";
        return false;
    }

    bool quit = false;

  private:
    bool key(std::string_view arg, std::string& error) {
        int id = 0;
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), id);
        if (ec != std::errc() || end != arg.data() + arg.size() || !isKnownKeyId(id)) {
            error = "no key has the id \"" + std::string(arg) + "\"";
            return false;
        }
        after(clickKey(calc_, shell_, id));
        return true;
    }

    bool character(std::string_view arg, std::string& error) {
        if (arg == "space") return typeChar(' ');
        if (arg.size() != 1) {
            error = "char takes one character or the word space";
            return false;
        }
        return typeChar(static_cast<unsigned char>(arg[0]));
    }

    bool virtualKey(std::string_view arg, std::string& error) {
        for (const NamedKey& k : kVirtualKeys) {
            if (k.name == arg) {
                KeyEvent event;
                event.virtualKey = true;
                event.vk = k.vk;
                after(handleKeyboard(calc_, shell_, event));
                return true;
            }
        }
        error = "unknown virtual key \"" + std::string(arg) + "\"";
        return false;
    }

    bool typeChar(unsigned char c) {
        KeyEvent event;
        event.character = true;
        event.ch = c;
        after(handleKeyboard(calc_, shell_, event));
        return true;
    }

    // The text as Paste types it: into the command line, operators and all,
    // none of its characters pressing a key.
    bool paste(std::string_view text) {
        const std::string typed = typeableOnly(codePageText(text));
        if (typed.empty()) return true; // nothing to type: the line stays as it is
        pasteKey(calc_, typed);
        return true;
    }

    bool show() {
        for (const std::string& line : calc_.displayLines)
            out_ << '|' << line << "|\n";
        return true;
    }

    bool vars() {
        for (int i = 1; i <= variableCount(calc_); ++i)
            out_ << '|' << variableText(calc_, i) << "|\n";
        return true;
    }

    // Headless there is no editor to open: the routing took the request,
    // and an outcome asking for the editor is let go.
    bool after(const RouteOutcome& outcome) {
        if (outcome.quit) quit = true;
        return true;
    }

    Calculator calc_;
    ShellState shell_;
    std::ostream& out_;
};

} // namespace

int runKeyScript(std::istream& in, std::ostream& out, std::ostream& err) {
    Session session(out);
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string_view view(line);
        std::size_t blank = view.find(' ');
        std::string_view action = view.substr(0, blank);
        std::string_view arg =
            blank == std::string_view::npos ? std::string_view() : view.substr(blank + 1);
        std::string error;
        if (!session.run(action, arg, error)) {
            err << "rirezi-keys: line " << number << ": " << error << '\n';
            return 2;
        }
        if (session.quit) return 0;
    }
    return 0;
}

} // namespace rirezi
