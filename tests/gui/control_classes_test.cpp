// The control classes: kind names, images for "#n" texts, class properties,
// list box items, fonts, window words.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::platform;
using namespace rirezi::test;

// Checks the framework's controls on a real dialog of Qt widgets, from both sides: tests change a
// control through properties or list calls, or by simulated clicks and keys, and read the result
// back through properties, the platform layer or the Qt widget itself. Qt Test calls init before
// each test function or data row and cleanup after it, so every run starts with a newly loaded
// face. gui and p point into world and hold only between those two calls. Messages the dialog gets
// are collected in log, which tests filter by message number.
class ControlClasses : public QObject {
    Q_OBJECT
    std::unique_ptr<World> world;
    Gui* gui = nullptr;
    Platform* p = nullptr;
    GuiWindow face;
    std::vector<Received> log;

    // A click where a check box or radio button takes it: on its mark.
    static void clickMark(QWidget* button) {
        // The default click point is the widget's centre, which on a wide button can lie beyond
        // mark and label and do nothing.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Fills a window record by looking the control up on the face by number; init must have loaded
    // the face first.
    GuiWindow control(std::uint16_t id, const char* kind) {
        GuiWindow c;
        findControl(*gui, face, c, id, kind);
        return c;
    }

  private slots:
    void init() {
        world = std::make_unique<World>();
        gui = world->gui.get();
        p = &gui->platform;
        // The test object is the same for all tests, so what the last one left in face and log
        // goes before loading.
        face = {};
        log.clear();
        QCOMPARE(world->loadFace(face, log), 1);
        p->showWindow(face.window, true);
    }
    void cleanup() { world.reset(); }

    void kindNames_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("kind");
        QTest::newRow("entry field") << int(PATH_LINE) << "Entry Field";
        QTest::newRow("push button") << int(ENTER_KEY) << "Push Button";
        QTest::newRow("push button with a bitmap") << int(BACKSPACE) << "Push Button";
        QTest::newRow("radio button") << int(DEGREES) << "Radio Button";
        QTest::newRow("check box") << int(SAVE_BOX) << "Checkbox";
        QTest::newRow("three-state check box") << int(BEEP_BOX) << "3-State Checkbox";
        QTest::newRow("multi-line entry") << int(EDITOR) << "Multi-Line Entry";
        QTest::newRow("list box") << int(VARIABLES) << "Listbox";
        QTest::newRow("combination box") << int(FONT_COMBO) << "Combobox";
        QTest::newRow("static text") << int(DROP_LABEL) << "Static Text";
        QTest::newRow("group box") << int(ANGLE_GROUP) << "Group Box";
        QTest::newRow("bitmap") << int(CANCEL_IMAGE)
                                << "Bitmap"; // its style put back after creation
        QTest::newRow("icon") << int(FACE_ICON) << "Icon";
        QTest::newRow("rectangle") << int(MAGENTA_RECT) << "Rectangle";
    }

    void kindNames() {
        QFETCH(int, id);
        QFETCH(QString, kind);
        // The lookup gets "any" for a kind, so the kind compared below comes from guiWindowOf,
        // which starts from the bare window handle and must work out number and parent as well.
        GuiWindow c = control(std::uint16_t(id), "any"), found;
        QVERIFY(c.window != 0);
        guiWindowOf(*gui, c.window, found);
        // kindName() gives a view, which need not end in a zero byte, so its length is passed
        // along.
        QCOMPARE(QString::fromLatin1(found.kindName().data(), qsizetype(found.kindName().size())),
                 kind);
        QCOMPARE(found.id, std::uint16_t(id));
        QCOMPARE(found.parent, face.window);
    }

