// The face on Qt's Wayland platform, run by tests/wayland/under_weston.sh
// under weston's headless backend: the compositor maps the face, keys that
// the window system delivers reach its display, the windows the face owns
// are its children to the compositor, and the places kept in the profile
// go back to it unchanged although a Wayland client is never told where its
// windows are.
//
// The compositor has no input devices, so keys come in where the platform
// puts the ones it reads from the compositor: Qt's window system queue.
// What the compositor knows is read through its debug protocol: `weston-
// debug scene-graph` lists the mapped windows, top first, and `weston-debug
// proto` logs every request its clients make.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "gui/window_protocol.h"
#include "shell/core/profile.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/settings_dialog.h"
#include "store/profile.h"
#include "store/profile_data.h"
#include "store/profile_format.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

// The titles of this process's mapped top-level windows, as the compositor
// stacks them, top first.
QStringList mappedWindows() {
    QProcess dump;
    dump.start("weston-debug", {"scene-graph"});
    if (!dump.waitForFinished(5000)) return {};
    static const QRegularExpression view(
        R"(role xdg_toplevel, PID (\d+), surface ID \d+, top-level window '([^']*)')");
    QStringList titles;
    for (auto it = view.globalMatch(QString::fromUtf8(dump.readAllStandardOutput()));
         it.hasNext();) {
        const auto match = it.next();
        if (match.captured(1).toLongLong() == QCoreApplication::applicationPid())
            titles << match.captured(2);
    }
    return titles;
}

// The compositor's log of its clients' requests, from the moment it is
// started.
class ProtocolLog {
  public:
    // False when the log did not start.
    bool start() {
        log_.start("weston-debug", {"proto"});
        if (!log_.waitForStarted(5000)) return false;
        // The stream is bound some time after the tool starts: a window of
        // ours changes its title until the log has it.
        QWindow probe;
        probe.resize(10, 10);
        probe.show();
        for (int i = 0; i < 100; ++i) {
            probe.setTitle(QString("probe %1").arg(i));
            QTest::qWait(50);
            if (text().contains("set_title(\"probe ")) return true;
        }
        return false;
    }
    void stop() {
        log_.kill();
        log_.waitForFinished(5000);
    }
    QString text() {
        text_ += QString::fromUtf8(log_.readAllStandardOutput());
        return text_;
    }
    // The title of the window that the last window titled `title` was made
    // the child of, or nothing. Qt names the parent of a top-level window
    // as it creates it, before it gives its title. (The ids of windows that
    // are gone are given out again.)
    QString parentOf(const QString& title) {
        const QString log = text();
        const qsizetype titled = log.lastIndexOf(titleRequest("(\\d+)", title));
        if (titled < 0) return {};
        const QString child = titleRequest("(\\d+)", title).match(log, titled).captured(1);
        const qsizetype created =
            log.left(titled).lastIndexOf("get_toplevel(new id xdg_toplevel@" + child + ")");
        const QRegularExpression parentRequest("xdg_toplevel@" + child +
                                               R"(\.set_parent\(xdg_toplevel@(\d+)\))");
        const qsizetype parented = log.left(titled).lastIndexOf(parentRequest);
        if (created < 0 || parented < created) return {};
        const QString parent = parentRequest.match(log, parented).captured(1);
        const QRegularExpression parentTitle("xdg_toplevel@" + parent +
                                             R"re(\.set_title\("([^"]*)"\))re");
        const qsizetype named = log.left(parented).lastIndexOf(parentTitle);
        return named < 0 ? QString() : parentTitle.match(log, named).captured(1);
    }

  private:
    static QRegularExpression titleRequest(const QString& id, const QString& title) {
        return QRegularExpression("xdg_toplevel@" + id + "\\.set_title\\(\"" +
                                  QRegularExpression::escape(title) + "\"\\)");
    }
    QProcess log_;
    QString text_;
};

// How an owned window is opened.
enum class Opening { Settings, About, Editor, ErrorBox };

} // namespace

Q_DECLARE_METATYPE(Opening)

class WaylandFaceTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT
    ProtocolLog protocol;

    QWidget* faceWindow() const { return gui->platform.widget(face->window.window); }
    QString faceTitle() const { return faceWindow()->windowTitle(); }
    bool faceMapped() { return mappedWindows().contains(faceTitle()); }
    WindowState& facePlace() { return shell.windows[OwnWindow::Face]; }

    // A key as the platform hands on what the compositor sends: through
    // Qt's window system queue to the face's window.
    void type(const QString& keys) {
        for (const QChar c : keys)
            QTest::keyClick(faceWindow()->windowHandle(), c.toLatin1());
    }
    void press(Qt::Key key) { QTest::keyClick(faceWindow()->windowHandle(), key); }
    QString shownLine(int level) {
        return QString::fromStdString(fieldText(std::uint16_t(FACE_DISPLAY_FIRST + 7 - level)))
            .simplified();
    }

    // A profile with these shorts under the program's application.
    static void writeShorts(const std::vector<std::pair<const char*, std::int16_t>>& keys) {
        store::ProfileValues values;
        for (const auto& [key, value] : keys)
            values.set(std::string(PROFILE_APP) + '/' + key, test::shortBytes(value).toStdString());
        QFile file(PROFILE_FILE);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(store::formatProfile(values)));
    }
    static QByteArray stored(const char* key) {
        store::ProfileStore profiles;
        const store::ProfileHandle profile = profiles.open(PROFILE_FILE);
        QByteArray bytes(2, '?');
        const auto value = profiles.read(profile, PROFILE_APP, key);
        if (!value || value->size() != 2 ||
            store::readProfileData(profiles, profile, PROFILE_APP, key, bytes.data(), 2, 1))
            bytes = "<absent>";
        profiles.close(profile);
        return bytes;
    }

    void open(Opening opening) {
        switch (opening) {
        case Opening::Settings:
            sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_SETTINGS);
            return;
        case Opening::About:
            sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_ABOUT);
            return;
        case Opening::Editor: openEditor(*face, WindowOwner::Face); return;
        case Opening::ErrorBox:
            // A profile that is a folder cannot be written.
            gui->platform.setMessageBoxPresenter({});
            QFile::remove(PROFILE_FILE);
            QDir().mkdir(PROFILE_FILE);
            sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_SAVE);
            return;
        }
    }
    QWidget* opened(Opening opening) {
        switch (opening) {
        case Opening::Settings:
            return gui->platform.widget(face->windows[OwnWindow::Settings].window);
        case Opening::About: return gui->platform.widget(face->windows[OwnWindow::About].window);
        case Opening::Editor: return gui->platform.widget(face->windows[OwnWindow::Editor].window);
        case Opening::ErrorBox: return QApplication::activeModalWidget();
        }
        return nullptr;
    }
    // Runs `open`, which runs a window's loop, with `inside` called from
    // that loop; the window is closed after it, unless `inside` closed it.
    // False when a guard had to end the loop.
    bool whileOpen(Opening opening, const std::function<void(QWidget*)>& inside) {
        const auto end = [this, opening] {
            if (QWidget* w = opened(opening)) w->close();
        };
        return test::runGuarded([&] { open(opening); },
                                [&] {
                                    const QPointer<QWidget> w = opened(opening);
                                    QVERIFY(w);
                                    const auto closeIt = qScopeGuard([&] {
                                        if (w && w->isVisible()) w->close();
                                    });
                                    inside(w);
                                },
                                end);
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(protocol.start(), "the compositor's protocol log did not start");
    }
    void cleanupTestCase() { protocol.stop(); }
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    // The compositor maps the face with its title; keys reach the display.
    void theFaceIsMappedAndTakesKeys() {
        QVERIFY(QTest::qWaitForWindowExposed(faceWindow()));
        QVERIFY(QTest::qWaitFor([&] { return faceMapped(); }, 10000));
        type("12");
        press(Qt::Key_Return);
        type("3+");
        QCOMPARE(shownLine(1), "1: 15");
        QCOMPARE(shownLine(2), "2:");
    }

    // Each window the face owns is the face's child to the compositor
    // (xdg_toplevel's parent, as a dialog over its owner has it) and is
    // stacked above it.
    void ownedWindowsAreChildrenOfTheFace_data() {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("Settings") << Opening::Settings;
        QTest::newRow("About") << Opening::About;
        QTest::newRow("editor by EDIT") << Opening::Editor;
        QTest::newRow("error box") << Opening::ErrorBox;
    }
    void ownedWindowsAreChildrenOfTheFace() {
        QFETCH(Opening, opening);
        QVERIFY(QTest::qWaitFor([&] { return faceMapped(); }, 10000));
        bool seen = false;
        const bool ended = whileOpen(opening, [&](QWidget* w) {
            const QString title = w->windowTitle();
            QVERIFY(!title.isEmpty() && title != faceTitle());
            // Within the 5 s the loop's guard leaves.
            QVERIFY(QTest::qWaitFor([&] { return mappedWindows().contains(title); }, 2000));
            QVERIFY(QTest::qWaitFor([&] { return !protocol.parentOf(title).isEmpty(); }, 2000));
            QCOMPARE(protocol.parentOf(title), faceTitle());
            const QStringList stack = mappedWindows();
            QVERIFY2(stack.indexOf(title) < stack.indexOf(faceTitle()),
                     qPrintable(stack.join(" / ")));
            seen = true;
        });
        QVERIFY(ended);
        QVERIFY(seen);
    }

    // A Wayland client is not told where its windows are: Qt reports the
    // mapped face at 0,0. That is no move: the face's place reads back as
    // the program gave it, and nothing is remembered for it.
    void mappingMovesNothing() {
        stopProgram();
        folder = std::make_unique<test::WorkingFolder>();
        gui = test::startFramework();
        initCalculator(calc);
        shell = {};
        face = std::make_unique<Face>(Face{*gui, calc, shell, {}, {}});
        QCOMPARE(createFace(*face), 1);
        const int x = getProperty(*gui, face->window, PROPERTY_X);
        const int y = getProperty(*gui, face->window, PROPERTY_Y);
        const WindowState before = facePlace();
        gui->platform.showWindow(face->window.window, true);
        QVERIFY(QTest::qWaitForWindowExposed(faceWindow()));
        QVERIFY(QTest::qWaitFor([&] { return faceMapped(); }, 10000));
        QTest::qWait(100);
        QCOMPARE(getProperty(*gui, face->window, PROPERTY_X), x);
        QCOMPARE(getProperty(*gui, face->window, PROPERTY_Y), y);
        QCOMPARE(facePlace(), before);
    }

    // The places stored by an earlier run (on X11, or on a larger screen)
    // go back to the profile as they came: after the face is mapped, and
    // after Settings, whose OK captures its place, ran on it.
    void storedPlacesAreKept_data() {
        QTest::addColumn<std::int16_t>("x");
        QTest::addColumn<std::int16_t>("y");
        QTest::newRow("on this screen") << std::int16_t(150) << std::int16_t(220);
        QTest::newRow("off this screen") << std::int16_t(30000) << std::int16_t(-30000);
    }
    void storedPlacesAreKept() {
        QFETCH(std::int16_t, x);
        QFETCH(std::int16_t, y);
        writeShorts({{"kelvariablesset", 1},
                     {"kelx", x},
                     {"kely", y},
                     {"settingsvariablesset", 1},
                     {"settingsx", std::int16_t(x / 2)},
                     {"settingsy", std::int16_t(y / 2)}});
        QVERIFY(restartProgram());
        QVERIFY(QTest::qWaitForWindowExposed(faceWindow()));
        QVERIFY(QTest::qWaitFor([&] { return faceMapped(); }, 10000));
        QCOMPARE(getProperty(*gui, face->window, PROPERTY_X), int(x));
        QCOMPARE(getProperty(*gui, face->window, PROPERTY_Y), int(y));
        const bool ended = whileOpen(Opening::Settings, [&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(
                QTest::qWaitFor([&] { return mappedWindows().contains(w->windowTitle()); }, 2000));
            sendToWindow(*gui, face->windows[OwnWindow::Settings].window, platform::WM_COMMAND,
                         SETTINGS_OK);
        });
        QVERIFY(ended);
        sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_SAVE);
        QCOMPARE(stored("kelvariablesset"), test::shortBytes(1));
        QCOMPARE(stored("kelx"), test::shortBytes(x));
        QCOMPARE(stored("kely"), test::shortBytes(y));
        QCOMPARE(stored("settingsvariablesset"), test::shortBytes(1));
        QCOMPARE(stored("settingsx"), test::shortBytes(std::int16_t(x / 2)));
        QCOMPARE(stored("settingsy"), test::shortBytes(std::int16_t(y / 2)));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        qCritical("This test runs on Qt's Wayland platform, under tests/wayland/under_weston.sh");
        return 1;
    }
    WaylandFaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "face_test.moc"
