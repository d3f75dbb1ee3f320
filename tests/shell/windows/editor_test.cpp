// The editor through the window framework: what it takes from the stack or
// the command line, what OK, Cancel and Close give back, and how its field
// follows its size. Then the variables window and the About box.

#include <QApplication>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/commands.h"
#include "engine/entry.h"
#include "engine/modes.h"
#include "engine/undo.h"
#include "engine/variables.h"
#include "gui/control_classes.h"
#include "gui/window_protocol.h"
#include "objects/real_object.h"
#include "shell/core/key_routing.h"
#include "shell/core/profile.h"
#include "shell/windows/about_box.h"
#include "shell/windows/editor_window.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/variables_window.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {
// The double that the text 1.23456789 must read back as. Its nine significant digits fit within a
// 12-digit text, so nothing may be lost on the way through the editor.
const double REAL_KEPT = 1.23456789;
}

// Each test opens a window whose call does not return until the window ends, so the work inside is
// handed over as a callback. The callback copies what it sees into locals, ends the window by a
// button, key or message, and the comparisons follow once the loop is over. The helpers that look
// up controls need the window open, so they belong inside that callback.
class EditorTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    GuiWindow& editor() { return face->windows[OwnWindow::Editor]; }
    // Looks the field up again on each call, because every opening makes its own window and a kept
    // handle would belong to an ended one. The editor must be open.
    GuiWindow textField() {
        GuiWindow field;
        findControl(*gui, editor(), field, EDITOR_TEXT, "Multi-Line Entry");
        return field;
    }
    std::string editorText() {
        std::string text;
        getTextProperty(*gui, text, textField());
        return text;
    }
    // Inside this class the name hides QObject::property, so an unqualified call reads a window's
    // number and not a Qt property.
    std::int16_t property(const GuiWindow& w, std::uint16_t number) {
        return getProperty(*gui, w, number);
    }
    // The buttons are children of the client window, not of the frame, so the id is looked up
    // there. 1 is OK and 2 is Cancel. A real mouse event is sent, so the button's own handling
    // runs.
    void click(std::uint16_t id) {
        QTest::mouseClick(gui->platform.widget(gui->platform.childWithId(editor().client, id)),
                          Qt::LeftButton);
    }
    // The stack from the highest level down to level 1, blank-separated.
    std::string stackText() {
        // Written in the order the objects would be typed: with 7 on level 2 and 5 on level 1 the
        // result is "7 5". An empty stack gives an empty text, since the loop does not run at
        // depth 0.
        std::string text;
        for (int level = calc.stack.depth(); level >= 1; --level)
            text += calc.stack.level(level)->toText() + (level > 1 ? " " : "");
        return text;
    }
    // Runs `open`, which runs `window` in a loop of its own, with `act`
    // inside that loop. Should the window stay open, the guard closes it
    // and the test fails.
    void runInside(GuiWindow& window, const std::function<void()>& open,
                   const std::function<void()>& act) {
        // The window is passed by reference because it has no handle yet when the guard is made;
        // the guard reads the handle at the time it has to act.
        QVERIFY(test::runGuarded(open, act, [this, &window] { dismissWindow(*gui, window, 9); }));
        // The handle must be cleared by the time `open` returns, or a later opening would take the
        // window for one still open.
        QVERIFY(!window.window);
    }
    void runEditor(WindowOwner owner, const std::function<void()>& act) {
        runInside(
            editor(), [this, owner] { openEditor(*face, owner); }, act);
        // The shell keeps its own open flag beside the window handle, and both have to fall back.
        // The cast is there because QCOMPARE needs the same type on both sides.
        QCOMPARE(shell.windows[OwnWindow::Editor].open, std::int16_t(0));
    }
    GuiWindow& variables() { return face->windows[OwnWindow::Variables]; }
    void runVariables(const std::function<void()>& act) {
        runInside(
            variables(), [this] { openWindow(*face, OwnWindow::Variables); }, act);
        QCOMPARE(shell.windows[OwnWindow::Variables].open, std::int16_t(0));
    }
    // Reads from index 0 upwards, so the vector has the order of the list on the screen. It needs
    // the variables window open.
    std::vector<std::string> listed() {
        GuiWindow list;
        findControl(*gui, variables(), list, VARIABLES_LIST, "Listbox");
        std::vector<std::string> items;
        for (int i = 0; i < gui->platform.itemCount(list.window); ++i)
            items.push_back(listItemText(*gui, list, i));
        return items;
    }
    // Adds 1 for a widget that is both visible and has this title, otherwise 0. Hidden top-level
    // widgets are left out, so a window that was closed but not yet deleted does not count.
    int windowsTitled(const QString& title) {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->isVisible() && w->windowTitle() == title;
        return count;
    }

  private Q_SLOTS:
    // Qt Test runs this before each test and each data row, so every row starts its own program
    // and no stack, line or window place carries over from the row before.
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void templateHoldsTheFieldAndButtons() {
        addEditorTemplate(gui->platform);
        // Looks at the template as it was registered; this test opens no window.
        const platform::DialogTemplate* t = gui->platform.module(0).dialog(EDITOR_WINDOW);
        QVERIFY(t);
        QCOMPARE(t->title, std::string("Editor"));
        QVERIFY(t->frameFlags & platform::FCF_SIZEBORDER);
        QCOMPARE(int(t->controls.size()), 4);
        const std::pair<std::uint16_t, const char*> controls[] = {
            {EDITOR_TEXT, ""}, {1, "Ok"}, {2, "Cancel"}, {EDITOR_HELP, "Help"}};
        // The pairs are compared by position, so the order of the controls is part of what is
        // checked. The style checks below rely on it: 0 is the field, 1 is Ok and 3 is Help.
        for (std::size_t i = 0; i < std::size(controls); ++i) {
            QCOMPARE(t->controls[i].id, controls[i].first);
            QCOMPARE(t->controls[i].text, std::string(controls[i].second));
        }
        const platform::Style mle = t->controls[0].style;
        // Each flag has its own test because a mask of the three together would be nonzero with
        // just one of them set.
        QVERIFY((mle & platform::MLS_WORDWRAP) && (mle & platform::MLS_BORDER) &&
                (mle & platform::MLS_VSCROLL));
        QVERIFY(t->controls[1].style & platform::BS_DEFAULT);
        QVERIFY(t->controls[3].style & platform::BS_HELP);
    }

    // start: entered first (then typed, open, after "|"); edit: the new
    // text or "-" for none; way: 0 OK, 1 Cancel, 2 Close.
    void endings_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stackWhileOpen");
        QTest::addColumn<QString>("stackAfter");
        QTest::addColumn<QString>("lineAfter"); // "-": no command line open
        // Opening takes level 1 off the stack: of "7 5" the 5 goes into the field and "7" is left.
        // Cancel puts the 5 back and leaves no line open.
        QTest::newRow("cancelPutsLevelOneBack") << "7 5"
                                                << "-" << 1 << "5"
                                                << "7"
                                                << "7 5"
                                                << "-";
        QTest::newRow("okEntersTheEditedText") << "7 5"
                                               << "6" << 0 << "5"
                                               << "7"
                                               << "7 6"
                                               << "-";
        // Close neither enters the text nor restores the object: the 5 stays behind as the open
        // command line, and the stack keeps only the 7.
        QTest::newRow("closeLeavesTheLineOpen") << "7 5"
                                                << "-" << 2 << "5"
                                                << "7"
                                                << "7"
                                                << "5";
        // With a line open the editor takes that line and leaves level 1 alone, so the stack is
        // "7" before and during the edit. OK then enters 1 and 2 above it.
        QTest::newRow("openLineIsEditedAsItIs") << "7|1 2"
                                                << "-" << 0 << "1 2"
                                                << "7"
                                                << "7 1 2"
                                                << "-";
        // Cancel on an open line still enters it, as it was before the edit: "1 2" ends up on the
        // stack and the line is closed.
        QTest::newRow("openLineCancelled") << "|1 2"
                                           << "-" << 1 << "1 2"
                                           << ""
                                           << "1 2"
                                           << "-";
        QTest::newRow("emptyStackEntersNothing") << ""
                                                 << "-" << 0 << ""
                                                 << ""
                                                 << ""
                                                 << "-";
        QTest::newRow("lineFeedsSeparateObjects") << "7 5"
                                                  << "1\n2" << 0 << "5"
                                                  << "7"
                                                  << "7 1 2"
                                                  << "-";
        // OK cannot read "(1,X)", so the text is kept in the open line to be corrected. The 5 that
        // was taken is not put back, which leaves "7".
        QTest::newRow("unreadableTextStaysInTheLine") << "7 5"
                                                      << "(1,X)" << 0 << "5"
                                                      << "7"
                                                      << "7"
                                                      << "(1,X)";
    }
    void endings() {
        QFETCH(QString, start);
        QFETCH(QString, edit);
        QFETCH(int, way);
        QFETCH(QString, shown);
        QFETCH(QString, stackWhileOpen);
        QFETCH(QString, stackAfter);
        QFETCH(QString, lineAfter);
        // An empty start still splits into one empty part, so parts[0] exists in every row. "7|1
        // 2" gives "7" to enter and "1 2" to type.
        const QStringList parts = start.split('|');
        if (!parts[0].isEmpty()) {
            typeText(calc, parts[0].toStdString());
            enter(calc);
        }
        // Typed without enter(), so the line is still open when the editor starts.
        if (parts.size() > 1) typeText(calc, parts[1].toStdString());
        refreshDisplay(*face);

        std::string seen, stackSeen;
        runEditor(WindowOwner::Face, [&, this] {
            seen = editorText();
            stackSeen = stackText();
            // "-" leaves the field untouched, which is a different case from setting an empty
            // text.
            if (edit != "-") setTextProperty(*gui, textField(), edit.toStdString());
            if (way == 2)
                gui->platform.send(editor().window, platform::WM_CLOSE);
            else
                click(std::uint16_t(way == 0 ? 1 : 2));
        });
        QCOMPARE(seen, shown.toStdString());
        QCOMPARE(stackSeen, stackWhileOpen.toStdString());
        QCOMPARE(stackText(), stackAfter.toStdString());
        QCOMPARE(calc.entryActive, lineAfter != "-");
        if (lineAfter != "-") QCOMPARE(calc.commandLine, lineAfter.toStdString());
        // The row that fails to read also has to show its error in the second display line, which
        // the other rows do not produce.
        if (QTest::currentDataTag() == QByteArray("unreadableTextStaysInTheLine")) {
            QVERIFY(calc.displayLines[1].find("Invalid Syntax") != std::string::npos);
            // The Editor's OK ended like a key: the next key rebuilds the
            // lines its error took.
            clickKey(calc, shell, KEY_SPACE);
            QCOMPARE(calc.displayLines[1].find("Invalid Syntax"), std::string::npos);
        }
        // Whichever way the edit ended, the request for it must be down, or it would still look
        // pending.
        QCOMPARE(calc.editRequested, false);
    }

    // From its opening to its end the editor is one step of the undo
    // history: Undo gives back the stack and the line as they were before
    // it opened. A Cancel that puts back the very object taken changes
    // nothing and makes no step.
    void anEditIsOneUndoStep_data() {
        QTest::addColumn<int>("way"); // 0 OK, 1 Cancel, 2 the window closed
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("stackAfter");
        QTest::addColumn<int>("steps"); // made by the edit
        // The 2 on level 1 is taken and "5 6" entered in its place, so "1 2" becomes "1 5 6" in a
        // single step.
        QTest::newRow("okWithANewText") << 0 << "5 6"
                                        << "1 5 6" << 1;
        QTest::newRow("cancel") << 1 << "-"
                                << "1 2" << 0;
        // The 2 has left the stack for the open line, so this ending does change the state and
        // counts as a step, unlike Cancel.
        QTest::newRow("closedLeavesTheLine") << 2 << "-"
                                             << "1" << 1;
    }
    void anEditIsOneUndoStep() {
        QFETCH(int, way);
        QFETCH(QString, edit);
        QFETCH(QString, stackAfter);
        QFETCH(int, steps);
        typeText(calc, "1 2");
        enter(calc);
        refreshDisplay(*face);
        runEditor(WindowOwner::Face, [&, this] {
            if (edit != "-") setTextProperty(*gui, textField(), edit.toStdString());
            if (way == 2)
                gui->platform.send(editor().window, platform::WM_CLOSE);
            else
                click(std::uint16_t(way == 0 ? 1 : 2));
        });
        QCOMPARE(stackText(), stackAfter.toStdString());
        // This is the count of the whole history. The typeText() and enter() calls above add
        // nothing to it, so the number is what the edit alone made.
        QCOMPARE(int(undoCount(calc)), steps);
        // After Cancel the history is empty, and Undo and Redo must then leave "1 2" as it is. In
        // the other two rows Undo brings "1 2" back and closes any line left open.
        undoKey(calc, shell);
        QCOMPARE(stackText(), std::string("1 2"));
        QVERIFY(!calc.entryActive);
        redoKey(calc, shell);
        QCOMPARE(stackText(), stackAfter.toStdString());
        // Redo has to restore the line as well as the stack: it is open again only where the
        // window was closed, since OK and Cancel end without one.
        QCOMPARE(calc.entryActive, way == 2);
    }

    // A level 1 longer than the 32 characters a field starts with comes
    // into the field whole and goes back whole: by OK, by Cancel, and by OK
    // after " 5" typed at the field's end.
    void longTextsSurvive_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("way"); // 0 OK, 1 Cancel, 2 OK after typing
        // Gives six rows, from "100-ok" to "100000-typedThenOk". The inner conditional tests 1
        // first, so any other nonzero way is the typing one.
        for (int length : {100, 100000})
            for (int way : {0, 1, 2})
                QTest::addRow("%d-%s", length,
                              way == 1 ? "cancel"
                              : way    ? "typedThenOk"
                                       : "ok")
                    << length << way;
    }
    void longTextsSurvive() {
        QFETCH(int, length);
        QFETCH(int, way);
        // The length includes the two quotes: 100 means 98 letters between them.
        const std::string text = "\"" + std::string(std::size_t(length - 2), 'A') + "\"";
        typeText(calc, "7 " + text);
        enter(calc);
        std::string seen;
        runEditor(WindowOwner::Face, [&, this] {
            seen = editorText();
            if (way == 2) {
                QWidget* field = gui->platform.widget(textField().window);
                field->setFocus();
                // Moves the cursor to the very end of the text, past the closing quote. Typed
                // inside the quotes, " 5" would become part of the string instead of a second
                // object.
                QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(field, " 5");
            }
            click(std::uint16_t(way == 1 ? 2 : 1));
        });
        QCOMPARE(seen.size(), text.size());
        // QVERIFY prints no values, so a mismatch does not fill the log with 100000 characters;
        // the size comparison before it already shows a cut text.
        QVERIFY(seen == text);
        QVERIFY(stackText() == "7 " + text + (way == 2 ? " 5" : ""));
        QVERIFY(!calc.entryActive);
    }

    // Typing goes on past the 32 characters a field starts with.
    void typingPastThirtyTwoCharacters() {
        // Seven groups of five digits and six blanks make 41 characters, nine past the starting
        // size. The stack is empty, so the field starts empty, and the seven numbers read back
        // join to the same text.
        const QString typed = "11111 22222 33333 44444 55555 66666 77777";
        runEditor(WindowOwner::Face, [&, this] {
            QWidget* field = gui->platform.widget(textField().window);
            field->setFocus();
            QTest::keyClicks(field, typed);
            click(1);
        });
        QCOMPARE(QString::fromStdString(stackText()), typed);
    }

    // At SCI 4 the editor shows a real's 12 digits, not the 4 the display
    // shows; OK, Cancel, and OK with the text set again as it was, put back
    // the very object taken, also one whose 12-digit text reads back as
    // another double (0.1+0.2, 1/3). A text edited is read: its 12 digits
    // keep 1.23456789 exactly.
    void standardTextAndTheObjectBack_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("way"); // 0 OK, 1 Cancel, 2 OK after setting the same text
        QTest::newRow("ok") << 1.23456789 << "1.23456789" << 0;
        QTest::newRow("cancel") << 1.23456789 << "1.23456789" << 1;
        QTest::newRow("sameTextSetThenOk") << 1.23456789 << "1.23456789" << 2;
        // The sum is the double just above the one "0.3" reads as. Had OK read the text, the stack
        // would hold that other double in a new object.
        QTest::newRow("pointOnePlusPointTwoOk") << 0.1 + 0.2 << "0.3" << 0;
        QTest::newRow("pointOnePlusPointTwoCancel") << 0.1 + 0.2 << "0.3" << 1;
        QTest::newRow("aThirdSameTextSetThenOk") << 1.0 / 3 << "0.333333333333" << 2;
    }
    void standardTextAndTheObjectBack() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(int, way);
        // Format 2 is SCI, here with 4 digits. The editor has to ignore it for its text and leave
        // it set afterwards.
        setRealFormat(calc, 2, 4);
        // Pushed as an object and not typed, because typing "0.3" could not produce the double of
        // 0.1 + 0.2.
        calc.stack.push(std::make_unique<RealObject>(value));
        // Kept for its address alone. The stack owns the object and gives it up while the editor
        // is open, so the pointer must not be followed in the meantime.
        const CalcObject* taken = calc.stack.level(1);
        refreshDisplay(*face);
        std::string seen;
        runEditor(WindowOwner::Face, [&, this] {
            seen = editorText();
            if (way == 2) setTextProperty(*gui, textField(), seen);
            click(std::uint16_t(way == 1 ? 2 : 1));
        });
        QCOMPARE(QString::fromStdString(seen), shown);
        QCOMPARE(calc.stack.depth(), 1);
        // Compares addresses: an equal number in a new object would not pass.
        QCOMPARE(calc.stack.level(1), taken);
        QCOMPARE(currentRealFormat(calc), 2);
        QCOMPARE(currentDigitCount(calc), 4);
        // The display must be back in SCI: 1.23456789 shows the exponent E+00, while 0.3 and
        // 0.333333333333 show E-01.
        QVERIFY(calc.displayLines[6].find("E+00") != std::string::npos ||
                calc.displayLines[6].find("E-01") != std::string::npos);
    }
    void editedTwelveDigitsKeepTheValue() {
        setRealFormat(calc, 2, 4);
        typeText(calc, "1.23456789");
        enter(calc);
        runEditor(WindowOwner::Face, [this] {
            // Adding " 2" makes the text differ from the one shown, so OK has to read it instead
            // of putting the taken object back. "1.23456789 2" then leaves the real on level 2.
            setTextProperty(*gui, textField(), editorText() + " 2");
            click(1);
        });
        QCOMPARE(calc.stack.depth(), 2);
        const double kept = static_cast<const RealObject*>(calc.stack.level(2))->value;
        // Compares the bytes because QCOMPARE on doubles allows a small relative difference, which
        // would hide a change in the last bits.
        QCOMPARE(std::memcmp(&kept, &REAL_KEPT, sizeof kept), 0);
    }

    // The field shows the calculator's symbols as themselves and gives them
    // back as the calculator's bytes: pi (0xE3 in the display code page)
    // survives an edit unchanged.
    void symbolsSurviveTheEdit() {
        // The hex escape ends at the "*". It would run on into a following hexadecimal digit, so a
        // letter such as A could not stand directly after it.
        typeText(calc, "'\xE3*R'");
        enter(calc);
        std::string seen;
        runEditor(WindowOwner::Face, [&, this] {
            seen = editorText();
            click(1);
        });
        QCOMPARE(seen, std::string("'\u03C0*R'"));
        QCOMPARE(stackText(), std::string("'\xE3*R'"));
    }

    // The field keeps its margins to the editor's edges at any size.
    void fieldFollowsTheSize() {
        std::vector<std::array<int, 6>> seen; // editor w, h; field x, y, w, h
        // Run once at the opening size and once after the change, so the margins are checked at
        // two sizes and not against one fixed field.
        auto measure = [&, this] {
            const GuiWindow field = textField();
            seen.push_back({property(editor(), PROPERTY_WIDTH), property(editor(), PROPERTY_HEIGHT),
                            property(field, PROPERTY_X), property(field, PROPERTY_Y),
                            property(field, PROPERTY_WIDTH), property(field, PROPERTY_HEIGHT)});
        };
        runEditor(WindowOwner::Desktop, [&, this] {
            measure();
            // Qualified because QObject::setProperty, being a member, would otherwise be found
            // first. Width and height are set one after the other, so the field has to follow two
            // changes.
            rirezi::setProperty(*gui, editor(), PROPERTY_WIDTH, 600);
            rirezi::setProperty(*gui, editor(), PROPERTY_HEIGHT, 400);
            measure();
            click(2);
        });
        // Checked before seen[1] is used: the entry is missing if the callback did not run to its
        // second measurement.
        QCOMPARE(int(seen.size()), 2);
        QCOMPARE(seen[1][0], 600);
        QCOMPARE(seen[1][1], 400);
        for (const auto& s : seen) {
            QCOMPARE(s[2], 10);
            QCOMPARE(s[3], 45);
            // The field starts 10 from the side and is 21 narrower than the editor, which leaves
            // 11 opposite. Likewise 45 and 74 leave 29. At 600 by 400 the field is 579 by 326.
            QCOMPARE(s[4], s[0] - 21);
            QCOMPARE(s[5], s[1] - 74);
        }
    }

    // OK remembers the place and size; the next opening comes back there,
    // and so does the first one after Save and a restart.
    void comesBackWhereOkLeftIt() {
        runEditor(WindowOwner::Desktop, [this] {
            rirezi::setProperty(*gui, editor(), PROPERTY_X, 120);
            rirezi::setProperty(*gui, editor(), PROPERTY_Y, 90);
            rirezi::setProperty(*gui, editor(), PROPERTY_WIDTH, 520);
            rirezi::setProperty(*gui, editor(), PROPERTY_HEIGHT, 330);
            click(1);
        });
        QCOMPARE(shell.windows[OwnWindow::Editor].placeSaved, std::int16_t(1));
        QCOMPARE(shell.windows[OwnWindow::Editor].x, std::int16_t(120));
        QCOMPARE(shell.windows[OwnWindow::Editor].y, std::int16_t(90));
        QCOMPARE(shell.windows[OwnWindow::Editor].cx, std::int16_t(520));
        QCOMPARE(shell.windows[OwnWindow::Editor].cy, std::int16_t(330));
        std::array<int, 4> place{};
        // Opened for the other owner this time: the remembered place belongs to the editor,
        // however it was opened.
        runEditor(WindowOwner::Face, [&, this] {
            place = {property(editor(), PROPERTY_X), property(editor(), PROPERTY_Y),
                     property(editor(), PROPERTY_WIDTH), property(editor(), PROPERTY_HEIGHT)};
            click(2);
        });
        // The extra parentheses keep the commas of the array type and its values from being taken
        // as separate macro arguments.
        QCOMPARE(place, (std::array<int, 4>{120, 90, 520, 330}));
        // Saved and read back by the next run, it comes back there too.
        gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_SAVE);
        // Empties the shell's state in memory, so the place found afterwards can come only from
        // the profile that Save wrote.
        shell = {};
        readProfile(calc, shell);
        // Cleared so that the values of the opening before cannot satisfy the comparison.
        place = {};
        runEditor(WindowOwner::Desktop, [&, this] {
            place = {property(editor(), PROPERTY_X), property(editor(), PROPERTY_Y),
                     property(editor(), PROPERTY_WIDTH), property(editor(), PROPERTY_HEIGHT)};
            click(2);
        });
        QCOMPARE(place, (std::array<int, 4>{120, 90, 520, 330}));
    }

    // From the menu the editor is owned by the desktop: the command again
    // while it is open leaves the one window.
    void secondOpenLeavesOneWindow() {
        int shownInside = 0;
        Hwnd first = 0, second = 0;
        runEditor(WindowOwner::Desktop, [&, this] {
            first = editor().window;
            // Sent from inside the first editor's loop, while its window is still up. The count of
            // visible windows has to be taken before click(2) ends it.
            gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_EDITOR);
            second = editor().window;
            shownInside = windowsTitled("Editor");
            click(2);
        });
        // Without this check two missing windows would pass as equal, both handles being 0.
        QVERIFY(first);
        QCOMPARE(second, first);
        QCOMPARE(shownInside, 1);
    }

    // EDIT (left shift, then +/-) opens the editor owned by the face; the
    // menu opens it owned by the desktop.
    void ownerByWayIn() {
        typeText(calc, "7 5");
        enter(calc);
        Hwnd byKey = 0, byMenu = 0;
        std::string text;
        auto send = [this](std::uint16_t id) {
            gui->platform.send(face->window.window, platform::WM_COMMAND, id);
        };
        runInside(
            editor(),
            [&] {
                // Two commands in this order: the shift changes what the next key means, and the
                // second command then runs the editor until the callback cancels it.
                send(KEY_LEFT_SHIFT);
                send(KEY_SIGN);
            },
            [&, this] {
                byKey = gui->platform.owner(editor().window);
                text = editorText();
                click(2);
            });
        // Uses runInside() directly, since the editor is opened here by a command to the face and
        // not by a call that names the owner.
        runInside(
            editor(), [&] { send(MENU_EDITOR); },
            [&, this] {
                byMenu = gui->platform.owner(editor().window);
                click(2);
            });
        QCOMPARE(text, std::string("5"));
        QCOMPARE(byKey, face->window.window);
        QVERIFY(byMenu != face->window.window);
        // Both edits were cancelled, so the 5 was put back each time; the second opening relied on
        // the first having done so.
        QCOMPARE(stackText(), std::string("7 5"));
    }

    void variablesTemplate() {
        addVariablesTemplate(gui->platform);
        const platform::DialogTemplate* t = gui->platform.module(0).dialog(VARIABLES_WINDOW);
        QVERIFY(t);
        QCOMPARE(t->title, std::string("Variabels"));
        QCOMPARE(int(t->controls.size()), 3);
        QCOMPARE(t->controls[0].id, VARIABLES_LIST);
        QCOMPARE(t->controls[0].className, std::string(CLASS_LISTBOX));
        // The list allows one selected item at a time.
        QVERIFY(!(t->controls[0].style & platform::LS_MULTIPLESEL));
        QCOMPARE(t->controls[1].id, std::uint16_t(1));
        QCOMPARE(t->controls[1].text, std::string("Ok"));
        QVERIFY(t->controls[1].style & platform::BS_DEFAULT);
        QCOMPARE(t->controls[2].text, std::string("Help"));
        QVERIFY(t->controls[2].style & platform::BS_HELP);
    }

    // Stored as A, B, C: listed C first, each as its name, " = " and its
    // value (the engine's variableText runs them together: "C(3,4)").
    // The list is filled once; a second command leaves the one window;
    // Ok (1) and Close (0) both end it.
    void variablesListsNewestFirst_data() {
        QTest::addColumn<int>("ok");
        QTest::newRow("ok") << 1;
        QTest::newRow("close") << 0;
    }
    void variablesListsNewestFirst() {
        QFETCH(int, ok);
        // Each line is typed and left open; the STO command takes it from there, the value first
        // and the quoted name last.
        for (const char* line : {"1 'A'", "2 'B'", "(3,4) 'C'"}) {
            typeText(calc, line);
            runCommand(calc, CMD_STO);
        }
        QCOMPARE(variableCount(calc), 3);
        // Number 1 is the newest variable, which is the order the window is expected to list them
        // in.
        QCOMPARE(variableText(calc, 1), std::string("C(3,4)"));
        std::vector<std::string> items, itemsLater;
        int shown = 0;
        runVariables([&, this] {
            items = listed();
            // Stores a fourth variable while the window is open. It must be missing from the
            // second reading too, even after the menu command is sent again.
            typeText(calc, "5 'D'");
            runCommand(calc, CMD_STO);
            gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_VARIABLES);
            itemsLater = listed();
            shown = windowsTitled("Variabels");
            if (ok)
                QTest::mouseClick(
                    gui->platform.widget(gui->platform.childWithId(variables().client, 1)),
                    Qt::LeftButton);
            else
                gui->platform.send(variables().window, platform::WM_CLOSE);
        });
        const std::vector<std::string> expected{"C = (3,4)", "B = 2", "A = 1"};
        QCOMPARE(items, expected);
        QCOMPARE(itemsLater, expected);
        QCOMPARE(shown, 1);
    }

    void aboutTemplate() {
        addAboutTemplate(gui->platform);
        const platform::DialogTemplate* t = gui->platform.module(0).dialog(ABOUT_WINDOW);
        QVERIFY(t);
        QCOMPARE(t->kind, platform::TemplateKind::Frame);
        QCOMPARE(t->title, std::string("About the RIREZI"));
        QCOMPARE(t->clientClass, std::string("About"));
        // Compared as an optional, so a template that sets no background fails here instead of
        // passing for some default colour.
        QCOMPARE(t->clientPresParams.background, std::optional<std::uint32_t>(0x2A2A2A));
        const platform::ControlTemplate& version = t->controls.front();
        QCOMPARE(version.text, std::string("RIREZI version ") + RIREZI_VERSION_TEXT);
        QCOMPARE(version.presParams.font, std::string("14.Helvetica"));
        // Runs over every control but the last, which is the OK button checked further down.
        // Writing i + 1 on the left avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < t->controls.size(); ++i) {
            QCOMPARE(t->controls[i].className, std::string(CLASS_STATIC));
            QVERIFY(!t->controls[i].text.empty());
            QVERIFY(t->controls[i].text.find("http") == std::string::npos);
            QCOMPARE(t->controls[i].presParams.foreground, std::optional<std::uint32_t>(0xFF64FF));
        }
        const platform::ControlTemplate& ok = t->controls.back();
        QCOMPARE(ok.id, std::uint16_t(1));
        QCOMPARE(ok.text, std::string("~OK"));
        QVERIFY(ok.style & platform::BS_DEFAULT);
        QCOMPARE(ok.presParams.font, std::string("18.Helvetica Bold Italic"));
        QCOMPARE(ok.presParams.foreground, std::optional<std::uint32_t>(0x3AB031));
        QCOMPARE(ok.presParams.background, std::optional<std::uint32_t>(0x000000));
    }

    // The About box, owned by the face, shows its texts on its dark
    // background and ends with OK, Enter or Close.
    void aboutEnds_data() {
        QTest::addColumn<int>("way"); // 0 OK clicked, 1 Enter, 2 Close
        QTest::newRow("okButton") << 0;
        QTest::newRow("enter") << 1;
        QTest::newRow("close") << 2;
    }
    void aboutEnds() {
        QFETCH(int, way);
        GuiWindow& about = face->windows[OwnWindow::About];
        std::string title, version;
        Hwnd owner = 0;
        QRgb background = 0;
        runInside(
            about, [this] { openWindow(*face, OwnWindow::About); },
            [&, this] {
                title = gui->platform.windowText(about.window);
                owner = gui->platform.owner(about.window);
                QWidget* client = gui->platform.widget(about.client);
                // Reads the colour from the drawn client, not from its settings. The pixel lies
                // close to the corner, away from the texts.
                background = client->grab().toImage().pixel(2, 2);
                // The first child corresponds to the first control of the template, the version
                // line.
                const Hwnd first = gui->platform.children(about.client).front();
                version = gui->platform.windowText(first);
                QWidget* ok = gui->platform.widget(gui->platform.childWithId(about.client, 1));
                if (way == 0) QTest::mouseClick(ok, Qt::LeftButton);
                if (way == 1) {
                    // The key event goes to the button itself, which gets the focus first as it
                    // would have for a user pressing Enter.
                    ok->setFocus();
                    QTest::keyClick(ok, Qt::Key_Return);
                }
                if (way == 2) gui->platform.send(about.window, platform::WM_CLOSE);
            });
        QCOMPARE(title, std::string("About the RIREZI"));
        QCOMPARE(version, std::string("RIREZI version ") + RIREZI_VERSION_TEXT);
        QCOMPARE(owner, face->window.window);
        // A QRgb holds the alpha in its top byte, so an opaque pixel reads 0xFF2A2A2A; the mask
        // leaves 0x2A2A2A to compare.
        QCOMPARE(background & 0xFFFFFF, QRgb(0x2A2A2A));
    }
};

// Supplies main() with the application object the windows need. The moc file is included after it
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(EditorTest)
#include "editor_test.moc"