    void kindNamesWithoutAControl() {
        QCOMPARE(controlKindName(CLASS_BUTTON, BS_USERBUTTON), std::string_view("User Button"));
        QCOMPARE(controlKindName(CLASS_STATIC, SS_SYSICON), std::string_view("System Icon"));
        QCOMPARE(controlKindName(CLASS_SCROLLBAR, SBS_VERT), std::string_view("Vert. Scrollbar"));
        QCOMPARE(controlKindName(CLASS_SCROLLBAR, SBS_HORZ), std::string_view("Horz. Scrollbar"));
    }

    void scrollBarClassIsLeftToThePrograms() {
        // The class must be missing at first: registerScrollBarClass has to come before
        // createWindow, and the fresh World keeps other tests' registrations out.
        QVERIFY(!p->classInfo(CLASS_SCROLLBAR));
        QVERIFY(registerScrollBarClass(*gui));
        const Hwnd bar = p->createWindow(face.window, CLASS_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0,
                                         0, 12, 60, face.window, 90);
        GuiWindow found, w;
        guiWindowOf(*gui, bar, found);
        QCOMPARE(found.kindName(), std::string_view("Vert. Scrollbar"));
        // A control made by hand is found by its number, 90, like those loaded with the face.
        findControl(*gui, face, w, 90, "Vert. Scrollbar");
        // The qualified name is needed: inside a QObject class, plain setProperty would find
        // QObject's own member.
        rirezi::setProperty(*gui, w, 16, 40);
        rirezi::setProperty(*gui, w, 17, 25);
        QCOMPARE(getProperty(*gui, w, 16), std::int16_t(40));
        QCOMPARE(getProperty(*gui, w, 17), std::int16_t(25));
    }

    void bitmapButtonShowsItsImageAndNoText() {
        auto* key = qobject_cast<QPushButton*>(p->widget(control(BACKSPACE, "Push Button").window));
        QVERIFY(key);
        QVERIFY(key->text().isEmpty());
        QVERIFY(!key->icon().isNull());
        // Starts non-empty, so the empty result shows that the call did write the text.
        std::string text = "?";
        getTextProperty(*gui, text, control(BACKSPACE, "Push Button"));
        QCOMPARE(text, std::string());
        // A number that names no bitmap leaves the text.
        auto* missing =
            qobject_cast<QPushButton*>(p->widget(control(NO_BITMAP, "Push Button").window));
        QCOMPARE(missing->text(), QString("#9999"));
        QVERIFY(missing->icon().isNull());
    }

