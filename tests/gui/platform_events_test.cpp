// The platform layer: Qt events as the messages the window procedures
// receive, the dialog keyboard, accelerators and menus, and presentation
// parameters as fonts, colours and symbols.

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "gui/platform/presentation.h"
#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::platform;
using namespace rirezi::test;

// The tests send Qt events to the widgets of a loaded face and read the messages that its
// procedure logged. The log keeps growing during a test, so later counts include the earlier
// messages.
class PlatformEvents : public QObject {
    Q_OBJECT
    std::unique_ptr<World> world;
    // gui and p point into world and are set again by init() for each test or data row.
    Gui* gui = nullptr;
    Platform* p = nullptr;
    GuiWindow face;
    // Handed to loadFace(), and filled as messages arrive. cleanup() destroys the world while this
    // and face still exist.
    std::vector<Received> log;

    // Looks the control up afresh on each call, from id to window handle to widget.
    QWidget* widget(std::uint16_t id) { return p->widget(p->childWithId(face.window, id)); }
    // Returns a copy of what is logged so far; call it again after sending more events.
    std::vector<Received> received(Msg msg) const { return World::only(log, msg); }
    // WM_CHAR without the messages of Shift, Ctrl and Alt themselves.
    std::vector<Received> characters() const {
        std::vector<Received> chars;
        for (const Received& r : World::only(log, WM_CHAR)) {
            // mp2 holds the character in its low half and the virtual key in its high half. Alt
            // with a letter logs Alt's own messages as well, and these are dropped here by virtual
            // key.
            const auto vk = highHalf(r.mp2);
            if (vk != VK_SHIFT && vk != VK_CTRL && vk != VK_ALT) chars.push_back(r);
        }
        return chars;
    }
    // The command ids in order of arrival, whether they came from a button, a menu or an
    // accelerator; the low half of mp2 tells these apart.
    std::vector<std::uint16_t> commands() const {
        std::vector<std::uint16_t> ids;
        for (const Received& r : World::only(log, WM_COMMAND))
            ids.push_back(lowHalf(r.mp1));
        return ids;
    }
    // Needs the active window that init() waits for, since a widget in an inactive window does not
    // get the keyboard focus. A failed comparison returns from this helper alone; the calling test
    // is marked failed but runs on.
    void focusOn(std::uint16_t id) {
        widget(id)->setFocus();
        QCOMPARE(p->windowId(p->focus()), id);
    }

  private slots:
    void init() {
        world = std::make_unique<World>();
        gui = world->gui.get();
        p = &gui->platform;
        face = {};
        log.clear();
        QCOMPARE(world->loadFace(face, log), 1);
        p->showWindow(face.window, true);
        p->activate(face.window);
        // Activation is granted by the window system and may come later, so it is waited for
        // before any test sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(p->widget(face.window)));
        // Drops the messages of loading, showing and activating, so that the tests count from
        // zero.
        log.clear();
    }
    void cleanup() { world.reset(); }

    void clicksReachTheOwner() {
        QTest::mouseClick(widget(ENTER_KEY), Qt::LeftButton);
        const auto command = received(WM_COMMAND);
        QCOMPARE(command.size(), 1u);
        QCOMPARE(lowHalf(command[0].mp1), std::uint16_t(ENTER_KEY));
        QCOMPARE(lowHalf(command[0].mp2), CMDSRC_PUSHBUTTON);
        QTest::mouseClick(widget(HELP_KEY), Qt::LeftButton); // a help button asks for help
        // Still the one command from ENTER_KEY: the help button sent WM_HELP in its place.
        QCOMPARE(received(WM_COMMAND).size(), 1u);
        QCOMPARE(received(WM_HELP).size(), 1u);
        // A disabled button swallows the click, and the count stays at 1.
        p->enableWindow(p->childWithId(face.window, ENTER_KEY), false);
        QTest::mouseClick(widget(ENTER_KEY), Qt::LeftButton);
        QCOMPARE(received(WM_COMMAND).size(), 1u);
    }

