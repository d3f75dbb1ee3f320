// The calculator face through the window framework: the template loads, key
// clicks reach the engine and the display lines show its result.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/window_protocol.h"
#include "shell/face.h"

using namespace rirezi;

class FaceTest : public QObject {
    Q_OBJECT
    // Each test in a folder of its own, so that no real RIREZI.INI is met.
    std::unique_ptr<QTemporaryDir> folder;
    QString previousFolder;
    std::unique_ptr<Gui> gui;
    Calculator calc;
    ShellState shell;
    std::unique_ptr<Face> face;

    QWidget* widget(std::uint16_t id) {
        return gui->platform.widget(gui->platform.childWithId(face->window.window, id));
    }
    std::string lineText(std::uint16_t id) {
        GuiWindow field;
        findControl(*gui, face->window, field, id, "Entry Field");
        std::string text;
        getTextProperty(*gui, text, field);
        return text;
    }
    void click(std::uint16_t id) { QTest::mouseClick(widget(id), Qt::LeftButton); }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder->path());
        gui = std::make_unique<Gui>();
        gui->platform.setMessageBoxPresenter(
            [](const platform::MessageBoxRequest&) { return std::uint16_t(platform::MBID_OK); });
        registerControlClasses(*gui);
        addFaceTemplate(gui->platform);
        initCalculator(calc);
        shell = {};
        face = std::make_unique<Face>(Face{*gui, calc, shell, {}, {}});
        QCOMPARE(createFace(*face), 1);
        gui->platform.showWindow(face->window.window, true);
    }
    void cleanup() {
        face.reset();
        gui.reset();
        QDir::setCurrent(previousFolder);
        folder.reset();
    }

    void loadsTheKeysAndTheDisplayLines() {
        QCOMPARE(gui->platform.windowText(face->window.window), std::string("RIREZI - alfa III"));
        for (std::uint16_t id = FACE_DISPLAY_FIRST; id < FACE_DISPLAY_FIRST + FACE_DISPLAY_LINES;
             ++id)
            QCOMPARE(lineText(id), calc.displayLines[id - FACE_DISPLAY_FIRST]);
        // SPC is the one key that takes the focus, so running the face starts there.
        const FrameRecord* record = frameRecord(*gui, face->window.window);
        QVERIFY(record);
        QCOMPARE(gui->platform.windowId(record->firstFocus), FACE_KEY_SPC);
        for (std::uint16_t id : {3049, 3050, 3051, 3052, 3054})
            QVERIFY(!gui->platform.isEnabled(gui->platform.childWithId(face->window.window, id)));
        QVERIFY(gui->platform.isEnabled(gui->platform.childWithId(face->window.window, 3053)));
    }

    // 1 2 ENTER 3 + leaves 15 on level 1 and empties level 2.
    void clicksAddTwoNumbers() {
        for (std::uint16_t id : {3018, 3019, 1, 3020, 3016})
            click(id);
        const std::string level1 = lineText(3007);
        QVERIFY2(level1.starts_with("1:") && level1.ends_with("15") &&
                     level1.find_first_not_of(' ', 2) == level1.size() - 2,
                 level1.c_str());
        QCOMPARE(lineText(3006), calc.displayLines[5]);
        QVERIFY(calc.displayLines[5].find_first_not_of(' ', 2) == std::string::npos);
    }

    // Typed keys take the keyboard route: "7" then Enter on the focused SPC key.
    void typedDigitsReachTheCommandLine() {
        QWidget* spc = widget(FACE_KEY_SPC);
        QTest::keyClick(spc, Qt::Key_7);
        QCOMPARE(calc.entryActive, 1);
        QVERIFY(lineText(3007).find('7') != std::string::npos);
        QTest::keyClick(spc, Qt::Key_Return);
        QCOMPARE(calc.entryActive, 0);
        QVERIFY(lineText(3007).ends_with("7"));
    }

    // The engine's symbols are code-page bytes; the face shows them as the
    // characters they stand for, and typing one reaches the engine as its byte.
    void symbolsCrossTheCodePage() {
        for (std::uint16_t id : {3027, 3017, 3012}) // alpha, right shift, 0: infinity
            click(id);
        QVERIFY(calc.commandLine.find('\xEC') != std::string::npos);
        QVERIFY2(lineText(3007).find("∞") != std::string::npos, lineText(3007).c_str());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("≤"));
        QApplication::sendEvent(widget(FACE_KEY_SPC), &press);
        QVERIFY(calc.commandLine.find('\xF3') != std::string::npos);
    }

    // OFF (right shift, ON) ends the face's loop and keeps the stack.
    void offEndsTheProgramAndKeepsTheStack() {
        for (std::uint16_t id : {3018, 1})
            click(id);
        QTimer::singleShot(0, [this] {
            click(3017);
            click(3013);
        });
        // Should the quit not end the loop, this ends it and the check fails.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [this] { dismissWindow(*gui, face->window, 7); });
        guard.start(5000);
        QCOMPARE(processWindow(*gui, face->window), std::int16_t(0));
        QVERIFY(gui->platform.isQuitting());
        QCOMPARE(calc.stack.depth(), 1);
    }

    // Closing clears the stack and ends the face's loop.
    void closeClearsTheStack() {
        for (std::uint16_t id : {3018, 1})
            click(id);
        QCOMPARE(calc.stack.depth(), 1);
        gui->platform.send(face->window.window, platform::WM_CLOSE);
        QCOMPARE(calc.stack.depth(), 0);
        QVERIFY(gui->platform.isDismissed(face->window.window));
    }
};

QTEST_MAIN(FaceTest)
#include "face_test.moc"
