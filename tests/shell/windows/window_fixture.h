#pragma once
// What the tests of the program's windows start from: a temporary working
// folder of their own, so that no test meets a real RIREZI.INI, and a fresh
// framework with the face loaded and shown, as a new run of the program
// has them.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gui/control_classes.h"
#include "gui/gui.h"
#include "shell/windows/about_box.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"

namespace rirezi::test {

// A short as the profile stores it: two bytes, the low one first.
inline QByteArray shortBytes(std::int16_t value) {
    const auto u = std::uint16_t(value);
    const char bytes[2] = {char(u & 0xFF), char(u >> 8)};
    return QByteArray(bytes, 2);
}

// Enters a new temporary folder; goes back (and removes it) when destroyed.
class WorkingFolder {
  public:
    WorkingFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

  private:
    QTemporaryDir folder_;
    QString previous_;
};

// The framework with the program's window classes, the face's template and
// its menu; message boxes answer OK without showing.
inline std::unique_ptr<Gui> startFramework() {
    auto gui = std::make_unique<Gui>();
    gui->platform.setMessageBoxPresenter(
        [](const platform::MessageBoxRequest&) { return std::uint16_t(platform::MBID_OK); });
    registerControlClasses(*gui);
    registerAboutClass(*gui);
    addFaceTemplate(gui->platform);
    addFaceMenu(gui->platform);
    return gui;
}

// The face on gui, loaded and shown; null when it did not load.
inline std::unique_ptr<Face> startFace(Gui& gui, Calculator& calc, ShellState& shell) {
    auto face = std::make_unique<Face>(Face{gui, calc, shell, {}, {}});
    if (createFace(*face) != 1) return nullptr;
    gui.platform.showWindow(face->window.window, true);
    return face;
}

// A key pressed and released on `target`, as the keyboard sends it.
inline void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// Runs `open`, which runs a window's loop, with `inside` called from that
// loop. Should the loop still run after 5 s, `rescue` ends it and the
// answer is false: a test that fails then fails instead of hanging.
inline bool runGuarded(const std::function<void()>& open, const std::function<void()>& inside,
                       const std::function<void()>& rescue) {
    bool guarded = false;
    QTimer::singleShot(0, inside);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guarded = true;
        rescue();
    });
    guard.start(5000);
    open();
    return !guarded;
}

// What a window test works on. A test class derives from QObject and from
// this, starts a program in init() and stops it in cleanup().
struct ProgramUnderTest {
    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<Gui> gui;
    Calculator calc;
    ShellState shell;
    std::unique_ptr<Face> face;

    // A new working folder with a fresh program in it; false when the face
    // did not load.
    bool startProgram() {
        folder = std::make_unique<WorkingFolder>();
        return restartProgram();
    }
    // A fresh framework and face in the same folder, as a new run of the
    // program has them.
    bool restartProgram() {
        face.reset();
        gui = startFramework();
        initCalculator(calc);
        shell = {};
        face = startFace(*gui, calc, shell);
        return face != nullptr;
    }
    // The face's control `id` as a widget, and the text of its entry field `id`.
    QWidget* faceWidget(std::uint16_t id) const {
        return gui->platform.widget(gui->platform.childWithId(face->window.window, id));
    }
    std::string fieldText(std::uint16_t id) const {
        GuiWindow field;
        findControl(*gui, face->window, field, id, "Entry Field");
        std::string text;
        getTextProperty(*gui, text, field);
        return text;
    }
    void stopProgram() {
        face.reset();
        gui.reset();
        folder.reset();
    }
};

} // namespace rirezi::test
