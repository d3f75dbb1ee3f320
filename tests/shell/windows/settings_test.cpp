// The settings dialog on the calculator face: its template, what it shows
// when it opens and what OK, Cancel and Close leave behind.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <functional>
#include <memory>

#include "engine/settings.h"
#include "engine/stack_display.h"
#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/errors.h"
#include "gui/window_protocol.h"
#include "objects/real_object.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/settings_dialog.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

// What the dialog may change, to tell "nothing changed" from a change.
struct Settings {
    int formatMode, digitCount, baseMode, angleMode;
    AngleUnit angleState;
    int displayWidth;
    ShellState shell;
    std::string modeLine;

    bool operator==(const Settings&) const = default;
};

} // namespace

class SettingsTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT
    // Each test in a folder of its own, with the program's message file.
    std::vector<platform::MessageBoxRequest> boxes;

    Settings settings() const {
        return {formatMode,      digitCount,        baseMode, angleMode,
                calc.angleState, calc.displayWidth, shell,    calc.displayLines[1]};
    }
    GuiWindow& dialog() { return face->windows[OwnWindow::Settings]; }
    Hwnd control(std::uint16_t id) { return gui->platform.childWithId(dialog().client, id); }
    QWidget* widget(std::uint16_t id) { return gui->platform.widget(control(id)); }
    std::string text(std::uint16_t id) { return gui->platform.windowText(control(id)); }
    void setText(std::uint16_t id, const char* text) {
        GuiWindow c;
        findControl(*gui, dialog(), c, id, "Entry Field");
        setTextProperty(*gui, c, text);
    }
    bool isChecked(std::uint16_t id) {
        GuiWindow c;
        findControl(*gui, dialog(), c, id, "Radio Button");
        return getProperty(*gui, c, PROPERTY_CLASS_15) == 1;
    }
    bool isEnabled(std::uint16_t id) { return gui->platform.isEnabled(control(id)); }
    // Near the left edge, where a radio button or check box has its mark.
    void click(std::uint16_t id) {
        QWidget* w = widget(id);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    void clickFace(std::uint16_t id) {
        QTest::mouseClick(gui->platform.widget(gui->platform.childWithId(face->window.window, id)),
                          Qt::LeftButton);
    }
    bool isOpen() { return dialog().window && gui->platform.isVisible(dialog().window); }
    std::string faceLine(std::uint16_t id) {
        return gui->platform.windowText(gui->platform.childWithId(face->window.window, id));
    }

    // Opens the dialog through the menu command and runs whileOpen inside
    // its loop; should whileOpen leave it open, the guard closes it and the
    // test fails.
    void runDialog(const std::function<void()>& whileOpen) {
        const bool ended = test::runGuarded(
            [this] {
                sendToWindow(*gui, face->window.window, platform::WM_COMMAND, MENU_SETTINGS);
            },
            [&] {
                QVERIFY(isOpen());
                whileOpen();
            },
            [this] { dismissWindow(*gui, dialog(), 0); });
        QVERIFY2(ended, "the dialog stayed open");
        QVERIFY(!dialog().window);
        QCOMPARE(shell.windows[OwnWindow::Settings].open, std::int16_t(0));
    }

    std::string messageText(std::uint32_t number) {
        return loadMessageText(*gui, MessageRecord{number, 0});
    }

  private Q_SLOTS:
    void init() {
        QVERIFY(startProgram());
        QVERIFY(QFile::copy(RIREZI_SOURCE_DIR "/resources/RIREZI.msg", "RIREZI.msg"));
        boxes.clear();
        gui->platform.setMessageBoxPresenter([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box);
            return std::uint16_t(platform::MBID_OK);
        });
        // What a first run leaves after its profile is read.
        shell.digitsText = "8";
        shell.displayWidthText = "23";
    }
    void cleanup() { stopProgram(); }

    // Every control of the template with its class, text and whether it
    // starts disabled; the texts without ids are found by their text.
    void templateHoldsEveryControl_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("disabled");
        struct Row {
            int id;
            const char* className;
            const char* text;
            bool disabled;
        };
        const Row rows[] = {
            {0, CLASS_STATIC, "Angle-mode", false},
            {3063, CLASS_BUTTON, "Radians", false},
            {3064, CLASS_BUTTON, "Degrees", false},
            {3065, CLASS_BUTTON, "Grades", false},
            {0, CLASS_STATIC, "Format", false},
            {3066, CLASS_BUTTON, "Standard", false},
            {3067, CLASS_BUTTON, "Scientific", false},
            {3068, CLASS_BUTTON, "Fixed", true},
            {3069, CLASS_BUTTON, "Engineering", false},
            {0, CLASS_STATIC, "Length :", false},
            {3070, CLASS_ENTRYFIELD, "8", false},
            {0, CLASS_STATIC, "Base", false},
            {3071, CLASS_BUTTON, "Hexadecimal", false},
            {3072, CLASS_BUTTON, "Decimal", false},
            {3073, CLASS_BUTTON, "Octal", false},
            {3074, CLASS_BUTTON, "Binary", false},
            {3075, CLASS_BUTTON, "Symbolic mode", true},
            {3076, CLASS_BUTTON, "Save settings on exit", false},
            {3077, CLASS_BUTTON, "Beep", true},
            {0, CLASS_STATIC, "Displaywidth", false},
            {3078, CLASS_ENTRYFIELD, "23", false},
            {0, CLASS_STATIC, "Font name", true},
            {3079, CLASS_COMBOBOX, "Courier", true},
            {1, CLASS_BUTTON, "~OK", false},
            {2, CLASS_BUTTON, "~Cancel", false},
            {3082, CLASS_BUTTON, "~Help", false},
            {0, CLASS_STATIC, "Coordintsystem", false},
            {3083, CLASS_BUTTON, "Chartesian", true},
            {3084, CLASS_BUTTON, "Cylindrical", true},
            {3085, CLASS_BUTTON, "Spherical", true},
        };
        for (const Row& r : rows)
            QTest::newRow(r.text) << r.id << r.className << r.text << r.disabled;
    }
    void templateHoldsEveryControl() {
        QFETCH(int, id);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QFETCH(bool, disabled);
        addSettingsTemplate(gui->platform);
        const platform::DialogTemplate* t = gui->platform.module(0).dialog(SETTINGS_WINDOW);
        QVERIFY(t);
        QCOMPARE(t->title, std::string("RIREZI Settings"));
        QCOMPARE(t->cx, 318);
        QCOMPARE(t->cy, 146);
        QCOMPARE(t->presParams.background, std::optional<std::uint32_t>(0xC7C7C7));
        QCOMPARE(t->controls.size(), std::size_t(30));
        auto it = std::find_if(t->controls.begin(), t->controls.end(), [&](const auto& c) {
            return id ? c.id == id : c.text == text.toStdString();
        });
        QVERIFY(it != t->controls.end());
        QCOMPARE(QString::fromStdString(it->className), className);
        QCOMPARE(QString::fromStdString(it->text), text);
        QCOMPARE(bool(it->style & platform::WS_DISABLED), disabled);
    }

    // The kinds that decide how the controls behave.
    void templateKinds() {
        addSettingsTemplate(gui->platform);
        const platform::DialogTemplate* t = gui->platform.module(0).dialog(SETTINGS_WINDOW);
        for (const auto& c : t->controls) {
            const auto kind = c.style & platform::BS_KIND_MASK;
            if (c.className == CLASS_BUTTON && c.id >= 3063 && c.id <= 3074)
                QCOMPARE(kind, platform::BS_AUTORADIOBUTTON);
            if (c.id >= 3075 && c.id <= 3077) QCOMPARE(kind, platform::BS_AUTOCHECKBOX);
            if (c.id == 1) QVERIFY(c.style & platform::BS_DEFAULT);
            if (c.id == 3079) QVERIFY(c.style & platform::CBS_DROPDOWNLIST);
            if (c.className == CLASS_STATIC && c.text != "Length :" && c.text != "Displaywidth" &&
                c.text != "Font name")
                QCOMPARE(c.style & platform::SS_KIND_MASK, platform::SS_GROUPBOX);
        }
    }

    // Open, it shows the live values, owns the face, and a second open
    // command makes no second window.
    void opensOnceWithTheLiveValues() {
        baseMode = 1; // as the BASE tool box's HEX leaves it
        calc.angleState = AngleUnit::Degrees;
        formatMode = 3;
        shell.saveOnExit = 1;
        shell.digitsText = "5";
        shell.displayWidthText = "31";
        const std::string commandLine = calc.commandLine;
        runDialog([this] {
            QCOMPARE(shell.windows[OwnWindow::Settings].open, std::int16_t(1));
            clickFace(KEY_1); // "1" does not reach the face
            const Hwnd first = dialog().window;
            openWindow(*face, OwnWindow::Settings);
            QCOMPARE(dialog().window, first);
            int shown = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                shown += w->isVisible() && w->windowTitle() == "RIREZI Settings";
            QCOMPARE(shown, 1);

            QCOMPARE(text(SETTINGS_FONT), std::string("10.Vespera"));
            for (std::uint16_t id : {3064, 3069, 3071, 3075, 3076})
                QVERIFY2(isChecked(id), QByteArray::number(id));
            for (std::uint16_t id : {3063, 3065, 3066, 3067, 3068, 3072, 3073, 3074})
                QVERIFY2(!isChecked(id), QByteArray::number(id));
            QVERIFY(isEnabled(SETTINGS_LENGTH));
            QCOMPARE(text(SETTINGS_LENGTH), std::string("5"));
            QCOMPARE(text(SETTINGS_DISPLAY_WIDTH), std::string("31"));
            click(SETTINGS_OK);
        });
        QCOMPARE(calc.entryActive, false);
        QCOMPARE(calc.commandLine, commandLine);
        QCOMPARE(shell.baseSetting, std::int16_t(1));
        QCOMPARE(baseMode, 1);
        QCOMPARE(shell.formatSetting, std::int16_t(3));
        QCOMPARE(shell.angleSetting, std::int16_t(2));
        QCOMPARE(shell.displayWidthSetting, std::int16_t(31));
        QCOMPARE(calc.displayWidth, 31);
        QCOMPARE(digitCount, 5);
        QCOMPARE(shell.saveOnExit, std::int16_t(1));
    }

    // The Length text as OK reads it: out of 0 to 12 it is refused with
    // message 1 and the dialog keeps the input; Cancel then changes nothing.
    // An empty field leaves the digit count (5 here) as it was.
    void lengthIsConvertedAndChecked_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("digits"); // -1: refused
        QTest::newRow("13") << "13" << -1;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("blanks, sign, 99") << "  +99" << -1;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("blanks, sign, digits, rest") << "  +7 digits" << 7;
        QTest::newRow("no digits") << "many" << 0;
        QTest::newRow("empty") << "" << 5;
    }
    void lengthIsConvertedAndChecked() {
        QFETCH(QString, length);
        QFETCH(int, digits);
        formatMode = 2; // a digit count that is not overridden
        digitCount = 5;
        const std::string input = length.toStdString();
        const Settings before = settings();
        runDialog([&] {
            setText(SETTINGS_LENGTH, input.c_str());
            click(SETTINGS_OK);
            if (digits >= 0) return;
            QVERIFY(isOpen());
            QCOMPARE(text(SETTINGS_LENGTH), input);
            QCOMPARE(shell.windows[OwnWindow::Settings].open, std::int16_t(0));
            click(SETTINGS_CANCEL);
        });
        if (digits < 0) {
            QCOMPARE(boxes.size(), std::size_t(1));
            QCOMPARE(boxes[0].caption, std::string("Error"));
            QCOMPARE(boxes[0].text, messageText(MESSAGE_BAD_LENGTH));
            QVERIFY(!boxes[0].text.empty());
            QCOMPARE(boxes[0].style & platform::MB_ICON_MASK, platform::MB_ERROR);
            QCOMPARE(boxes[0].style & platform::MB_BUTTON_MASK, platform::MB_OK);
            QVERIFY(settings() == before);
        } else {
            QVERIFY(boxes.empty());
            QCOMPARE(digitCount, digits);
            QCOMPARE(shell.digitsText, input);
        }
    }

    // OK checks the Length and the display width before it takes either:
    // a refusal (message 1 for the Length, 2 for the width) leaves the
    // digit count, the modes and the remembered texts as they were, while
    // the dialog is open and after Cancel. Taken, everything applies at
    // once; an empty Length keeps the digit count (5 here).
    void okTakesAllOrNothing_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("refusal"); // the message; 0: taken
        QTest::addColumn<int>("digits");  // after a taken OK
        QTest::addColumn<int>("accepted");
        const int width = MESSAGE_BAD_DISPLAY_WIDTH, length = MESSAGE_BAD_LENGTH;
        QTest::newRow("width 50") << "12"
                                  << "50" << width << 0 << 0;
        QTest::newRow("width 21") << "12"
                                  << "21" << width << 0 << 0;
        QTest::newRow("width 0") << "12"
                                 << "0" << width << 0 << 0;
        QTest::newRow("width text") << "12"
                                    << "wide" << width << 0 << 0;
        QTest::newRow("width 40, Length 13") << "13"
                                             << "40" << length << 0 << 0;
        QTest::newRow("width 22") << "12"
                                  << "22" << 0 << 12 << 22;
        QTest::newRow("width 49") << "12"
                                  << "49" << 0 << 12 << 49;
        QTest::newRow("blanks, sign, digits, rest") << "12"
                                                    << " +40 columns" << 0 << 12 << 40;
        QTest::newRow("empty Length, width 30") << ""
                                                << "30" << 0 << 5 << 30;
    }
    void okTakesAllOrNothing() {
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(int, refusal);
        QFETCH(int, digits);
        QFETCH(int, accepted);
        formatMode = 2;
        digitCount = 5;
        shell.digitsText = "5";
        calc.stack.push(std::make_unique<RealObject>(1.5));
        redrawStack(calc, 1, 4);
        const std::string lengthInput = length.toStdString(), widthInput = width.toStdString();
        const Settings before = settings();
        const int lineAt23 = int(calc.displayLines[6].size());
        runDialog([&] {
            // Every mode chosen anew, so that a refusal that took any shows.
            click(SETTINGS_DEGREES);
            click(SETTINGS_BINARY);
            click(SETTINGS_ENGINEERING);
            click(SETTINGS_SAVE_ON_EXIT);
            setText(SETTINGS_LENGTH, lengthInput.c_str());
            setText(SETTINGS_DISPLAY_WIDTH, widthInput.c_str());
            click(SETTINGS_OK);
            if (!refusal) return;
            QVERIFY(isOpen());
            QCOMPARE(text(SETTINGS_LENGTH), lengthInput);
            QCOMPARE(text(SETTINGS_DISPLAY_WIDTH), widthInput);
            QCOMPARE(boxes.size(), std::size_t(1));
            QCOMPARE(boxes[0].caption, std::string("Error"));
            QCOMPARE(boxes[0].text, messageText(std::uint32_t(refusal)));
            QCOMPARE(boxes[0].style & platform::MB_ICON_MASK, platform::MB_ERROR);
            if (refusal == MESSAGE_BAD_DISPLAY_WIDTH)
                QVERIFY(QString::fromStdString(boxes[0].text).contains("22 to 49"));
            QVERIFY(settings() == before);
            click(SETTINGS_CANCEL);
        });
        if (refusal) {
            QVERIFY(settings() == before);
            QCOMPARE(digitCount, 5);
            return;
        }
        QVERIFY(boxes.empty());
        QCOMPARE(digitCount, digits);
        QCOMPARE(shell.digitsText, lengthInput);
        QCOMPARE(calc.displayWidth, accepted);
        QCOMPARE(shell.displayWidthSetting, std::int16_t(accepted));
        QCOMPARE(shell.displayWidthText, widthInput);
        QCOMPARE(calc.angleState, AngleUnit::Degrees);
        QCOMPARE(baseMode, 4);
        QCOMPARE(formatMode, 3);
        QCOMPARE(shell.saveOnExit, std::int16_t(1));
        // The stack lines are drawn at the new width.
        QCOMPARE(int(calc.displayLines[6].size()), lineAt23 + accepted - 23);
        QCOMPARE(faceLine(FACE_DISPLAY_FIRST + 6), calc.displayLines[6]);
    }

    // Standard shows every digit whatever the Length says; the Length is
    // kept as typed and shown, disabled, the next time.
    void standardKeepsTheLengthText() {
        formatMode = 2;
        runDialog([this] {
            QVERIFY(isEnabled(SETTINGS_LENGTH));
            click(SETTINGS_STANDARD);
            QVERIFY(isChecked(SETTINGS_STANDARD));
            QVERIFY(!isEnabled(SETTINGS_LENGTH));
            click(SETTINGS_ENGINEERING);
            QVERIFY(isEnabled(SETTINGS_LENGTH));
            click(SETTINGS_STANDARD);
            setText(SETTINGS_LENGTH, "4");
            click(SETTINGS_OK);
        });
        QCOMPARE(formatMode, 0);
        QCOMPARE(shell.formatSetting, std::int16_t(0));
        QCOMPARE(digitCount, 12);
        QCOMPARE(shell.digitsText, std::string("4"));
        runDialog([this] {
            QVERIFY(isChecked(SETTINGS_STANDARD));
            QCOMPARE(text(SETTINGS_LENGTH), std::string("4"));
            QVERIFY(!isEnabled(SETTINGS_LENGTH));
            click(SETTINGS_CANCEL);
        });
    }

    // Nested too deeply, a click on a format button is refused with the
    // Recursive event loop box and the Length keeps its state; at the limit
    // minus one it goes through, and either way the depth is given back.
    void formatRuleKeepsToTheNestingGuard_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the limit") << MAX_HANDLER_DEPTH << true;
        QTest::newRow("one below") << MAX_HANDLER_DEPTH - 1 << false;
    }
    void formatRuleKeepsToTheNestingGuard() {
        QFETCH(int, depth);
        QFETCH(bool, refused);
        formatMode = 2;
        runDialog([&] {
            gui->handlerDepth = depth;
            click(SETTINGS_STANDARD);
            QCOMPARE(gui->handlerDepth, depth);
            gui->handlerDepth = 0;
            QCOMPARE(isEnabled(SETTINGS_LENGTH), refused);
            click(SETTINGS_CANCEL);
        });
        if (!refused) {
            QVERIFY(boxes.empty());
            return;
        }
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].caption, std::string("Runtime Error"));
        QCOMPARE(boxes[0].text,
                 runtimeErrorText(ERROR_RECURSIVE_EVENT_LOOP,
                                  platform::makeParam(SETTINGS_STANDARD, platform::BN_CLICKED),
                                  nullptr));
    }

    // The angle unit: the mode line and what SIN of 90 gives.
    void angleUnitReachesTheEngine_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("modeLine");
        QTest::addColumn<double>("sine");
        QTest::newRow("radians") << 3063 << 1 << "R" << int(ANGLE_RAD) << "RAD" << std::sin(90.0);
        QTest::newRow("degrees") << 3064 << 2 << "D" << int(ANGLE_DEG) << "" << 1.0;
        QTest::newRow("grades") << 3065 << 3 << "G" << int(ANGLE_GRAD) << ""
                                << std::sin(M_PI * 0.45);
    }
    void angleUnitReachesTheEngine() {
        QFETCH(int, button);
        QFETCH(int, setting);
        QFETCH(QString, state);
        QFETCH(int, mode);
        QFETCH(QString, modeLine);
        QFETCH(double, sine);
        // Start from another unit than the one chosen, shown checked.
        calc.angleState = button == 3063 ? AngleUnit::Degrees : AngleUnit::Radians;
        angleMode = button == 3063 ? ANGLE_DEG : ANGLE_RAD;
        runDialog([&] {
            QVERIFY(isChecked(button == 3063 ? SETTINGS_DEGREES : SETTINGS_RADIANS));
            click(std::uint16_t(button));
            click(SETTINGS_OK);
        });
        QCOMPARE(shell.angleSetting, std::int16_t(setting));
        QCOMPARE(QString(QChar(char(calc.angleState))), state);
        QCOMPARE(angleMode, mode);
        const std::string line = modeLine.leftJustified(30).toStdString();
        QCOMPARE(calc.displayLines[1], line);
        QCOMPARE(faceLine(FACE_DISPLAY_FIRST + 1), line);
        for (std::uint16_t id : {KEY_9, KEY_0, KEY_ENTER, KEY_SIN})
            clickFace(id);
        QCOMPARE(calc.stack.depth(), 1);
        const auto* result = dynamic_cast<const RealObject*>(calc.stack.level(1));
        QVERIFY(result);
        QVERIFY(std::abs(result->value - sine) < 1e-12);
    }

    // OK remembers where the dialog stood (the framework keeps it on the
    // screen, so the place is the one it reports); the next open puts it there.
    void okCapturesThePosition() {
        std::int16_t x = 0, y = 0;
        runDialog([&] {
            const std::int16_t opened = getProperty(*gui, dialog(), PROPERTY_X);
            rirezi::setProperty(*gui, dialog(), PROPERTY_X, opened > 20 ? 10 : 30);
            rirezi::setProperty(*gui, dialog(), PROPERTY_Y, 20);
            x = getProperty(*gui, dialog(), PROPERTY_X);
            y = getProperty(*gui, dialog(), PROPERTY_Y);
            QVERIFY(x != opened);
            click(SETTINGS_OK);
        });
        QCOMPARE(shell.windows[OwnWindow::Settings].placeSaved, std::int16_t(1));
        QCOMPARE(shell.windows[OwnWindow::Settings].x, x);
        QCOMPARE(shell.windows[OwnWindow::Settings].y, y);
        runDialog([&] {
            QCOMPARE(getProperty(*gui, dialog(), PROPERTY_X), x);
            QCOMPARE(getProperty(*gui, dialog(), PROPERTY_Y), y);
            click(SETTINGS_CANCEL);
        });
    }

    // Cancel and the close box leave everything as it was; Help does nothing.
    void cancelAndCloseChangeNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Close") << true;
    }
    void cancelAndCloseChangeNothing() {
        QFETCH(bool, closeBox);
        const Settings before = settings();
        runDialog([&] {
            click(SETTINGS_DEGREES);
            click(SETTINGS_BINARY);
            click(SETTINGS_SAVE_ON_EXIT);
            setText(SETTINGS_LENGTH, "3");
            setText(SETTINGS_DISPLAY_WIDTH, "40");
            click(SETTINGS_HELP);
            QVERIFY(isOpen());
            if (closeBox)
                sendToWindow(*gui, dialog().window, platform::WM_CLOSE);
            else
                click(SETTINGS_CANCEL);
        });
        QVERIFY(settings() == before);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