    void bitmapStaticDrawsItsImage() {
        const GuiWindow image = control(CANCEL_IMAGE, "Bitmap");
        QCOMPARE(p->windowStyle(image.window) & SS_KIND_MASK, SS_BITMAP);
        // grab() renders the widget into an image, so this checks what is painted, not just what
        // is stored.
        const QImage drawn = p->widget(image.window)->grab().toImage();
        bool red = false; // the "no" sign of bitmap 1009
        for (int y = 0; y < drawn.height() && !red; ++y)
            for (int x = 0; x < drawn.width() && !red; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // Pure red (255, 0, 0) passes; white and greys fail, since their green is as high
                // as their red.
                red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(red);
    }

    // Radio buttons of a group: a click checks one and clears the others;
    // property 15 reads the check state.
    void radioButtonsCheckState() {
        const GuiWindow radians = control(RADIANS, "Radio Button"),
                        degrees = control(DEGREES, "Radio Button");
        rirezi::setProperty(*gui, radians, 15, 1);
        QCOMPARE(getProperty(*gui, radians, 15), std::int16_t(1));
        // RADIANS was checked by property, so the click has something to clear.
        clickMark(p->widget(degrees.window));
        QCOMPARE(getProperty(*gui, degrees, 15), std::int16_t(1));
        QCOMPARE(getProperty(*gui, radians, 15), std::int16_t(0));
        clickMark(p->widget(degrees.window)); // clicking again keeps it
        QCOMPARE(getProperty(*gui, degrees, 15), std::int16_t(1));
        // Both clicks are reported, the second too though it changes nothing; setting property 15
        // is not, or RADIANS would come first.
        const auto controls = World::only(log, WM_CONTROL);
        QCOMPARE(controls.size(), 2u);
        QCOMPARE(lowHalf(controls[0].mp1), std::uint16_t(DEGREES));
        QCOMPARE(highHalf(controls[0].mp1), BN_CLICKED);
    }

    void checkBoxesCountTheirStates() {
        const GuiWindow save = control(SAVE_BOX, "Checkbox"),
                        beep = control(BEEP_BOX, "3-State Checkbox");
        clickMark(p->widget(save.window));
        QCOMPARE(getProperty(*gui, save, 15), std::int16_t(1));
        QCOMPARE(getProperty(*gui, control(RADIANS, "Radio Button"), 15),
                 std::int16_t(0)); // other group
        // Three clicks go round the states from 0: checked 1, third state 2, then cleared 0.
        for (std::int16_t expected : {1, 2, 0}) {
            clickMark(p->widget(beep.window));
            QCOMPARE(getProperty(*gui, beep, 15), expected);
        }
    }

    void defaultButtonProperty() {
        const GuiWindow enter = control(ENTER_KEY, "Push Button"),
                        back = control(BACKSPACE, "Push Button");
        QCOMPARE(getProperty(*gui, enter, 17), std::int16_t(1));
        QCOMPARE(getProperty(*gui, back, 17), std::int16_t(0));
        rirezi::setProperty(*gui, back, 17, 1);
        QCOMPARE(getProperty(*gui, back, 17), std::int16_t(1));
        QVERIFY(qobject_cast<QPushButton*>(p->widget(back.window))->isDefault());
    }

    void entryFieldLimitAndSelection() {
        const GuiWindow field = control(WIDTH_FIELD, "Entry Field");
        rirezi::setProperty(*gui, field, 15, 4);
        // The limit cuts text that is set, too: of six digits the first four stay.
        setTextProperty(*gui, field, "123456");
        std::string text;
        getTextProperty(*gui, text, field);
        QCOMPARE(text, std::string("1234"));
        // Property 16 is the start of the selection and 17 its end; the start is set first.
        rirezi::setProperty(*gui, field, 16, 1);
        rirezi::setProperty(*gui, field, 17, 3);
        QCOMPARE(getProperty(*gui, field, 16), std::int16_t(1));
        QCOMPARE(getProperty(*gui, field, 17), std::int16_t(3));
        rirezi::setProperty(*gui, field, 16, 2); // the end stays
        QCOMPARE(getProperty(*gui, field, 16), std::int16_t(2));
        QCOMPARE(getProperty(*gui, field, 17), std::int16_t(3));
    }

    // Two lines typed into the multi-line field read back as "1", a line
    // feed, "2"; setting the text also forgets what Undo would undo.
    void multiLineText() {
        const GuiWindow editor = control(EDITOR, "Multi-Line Entry");
        QWidget* widget = p->widget(editor.window);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_1);
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_2);
        std::string text;
        QCOMPARE(getProperty(*gui, editor, PROPERTY_TEXT, &text), std::int16_t(3));
        QCOMPARE(text, std::string("1\n2"));
        QVERIFY(World::only(log, WM_CHAR).empty()); // the field kept the keys
        auto* mle = qobject_cast<QPlainTextEdit*>(widget);
        // Checked before the text is set, or the later check could pass with no undo history at
        // all.
        QVERIFY(mle->document()->isUndoAvailable());
        setTextProperty(*gui, editor, "'X+1'\n3");
        getTextProperty(*gui, text, editor);
        QCOMPARE(text, std::string("'X+1'\n3"));
        QVERIFY(!mle->document()->isUndoAvailable());
        // A new limit also cuts text already there: 'X+1' with its quotes is 5 characters, so the
        // line feed and the 3 go.
        rirezi::setProperty(*gui, editor, 15, 5);
        QCOMPARE(getProperty(*gui, editor, 15), std::int16_t(5));
        getTextProperty(*gui, text, editor);
        QCOMPARE(text, std::string("'X+1'"));
        // -1: no limit, past what a 16-bit limit could hold, typed or set.
        rirezi::setProperty(*gui, editor, 15, -1);
        QCOMPARE(getProperty(*gui, editor, 15), std::int16_t(-1));
        const std::string longText(70000, '7');
        setTextProperty(*gui, editor, longText);
        QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_8);
        getTextProperty(*gui, text, editor);
        QCOMPARE(text, longText + "8");
    }

    void listBoxItems() {
        const GuiWindow list = control(VARIABLES, "Listbox");
        QCOMPARE(getProperty(*gui, list, 15), std::int16_t(0));
        QCOMPARE(getProperty(*gui, list, 16), std::int16_t(LIT_NONE)); // nothing selected
        // Inserting answers the new item's index, from 0. The third call inserts at 0 and moves
        // the others down: A, B, C, which is why C is read at index 2.
        QCOMPARE(insertListItem(*gui, list, LIT_END, "B: 2"), 0);
        QCOMPARE(insertListItem(*gui, list, LIT_END, "C: 3"), 1);
        QCOMPARE(insertListItem(*gui, list, 0, "A: 1"), 0);
        QCOMPARE(getProperty(*gui, list, 15), std::int16_t(3));
        QCOMPARE(listItemText(*gui, list, 2), std::string("C: 3"));
        QCOMPARE(getProperty(*gui, list, 16), std::int16_t(LIT_NONE));
        QVERIFY(selectListItem(*gui, list, 1));
        QCOMPARE(getProperty(*gui, list, 16), std::int16_t(1));
        QCOMPARE(selectedListItem(*gui, list), 1);
        QVERIFY(setListItemHandle(*gui, list, 2, 77));
        QCOMPARE(listItemHandle(*gui, list, 2), std::uintptr_t(77));
        QVERIFY(setListItemText(*gui, list, 0, "A: 10"));
        QCOMPARE(listItemText(*gui, list, 0), std::string("A: 10"));
        QVERIFY(deleteListItem(*gui, list, 0));
        QCOMPARE(listItemText(*gui, list, 0), std::string("B: 2"));
        // Two items are left after the deletion; 30 more make 32, so index 10 exists for property
        // 17 to take.
        for (int i = 0; i < 30; ++i)
            insertListItem(*gui, list, LIT_END, "X: " + std::to_string(i));
        QCOMPARE(getProperty(*gui, list, 17), std::int16_t(0));
        rirezi::setProperty(*gui, list, 17, 10);
        QCOMPARE(getProperty(*gui, list, 17), std::int16_t(10));
        QVERIFY(deleteAllListItems(*gui, list));
        QCOMPARE(getProperty(*gui, list, 15), std::int16_t(0));
    }

    void comboBoxKeepsItsText() {
        const GuiWindow combo = control(FONT_COMBO, "Combobox");
        insertListItem(*gui, combo, LIT_END, "10.Vespera");
        QCOMPARE(getProperty(*gui, combo, 15), std::int16_t(1));
        QCOMPARE(getProperty(*gui, combo, 16), std::int16_t(LIT_NONE));
        // The text is free: it need not match an item, and the list holds only "10.Vespera".
        setTextProperty(*gui, combo, "10.Nocturo");
        std::string text;
        getTextProperty(*gui, text, combo);
        QCOMPARE(text, std::string("10.Nocturo"));
    }

    void unknownPropertiesAnswerZero() {
        const GuiWindow enter = control(ENTER_KEY, "Push Button");
        QCOMPARE(getProperty(*gui, enter, 18), std::int16_t(0));
        rirezi::setProperty(*gui, enter, 16, 1); // no such button property: nothing happens
        QCOMPARE(getProperty(*gui, enter, 16), std::int16_t(0));
        // Property 15 of an entry field is its length limit, which can be set but not read; in a
        // multi-line field it reads back.
        QCOMPARE(getProperty(*gui, control(PATH_LINE, "Entry Field"), 15),
                 std::int16_t(0)); // set only
    }

    void fontTexts() {
        // A font text is size, name and any style, joined by dots; a control that names no font
        // gives an empty text.
        QCOMPARE(fontText(*gui, control(LEVEL_1, "Entry Field")), std::string("10.Vespera"));
        QCOMPARE(fontText(*gui, control(PATH_LINE, "Entry Field")),
                 std::string("10.Nocturo.Underscore"));
        QCOMPARE(fontText(*gui, control(WIDTH_FIELD, "Entry Field")),
                 std::string()); // none of its own
        QCOMPARE(fontText(*gui, control(EDITOR, "Multi-Line Entry")), std::string("10.Courier"));
    }

    // The framework's window words: the creation place and size, then the
    // mouse pointer.
    void windowWordsHoldTheCreationPlace() {
        const GuiWindow enter = control(ENTER_KEY, "Push Button");
        // The window answers this message with the offset of the framework's own data, which lies
        // right behind the data of the class named "#BUTTON".
        const auto offset = static_cast<int>(sendToWindow(*gui, enter.window, WM_GUIDATAINDEX));
        QCOMPARE(offset, p->classInfo("#BUTTON")->dataSize);
        // Sixteen bytes are added: four 2-byte words at 0, 2, 4 and 6 for x, y, width and height,
        // and the 4-byte pointer handle at 12, which ends at 16.
        QCOMPARE(p->classInfo(CLASS_BUTTON)->dataSize, offset + 16);
        const WindowPos pos = p->windowPos(enter.window);
        QCOMPARE(int(p->windowUShort(enter.window, offset + 0)), pos.x);
        QCOMPARE(int(p->windowUShort(enter.window, offset + 2)), pos.y);
        QCOMPARE(int(p->windowUShort(enter.window, offset + 4)), pos.cx);
        QCOMPARE(int(p->windowUShort(enter.window, offset + 6)), pos.cy);
        QCOMPARE(getProperty(*gui, enter, PROPERTY_POINTER), std::int16_t(0));
        const ImageHandle pointer = p->loadPointer(0, 3000);
        QVERIFY(pointer != 0);
        rirezi::setProperty(*gui, enter, PROPERTY_POINTER, std::int16_t(pointer));
        QCOMPARE(getProperty(*gui, enter, PROPERTY_POINTER), std::int16_t(pointer));
        QCOMPARE(p->windowULong(enter.window, offset + 12), std::uint32_t(pointer));
        // Dialogs keep theirs in the per-window record.
        QCOMPARE(sendToWindow(*gui, face.window, WM_GUIDATAINDEX), MsgResult(-1));
        rirezi::setProperty(*gui, face, PROPERTY_POINTER, std::int16_t(pointer));
        QCOMPARE(getProperty(*gui, face, PROPERTY_POINTER), std::int16_t(pointer));
    }

    void numbersAsTheSettingsDialogReadsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("digits") << "1005" << 1005;
        QTest::newRow("blanks and a sign") << "  -12" << -12;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("digits up to another character") << "12abc" << 12;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void numbersAsTheSettingsDialogReadsThem() {
        QFETCH(QString, text);
        QFETCH(int, number);
        // Reading skips leading blanks, takes one sign, then digits until another character:
        // "12abc" gives 12, and with no digits the result is 0, not an error.
        QCOMPARE(textToNumber(text.toStdString()), number);
    }
};

// Makes main() and runs the private slots as tests. The .moc include below is needed because a
// Q_OBJECT class in a .cpp file gets its meta-object code that way.
QTEST_MAIN(ControlClasses)
#include "control_classes_test.moc"
