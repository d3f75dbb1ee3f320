// Undo and Redo on the face: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo,
// on the focused key or a display field alike, and type nothing; the
// display lines' menu holds Undo and Redo, enabled while there is a step.

#include <QContextMenuEvent>
#include <QtTest>
#include <memory>

#include "engine/entry.h"
#include "engine/undo.h"
#include "gui/window_protocol.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_routing.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

// Runs a real face in a fresh program for each test, feeds it synthetic Qt events, and checks the
// calculator's state along with the text its fields show. Both tests start from the same history,
// built by typing through the face, so two ENTERs are there to step back over. One then sends a
// key event from a table row; the other answers the context menu through a replaced presenter.
// Calculator, shell and face come from the fixture, which init() must start before anything else
// is touched.
class UndoTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    void press(int key, Qt::KeyboardModifiers modifiers, const QString& text,
               std::uint16_t target = FACE_KEY_SPC) {
        test::sendKey(faceWidget(target), key, modifiers, text);
    }
    // "1" ENTER "2" ENTER on the keyboard: two steps.
    void enterOneAndTwo() {
        for (const char* digit : {"1", "2"}) {
            // Qt's digit key codes are consecutive: for "2" the offset is 1, giving Qt::Key_2.
            press(Qt::Key_1 + (digit[0] - '1'), Qt::NoModifier, digit);
            press(Qt::Key_Return, Qt::NoModifier, "\r");
        }
        QCOMPARE(calc.stack.depth(), 2);
    }

    // The display lines' menu, recorded instead of shown.
    struct MenuSeen {
        bool undoEnabled = false;
        bool redoEnabled = false;
        // Tells a missing item from a disabled one, since both leave their flag false.
        int items = 0;
    };
    // The flags show the menu before `choice` takes effect: picking MENU_UNDO on a fresh history
    // still reports redo as disabled. Pass 0 just to look.
    MenuSeen rightClick(std::uint16_t choice) {
        // Shared with the presenter, which stays installed in the platform after this method
        // returns.
        auto seen = std::make_shared<MenuSeen>();
        gui->platform.setPopupMenuPresenter(
            [seen, choice](const platform::PopupMenuRequest& request) {
                for (const platform::MenuItem& item : request.items) {
                    if (item.id == MENU_UNDO) seen->undoEnabled = !item.disabled;
                    if (item.id == MENU_REDO) seen->redoEnabled = !item.disabled;
                    seen->items += item.id == MENU_UNDO || item.id == MENU_REDO;
                }
                return choice;
            });
        QWidget* field = faceWidget(3006);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 3),
                                field->mapToGlobal(QPoint(5, 3)));
        // sendEvent delivers at once, so the presenter has to fill `seen` before the return below
        // reads it.
        QApplication::sendEvent(field, &event);
        return *seen;
    }

  private Q_SLOTS:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void accelerators_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("undoes"); // else it redoes
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        // Ctrl with a letter yields a control character as text: Z, the 26th letter, gives 0x1A,
        // and Y gives 0x19.
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "\x1a" << int(FACE_KEY_SPC) << true;
        QTest::newRow("Ctrl+Z on a display field")
            << int(Qt::Key_Z) << ctrl << "\x1a" << 3006 << true;
        QTest::newRow("Ctrl+Shift+Z")
            << int(Qt::Key_Z) << (ctrl | shift) << "\x1a" << int(FACE_KEY_SPC) << false;
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << ctrl << "\x19" << int(FACE_KEY_SPC) << false;
        QTest::newRow("Ctrl+Shift+Y")
            << int(Qt::Key_Y) << (ctrl | shift) << "\x19" << int(FACE_KEY_SPC) << false;
        QTest::newRow("Ctrl+Y on a display field")
            << int(Qt::Key_Y) << ctrl << "\x19" << 3006 << false;
    }
    void accelerators() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, target);
        QFETCH(bool, undoes);
        enterOneAndTwo();
        // Called directly, so a redo row depends on no undo key; depth drops from 2 to 1 here and
        // must return to 2.
        if (!undoes) undoKey(calc, shell); // something to redo
        faceWidget(std::uint16_t(target))->setFocus();
        press(key, Qt::KeyboardModifiers(modifiers), text, std::uint16_t(target));
        if (undoes) {
            // The second ENTER undone: its line back, as typed, on the face.
            QCOMPARE(calc.stack.depth(), 1);
            QVERIFY(calc.entryActive);
            QCOMPARE(calc.commandLine, std::string("2"));
        } else {
            QCOMPARE(calc.stack.depth(), 2);
            QVERIFY(!calc.entryActive);
        }
        // Catches a step that changes the calculator without redrawing the face; field 3007 shows
        // displayLines[6], field 3006 the line before it.
        QCOMPARE(fieldText(3007), faceText(calc.displayLines[6]));
        QCOMPARE(fieldText(3006), faceText(calc.displayLines[5]));
    }

    void displayMenuUndoesAndRedoes() {
        MenuSeen seen = rightClick(0);
        QCOMPARE(seen.items, 2);
        QVERIFY(!seen.undoEnabled);
        QVERIFY(!seen.redoEnabled);

        enterOneAndTwo();
        seen = rightClick(MENU_UNDO);
        QVERIFY(seen.undoEnabled);
        QVERIFY(!seen.redoEnabled);
        QCOMPARE(calc.stack.depth(), 1);
        QCOMPARE(fieldText(3007), faceText(calc.displayLines[6]));

        seen = rightClick(MENU_REDO);
        QVERIFY(seen.redoEnabled);
        QCOMPARE(calc.stack.depth(), 2);
        QVERIFY(!calc.entryActive);
        QCOMPARE(fieldText(3007), faceText(calc.displayLines[6]));
        // The single undone step has been redone, so nothing is left to redo.
        QVERIFY(!rightClick(0).redoEnabled);
    }
};

// Supplies a main() with the QApplication that widgets need, and runs init() and cleanup() around
// each data row.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
