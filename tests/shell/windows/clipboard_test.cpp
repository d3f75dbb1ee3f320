// The face and the clipboard: what Ctrl+C and the display lines' menu copy
// (an object's own text, as the editor shows it), what Ctrl+V types, the
// size limit of a paste, and that no clipboard key types a character.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QtTest>
#include <optional>
#include <vector>

#include "engine/entry.h"
#include "engine/modes.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "gui/window_protocol.h"
#include "shell/core/face_code_page.h"
#include "shell/windows/face.h"
#include "shell/windows/face_clipboard.h"
#include "shell/windows/face_menu.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

QString clipboard() { return QGuiApplication::clipboard()->text(); }
void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// A key with its modifiers and the text Qt gives it.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

const Key CTRL_C{Qt::Key_C, Qt::ControlModifier, "\x03"};
const Key CTRL_V{Qt::Key_V, Qt::ControlModifier, "\x16"};

} // namespace

class ClipboardTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    QWidget* widget(std::uint16_t id) { return faceWidget(id); }
    void press(const Key& k, std::uint16_t target = FACE_KEY_SPC) {
        test::sendKey(widget(target), k.key, k.modifiers, k.text);
    }
    // Each text entered on its own, so the last is level 1.
    void enterEach(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            typeText(calc, text);
            enter(calc);
        }
        refreshDisplay(*face);
    }
    // What the editor shows for level 1: its text, taken as the editor
    // takes it, in the clipboard's characters.
    QString editorText() {
        return QString::fromStdString(faceText(editText(*calc.stack.level(1))));
    }

    // The display lines' menu, recorded instead of shown: the items asked
    // for and the one the user picks.
    struct MenuSeen {
        bool shown = false;
        bool copyEnabled = false;
        bool pasteEnabled = false;
        bool taken = false; // the request was taken: Qt's own menu of the
                            // field, which copies the padded line, not shown
    };
    MenuSeen rightClick(std::uint16_t id, std::uint16_t choice) {
        auto seen = std::make_shared<MenuSeen>();
        gui->platform.setPopupMenuPresenter(
            [seen, choice](const platform::PopupMenuRequest& request) {
                seen->shown = true;
                for (const platform::MenuItem& item : request.items) {
                    if (item.id == MENU_COPY) seen->copyEnabled = !item.disabled;
                    if (item.id == MENU_PASTE) seen->pasteEnabled = !item.disabled;
                }
                return choice;
            });
        QWidget* field = widget(id);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 3),
                                field->mapToGlobal(QPoint(5, 3)));
        event.ignore();
        QApplication::sendEvent(field, &event);
        seen->taken = event.isAccepted();
        return *seen;
    }

  private Q_SLOTS:
    void init() {
        QVERIFY(startProgram());
        setClipboard("untouched");
    }
    void cleanup() {
        stopProgram();
        QGuiApplication::clipboard()->clear();
    }

    // entered: the command line entered; copied: the editor's text of the
    // object, which Ctrl+C copies, whatever the display line shows of it.
    void ctrlCCopiesTheObjectText_data() {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("copied");
        QTest::newRow("real") << "1.5"
                              << "1.5";
        QTest::newRow("negativeExponent") << "-2.5E-7"
                                          << "-2.5E-07";
        QTest::newRow("complex") << "( 1 , -2 )"
                                 << "(1,-2)";
        QTest::newRow("binaryInteger") << "#1Fh"
                                       << "# 31d";
        QTest::newRow("string") << "\" two  blanks \""
                                << "\" two  blanks \"";
        QTest::newRow("name") << "X"
                              << "'X'";
        QTest::newRow("algebraic") << "'(A+B)*2'"
                                   << "'(A+B)*2'";
        // Longer than the display line, which keeps only its end.
        QTest::newRow("longString") << "\"abcdefghijklmnopqrstuvwxyz0123456789\""
                                    << "\"abcdefghijklmnopqrstuvwxyz0123456789\"";
        // The code page's symbols reach the clipboard as their characters.
        QTest::newRow("codePageSymbols")
            << QString::fromUtf8("\"π≤∞\"") << QString::fromUtf8("\"π≤∞\"");
    }
    void ctrlCCopiesTheObjectText() {
        QFETCH(QString, entered);
        QFETCH(QString, copied);
        enterEach({"7", codePageText(entered.toStdString())});
        press(CTRL_C);
        QCOMPARE(clipboard(), copied);
        QCOMPARE(clipboard(), editorText());
        QVERIFY(fieldText(3007) != copied.toStdString()); // not the display line
        QCOMPARE(calc.stack.depth(), 2);                  // the object stays
        QCOMPARE(calc.entryActive, false);
    }

    // Whatever the display format, Ctrl+C and the display line's Copy write
    // numbers as the standard format does, with all 12 digits; the display
    // keeps its own format.
    void copyWritesTheStandardFormat_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("copied");
        QTest::newRow("fix3") << 1 << 3 << "1.23456789"
                              << "1.23456789";
        QTest::newRow("sci3") << 2 << 3 << "1.23456789"
                              << "1.23456789";
        QTest::newRow("eng2Complex") << 3 << 2 << "(12345.6789,-0.000123456789)"
                                     << "(12345.6789,-0.000123456789)";
        QTest::newRow("fix3Expression") << 1 << 3 << "'X*1.23456789'"
                                        << "'X*1.23456789'";
    }
    void copyWritesTheStandardFormat() {
        QFETCH(int, format);
        QFETCH(int, digits);
        QFETCH(QString, entered);
        QFETCH(QString, copied);
        setRealFormat(calc, format, digits);
        enterEach({entered.toStdString()});
        const std::string shown = fieldText(3007);
        press(CTRL_C);
        QCOMPARE(clipboard(), copied);
        setClipboard("untouched");
        QVERIFY(rightClick(3007, MENU_COPY).shown);
        QCOMPARE(clipboard(), copied);
        QCOMPARE(fieldText(3007), shown);
        QVERIFY(shown.find(copied.toStdString()) == std::string::npos);
        QCOMPARE(currentRealFormat(calc), format);
        QCOMPARE(currentDigitCount(calc), digits);
    }

    // An open command line is copied as it is, and stays open.
    void ctrlCCopiesTheOpenCommandLine() {
        enterEach({"7"});
        typeText(calc, "1 'A' \"x\"");
        cursorLeft(calc);
        press(CTRL_C);
        QCOMPARE(clipboard(), QString("1 'A' \"x\""));
        QCOMPARE(calc.entryActive, true);
        QCOMPARE(calc.commandLine, std::string("1 'A' \"x\""));
        QCOMPARE(calc.cursor, 8);
    }

    // Nothing to copy leaves the clipboard alone: an empty stack, or an
    // open command line with nothing in it.
    void nothingToCopyLeavesTheClipboard() {
        press(CTRL_C);
        QCOMPARE(clipboard(), QString("untouched"));
        enterEach({"7"});
        typeText(calc, "1");
        backspaceOrDrop(calc);
        QCOMPARE(calc.entryActive, true);
        press(CTRL_C);
        QCOMPARE(clipboard(), QString("untouched"));
    }

    // open: the command line open before the paste ("-": closed), with the
    // cursor `left` characters from its end; line and cursor: after it.
    void ctrlVTypesIntoTheCommandLine_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("cursor");
        QTest::newRow("closedLineOpens") << "-" << 0 << "1 2"
                                         << "1 2" << 3;
        QTest::newRow("atTheCursor") << "12" << 1 << "+X+"
                                     << "1+X+2" << 4;
        QTest::newRow("atTheStart") << "12" << 2 << "3 "
                                    << "3 12" << 2;
        QTest::newRow("lineBreaksAsBlanks") << "-" << 0 << "1\r\n2\n3\r4\n\n5"
                                            << "1 2 3 4  5" << 10;
        QTest::newRow("controlCharactersDropped") << "-" << 0
                                                  << "A\tB\x01"
                                                     "C\x7F"
                                                  << "ABC" << 3;
        QTest::newRow("codePageSymbols")
            << "-" << 0 << QString::fromUtf8("'π≥X'") << QString::fromUtf8("'π≥X'") << 5;
        QTest::newRow("charactersTheCodePageLacks")
            << "-" << 0 << QString::fromUtf8("1€2😀3") << "123" << 3;
    }
    void ctrlVTypesIntoTheCommandLine() {
        QFETCH(QString, open);
        QFETCH(int, left);
        QFETCH(QString, pasted);
        QFETCH(QString, line);
        QFETCH(int, cursor);
        enterEach({"7"});
        if (open != "-") typeText(calc, open.toStdString());
        for (int i = 0; i < left; ++i)
            cursorLeft(calc);
        setClipboard(pasted);
        press(CTRL_V);
        QCOMPARE(calc.entryActive, true);
        QCOMPARE(QString::fromStdString(faceText(calc.commandLine)), line);
        QCOMPARE(calc.cursor, cursor);
        QCOMPARE(calc.stack.depth(), 1); // typed, not entered
        // The display shows the line as after a typed key.
        QCOMPARE(fieldText(3007), faceText(calc.displayLines[6]));
        std::string shown = calc.displayLines[6];
        QCOMPARE(shown[std::size_t(cursor)], CURSOR_MARK);
        QCOMPARE(shown.erase(std::size_t(cursor), 1), calc.commandLine);
    }

    // A clipboard with no text, or only control characters, opens no line,
    // and leaves a browsed stack as it was.
    void nothingToPasteOpensNoLine() {
        for (const QString& text : {QString(), QString("\x01\x02")}) {
            setClipboard(text);
            press(CTRL_V);
            QCOMPARE(calc.entryActive, false);
        }
        typeText(calc, "1 2");
        enter(calc);
        viewUp(calc);
        refreshDisplay(*face);
        const std::string browsed = fieldText(3007);
        press(CTRL_V);
        QCOMPARE(calc.viewLevel, 1);
        QCOMPARE(fieldText(3007), browsed);
    }

    // The limit counts bytes after conversion: "π" is two bytes of UTF-8
    // and one of the code page, "\r\n" one blank.
    void pasteLimitCountsCodePageBytes() {
        QVERIFY(pasteText(std::string(PASTE_LIMIT, 'A')));
        QVERIFY(!pasteText(std::string(PASTE_LIMIT + 1, 'A')));
        std::string symbols;
        for (std::size_t i = 0; i < PASTE_LIMIT; ++i)
            symbols += "π";
        QCOMPARE(pasteText(symbols)->size(), PASTE_LIMIT);
        std::string breaks;
        for (std::size_t i = 0; i < PASTE_LIMIT; ++i)
            breaks += "\r\n";
        QCOMPARE(pasteText(breaks), std::optional<std::string>(std::string(PASTE_LIMIT, ' ')));
    }

    // Too large a text types nothing and shows its error as the engine's
    // errors show; the next key rebuilds the lines.
    void tooLargeAPasteIsRefused() {
        enterEach({"7"});
        typeText(calc, "12");
        refreshDisplay(*face);
        const std::array<std::string, DISPLAY_LINES> before = calc.displayLines;
        setClipboard(QString(qsizetype(PASTE_LIMIT + 1), u'5'));
        press(CTRL_V);
        QCOMPARE(calc.commandLine, std::string("12"));
        QCOMPARE(calc.cursor, 2);
        QCOMPARE(fieldText(3001), std::string("PASTE Error:            "));
        QCOMPARE(fieldText(3002), std::string(TEXT_TOO_LARGE));
        for (int line = 2; line < DISPLAY_LINES; ++line)
            QCOMPARE(calc.displayLines[std::size_t(line)], before[std::size_t(line)]);
        QCOMPARE(errorShown, 0);
        press({Qt::Key_3, Qt::NoModifier, "3"});
        QCOMPARE(calc.commandLine, std::string("123"));
        QCOMPARE(fieldText(3002), before[1]);
    }

    // The stack holds 'X+1', 2 and "AB" (level 1), a line may be open;
    // the menu of display line `id` copies `copied` ("-": Copy disabled).
    void displayMenuCopiesItsLine_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<int>("browsed"); // levels browsed up before the click
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("copied");
        QTest::newRow("levelOne") << "-" << 0 << 3007 << "\"AB\"";
        QTest::newRow("levelTwo") << "-" << 0 << 3006 << "2";
        QTest::newRow("levelThree") << "-" << 0 << 3005 << "'X+1'";
        QTest::newRow("emptyLevelFour") << "-" << 0 << 3004 << "-";
        QTest::newRow("pathLine") << "-" << 0 << 3003 << "-";
        QTest::newRow("modeLine") << "-" << 0 << 3002 << "-";
        QTest::newRow("annunciatorLine") << "-" << 0 << 3001 << "-";
        QTest::newRow("commandLine") << "5 6" << 0 << 3007 << "5 6";
        QTest::newRow("levelOneAboveTheCommandLine") << "5 6" << 0 << 3006 << "\"AB\"";
        QTest::newRow("levelThreeAboveTheCommandLine") << "5 6" << 0 << 3004 << "'X+1'";
        QTest::newRow("emptyCommandLine") << "" << 0 << 3007 << "-";
        QTest::newRow("browsedLowestLine") << "-" << 2 << 3007 << "2";
        QTest::newRow("browsedNextLine") << "-" << 2 << 3006 << "'X+1'";
    }
    void displayMenuCopiesItsLine() {
        QFETCH(QString, open);
        QFETCH(int, browsed);
        QFETCH(int, id);
        QFETCH(QString, copied);
        enterEach({"'X+1'", "2", "\"AB\""});
        if (open != "-") {
            typeText(calc, open.isEmpty() ? "1" : open.toStdString());
            if (open.isEmpty()) backspaceOrDrop(calc);
        }
        for (int i = 0; i < browsed; ++i)
            press({Qt::Key_Up, Qt::NoModifier, {}});
        refreshDisplay(*face);
        const MenuSeen seen = rightClick(std::uint16_t(id), MENU_COPY);
        QVERIFY(seen.shown && seen.taken);
        QCOMPARE(seen.copyEnabled, copied != "-");
        QVERIFY(seen.pasteEnabled); // the clipboard holds a text
        QCOMPARE(clipboard(), copied == "-" ? QString("untouched") : copied);
        QCOMPARE(calc.stack.depth(), 3);
    }

    // Paste in the menu types the clipboard as Ctrl+V does; with an empty
    // clipboard it is disabled.
    void displayMenuPastes() {
        enterEach({"7"});
        setClipboard("1\n2");
        const MenuSeen seen = rightClick(3005, MENU_PASTE);
        QVERIFY(seen.pasteEnabled);
        QCOMPARE(calc.commandLine, std::string("1 2"));
        QCOMPARE(fieldText(3007), faceText(calc.displayLines[6]));
        QGuiApplication::clipboard()->clear();
        QVERIFY(!rightClick(3005, 0).pasteEnabled);
    }

    // The clipboard keys, on the focused key or on a display field that
    // took the focus, do their part and type nothing of themselves.
    void clipboardKeysTypeNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("line");      // the command line after the key
        QTest::addColumn<QString>("clipboard"); // the clipboard after the key
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "\x03" << int(FACE_KEY_SPC) << "1"
                                << "1";
        QTest::newRow("Ctrl+Shift+C")
            << int(Qt::Key_C) << (ctrl | shift) << "\x03" << int(FACE_KEY_SPC) << "1"
            << "1";
        QTest::newRow("Ctrl+Insert")
            << int(Qt::Key_Insert) << ctrl << "" << int(FACE_KEY_SPC) << "1"
            << "1";
        QTest::newRow("Ctrl+C on a display field")
            << int(Qt::Key_C) << ctrl << "\x03" << 3006 << "1"
            << "1";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "\x16" << int(FACE_KEY_SPC) << "19"
                                << "9";
        QTest::newRow("Shift+Insert")
            << int(Qt::Key_Insert) << shift << "" << int(FACE_KEY_SPC) << "19"
            << "9";
        QTest::newRow("Ctrl+V on a display field")
            << int(Qt::Key_V) << ctrl << "\x16" << 3006 << "19"
            << "9";
    }
    void clipboardKeysTypeNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, target);
        QFETCH(QString, line);
        QFETCH(QString, clipboard);
        typeText(calc, "1");
        refreshDisplay(*face);
        setClipboard("9");
        widget(std::uint16_t(target))->setFocus();
        press({key, Qt::KeyboardModifiers(modifiers), text}, std::uint16_t(target));
        QCOMPARE(QString::fromStdString(calc.commandLine), line);
        QCOMPARE(::clipboard(), clipboard);
        QCOMPARE(calc.stack.depth(), 0);
    }
};

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