    void keysBecomeCharacterMessages_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The flags expected on the press; the test adds KC_KEYUP for the release.
        QTest::addColumn<uint>("flags");
        QTest::addColumn<uint>("character");
        QTest::addColumn<uint>("virtualKey");
        QTest::newRow("digit") << int(Qt::Key_5) << 0 << uint(KC_CHAR) << uint('5')
                               << uint(VK_NONE);
        // No character goes with a pure virtual key, so KC_CHAR is absent and the character is 0.
        QTest::newRow("left arrow")
            << int(Qt::Key_Left) << 0 << uint(KC_VIRTUALKEY) << 0u << uint(VK_LEFT);
        // Both Enter keys give character 13. The virtual key is what separates them, VK_NEWLINE
        // here and VK_ENTER on the keypad.
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << uint(KC_CHAR | KC_VIRTUALKEY) << 13u
                               << uint(VK_NEWLINE);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                      << uint(KC_CHAR | KC_VIRTUALKEY) << 13u << uint(VK_ENTER);
        // KC_VIRTUALKEY is set although the virtual key is VK_NONE, so code that reads the flag
        // can't count on finding a key there.
        QTest::newRow("keypad comma")
            << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << uint(KC_CHAR | KC_VIRTUALKEY)
            << uint(',') << uint(VK_NONE);
        // The letter arrives in lower case with KC_ALT added. Alt with S, by contrast, is an
        // accelerator and becomes a command, as acceleratorsBecomeCommands() shows.
        QTest::newRow("Alt with a letter") << int(Qt::Key_X) << int(Qt::AltModifier)
                                           << uint(KC_CHAR | KC_ALT) << uint('x') << uint(VK_NONE);
        // Backspace has a character, 8, as well as a virtual key; Delete in the next row has the
        // virtual key alone.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << uint(KC_CHAR | KC_VIRTUALKEY)
                                   << 8u << uint(VK_BACKSPACE);
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << uint(KC_VIRTUALKEY) << 0u
                                << uint(VK_DELETE);
        // The function keys are numbered in sequence from VK_F1, so F5 is four further on.
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << uint(KC_VIRTUALKEY) << 0u << uint(VK_F1 + 4);
    }

    // A key on a push button that does not use it goes to the dialog, press
    // and release.
    void keysBecomeCharacterMessages() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(uint, flags);
        QFETCH(uint, character);
        QFETCH(uint, virtualKey);
        focusOn(ALPHA_KEY);
        // Kept for both events, so the release goes to the same widget even if the press moves the
        // focus.
        QWidget* target = widget(ALPHA_KEY);
        QTest::keyPress(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyRelease(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const auto chars = characters();
        // One press and one release, with the modifier keys' own messages already filtered out by
        // characters().
        QCOMPARE(chars.size(), 2u);
        QCOMPARE(uint(lowHalf(chars[0].mp1)), flags);
        QCOMPARE(uint(lowHalf(chars[1].mp1)), flags | KC_KEYUP);
        QCOMPARE(uint(lowHalf(chars[0].mp2)), character);
        QCOMPARE(uint(highHalf(chars[0].mp2)), virtualKey);
    }

    void spaceClicksTheFocusedButton() {
        focusOn(ALPHA_KEY);
        // A push button uses Space itself, so the dialog gets the command and no character message
        // for either press or release.
        QTest::keyClick(widget(ALPHA_KEY), Qt::Key_Space);
        QCOMPARE(commands(), std::vector<std::uint16_t>{ALPHA_KEY});
        QVERIFY(received(WM_CHAR).empty());
    }

    // Typing stays in an entry field; Tab, Backtab and Enter are the dialog's.
    void entryFieldAndTheDialogKeyboard() {
        focusOn(WIDTH_FIELD);
        QTest::keyClick(widget(WIDTH_FIELD), Qt::Key_7);
        // The field already held 23, and the 7 was added after it.
        QCOMPARE(qobject_cast<QLineEdit*>(widget(WIDTH_FIELD))->text(), QString("237"));
        QVERIFY(received(WM_CHAR).empty());
        QTest::keyClick(widget(WIDTH_FIELD), Qt::Key_Tab);
        // Tab is taken from the entry field and moves the focus on; Backtab then leaves the editor
        // the same way in reverse.
        QCOMPARE(p->windowId(p->focus()), std::uint16_t(EDITOR));
        QTest::keyClick(widget(EDITOR), Qt::Key_Backtab);
        QCOMPARE(p->windowId(p->focus()), std::uint16_t(WIDTH_FIELD));
        // The focus is still in the field, yet the command carries the id of ENTER_KEY.
        QTest::keyClick(widget(WIDTH_FIELD), Qt::Key_Return); // the default push button
        QCOMPARE(commands(), std::vector<std::uint16_t>{ENTER_KEY});
    }

    // The face's display lines are read-only: what is typed there goes on
    // to the dialog.
    void readOnlyFieldPassesTypingOn() {
        focusOn(LEVEL_1);
        QTest::keyClick(widget(LEVEL_1), Qt::Key_5);
        // Press and release both arrive, where a writable field in
        // entryFieldAndTheDialogKeyboard() lets neither through.
        QCOMPARE(received(WM_CHAR).size(), 2u);
        QCOMPARE(lowHalf(received(WM_CHAR)[0].mp2), std::uint16_t('5'));
    }

    void arrowsMoveInsideAGroupAndClickRadioButtons() {
        focusOn(RADIANS);
        // An arrow both moves the focus and checks the button it lands on.
        QTest::keyClick(widget(RADIANS), Qt::Key_Down);
        QCOMPARE(p->windowId(p->focus()), std::uint16_t(DEGREES));
        QCOMPARE(p->checkState(p->childWithId(face.window, DEGREES)), 1);
        QTest::keyClick(widget(DEGREES), Qt::Key_Up);
        // The Up before this went back from DEGREES to RADIANS, the first of the group, so this
        // one goes round to GRADES at the end.
        QTest::keyClick(widget(RADIANS), Qt::Key_Up); // wraps inside the group
        QCOMPARE(p->windowId(p->focus()), std::uint16_t(GRADES));
        QCOMPARE(p->checkState(p->childWithId(face.window, GRADES)), 1);
        QCOMPARE(p->checkState(p->childWithId(face.window, DEGREES)), 0);
        // One notification for each of the three moves: to DEGREES, back to RADIANS and round to
        // GRADES.
        QCOMPARE(received(WM_CONTROL).size(), 3u);
    }

    void mnemonicsWithAlt() {
        focusOn(WIDTH_FIELD);
        // The focus starts in an entry field, so this also shows that Alt with a letter is not
        // typed as text but picks the radio button with that mnemonic.
        QTest::keyClick(widget(WIDTH_FIELD), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(p->windowId(p->focus()), std::uint16_t(DEGREES));
        QCOMPARE(p->checkState(p->childWithId(face.window, DEGREES)), 1);
    }

    void acceleratorsBecomeCommands() {
        focusOn(ALPHA_KEY);
        QWidget* target = widget(ALPHA_KEY);
        QTest::keyClick(target, Qt::Key_F2);
        QTest::keyClick(target, 's', Qt::AltModifier);
        // QTest delivers the key inside the program, so no window manager sees Alt+F4 and the
        // platform's own accelerator has to answer it.
        QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(commands(), (std::vector<std::uint16_t>{CMD_SAVE, CMD_SETTINGS, CMD_EXIT}));
        for (const Received& r : received(WM_COMMAND))
            QCOMPARE(lowHalf(r.mp2), CMDSRC_ACCELERATOR);
        // The accelerator uses up the press, but the release still reaches the dialog. A handler
        // of WM_CHAR must therefore check KC_KEYUP before it acts.
        for (const Received& r : characters())
            QVERIFY(lowHalf(r.mp1) & KC_KEYUP); // only the releases
    }

    void menuCommandsAndItems() {
        GuiWindow bar, found;
        // Asking for a menu command's id gives a GuiWindow whose window is the whole bar, while
        // the text, enabled and checked properties below act on the item with that id.
        QCOMPARE(findControl(*gui, face, bar, CMD_SAVE, KIND_MENU_BAR), 1);
        QCOMPARE(bar.window, p->frameMenu(face.window));
        QVERIFY(bar.window != 0);
        // Going back from the bare handle finds the kind again.
        guiWindowOf(*gui, bar.window, found);
        QCOMPARE(found.kindName(), KIND_MENU_BAR);
        std::string text;
        getTextProperty(*gui, text, bar); // the item named by the id
        QCOMPARE(text, std::string("Save F2"));
        QCOMPARE(getProperty(*gui, bar, PROPERTY_ENABLED), std::int16_t(1));
        rirezi::setProperty(*gui, bar, PROPERTY_ENABLED, 0);
        QCOMPARE(getProperty(*gui, bar, PROPERTY_ENABLED), std::int16_t(0));
        rirezi::setProperty(*gui, bar, PROPERTY_MENU_CHECKED, 1);
        QCOMPARE(getProperty(*gui, bar, PROPERTY_MENU_CHECKED), std::int16_t(1));

        auto* menuBar = qobject_cast<QMenuBar*>(p->widget(bar.window));
        QVERIFY(menuBar);
        QCOMPARE(menuBar->actions().size(), 2);
        QCOMPARE(menuBar->actions()[0]->text(), QString("&File"));
        // An item's action keeps its command id in data(), which is how the item is found here
        // without relying on its text or place.
        QAction* settings = nullptr;
        for (QAction* a : menuBar->actions()[0]->menu()->actions())
            if (a->data().toUInt() == CMD_SETTINGS) settings = a;
        QVERIFY(settings);
        // Fires the action as a choice from the menu would, without opening it. CMDSRC_MENU then
        // marks the command's source.
        settings->trigger();
        QCOMPARE(commands(), std::vector<std::uint16_t>{CMD_SETTINGS});
        QCOMPARE(lowHalf(received(WM_COMMAND)[0].mp2), CMDSRC_MENU);
    }

    void closeBoxSendsClose() {
        // Left alone, Qt would hide the window on close(). Here it becomes a WM_CLOSE and the
        // window stays visible.
        p->widget(face.window)->close();
        QCOMPARE(received(WM_CLOSE).size(), 1u);
        QVERIFY(p->isVisible(face.window)); // the procedure decides what a close does
    }

    void sizeChangesAndMovesAreReported() {
        rirezi::setProperty(*gui, face, PROPERTY_WIDTH,
                            std::int16_t(getProperty(*gui, face, PROPERTY_WIDTH) + 20));
        auto moves = received(WM_WINDOWPOSCHANGED);
        QCOMPARE(moves.size(), 1u);
        // The whole flag word is compared, so a plain width change must not claim a move as well.
        QCOMPARE(moves[0].pos.flags, SWP_SIZE);
        QWidget* window = p->widget(face.window);
        window->move(window->pos() + QPoint(15, 0)); // as the user drags the title bar
        // The window system may report a move some time after move() returns, so the count is
        // polled. The new message is the second, after the size change.
        QTRY_COMPARE(received(WM_WINDOWPOSCHANGED).size(), 2u);
        QCOMPARE(received(WM_WINDOWPOSCHANGED)[1].pos.flags, SWP_MOVE);
    }

    void hidingAndShowing() {
        p->showWindow(face.window, false);
        p->showWindow(face.window, true);
        const auto shows = received(WM_SHOW);
        QCOMPARE(shows.size(), 2u);
        // mp1 is 0 for hiding and 1 for showing.
        QCOMPARE(shows[0].mp1, MsgParam(0));
        QCOMPARE(shows[1].mp1, MsgParam(1));
        // Minimised and restored, as the window manager does it: Qt sends
        // the window hide and show events, but it was never hidden.
        QWidget* window = p->widget(face.window);
        window->showMinimized();
        QVERIFY(window->isMinimized());
        window->showNormal();
        // Lets pending hide and show events arrive first; otherwise the count could be right just
        // because they were still queued.
        QCoreApplication::processEvents();
        QCOMPARE(received(WM_SHOW).size(), 2u);
    }

    // A window of the program's own class draws itself in WM_PAINT, in
    // window coordinates from the lower left.
    void windowsThatDrawThemselves() {
        p->registerClass(
            "PAINTED",
            [this](Hwnd h, Msg m, MsgParam a, MsgParam b) -> MsgResult {
                // A registered procedure gets every message of its window, so those it does not
                // handle go on to the default handling.
                if (m != WM_PAINT) return defaultWindowHandling(*gui, h, m, a, b);
                auto* ctx = toPointer<PaintContext>(b);
                // With y upwards, the 40 pixel high window is filled from 0 to 20, its lower half.
                // In the image, counted from the top, that is rows 20 to 39.
                p->fillRect(*ctx, 0, 0, ctx->cx, ctx->cy / 2, 0x00FF00);
                return 0;
            },
            CS_SIZEREDRAW, 0);
        const Hwnd painted = p->createWindow(face.window, "PAINTED", "", WS_VISIBLE, 10, 10, 40, 40,
                                             face.window, 60, {.background = 0x0000FF});
        // grab() makes the widget paint into an image, so WM_PAINT runs here and the pixels don't
        // depend on what is on the screen.
        const QImage drawn = p->widget(painted)->grab().toImage();
        QCOMPARE(drawn.pixelColor(20, 35), QColor(0x00FF00)); // the lower half, filled
        QCOMPARE(drawn.pixelColor(20, 5), QColor(0x0000FF));  // the background colour
        QCOMPARE(p->backgroundColour(painted), 0x0000FFu);
    }

    void presentationParametersOnTheWidgets() {
        const QFont display = widget(LEVEL_1)->font();
        QCOMPARE(display.family(), QString("DejaVu Sans Mono"));
        QCOMPARE(display.pointSize(), 10);
        QVERIFY(widget(PATH_LINE)->font().underline());
        const QPalette key = widget(ENTER_KEY)->palette();
        QCOMPARE(key.color(QPalette::Active, QPalette::Button), QColor(0x191919));
        QCOMPARE(key.color(QPalette::Active, QPalette::ButtonText), QColor(0xFBFBFB));
        // Disabled text has a colour of its own, a little darker than the active 0xFBFBFB, so the
        // colour groups must be set separately.
        QCOMPARE(key.color(QPalette::Disabled, QPalette::ButtonText), QColor(0xF8F8F8));
        QCOMPARE(key.color(QPalette::Active, QPalette::Highlight), QColor(0x121212));
        QVERIFY(widget(ENTER_KEY)->font().bold());
        // What the template does not give comes from the dialog.
        QCOMPARE(widget(WIDTH_FIELD)->palette().color(QPalette::Base), QColor(0x2F2F2F));
        QCOMPARE(p->backgroundColour(face.window), 0x2F2F2Fu);
        // The alpha key's "a" in the symbol face is an alpha.
        QCOMPARE(qobject_cast<QPushButton*>(widget(ALPHA_KEY))->text(), QString("α"));
    }

    // The menu bar's overflow arrow, which the style loads when it is first
    // drawn, is Fusion's own.
    void menuBarArrowIsFusions() {
        const auto arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
        const QIcon shown = QApplication::style()->standardIcon(arrow);
        // A fresh style from the factory belongs to the caller, hence the unique_ptr.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        // Two missing icons would give equal empty images, so the comparison needs this check
        // first.
        QVERIFY(!shown.isNull());
        // QIcon has no comparison of its own, so both are drawn at 16 pixels and their images
        // compared.
        QCOMPARE(shown.pixmap(16).toImage(), fusion->standardIcon(arrow).pixmap(16).toImage());
    }

    void fontTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family"); // empty: not a font text
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        // The size stands before the first dot and the face after it. The face is replaced by an
        // installed family.
        QTest::newRow("display face") << "10.Vespera"
                                      << "DejaVu Sans Mono" << 10 << false << false << false;
        // A further part after the face name carries a style, here the underline.
        QTest::newRow("underscored") << "10.Nocturo.Underscore"
                                     << "DejaVu Sans Mono" << 10 << false << false << true;
        // Style words at the end of the name are taken off before the face is looked up: Helv Bold
        // becomes DejaVu Sans with bold set.
        QTest::newRow("bold in the face name") << "8.Helv Bold"
                                               << "DejaVu Sans" << 8 << true << false << false;
        QTest::newRow("bold italic") << "18.Helvetica Bold Italic"
                                     << "DejaVu Sans" << 18 << true << true << false;
        QTest::newRow("monospaced bold") << "14.Courier Bold"
                                         << "DejaVu Sans Mono" << 14 << true << false << false;
        // The family is an ordinary one; displayText() does the symbols by changing the
        // characters, as symbols() tests.
        QTest::newRow("symbol face") << "8.Symbol Set"
                                     << "DejaVu Sans" << 8 << false << false << false;
        // A face without a replacement keeps its name, spaces included.
        QTest::newRow("unknown face kept") << "9.Tiny Face"
                                           << "Tiny Face" << 9 << false << false << false;
        QTest::newRow("no size") << "Vespera"
                                 << "" << 0 << false << false << false;
        QTest::newRow("no face") << "10."
                                 << "" << 0 << false << false << false;
    }

    void fontTexts() {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        const auto parts = parseFontText(text.toStdString());
        // An empty family in the row means that parsing must fail, and the other columns are then
        // not looked at.
        QCOMPARE(parts.has_value(), !family.isEmpty());
        if (!parts) return;
        const QFont font = fontOf(*parts);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSize(), size);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.underline(), underline);
    }

    void symbols_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pi") << "p"
                            << "8.Symbol Set"
                            << "π";
        QTest::newRow("alpha") << "a"
                               << "14.Symbol Set"
                               << "α";
        // The text reaches displayText() as UTF-8, where this sign takes two bytes, so it must be
        // matched as a whole character and not byte by byte.
        QTest::newRow("arrow") << "®"
                               << "8.Symbol Set"
                               << "→";
        QTest::newRow("return mark") << "¿"
                                     << "10.Symbol Set"
                                     << "↵";
        QTest::newRow("sum") << "å"
                             << "8.Symbol Set"
                             << "∑";
        // Even in the symbol face, characters without a different symbol pass through unchanged.
        QTest::newRow("brackets stay") << "<<>>"
                                       << "8.Symbol Set"
                                       << "<<>>";
        // The same letter as in the first row: the font text decides whether it turns into a Greek
        // one.
        QTest::newRow("letters in another face stay") << "p"
                                                      << "8.Helv"
                                                      << "p";
        // These are control codes, not letters, and they become arrows whatever the face: 0x11
        // left, 0x1F down, 0x10 right, 0x1E up.
        QTest::newRow("code-page arrows in any face") << "\x11\x1F\x10\x1E"
                                                      << "14.Courier Bold"
                                                      << "◄▼►▲";
        QTest::newRow("the cursor mark") << "12\x10"
                                         << "10.Vespera"
                                         << "12►";
    }

    void symbols() {
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(QString, shown);
        QCOMPARE(displayText(text.toStdString(), font.toStdString()), shown);
    }

    // The command line's cursor mark shows as an arrow and reads back as
    // the program wrote it.
    void cursorMarkRoundTrip() {
        GuiWindow line;
        findControl(*gui, face, line, LEVEL_1, "Entry Field");
        setTextProperty(*gui, line, "12\x10");
        // The widget holds the arrow character itself, so reading the text has to turn it back
        // into 0x10.
        QCOMPARE(qobject_cast<QLineEdit*>(widget(LEVEL_1))->text(), QString("12►"));
        std::string text;
        getTextProperty(*gui, text, line);
        QCOMPARE(text, std::string("12\x10"));
    }

    void dialogUnitsComeFromTheDialogFont() {
        QFont dialogFont("DejaVu Sans");
        dialogFont.setPointSize(12);
        // An eighth of the font's height, kept as a fraction. Both width and height of the window
        // are scaled by it: with a height of 20 the unit would be 2.5, and 200 units 500 pixels.
        const double unit = QFontMetricsF(dialogFont).height() / 8;
        QCOMPARE(p->dialogUnit(), unit);
        const QWidget* window = p->widget(face.window);
        QCOMPARE(window->width(), int(std::lround(200 * unit)));
        // The menu bar comes on top of the dialog's 140 units. Its height is in pixels already, so
        // it is added after the rounding.
        const int menu = p->widget(p->frameMenu(face.window))->height();
        QCOMPARE(window->height(), int(std::lround(140 * unit)) + menu);
    }
};

QTEST_MAIN(PlatformEvents)
#include "platform_events_test.moc"
