// The calculator face through the window framework: the template loads, key
// clicks reach the engine and the display lines show its result.

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "engine/stack_display.h"
#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/help.h"
#include "gui/window_protocol.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "shell/core/profile.h"
#include "shell/windows/face.h"
#include "shell/windows/face_fonts.h"
#include "shell/windows/face_menu.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

class FaceTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT
    // Each test in a folder of its own, so that no real RIREZI.INI is met.

    QWidget* widget(std::uint16_t id) { return faceWidget(id); }
    std::string lineText(std::uint16_t id) { return fieldText(id); }
    void click(std::uint16_t id) { QTest::mouseClick(widget(id), Qt::LeftButton); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = {}) {
        test::sendKey(widget(FACE_KEY_SPC), key, modifiers, text);
    }
    // The commands the face receives, recorded instead of run.
    void recordCommands() {
        auto commands = std::make_shared<std::vector<std::uint16_t>>();
        recorded = commands;
        const Hwnd hwnd = face->window.window;
        WindowProc previous = gui->platform.procedure(hwnd);
        gui->platform.subclass(hwnd, [commands, previous](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            if (m != platform::WM_COMMAND) return previous(h, m, a, b);
            commands->push_back(platform::lowHalf(a));
            return MsgResult(0);
        });
    }
    std::shared_ptr<std::vector<std::uint16_t>> recorded;
    Hwnd menuBar() { return gui->platform.frameMenu(face->window.window); }
    QLineEdit* field(std::uint16_t id) { return qobject_cast<QLineEdit*>(widget(id)); }
    // How wide a line of `columns` characters is in the field's font.
    double lineWidth(std::uint16_t id, int columns) {
        return QFontMetricsF(field(id)->font(), field(id))
            .horizontalAdvance(QString(columns, u'0'));
    }
    // The field shows the whole of its text: its first character at the
    // left and its last but blanks within the field, nothing out of view.
    bool showsWholeText(std::uint16_t id) {
        QLineEdit* f = field(id);
        f->grab(); // the field works out what it shows when it paints
        const int middle = f->height() / 2;
        int end = int(f->text().size());
        while (end > 0 && f->text()[end - 1] == u' ')
            --end;
        return f->cursorPositionAt(QPoint(1, middle)) == 0 &&
               f->cursorPositionAt(QPoint(f->width() - 1, middle)) >= end;
    }
    // The fields first to last share one font, as high as their lowest one
    // allows, and a line of `columns` characters fills the width of the
    // last, less the few pixels the field keeps free at its sides.
    void checkFontFits(std::uint16_t first, std::uint16_t last, int columns) {
        const QFont font = field(last)->font();
        for (std::uint16_t id = first; id <= last; ++id) {
            QCOMPARE(field(id)->font().pixelSize(), font.pixelSize());
            QCOMPARE(field(id)->font().stretch(), font.stretch());
            QVERIFY(QFontMetricsF(font, field(id)).height() <= field(id)->height());
        }
        const double width = lineWidth(last, columns), room = field(last)->width();
        QVERIFY2(width > 0.97 * room && width < room - 4,
                 qPrintable(
                     QString("%1 columns take %2 of %3 pixels").arg(columns).arg(width).arg(room)));
    }

  private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void loadsTheKeysAndTheDisplayLines() {
        QCOMPARE(gui->platform.windowText(face->window.window), std::string("RIREZI - alfa III"));
        for (std::uint16_t id = FACE_DISPLAY_FIRST; id < FACE_DISPLAY_FIRST + FACE_DISPLAY_LINES;
             ++id)
            QCOMPARE(lineText(id), calc.displayLines[id - FACE_DISPLAY_FIRST]);
        // SPC is the one key that takes the focus, so running the face starts there.
        const FrameRecord* record = frameRecord(*gui, face->window.window);
        QVERIFY(record);
        QCOMPARE(gui->platform.windowId(record->firstFocus), FACE_KEY_SPC);
        for (std::uint16_t id : {KEY_MTH, KEY_PRG, KEY_CST, KEY_VAR, KEY_NXT})
            QVERIFY(!gui->platform.isEnabled(gui->platform.childWithId(face->window.window, id)));
        QVERIFY(gui->platform.isEnabled(gui->platform.childWithId(face->window.window, KEY_UP)));
    }

    // 1 2 ENTER 3 + leaves 15 on level 1 and empties level 2.
    void clicksAddTwoNumbers() {
        for (std::uint16_t id : {KEY_1, KEY_2, KEY_ENTER, KEY_3, KEY_PLUS})
            click(id);
        const std::string level1 = lineText(3007);
        QVERIFY2(level1.starts_with("1:") && level1.ends_with("15") &&
                     level1.find_first_not_of(' ', 2) == level1.size() - 2,
                 level1.c_str());
        QCOMPARE(lineText(3006), calc.displayLines[5]);
        QVERIFY(calc.displayLines[5].find_first_not_of(' ', 2) == std::string::npos);
    }

    // A key sets only the fields whose line it changed; the others are not
    // touched, so that a key costs the lines it changed.
    void aKeySetsOnlyTheLinesItChanged() {
        click(KEY_1);
        const auto before = calc.displayLines;
        auto sets = std::make_shared<std::array<int, FACE_DISPLAY_LINES>>();
        for (int i = 0; i < FACE_DISPLAY_LINES; ++i) {
            const Hwnd hwnd = gui->platform.childWithId(face->window.window,
                                                        std::uint16_t(FACE_DISPLAY_FIRST + i));
            const WindowProc previous = gui->platform.procedure(hwnd);
            gui->platform.subclass(
                hwnd, [sets, i, previous](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                    if (m == WM_GUISETPROPERTY && platform::highHalf(a) == PROPERTY_TEXT)
                        ++(*sets)[std::size_t(i)];
                    return previous(h, m, a, b);
                });
        }
        click(KEY_2);
        for (std::size_t i = 0; i < FACE_DISPLAY_LINES; ++i) {
            QCOMPARE((*sets)[i], calc.displayLines[i] != before[i] ? 1 : 0);
            QCOMPARE(lineText(std::uint16_t(FACE_DISPLAY_FIRST + i)), calc.displayLines[i]);
        }
        QCOMPARE((*sets)[6], 1); // the command line took the digit
    }

    void displayFontsFillTheFields_data() {
        QTest::addColumn<int>("displayWidth");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrowest: a cut line is longer than the width") << 22 << 21;
        QTest::newRow("usual") << 23 << 21;
        QTest::newRow("wide") << 40 << 38;
        QTest::newRow("widest") << 49 << 47;
    }
    // The stack lines' font follows the display width; the top lines' stays.
    void displayFontsFillTheFields() {
        QFETCH(int, displayWidth);
        QFETCH(int, columns);
        const QFont topFont = field(FACE_DISPLAY_FIRST)->font();
        calc.displayWidth = displayWidth;
        QCOMPARE(stackLineColumns(calc), columns);
        fitDisplayFonts(*face);
        checkFontFits(FACE_DISPLAY_FIRST + 3, FACE_DISPLAY_FIRST + 6, columns);
        checkFontFits(FACE_DISPLAY_FIRST, FACE_DISPLAY_FIRST + 2, FACE_TOP_LINE_COLUMNS);
        QCOMPARE(field(FACE_DISPLAY_FIRST)->font(), topFont);

        // A value padded to the width and a text (cut to its end when the
        // width is small), and the top lines with their blanks, each shown
        // exactly as the engine wrote it.
        calc.stack.push(std::make_unique<StringObject>(std::string(40, 'S')));
        calc.stack.push(std::make_unique<RealObject>(1.0 / 3));
        redrawStack(calc, 1, 4);
        refreshDisplay(*face);
        for (std::uint16_t id = FACE_DISPLAY_FIRST; id < FACE_DISPLAY_FIRST + FACE_DISPLAY_LINES;
             ++id) {
            QCOMPARE(lineText(id), calc.displayLines[id - FACE_DISPLAY_FIRST]);
            QVERIFY2(showsWholeText(id), lineText(id).c_str());
        }
        // The longer of the two stack lines takes every column.
        QCOMPARE(int(std::max(calc.displayLines[5].size(), calc.displayLines[6].size())), columns);
    }

    // Loading fits the fonts; a size change fits them to a display width
    // changed since. A later change of colours keeps the fitted size, and
    // the fields still name the template's font.
    void fittedFontsFollowTheFace() {
        QVERIFY(lineWidth(3007, 21) > 0.97 * field(3007)->width());
        QVERIFY(showsWholeText(3004)); // "4:" and the blanks of the first display
        calc.displayWidth = 40;
        const platform::WindowPos pos = gui->platform.windowPos(face->window.window);
        gui->platform.setWindowPos(face->window.window, 0, 0, pos.cx + 10, pos.cy,
                                   platform::SWP_SIZE);
        checkFontFits(3004, 3007, 38);
        gui->platform.setPresParams(gui->platform.childWithId(face->window.window, 3007),
                                    {.foreground = 0x202020});
        checkFontFits(3004, 3007, 38);
        GuiWindow level1;
        findControl(*gui, face->window, level1, 3007, "Entry Field");
        QCOMPARE(fontText(*gui, level1), std::string("10.Vespera"));
    }

    // Typed keys take the keyboard route: "7" then Enter on the focused SPC key.
    void typedDigitsReachTheCommandLine() {
        QWidget* spc = widget(FACE_KEY_SPC);
        QTest::keyClick(spc, Qt::Key_7);
        QCOMPARE(calc.entryActive, true);
        QVERIFY(lineText(3007).find('7') != std::string::npos);
        QTest::keyClick(spc, Qt::Key_Return);
        QCOMPARE(calc.entryActive, false);
        QVERIFY(lineText(3007).ends_with("7"));
    }

    // The engine's symbols are code-page bytes; the face shows them as the
    // characters they stand for, and typing one reaches the engine as its byte.
    void symbolsCrossTheCodePage() {
        for (std::uint16_t id : {KEY_ALPHA, KEY_RIGHT_SHIFT, KEY_0}) // infinity
            click(id);
        QVERIFY(calc.commandLine.find('\xEC') != std::string::npos);
        QVERIFY2(lineText(3007).find("∞") != std::string::npos, lineText(3007).c_str());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("≤"));
        QApplication::sendEvent(widget(FACE_KEY_SPC), &press);
        QVERIFY(calc.commandLine.find('\xF3') != std::string::npos);
    }

    // OFF (right shift, ON) ends the face's loop and keeps the stack.
    void offEndsTheProgramAndKeepsTheStack() {
        for (std::uint16_t id : {KEY_1, KEY_ENTER})
            click(id);
        QTimer::singleShot(0, [this] {
            click(KEY_RIGHT_SHIFT);
            click(KEY_ON);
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

    // Every item of the menu bar with its text; "~" marks the mnemonic.
    void menuHoldsEveryItem_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        const std::pair<int, const char*> items[] = {
            {2000, "~File"},
            {2001, "Save F2"},
            {2002, "~Settings alt-S"},
            {2003, "Exit  alt-F4"},
            {2004, "~Tools"},
            {2005, "~BASE Tools alt-B"},
            {2006, "~PART Tools alt-P"},
            {2007, "~HYP Tools alt-H"},
            {2008, "Variables  Alt-V"},
            {2009, "Editor  Alt-E"},
            {2010, "~Help"},
            {2011, "Help ~Index"},
            {2012, "Help ~Contents"},
            {2013, "Help for Help"},
            {2014, "~About"},
        };
        for (const auto& [id, text] : items)
            QTest::newRow(QByteArray::number(id)) << id << QString::fromUtf8(text);
    }
    void menuHoldsEveryItem() {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(gui->platform.menuItemText(menuBar(), std::uint16_t(id))),
                 text);
    }

    // The separators stand before Variables and before About.
    void menuSeparators() {
        auto* bar = gui->platform.widget(menuBar());
        QVERIFY(bar);
        const QList<QMenu*> menus = bar->findChildren<QMenu*>();
        QStringList shape;
        for (QMenu* menu : menus) {
            QStringList items;
            for (QAction* action : menu->actions())
                items << (action->isSeparator() ? "-" : action->text().left(4));
            shape << items.join('|');
        }
        QVERIFY2(shape.contains("&BAS|&PAR|&HYP|-|Vari|Edit"), qPrintable(shape.join(" / ")));
        QVERIFY2(shape.contains("Help|Help|Help|-|&Abo"), qPrintable(shape.join(" / ")));
    }

    // An open menu hands Right and Left to the menu bar, which opens the
    // next or the previous menu.
    void menusWalkWithTheArrowKeys() {
        auto* bar = qobject_cast<QMenuBar*>(gui->platform.widget(menuBar()));
        QVERIFY(bar);
        const QList<QAction*> menus = bar->actions();
        QCOMPARE(menus.size(), 3);
        bar->setActiveAction(menus[0]);
        QTRY_COMPARE(QApplication::activePopupWidget(), menus[0]->menu());
        QTest::keyClick(menus[0]->menu(), Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), menus[1]->menu());
        QTest::keyClick(menus[1]->menu(), Qt::Key_Left);
        QTRY_COMPARE(QApplication::activePopupWidget(), menus[0]->menu());
        menus[0]->menu()->close();
    }

    // The menu's accelerators, as real key events on the focused key (the
    // clipboard's six are tested with the clipboard).
    void acceleratorsSendTheirCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("command");
        const int alt = Qt::AltModifier, shiftAlt = Qt::AltModifier | Qt::ShiftModifier;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << QString() << 2001;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << QString() << 2003;
        QTest::newRow("Shift+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier) << QString() << 2011;
        const std::pair<char, int> letters[] = {{'S', 2002}, {'B', 2005}, {'P', 2006},
                                                {'H', 2007}, {'V', 2008}, {'E', 2009}};
        for (const auto& [letter, command] : letters) {
            const int key = Qt::Key_A + (letter - 'A');
            QTest::newRow(QByteArray("Alt+") + char(letter + 32))
                << key << alt << QString(QChar(letter + 32)) << command;
            QTest::newRow(QByteArray("Alt+") + letter)
                << key << shiftAlt << QString(QChar(letter)) << command;
        }
    }
    void acceleratorsSendTheirCommands() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, command);
        recordCommands();
        press(key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(*recorded, std::vector<std::uint16_t>{std::uint16_t(command)});
        QCOMPARE(calc.entryActive, false); // nothing reached the calculator
    }

    // The keypad counts as virtual keys: its digits and operators press
    // their keys, its Enter enters, and its decimal key runs "." even where
    // the layout makes it a comma; a comma typed on the main keyboard is
    // typed as a comma. Keys with Ctrl reach no key of the calculator.
    void keypadAndComma() {
        press(Qt::Key_1, Qt::KeypadModifier, "1");
        press(Qt::Key_Comma, Qt::KeypadModifier, ",");
        press(Qt::Key_5, Qt::KeypadModifier, "5");
        QCOMPARE(calc.commandLine, std::string("1.5"));
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(calc.entryActive, false);
        press(Qt::Key_2, Qt::KeypadModifier, "2");
        press(Qt::Key_Asterisk, Qt::KeypadModifier, "*");
        QVERIFY2(lineText(3007).ends_with("3"), lineText(3007).c_str());
        press(Qt::Key_Comma, Qt::NoModifier, ",");
        QCOMPARE(calc.commandLine, std::string(","));
        press(Qt::Key_A, Qt::ControlModifier, "\x01");
        press(Qt::Key_B, Qt::ControlModifier, "\x02");
        press(Qt::Key_Tab, Qt::NoModifier, "\t");
        QCOMPARE(calc.commandLine, std::string(","));
        press(Qt::Key_Escape, Qt::NoModifier, "\x1b");
        QCOMPARE(calc.entryActive, false);
    }

    // F9 is the +/- key: it changes the sign of the number being typed, or
    // negates level 1. Ctrl+- is the zoom's, on the main keyboard and on
    // the keypad, also where the key's text is a control code or nothing:
    // it changes no sign. The plain "-" after an exponent letter is typed.
    void f9ChangesTheSign_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        const int ctrl = Qt::ControlModifier, keypad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("main") << ctrl << "-";
        QTest::newRow("main, no text") << ctrl << "";
        QTest::newRow("keypad") << keypad << "-";
        QTest::newRow("keypad, control code") << keypad << "\x1f";
    }
    void f9ChangesTheSign() {
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        const auto ctrlMinus = [&] {
            press(Qt::Key_Minus, Qt::KeyboardModifiers(modifiers), text);
        };
        press(Qt::Key_1, Qt::NoModifier, "1");
        press(Qt::Key_E, Qt::NoModifier, "e");
        press(Qt::Key_Minus, Qt::NoModifier, "-");
        press(Qt::Key_2, Qt::NoModifier, "2");
        QCOMPARE(calc.commandLine, std::string("1e-2"));
        ctrlMinus();
        QCOMPARE(calc.commandLine, std::string("1e-2"));
        press(Qt::Key_F9);
        QCOMPARE(calc.commandLine, std::string("1e+2")); // the sign of the exponent
        press(Qt::Key_Return, Qt::NoModifier, "\r");
        QVERIFY2(lineText(3007).ends_with(" 100"), lineText(3007).c_str());
        ctrlMinus();
        QVERIFY2(lineText(3007).ends_with(" 100"), lineText(3007).c_str());
        press(Qt::Key_F9);
        QCOMPARE(calc.entryActive, false);
        QVERIFY2(lineText(3007).ends_with(" -100"), lineText(3007).c_str());
        QCOMPARE(calc.stack.depth(), 1);
    }

    // Help Index and Help Contents show the contents page, Help for Help
    // the page on using help, F1 the contents; without help nothing happens.
    void helpCommands() {
        gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_HELP_CONTENTS);
        QVERIFY(createHelpInstance(*gui, "ORMEK - alfa 3", DEFAULT_HELP_FILE, HELP_TABLE));
        auto* help = gui->platform.widget(gui->helpInstance);
        const std::pair<std::uint16_t, const char*> rows[] = {
            {MENU_HELP_INDEX, "contents.html"},
            {MENU_HELP_FOR_HELP, "using.html"},
            {MENU_HELP_CONTENTS, "contents.html"},
        };
        // The page shown, in the view built for the first request.
        auto source = [help] { return help->findChild<QTextBrowser*>()->source().toString(); };
        for (const auto& [command, page] : rows) {
            gui->platform.send(face->window.window, platform::WM_COMMAND, command);
            QVERIFY(help->isVisible());
            QVERIFY2(source().endsWith(page), page);
        }
        gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_HELP_FOR_HELP);
        press(Qt::Key_F1);
        QVERIFY(source().endsWith("contents.html"));
        destroyHelpInstance(*gui);
    }

    // The close box, Esc and Alt+F4 close the help window; F1 on the face
    // brings it back each time.
    void helpCloses_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("WM_CLOSE") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("Alt+F4") << 3;
    }

    void helpCloses() {
        QFETCH(int, way);
        QVERIFY(createHelpInstance(*gui, "ORMEK - alfa 3", DEFAULT_HELP_FILE, HELP_TABLE));
        auto* help = gui->platform.widget(gui->helpInstance);
        for (int round = 0; round < 2; ++round) {
            press(Qt::Key_F1);
            QVERIFY(help->isVisible());
            // Keys go to the page view, which leaves these to its window.
            auto* view = help->findChild<QTextBrowser*>();
            switch (way) {
            case 0: gui->platform.send(gui->helpInstance, platform::WM_CLOSE); break;
            case 1: help->close(); break;
            case 2: test::sendKey(view, Qt::Key_Escape, Qt::NoModifier, "\x1b"); break;
            default: test::sendKey(view, Qt::Key_F4, Qt::AltModifier, {}); break;
            }
            QVERIFY(!help->isVisible());
            QVERIFY(!gui->platform.isQuitting()); // only help closed
        }
        // Other keys leave it open.
        press(Qt::Key_F1);
        test::sendKey(help->findChild<QTextBrowser*>(), Qt::Key_F4, Qt::NoModifier, {});
        test::sendKey(help->findChild<QTextBrowser*>(), Qt::Key_Escape, Qt::ShiftModifier, "\x1b");
        QVERIFY(help->isVisible());
        destroyHelpInstance(*gui);
    }

    // Help opens beside the face: at its right when the screen has room
    // there, else at its left; with room on neither side where it was.
    void helpOpensBesideTheFace() {
        QVERIFY(createHelpInstance(*gui, "ORMEK - alfa 3", DEFAULT_HELP_FILE, HELP_TABLE));
        auto* help = gui->platform.widget(gui->helpInstance);
        QWidget* frame = gui->platform.widget(face->window.window);
        const QRect area = frame->screen()->availableGeometry();
        // The face as help is asked from it: moved, then activated.
        auto askFrom = [&](int left) {
            frame->move(left, area.top() + 20);
            gui->platform.send(face->window.window, platform::WM_ACTIVATE, 1,
                               MsgParam(face->window.window));
            press(Qt::Key_F1);
            QVERIFY(help->isVisible());
        };
        // Narrow enough for a side of this screen.
        help->resize(area.width() - frame->frameGeometry().width() - 40, help->height());
        const int width = help->frameGeometry().width();
        askFrom(area.left());
        QCOMPARE(help->frameGeometry().left(), frame->frameGeometry().right() + 1);
        QCOMPARE(help->frameGeometry().top(), frame->frameGeometry().top());
        help->close();
        askFrom(area.right() + 1 - frame->frameGeometry().width());
        QCOMPARE(help->frameGeometry().right(), frame->frameGeometry().left() - 1);
        QCOMPARE(help->frameGeometry().top(), frame->frameGeometry().top());
        // Shown already, it stays where it is.
        const QRect shown = help->geometry();
        askFrom(area.left());
        QCOMPARE(help->geometry(), shown);
        help->close();
        // No room on either side: the face wider than the screen less the help.
        frame->setFixedWidth(area.width() - width + 40);
        const QRect before = help->geometry();
        askFrom(area.left() + 30);
        QCOMPARE(help->geometry(), before);
        destroyHelpInstance(*gui);
    }

    // Exit clears the stack and quits; the tool windows are not asked.
    void exitClearsTheStackAndQuits() {
        for (std::uint16_t id : {KEY_1, KEY_ENTER})
            click(id);
        gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_EXIT);
        QCOMPARE(calc.stack.depth(), 0);
        QCoreApplication::processEvents();
        QVERIFY(gui->platform.isQuitting());
    }

    // F2 writes the profile whatever saveOnExit says, and runs nothing else.
    void saveWritesTheProfile() {
        QCOMPARE(QFileInfo("RIREZI.INI").size(), qint64(0)); // created empty at load
        press(Qt::Key_F2);
        QVERIFY(QFileInfo("RIREZI.INI").size() > 0);
        QVERIFY(!gui->platform.isQuitting());
    }

    // A move of the face, as the user drags its title bar, is its place
    // from then on, as a size change is: F2 writes it, and the next run
    // opens the face there.
    void aMoveIsRememberedAndSaved() {
        QWidget* window = gui->platform.widget(face->window.window);
        const auto place = [this] {
            return std::pair<std::int16_t, std::int16_t>(
                getProperty(*gui, face->window, PROPERTY_X),
                getProperty(*gui, face->window, PROPERTY_Y));
        };
        const auto before = place();
        window->move(window->pos() + QPoint(40, 30));
        QTRY_VERIFY(place() != before);
        const auto moved = place();
        const WindowState& remembered = shell.windows[OwnWindow::Face];
        QCOMPARE(remembered.placeSaved, std::int16_t(1));
        QCOMPARE(remembered.x, moved.first);
        QCOMPARE(remembered.y, moved.second);
        press(Qt::Key_F2);
        ShellState saved;
        readProfile(calc, saved);
        QCOMPARE(saved.windows[OwnWindow::Face].placeSaved, std::int16_t(1));
        QCOMPARE(saved.windows[OwnWindow::Face].x, moved.first);
        QCOMPARE(saved.windows[OwnWindow::Face].y, moved.second);
        QVERIFY(restartProgram());
        QCOMPARE(place(), moved);
    }

    // Exit, OFF and Close, each with saveOnExit 0 and 1: the stack cleared
    // or kept, the profile written only when asked for.
    void waysOut_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("saveOnExit");
        QTest::addColumn<int>("depthAfter");
        const char* names[] = {"exit", "off", "close"};
        const int depths[] = {0, 1, 0};
        for (int way = 0; way < 3; ++way)
            for (int save = 0; save < 2; ++save)
                QTest::newRow(qPrintable(QString("%1-save%2").arg(names[way]).arg(save)))
                    << way << save << depths[way];
    }
    void waysOut() {
        QFETCH(int, way);
        QFETCH(int, saveOnExit);
        QFETCH(int, depthAfter);
        shell.saveOnExit = std::int16_t(saveOnExit);
        for (std::uint16_t id : {KEY_1, KEY_ENTER})
            click(id);
        switch (way) {
        case 0: gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_EXIT); break;
        case 1:
            click(KEY_RIGHT_SHIFT);
            click(KEY_ON);
            break;
        default: gui->platform.send(face->window.window, platform::WM_CLOSE); break;
        }
        QCoreApplication::processEvents();
        QCOMPARE(calc.stack.depth(), depthAfter);
        QCOMPARE(QFileInfo("RIREZI.INI").size() > 0, saveOnExit == 1);
        QVERIFY(way == 2 ? gui->platform.isDismissed(face->window.window)
                         : gui->platform.isQuitting());
    }

    // Closing clears the stack and ends the face's loop.
    void closeClearsTheStack() {
        for (std::uint16_t id : {KEY_1, KEY_ENTER})
            click(id);
        QCOMPARE(calc.stack.depth(), 1);
        gui->platform.send(face->window.window, platform::WM_CLOSE);
        QCOMPARE(calc.stack.depth(), 0);
        QVERIFY(gui->platform.isDismissed(face->window.window));
    }
};

QTEST_MAIN(FaceTest)
#include "face_test.moc"
