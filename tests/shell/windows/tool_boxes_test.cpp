// The BASE, PARTS and HYP tool boxes beside the face: their templates, their
// buttons through the key routing, their open flags and the positions they
// remember. Each box runs its own modal loop, so the checks run from inside
// that loop, and a guard timer ends every loop should a box fail to close.

#include <QDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/stack_display.h"
#include "gui/control_classes.h"
#include "gui/window_protocol.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "shell/core/profile.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/own_windows.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

struct Button {
    std::uint16_t id;
    const char* text;
    bool enabled;
};

const Button BASE[] = {
    {BUTTON_RL, "RL", true},   {BUTTON_RR, "RR", true},       {BUTTON_RLB, "RLB", true},
    {BUTTON_RRB, "RRB", true}, {BUTTON_ASL, "ASL", true},     {BUTTON_ASR, "ASR", true},
    {BUTTON_SL, "SL", true},   {BUTTON_SR, "SR", true},       {BUTTON_SLB, "SLB", true},
    {BUTTON_SRB, "SRB", true}, {BUTTON_R_TO_B, "R->B", true}, {BUTTON_B_TO_R, "B->R", true},
    {BUTTON_AND, "AND", true}, {BUTTON_OR, "OR", true},       {BUTTON_XOR, "XOR", true},
    {BUTTON_NOT, "NOT", true}, {BUTTON_STWS, "STWS", false},  {BUTTON_RCWS, "RCWS", false},
    {BUTTON_HEX, "HEX", true}, {BUTTON_DEC, "DEC", true},     {BUTTON_OCT, "OCT", true},
    {BUTTON_BIN, "BIN", true},
};
const Button PARTS[] = {
    {BUTTON_ABS, "ABS", true},   {BUTTON_SIGN, "SIGN", true},      {BUTTON_CONJ, "CONJ", true},
    {BUTTON_ARG, "ARG", false},  {BUTTON_RE, "RE", true},          {BUTTON_IM, "IM", true},
    {BUTTON_MIN, "MIN", true},   {BUTTON_MAX, "MAX", true},        {BUTTON_MOD, "MOD", false},
    {BUTTON_PERCENT, "%", true}, {BUTTON_PERCENT_CH, "%CH", true}, {BUTTON_PERCENT_T, "%T", true},
    {BUTTON_MANT, "MANT", true}, {BUTTON_XPON, "XPON", true},      {BUTTON_IP, "IP", true},
    {BUTTON_FP, "FP", true},     {BUTTON_FLOOR, "FLOOR", true},    {BUTTON_CEIL, "CEIL", true},
    {BUTTON_RND, "RND", true},   {BUTTON_TRNC, "TRNC", true},      {BUTTON_MAXR, "MAXR", true},
    {BUTTON_MINR, "MINR", true},
};
const Button HYP[] = {
    {BUTTON_SINH, "SINH", true},   {BUTTON_ASINH, "ASINH", true}, {BUTTON_COSH, "COSH", true},
    {BUTTON_ACOSH, "ACOSH", true}, {BUTTON_TANH, "TANH", true},   {BUTTON_ATANH, "ATANH", true},
    {BUTTON_EXPM, "EXPM", true},   {BUTTON_LNP1, "LNP1", true},
};

enum Box { BOX_BASE, BOX_PARTS, BOX_HYP };

// How a drawn button stands out from its own face, in grey levels: its text
// as the farthest pixel inside the frame, its frame as the mean of the
// outermost rings of pixels. The face is the grey level most of the button
// shows.
struct Look {
    QSize size;
    int text = 0;
    double frame = 0;
};

