// The windows the face owns, over the face: Settings, About, the editor
// opened by EDIT and the error boxes are dialogs transient for the face's
// window and modal to it while they run, so the window manager keeps them
// above it; the face's close box meanwhile is input the face does not take.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "gui/window_protocol.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/settings_dialog.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

// How a window was opened, and by whom it is owned then.
enum class Opening { SettingsMenu, AboutMenu, EditorKey, EditorMenu };

} // namespace

Q_DECLARE_METATYPE(Opening)

class OwnedWindowsTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    QWidget* faceWindow() const { return gui->platform.widget(face->window.window); }
    GuiWindow& settings() { return face->windows[OwnWindow::Settings]; }
    QWidget* settingsControl(std::uint16_t id) {
        return gui->platform.widget(gui->platform.childWithId(settings().client, id));
    }
    // Near the left edge, where a radio button has its mark.
    void clickSettings(std::uint16_t id) {
        QWidget* w = settingsControl(id);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }

    // What the window system's close box sends to the face.
    void closeBoxOfTheFace() {
        QCloseEvent close;
        QApplication::sendEvent(faceWindow(), &close);
        QCoreApplication::processEvents();
    }
    bool faceStays() const {
        return faceWindow()->isVisible() && !gui->platform.isDismissed(face->window.window);
    }

    void open(Opening opening) {
        switch (opening) {
        case Opening::SettingsMenu:
            sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_SETTINGS);
            return;
        case Opening::AboutMenu:
            sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_ABOUT);
            return;
        case Opening::EditorKey: openEditor(*face, WindowOwner::Face); return;
        case Opening::EditorMenu: openEditor(*face, WindowOwner::Desktop); return;
        }
    }
    GuiWindow& reference(Opening opening) {
        switch (opening) {
        case Opening::SettingsMenu: return settings();
        case Opening::AboutMenu: return face->windows[OwnWindow::About];
        default: return face->windows[OwnWindow::Editor];
        }
    }

    // Runs the face's own loop, as the program does, with inside() called
    // from it; inside() must end the loop. False when a guard had to.
    bool runFace(const std::function<void()>& inside) {
        return test::runGuarded([this] { processWindow(*gui, face->window); }, inside,
                                [this] {
                                    if (QWidget* modal = QApplication::activeModalWidget())
                                        modal->close();
                                    postQuit(*gui, 0);
                                });
    }

  private Q_SLOTS:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    // Each window as it runs: its window type, its transient parent and its
    // modality. The editor from the menu is owned by the desktop and leaves
    // the face usable: a window of its own, over nothing.
    void ownedWindowsAreDialogsOverTheFace_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<Qt::WindowType>("type");
        QTest::addColumn<bool>("transientForFace");
        QTest::addColumn<Qt::WindowModality>("modality");
        QTest::newRow("Settings") << Opening::SettingsMenu << Qt::Dialog << true << Qt::WindowModal;
        QTest::newRow("About") << Opening::AboutMenu << Qt::Dialog << true << Qt::WindowModal;
        QTest::newRow("editor by EDIT")
            << Opening::EditorKey << Qt::Dialog << true << Qt::WindowModal;
        QTest::newRow("editor from the menu")
            << Opening::EditorMenu << Qt::Window << false << Qt::NonModal;
    }
    void ownedWindowsAreDialogsOverTheFace() {
        QFETCH(Opening, opening);
        QFETCH(Qt::WindowType, type);
        QFETCH(bool, transientForFace);
        QFETCH(Qt::WindowModality, modality);
        bool seen = false;
        const bool ended = test::runGuarded(
            [&] { open(opening); },
            [&] {
                GuiWindow& w = reference(opening);
                QWidget* widget = gui->platform.widget(w.window);
                QVERIFY(widget && widget->isVisible());
                seen = true;
                QCOMPARE(widget->windowType(), type);
                QVERIFY(widget->windowHandle());
                QCOMPARE(widget->windowHandle()->transientParent(),
                         transientForFace ? faceWindow()->windowHandle() : nullptr);
                QCOMPARE(widget->windowModality(), modality);
                QCOMPARE(widget->windowHandle()->modality(), modality);
                dismissWindow(*gui, w, 0);
            },
            [&] { dismissWindow(*gui, reference(opening), 0); });
        QVERIFY(ended);
        QVERIFY(seen);
        // The face itself is owned by the desktop.
        QCOMPARE(faceWindow()->windowType(), Qt::Window);
        QCOMPARE(faceWindow()->windowHandle()->transientParent(), nullptr);
    }

    // The face's close box while Settings runs: the face stays, Settings
    // stays and works, and what OK takes is there when it ends; the face's
    // loop goes on until the face is closed with nothing over it.
    void closeBoxWhileSettingsRuns() {
        bool settingsRan = false;
        const bool ended = runFace([&] {
            QTimer::singleShot(0, [&] {
                QWidget* dialog = gui->platform.widget(settings().window);
                QVERIFY(dialog && dialog->isVisible());
                closeBoxOfTheFace();
                QVERIFY(faceStays());
                QVERIFY(dialog->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), dialog);
                clickSettings(SETTINGS_DEGREES);
                QVERIFY(dialog->isVisible());
                settingsRan = true;
                clickSettings(SETTINGS_OK);
            });
            open(Opening::SettingsMenu);
            QVERIFY(!settings().window);
            QVERIFY(faceStays());
            QCOMPARE(calc.angleState, AngleUnit::Degrees);
            // With nothing over it, the close box closes the face.
            closeBoxOfTheFace();
            QVERIFY(gui->platform.isDismissed(face->window.window));
        });
        QVERIFY2(ended, "the face's loop did not end");
        QVERIFY(settingsRan);
    }

    // An error box owned by the face (a save that fails) is transient for
    // it and modal; the face's close box while it runs leaves both, and the
    // face is as before once the box is closed.
    void closeBoxWhileAnErrorBoxRuns() {
        gui->platform.setMessageBoxPresenter({}); // the real box
        QVERIFY(QFile::remove("RIREZI.INI") || !QFile::exists("RIREZI.INI"));
        QVERIFY(QDir().mkdir("RIREZI.INI"));
        bool boxRan = false;
        const bool ended = runFace([&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box && box->isVisible());
                QVERIFY(box->windowHandle());
                QCOMPARE(box->windowHandle()->transientParent(), faceWindow()->windowHandle());
                QVERIFY(box->windowModality() != Qt::NonModal);
                closeBoxOfTheFace();
                QVERIFY(faceStays());
                QVERIFY(box->isVisible());
                boxRan = true;
                box->button(QMessageBox::Ok)->click();
            });
            sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_SAVE);
            QVERIFY(faceStays());
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            closeBoxOfTheFace();
            QVERIFY(gui->platform.isDismissed(face->window.window));
        });
        QVERIFY2(ended, "the face's loop did not end");
        QVERIFY(boxRan);
    }
};

QTEST_MAIN(OwnedWindowsTest)
#include "owned_windows_test.moc"
