#include "shell/windows/state_saving.h"

#include <QObject>
#include <QTimer>
#include <filesystem>

#include "gui/errors.h"
#include "shell/core/state_keeper.h"
#include "shell/windows/face.h"
#include "shell/windows/program_messages.h"

namespace rirezi {

// How long after the first change a write waits: the keys of that time
// share it, and typing a line costs no write per character.
inline constexpr int STATE_WRITE_DELAY_MS = 1000;

class StateSaving {
  public:
    StateKeeper keeper;
    QTimer timer;
    bool failing = false; // the last write failed, and its box was shown
    bool ended = false;   // a way out wrote the state: no more writes
};

namespace {

void showFailure(Face& face, const store::ProfileOutcome& saved) {
    const MessageRecord message =
        errorMessage(ProgramMessage(stateSaveFailureMessage(saved.problem)));
    showMessage(face.gui, face.window, message, "Error", stateSaveFailureText(face.gui, saved));
}

// The timer's write: a failure is shown once while writes keep failing.
void writeNow(Face& face) {
    StateSaving& saving = *face.stateSaving;
    if (saving.ended) return;
    const store::ProfileOutcome saved = saveState(face.calc, saving.keeper, StateParts::All);
    if (saved.ok()) {
        saving.failing = false;
        return;
    }
    if (saving.failing) return;
    saving.failing = true;
    showFailure(face, saved);
}

} // namespace

std::shared_ptr<StateSaving> keepStateIn(const std::string& path) {
    auto saving = std::make_shared<StateSaving>();
    // Absolute, as the profile's: the box of a failed write names it so.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    saving->keeper.path = error ? path : absolute.string();
    saving->timer.setSingleShot(true);
    saving->timer.setInterval(STATE_WRITE_DELAY_MS);
    return saving;
}

void loadFaceState(Face& face) {
    if (!face.stateSaving) return;
    // The face stays where it was loaded for as long as it runs.
    QObject::connect(&face.stateSaving->timer, &QTimer::timeout, [&face] { writeNow(face); });
    loadState(face.calc, face.stateSaving->keeper);
}

void noteStateChange(Face& face) {
    StateSaving* saving = face.stateSaving.get();
    if (!saving || saving->ended || saving->timer.isActive()) return;
    if (stateChanged(face.calc, saving->keeper)) saving->timer.start();
}

void saveStateAtWayOut(Face& face, StateParts parts) {
    StateSaving* saving = face.stateSaving.get();
    if (!saving || saving->ended) return;
    saving->timer.stop();
    saving->ended = true;
    const store::ProfileOutcome saved = saveState(face.calc, saving->keeper, parts);
    if (!saved.ok()) showFailure(face, saved);
}

} // namespace rirezi