Look lookOf(QWidget* button) {
    const QImage image = button->grab().toImage();
    const int w = image.width(), h = image.height();
    std::vector<int> greys;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            greys.push_back(qGray(image.pixel(x, y)));
    std::vector<int> sorted = greys;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const int face = sorted[sorted.size() / 2];
    constexpr int RING = 3;
    Look look{button->size()};
    int ringPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int distance = std::abs(greys[std::size_t(y * w + x)] - face);
            if (x < RING || y < RING || x >= w - RING || y >= h - RING) {
                look.frame += distance;
                ++ringPixels;
            } else {
                look.text = std::max(look.text, distance);
            }
        }
    look.frame /= std::max(1, ringPixels);
    return look;
}

// The colours without the font, for comparing and for setting on a button.
platform::PresParams coloursOf(platform::PresParams p) {
    p.font.clear();
    return p;
}
auto colourTie(const platform::PresParams& p) {
    return std::tie(p.foreground, p.background, p.highlightForeground, p.highlightBackground,
                    p.disabledForeground, p.disabledBackground, p.border);
}

} // namespace

Q_DECLARE_METATYPE(Box)

class ToolBoxesTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    static std::uint16_t openCommand(Box box) {
        const std::uint16_t commands[] = {MENU_BASE_TOOLS, MENU_PART_TOOLS, MENU_HYP_TOOLS};
        return commands[box];
    }
    GuiWindow& reference(Box box) {
        GuiWindow* windows[] = {&face->windows[OwnWindow::Base], &face->windows[OwnWindow::Parts],
                                &face->windows[OwnWindow::Hyp]};
        return *windows[box];
    }
    static std::span<const Button> buttons(Box box) {
        switch (box) {
        case BOX_BASE: return BASE;
        case BOX_PARTS: return PARTS;
        default: return HYP;
        }
    }

    // The menu command that opens the box, as the face receives it; returns
    // once the box has been dismissed and destroyed.
    void sendOpen(Box box) {
        gui->platform.send(face->window.window, platform::WM_COMMAND, openCommand(box));
    }
    // Opens the box and runs inside from its loop; false when the guard had
    // to end the loops.
    bool whileOpen(Box box, const std::function<void()>& inside) {
        return test::runGuarded([&] { sendOpen(box); }, inside,
                                [this] { dismissOwnWindows(*face); });
    }

    Hwnd control(Box box, std::uint16_t id) {
        return gui->platform.childWithId(reference(box).window, id);
    }
    void click(Hwnd hwnd) { QTest::mouseClick(gui->platform.widget(hwnd), Qt::LeftButton); }
    void clickFace(std::uint16_t id) { click(gui->platform.childWithId(face->window.window, id)); }
    void clickBox(Box box, std::uint16_t id) { click(control(box, id)); }
    std::string levelOne() { return fieldText(FACE_DISPLAY_FIRST + 6); }
    double realAt(int level) {
        const auto* real = dynamic_cast<const RealObject*>(calc.stack.level(level));
        return real ? real->value : std::nan("");
    }
    std::pair<int, int> position(Box box) {
        return {getProperty(*gui, reference(box), PROPERTY_X),
                getProperty(*gui, reference(box), PROPERTY_Y)};
    }

    void boxRows() {
        QTest::addColumn<Box>("box");
        QTest::newRow("BASE") << BOX_BASE;
        QTest::newRow("PARTS") << BOX_PARTS;
        QTest::newRow("HYP") << BOX_HYP;
    }

  private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    // Title, every button with its text and state, the close button as the
    // default one at the lower right, and nothing else.
    void templateHoldsEveryButton_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("title");
        QTest::newRow("BASE") << BOX_BASE << "BASE ToolBox";
        QTest::newRow("PARTS") << BOX_PARTS << "PARTS ToolBox";
        QTest::newRow("HYP") << BOX_HYP << "HYP ToolBox";
    }
    void templateHoldsEveryButton() {
        QFETCH(Box, box);
        QFETCH(QString, title);
        QVERIFY(whileOpen(box, [&] {
            platform::Platform& p = gui->platform;
            const Hwnd hwnd = reference(box).window;
            QCOMPARE(QString::fromStdString(p.windowText(hwnd)), title);
            QCOMPARE(p.children(hwnd).size(), buttons(box).size() + 1);
            for (const Button& b : buttons(box)) {
                QVERIFY2(control(box, b.id), b.text);
                QCOMPARE(p.windowText(control(box, b.id)), std::string(b.text));
                QCOMPARE(p.isEnabled(control(box, b.id)), b.enabled);
            }
            GuiWindow close;
            findControl(*gui, reference(box), close, 1, "Push Button");
            QVERIFY(close.window);
            QCOMPARE(getProperty(*gui, close, PROPERTY_CLASS_17), std::int16_t(1));
            // The close button stands at the lower right, clear of every other button.
            const QRect closeRect = p.widget(close.window)->geometry();
            for (const Button& b : buttons(box)) {
                const QRect r = p.widget(control(box, b.id))->geometry();
                QVERIFY(r.right() <= closeRect.right() && r.bottom() <= closeRect.bottom());
                QVERIFY(r.right() < closeRect.left() || r.bottom() < closeRect.top());
            }
            clickBox(box, 1);
        }));
    }

    // A second open command while the box is open returns at once and
    // leaves the one window; the face keeps working beside it.
    void secondOpenLeavesOneWindow_data() { boxRows(); }
    void secondOpenLeavesOneWindow() {
        QFETCH(Box, box);
        QVERIFY(whileOpen(box, [&] {
            const Hwnd first = reference(box).window;
            QVERIFY(first);
            sendOpen(box); // returns: no second loop
            QCOMPARE(reference(box).window, first);
            QVERIFY(gui->platform.isVisible(first));
            clickFace(KEY_1);
            clickFace(KEY_ENTER);
            QCOMPARE(calc.stack.depth(), 1);
            clickBox(box, 1);
        }));
        QCOMPARE(reference(box).window, Hwnd(0));
    }

    // The base buttons show binary integers in the new base at once, and
    // leave the base the profile keeps alone.
    void baseButtonsRedrawAtOnce_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("shown");
        QTest::newRow("HEX") << int(BUTTON_HEX) << "# FFh";
        QTest::newRow("DEC") << int(BUTTON_DEC) << "# 255d";
        QTest::newRow("OCT") << int(BUTTON_OCT) << "# 377o";
        QTest::newRow("BIN") << int(BUTTON_BIN) << "# 11111111b";
    }
    void baseButtonsRedrawAtOnce() {
        QFETCH(int, id);
        QFETCH(QString, shown);
        calc.stack.push(std::make_unique<BinaryObject>(255));
        redrawStack(calc, 1, 4);
        refreshDisplay(*face);
        const std::int16_t setting = shell.baseSetting;
        QVERIFY(whileOpen(BOX_BASE, [&] {
            clickBox(BOX_BASE, std::uint16_t(id));
            QVERIFY2(QString::fromStdString(levelOne()).endsWith(shown), levelOne().c_str());
            clickBox(BOX_BASE, 1);
        }));
        QCOMPARE(shell.baseSetting, setting);
    }

    // A line being typed on the face is entered before the button's command.
    void buttonEntersTheCommandLineFirst() {
        calc.stack.push(std::make_unique<RealObject>(-3));
        QVERIFY(whileOpen(BOX_PARTS, [&] {
            clickFace(KEY_5); // 5, typed into the command line
            QCOMPARE(calc.entryActive, true);
            clickBox(BOX_PARTS, BUTTON_MIN); // MIN of -3 and 5
            QCOMPARE(calc.entryActive, false);
            QCOMPARE(calc.stack.depth(), 1);
            QCOMPARE(realAt(1), -3.0);
            clickBox(BOX_PARTS, BUTTON_ABS);
            QCOMPARE(realAt(1), 3.0);
            QVERIFY(QString::fromStdString(levelOne()).endsWith("3"));
            clickBox(BOX_PARTS, 1);
        }));
    }

    // The disabled buttons neither take a click nor run a command sent
    // with their id.
    void disabledButtonsDoNothing_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<int>("id");
        QTest::newRow("STWS") << BOX_BASE << int(BUTTON_STWS);
        QTest::newRow("RCWS") << BOX_BASE << int(BUTTON_RCWS);
        QTest::newRow("ARG") << BOX_PARTS << int(BUTTON_ARG);
        QTest::newRow("MOD") << BOX_PARTS << int(BUTTON_MOD);
    }
    void disabledButtonsDoNothing() {
        QFETCH(Box, box);
        QFETCH(int, id);
        calc.stack.push(std::make_unique<RealObject>(7));
        calc.stack.push(std::make_unique<RealObject>(2));
        const std::array<std::string, DISPLAY_LINES> lines = calc.displayLines;
        QVERIFY(whileOpen(box, [&] {
            const Hwnd button = control(box, std::uint16_t(id));
            QVERIFY(!gui->platform.isEnabled(button));
            click(button);
            gui->platform.send(reference(box).window, platform::WM_COMMAND, std::uint16_t(id));
            QCOMPARE(calc.stack.depth(), 2);
            QCOMPARE(realAt(1), 2.0);
            QCOMPARE(calc.displayLines, lines);
            clickBox(box, 1);
        }));
    }

    // Every colour set the face's push buttons wear.
    std::vector<platform::PresParams> faceColourSets() {
        std::vector<platform::PresParams> sets;
        const platform::DialogTemplate* t = gui->platform.module(0).dialog(FACE_WINDOW);
        if (!t) return sets;
        for (const platform::ControlTemplate& c : t->controls) {
            if (c.className != CLASS_BUTTON || (c.style & platform::BS_KIND_MASK) != 0) continue;
            const platform::PresParams colours = coloursOf(c.presParams);
            if (std::none_of(sets.begin(), sets.end(), [&](const platform::PresParams& s) {
                    return colourTie(s) == colourTie(colours);
                }))
                sets.push_back(colours);
        }
        return sets;
    }

    // In each colour set of the face, a disabled button is drawn dimmed,
    // its text and its frame, beside an enabled one of the same box, and
    // keeps its size; every enabled button looks as that neighbour does.
    void disabledButtonsLookDimmed_data() { boxRows(); }
    void disabledButtonsLookDimmed() {
        QFETCH(Box, box);
        const std::vector<platform::PresParams> sets = faceColourSets();
        QVERIFY(sets.size() >= 2); // the keys' dark colours and the soft keys' light ones
        QStringList wrong;
        int dimmed = 0;
        QVERIFY(whileOpen(box, [&] {
            platform::Platform& p = gui->platform;
            for (std::size_t set = 0; set < sets.size(); ++set) {
                for (const Button& b : buttons(box))
                    p.setPresParams(control(box, b.id), sets[set]);
                const Button& neighbour = buttons(box).front();
                QVERIFY(neighbour.enabled);
                const Look enabled = lookOf(p.widget(control(box, neighbour.id)));
                for (const Button& b : buttons(box)) {
                    const Look look = lookOf(p.widget(control(box, b.id)));
                    const bool isDimmed =
                        look.text < 0.7 * enabled.text && look.frame < 0.7 * enabled.frame;
                    const bool asEnabled =
                        look.text > 0.85 * enabled.text &&
                        std::abs(look.frame - enabled.frame) < 0.2 * enabled.frame;
                    if (look.size != enabled.size || (b.enabled ? !asEnabled : !isDimmed))
                        wrong << QString("%1 in colour set %2: text %3, frame %4 beside %5, %6")
                                     .arg(b.text)
                                     .arg(set)
                                     .arg(look.text)
                                     .arg(look.frame)
                                     .arg(enabled.text)
                                     .arg(enabled.frame);
                    if (!b.enabled) ++dimmed;
                }
            }
            clickBox(box, 1);
        }));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        QCOMPARE(dimmed, int(sets.size()) * (box == BOX_HYP ? 0 : 2));
    }

    // The system menu's close takes no position, and the box opens again.
    void systemCloseThenReopen_data() { boxRows(); }
    void systemCloseThenReopen() {
        QFETCH(Box, box);
        QVERIFY(
            whileOpen(box, [&] { gui->platform.send(reference(box).window, platform::WM_CLOSE); }));
        QCOMPARE(shell.windows[OwnWindow::Base].open + shell.windows[OwnWindow::Parts].open +
                     shell.windows[OwnWindow::Hyp].open,
                 0);
        QCOMPARE(shell.windows[OwnWindow::Base].placeSaved +
                     shell.windows[OwnWindow::Parts].placeSaved +
                     shell.windows[OwnWindow::Hyp].placeSaved,
                 0);
        bool reopened = false;
        QVERIFY(whileOpen(box, [&] {
            reopened = reference(box).window && gui->platform.isVisible(reference(box).window);
            clickBox(box, 1);
        }));
        QVERIFY(reopened);
    }

    // Closed by its button, a box opens again where it stood; BASE and
    // PARTS there after a save and a new run too, HYP only in the same run.
    void closeButtonKeepsThePosition_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<bool>("persisted");
        QTest::newRow("BASE") << BOX_BASE << true;
        QTest::newRow("PARTS") << BOX_PARTS << true;
        QTest::newRow("HYP") << BOX_HYP << false;
    }
    void closeButtonKeepsThePosition() {
        QFETCH(Box, box);
        QFETCH(bool, persisted);
        std::pair<int, int> closedAt, reopenedAt, afterRestart, templateAt;
        QVERIFY(whileOpen(box, [&] {
            templateAt = position(box);
            rirezi::setProperty(*gui, reference(box), PROPERTY_X,
                                std::int16_t(templateAt.first + 40));
            rirezi::setProperty(*gui, reference(box), PROPERTY_Y,
                                std::int16_t(templateAt.second + 30));
            closedAt = position(box);
            clickBox(box, 1);
        }));
        QVERIFY(closedAt != templateAt);
        QVERIFY(whileOpen(box, [&] {
            reopenedAt = position(box);
            clickBox(box, 1);
        }));
        QCOMPARE(reopenedAt, closedAt);

        writeProfile(calc, shell);
        QVERIFY(restartProgram());
        QVERIFY(whileOpen(box, [&] {
            afterRestart = position(box);
            clickBox(box, 1);
        }));
        QCOMPARE(afterRestart, persisted ? closedAt : templateAt);
    }

    // BASE closed while HYP's loop runs inside its own, then opened again
    // before that loop ended: the new BASE works, and the old one's end
    // clears nothing of it.
    void closedOutOfOrderAndReopened() {
        calc.stack.push(std::make_unique<BinaryObject>(10));
        redrawStack(calc, 1, 4);
        bool baseReopened = false, hypRan = false;
        QVERIFY(whileOpen(BOX_BASE, [&] {
            QTimer::singleShot(0, [&] {
                hypRan = true;
                clickBox(BOX_BASE, 1); // BASE's loop waits for HYP's
                QCOMPARE(shell.windows[OwnWindow::Base].open, std::int16_t(0));
                QTimer::singleShot(0, [&] {
                    baseReopened = shell.windows[OwnWindow::Base].open == 1;
                    clickBox(BOX_BASE, BUTTON_HEX);
                    QVERIFY(QString::fromStdString(levelOne()).endsWith("# Ah"));
                    clickBox(BOX_BASE, 1);
                });
                sendOpen(BOX_BASE);
                QCOMPARE(shell.windows[OwnWindow::Hyp].open, std::int16_t(1));
                clickBox(BOX_HYP, 1);
            });
            sendOpen(BOX_HYP);
        }));
        QVERIFY(hypRan);
        QVERIFY(baseReopened);
        QCOMPARE(shell.windows[OwnWindow::Base].open + shell.windows[OwnWindow::Hyp].open, 0);
    }

    // Hidden with the face, PARTS counts as closed; BASE and HYP stay.
    void onlyPartsHidesWithTheFace_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<bool>("hides");
        QTest::newRow("BASE") << BOX_BASE << false;
        QTest::newRow("PARTS") << BOX_PARTS << true;
        QTest::newRow("HYP") << BOX_HYP << false;
    }
    void onlyPartsHidesWithTheFace() {
        QFETCH(Box, box);
        QFETCH(bool, hides);
        std::int16_t* const flags[] = {&shell.windows[OwnWindow::Base].open,
                                       &shell.windows[OwnWindow::Parts].open,
                                       &shell.windows[OwnWindow::Hyp].open};
        std::int16_t& open = *flags[box];
        std::int16_t openWhenHidden = -1;
        bool hidden = false;
        QVERIFY(whileOpen(box, [&] {
            QCOMPARE(open, std::int16_t(1));
            rirezi::setProperty(*gui, face->window, PROPERTY_VISIBLE, 0);
            hidden = !gui->platform.isVisible(reference(box).window);
            openWhenHidden = open;
            dismissWindow(*gui, reference(box), 0);
        }));
        QCOMPARE(hidden, hides);
        QCOMPARE(openWhenHidden, std::int16_t(hides ? 0 : 1));
        QCOMPARE(shell.windows[OwnWindow::Base].placeSaved +
                     shell.windows[OwnWindow::Parts].placeSaved +
                     shell.windows[OwnWindow::Hyp].placeSaved,
                 0);
    }

    // Minimised by the window manager, the face is not hidden: PARTS stays
    // open (minimised with its owner, as the window manager does with an
    // owned window, it stays open too). Hidden by the program, the face
    // hides PARTS, which then counts as closed. Either way the face's Close
    // afterwards ends every loop, the face's own too: nothing keeps the
    // program running without a window.
    void closeAfterMinimiseOrHideEndsTheProgram_data() {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }
    void closeAfterMinimiseOrHideEndsTheProgram() {
        QFETCH(bool, minimise);
        GuiWindow& parts = reference(BOX_PARTS);
        std::int16_t openAfter = -1;
        bool partsShownAfter = false, partsRan = false;
        const auto inside = [&] {
            QTimer::singleShot(0, [&] {
                partsRan = true;
                QWidget* faceWidget = gui->platform.widget(face->window.window);
                if (minimise) {
                    faceWidget->showMinimized();
                    gui->platform.widget(parts.window)->showMinimized();
                    QVERIFY(faceWidget->isMinimized());
                } else {
                    faceWidget->hide();
                }
                QCoreApplication::processEvents();
                openAfter = shell.windows[OwnWindow::Parts].open;
                partsShownAfter = !gui->platform.widget(parts.window)->isHidden();
                gui->platform.send(face->window.window, platform::WM_CLOSE);
            });
            sendOpen(BOX_PARTS);
        };
        // The face runs its loop as the program runs it; should a loop
        // outlive the Close, the guard ends them all and the check fails.
        const bool ended = test::runGuarded([&] { processWindow(*gui, face->window); }, inside,
                                            [&] {
                                                if (parts.window) dismissWindow(*gui, parts, 0);
                                                dismissWindow(*gui, face->window, 0);
                                            });
        QVERIFY(partsRan);
        QCOMPARE(openAfter, std::int16_t(minimise ? 1 : 0));
        QCOMPARE(partsShownAfter, minimise);
        QVERIFY(ended);
        QCOMPARE(shell.windows[OwnWindow::Parts].open, std::int16_t(0));
        QCOMPARE(parts.window, Hwnd(0));
        QVERIFY(gui->platform.isDismissed(face->window.window));
    }

    // After a click on one of its buttons a box is the active window: keys
    // typed there act as on the face. Digits reach the command line, Enter
    // enters it, Space types a blank and Escape abandons the line, and the
    // box stays open; its buttons and close button work as before.
    void typingInABoxReachesTheFace_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<int>("button");
        QTest::newRow("BASE") << BOX_BASE << int(BUTTON_HEX);
        QTest::newRow("PARTS") << BOX_PARTS << int(BUTTON_ABS);
        QTest::newRow("HYP") << BOX_HYP << int(BUTTON_SINH);
    }
    void typingInABoxReachesTheFace() {
        QFETCH(Box, box);
        QFETCH(int, button);
        calc.stack.push(std::make_unique<RealObject>(0));
        redrawStack(calc, 1, 4);
        bool stayedOpen = false;
        QVERIFY(whileOpen(box, [&] {
            clickBox(box, std::uint16_t(button));
            QCOMPARE(calc.stack.depth(), 1);
            // Where the keyboard's keys go in the box: its focused button
            // (the close button), or the box itself when none has the focus.
            QWidget* window = gui->platform.widget(reference(box).window);
            QWidget* focused = window->focusWidget();
            QVERIFY(focused && focused != window);
            QWidget* target = focused;
            const auto type = [&](int key, const QString& text) {
                test::sendKey(target, key, Qt::NoModifier, text);
            };
            type(Qt::Key_1, "1");
            type(Qt::Key_2, "2");
            QCOMPARE(calc.commandLine, std::string("12"));
            type(Qt::Key_Return, "\r");
            QCOMPARE(calc.entryActive, false);
            QCOMPARE(calc.stack.depth(), 2);
            QCOMPARE(realAt(1), 12.0);
            QVERIFY(QString::fromStdString(levelOne()).endsWith("12"));
            type(Qt::Key_3, "3");
            type(Qt::Key_Space, " ");
            type(Qt::Key_4, "4");
            QCOMPARE(calc.commandLine, std::string("3 4"));
            type(Qt::Key_Escape, "\x1b");
            QCOMPARE(calc.entryActive, false);
            QCOMPARE(calc.stack.depth(), 2);
            type(Qt::Key_Enter, ""); // the keypad's Enter: DUP
            QCOMPARE(calc.stack.depth(), 3);
            target = window;
            type(Qt::Key_5, "5");
            type(Qt::Key_Return, "\r");
            QCOMPARE(calc.stack.depth(), 4);
            QCOMPARE(realAt(1), 5.0);
            type(Qt::Key_Backspace, "\b"); // DROP
            QCOMPARE(calc.stack.depth(), 3);
            stayedOpen = reference(box).window && gui->platform.isVisible(reference(box).window);
            clickBox(box, std::uint16_t(button)); // the box's own button, as before
            QCOMPARE(calc.stack.depth(), 3);
            clickBox(box, 1);
        }));
        QVERIFY(stayedOpen);
        QCOMPARE(reference(box).window, Hwnd(0));
    }

    // The face's Close dismisses the open boxes without taking positions.
    void faceCloseDismissesTheBoxes() {
        QVERIFY(whileOpen(BOX_BASE, [&] {
            QTimer::singleShot(
                0, [&] { gui->platform.send(face->window.window, platform::WM_CLOSE); });
            sendOpen(BOX_HYP);
        }));
        QCOMPARE(shell.windows[OwnWindow::Base].open + shell.windows[OwnWindow::Hyp].open, 0);
        QCOMPARE(shell.windows[OwnWindow::Base].placeSaved +
                     shell.windows[OwnWindow::Hyp].placeSaved,
                 0);
        QVERIFY(gui->platform.isDismissed(face->window.window));
    }
};

QTEST_MAIN(ToolBoxesTest)
#include "tool_boxes_test.moc"
