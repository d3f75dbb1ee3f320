#include "shell/core/key_script.h"

#include <charconv>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/entry.h"
#include "engine/variables.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_routing.h"
#include "shell/core/state_keeper.h"

namespace rirezi {

namespace {

struct NamedKey {
    std::string_view name;
    VirtualKey vk;
};

constexpr NamedKey kVirtualKeys[] = {
    {"BACKSPACE", VK_BACKSPACE}, {"SPACE", VK_SPACE},        {"LEFT", VK_LEFT},
    {"RIGHT", VK_RIGHT},         {"DELETE", VK_DELETE},      {"UP", VK_UP},
    {"DOWN", VK_DOWN},           {"ENTER", VK_KEYPAD_ENTER}, {"F9", VK_F9},
};

using Clock = std::chrono::steady_clock;

// The state's writes, as the program makes them: some time after the first
// key that changed it, at the ways out and at the end of the input.
class StateWrites {
  public:
    StateWrites(const KeyScriptOptions& options, std::ostream& err)
        : delay_(std::chrono::milliseconds(options.delayMilliseconds)), err_(err) {
        if (!options.stateFolder.empty()) keeper_.path = stateFilePath(options.stateFolder);
    }

    void load(Calculator& calc) { loadState(calc, keeper_); }

    void afterAction(const Calculator& calc) {
        if (!stateChanged(calc, keeper_)) {
            changedAt_.reset();
            return;
        }
        const Clock::time_point now = Clock::now();
        if (!changedAt_) changedAt_ = now;
        if (now - *changedAt_ >= delay_) write(calc, StateParts::All);
    }

    void write(const Calculator& calc, StateParts parts) {
        changedAt_.reset();
        const store::ProfileOutcome saved = saveState(calc, keeper_, parts);
        if (saved.ok()) return;
        const std::string reason = saved.error ? std::strerror(saved.error)
                                   : saved.problem == store::ProfileProblem::TooLarge
                                       ? "larger than the state file may be"
                                       : "a folder, a pipe or a device has its name";
        err_ << "rirezi-keys: " << saved.path << " was not saved: " << reason << '\n';
    }

  private:
    StateKeeper keeper_;
    Clock::duration delay_;
    std::optional<Clock::time_point> changedAt_;
    std::ostream& err_;
};

class Session {
  public:
    Session(std::ostream& out, const KeyScriptOptions& options, std::ostream& err)
        : state_(options, err), out_(out) {
        initCalculator(calc_);
        state_.load(calc_);
    }

    // Returns false with `error` set for a bad line; sets `quit` after OFF,
    // exit and close, each of which writes the state as it ends the run.
    bool run(std::string_view action, std::string_view arg, std::string& error) {
        const bool ran = act(action, arg, error);
        if (quit) return ran;
        state_.afterAction(calc_);
        return ran;
    }

    // The end of the input while the calculator runs: a write that was due
    // is made.
    void endOfInput() { state_.write(calc_, StateParts::All); }

    bool quit = false;

  private:
    bool act(std::string_view action, std::string_view arg, std::string& error) {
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
        if ((action == "exit" || action == "close") && arg.empty()) return leave();
        if (action == "start" && arg.empty()) {
            error = "start while the calculator runs";
            return false;
        }
        error = "unknown action \"" + std::string(action) + "\"";
        return false;
    }

    // Exit and Close: the stack cleared, the variables kept.
    bool leave() {
        clearStack(calc_);
        endKey(calc_);
        state_.write(calc_, StateParts::VariablesOnly);
        quit = true;
        return true;
    }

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
        if (!outcome.quit) return true;
        state_.write(calc_, StateParts::All);
        quit = true;
        return true;
    }

    Calculator calc_;
    StateWrites state_;
    ShellState shell_;
    std::ostream& out_;
};

} // namespace

int runKeyScript(std::istream& in, std::ostream& out, std::ostream& err,
                 const KeyScriptOptions& options) {
    auto session = std::make_unique<Session>(out, options, err);
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string_view view(line);
        std::size_t blank = view.find(' ');
        std::string_view action = view.substr(0, blank);
        std::string_view arg =
            blank == std::string_view::npos ? std::string_view() : view.substr(blank + 1);
        if (session->quit) {
            // After the end of a run only a new start is read.
            if (action != "start" || !arg.empty()) return 0;
            session.reset(); // the run's state written before the next one reads it
            session = std::make_unique<Session>(out, options, err);
            continue;
        }
        std::string error;
        if (!session->run(action, arg, error)) {
            err << "rirezi-keys: line " << number << ": " << error << '\n';
            return 2;
        }
    }
    if (!session->quit) session->endOfInput();
    return 0;
}

} // namespace rirezi
