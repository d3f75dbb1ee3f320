// Top-level windows keep their title bar on screen: the rule on rectangles,
// and the platform applying it to templates and to remembered positions.

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QtTest>

#include "gui/platform/placement.h"
#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::platform;
using namespace rirezi::test;

namespace {

// These are plain rectangles, so the rows of the two rule tests don't depend on the real display.
// SCREEN covers x 0 to 799 and RIGHT_SCREEN 800 to 1823, so they touch without sharing a pixel.
const QRect SCREEN(0, 0, 800, 600);
const QRect RIGHT_SCREEN(800, 0, 1024, 768); // beside SCREEN, taller
// The title bar is the top 24 pixel rows inside a frame: a frame at y = -10 has its bar on rows
// -10 to 13.
constexpr int BAR = 24;

} // namespace

// QtTest runs the private slots as tests and feeds the rows of a slot ending in _data, one at a
// time, to the slot of the same name.
class Placement : public QObject {
    Q_OBJECT
    std::unique_ptr<World> world;
    // Borrowed from the Gui that world owns, so it is valid between init() and cleanup().
    Platform* p = nullptr;

    // The real screen, less what panels take. Tests that create windows compare against this and
    // not against SCREEN.
    QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // A dialog with a title bar, 300 x 200 pixels, at (x, y) in window
    // coordinates (from the lower left, y upwards), as a template or a
    // profile would ask.
    Hwnd dialogAt(int x, int y) {
        return p->createWindow(HWND_DESKTOP, "#DIALOG", "Placed", FCF_TITLEBAR | FCF_SYSMENU, x, y,
                               300, 200, HWND_DESKTOP, 1);
    }
    // Where the window's frame stands, with the title bar the style draws.
    QRect frameOf(Hwnd hwnd) {
        // geometry() leaves out what surrounds the client area, so the top edge moves up by the
        // bar's height. The other three edges stay where they are.
        return p->widget(hwnd)->geometry().adjusted(
            0, -p->widget(hwnd)->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    }

  private slots:
    // Runs before each data row too, so no row sees windows or positions left by the one before.
    void init() {
        world = std::make_unique<World>();
        p = &world->gui->platform;
    }
    void cleanup() { world.reset(); }

    void keptOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");
        const QList<QRect> one{SCREEN}, two{SCREEN, RIGHT_SCREEN};
        QTest::newRow("on screen, stays")
            << QRect(100, 100, 300, 200) << one << QRect(100, 100, 300, 200);
        // The horizontal position was fine and stays at 100; each axis is corrected by itself.
        QTest::newRow("title bar above the top")
            << QRect(100, -150, 300, 200) << one << QRect(100, 0, 300, 200);
        QTest::newRow("title bar cut by the top")
            << QRect(100, -10, 300, 200) << one << QRect(100, 0, 300, 200);
        // Once a window has to move it comes back whole, not just its bar: 600 - 200 gives 400.
        QTest::newRow("below the bottom")
            << QRect(100, 900, 300, 200) << one << QRect(100, 400, 300, 200);
        // The bar's rows 500 to 523 are in view, which is enough, although the body runs down to
        // 700.
        QTest::newRow("body below the bottom, title bar shown, stays")
            << QRect(100, 500, 300, 200) << one << QRect(100, 500, 300, 200);
        QTest::newRow("off the right")
            << QRect(2000, 100, 300, 200) << one << QRect(500, 100, 300, 200);
        QTest::newRow("partly off the left")
            << QRect(-50, 100, 300, 200) << one << QRect(0, 100, 300, 200);
        QTest::newRow("far off a corner")
            << QRect(-30000, 30000, 300, 200) << one << QRect(0, 400, 300, 200);
        // Aligning the bottom would give 600 - 900 = -300 and hide the bar, so the top edge wins.
        QTest::newRow("taller than the screen: title bar at the top")
            << QRect(100, -100, 300, 900) << one << QRect(100, 0, 300, 900);
        // Likewise 800 - 1000 = -200 would hide the left edge, so x becomes 0.
        QTest::newRow("wider than the screen: left edge shown")
            << QRect(300, -100, 1000, 200) << one << QRect(0, 0, 1000, 200);
        // The bar has columns 700 to 799 on one screen and 800 to 999 on the other. Neither holds
        // it whole, but together they do.
        QTest::newRow("title bar across two screens, stays")
            << QRect(700, 100, 300, 200) << two << QRect(700, 100, 300, 200);
        // Row 650 is under SCREEN but still on RIGHT_SCREEN, which the frame overlaps from column
        // 800. Fitted there, x rises to 800 and y becomes 768 - 200 = 568.
        QTest::newRow("below the shorter screen, onto the one it is over")
            << QRect(500, 650, 400, 200) << two << QRect(800, 568, 400, 200);
        // The right edge of the second screen is 800 + 1024 = 1824, less the width of 300.
        QTest::newRow("beyond the second screen, onto it")
            << QRect(2500, 300, 300, 200) << two << QRect(1524, 300, 300, 200);
        QTest::newRow("no screens known, stays")
            << QRect(-500, -500, 300, 200) << QList<QRect>{} << QRect(-500, -500, 300, 200);
    }

    void keptOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, placed);
        // The qualifier is needed: inside the class the bare name finds this test slot, not the
        // function under test.
        QCOMPARE(platform::keptOnScreen(frame, BAR, screens), placed);
    }

    // A help window opens beside the face: on its right when there is room,
    // else on its left, level with its top as far as the area allows.
    void besideFrame_data() {
        QTest::addColumn<QRect>("next");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::optional<QRect>>("placed");
        const QSize help(300, 200);
        QTest::newRow("room on the right")
            << QRect(100, 50, 200, 300) << help << std::optional(QRect(300, 50, 300, 200));
        // 500 + 300 is exactly 800, so touching the area's edge still counts as room.
        QTest::newRow("just room on the right")
            << QRect(100, 50, 400, 300) << help << std::optional(QRect(500, 50, 300, 200));
        // The right side would end at 501 + 300 = 801. On the left 300 - 300 = 0 just fits.
        QTest::newRow("one pixel short on the right, onto the left")
            << QRect(300, 50, 201, 300) << help << std::optional(QRect(0, 50, 300, 200));
        // The right would end at 850 and the left start at -100, so the result is an empty
        // optional and the caller gets no position.
        QTest::newRow("no room on either side")
            << QRect(200, 50, 350, 300) << help << std::optional<QRect>();
        QTest::newRow("low on the screen: lifted to its bottom")
            << QRect(100, 500, 200, 90) << help << std::optional(QRect(300, 400, 300, 200));
        QTest::newRow("above the top: lowered to it")
            << QRect(100, -40, 200, 300) << help << std::optional(QRect(300, 0, 300, 200));
        // The bottom limit, 600 - 700 = -100, gives way to the top edge.
        QTest::newRow("taller than the screen: at its top")
            << QRect(100, 50, 200, 300) << QSize(300, 700)
            << std::optional(QRect(300, 0, 300, 700));
        QTest::newRow("on the second screen's area")
            << QRect(1200, 100, 200, 300) << help << std::optional(QRect(1400, 100, 300, 200));
    }

    void besideFrame() {
        QFETCH(QRect, next);
        QFETCH(QSize, size);
        QFETCH(std::optional<QRect>, placed);
        // The area follows the neighbour's left edge: the row at x = 1200 gets RIGHT_SCREEN, the
        // others SCREEN.
        const QRect area = next.left() >= RIGHT_SCREEN.left() ? RIGHT_SCREEN : SCREEN;
        QCOMPARE(platform::besideFrame(next, size, area), placed);
    }

    // Remembered positions far off the screen, as a profile from a larger
    // screen gives them: the window comes back whole, and the move it
    // reports carries no size change.
    void rememberedPositionsArePulledBack_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // The values stay within the 16 bits that the properties take, up to 32767. As y runs
        // upwards, 30000 is above the top.
        QTest::newRow("far right") << 30000 << 100;
        QTest::newRow("above the top") << 100 << 30000;
        QTest::newRow("below the bottom") << 100 << -30000;
        QTest::newRow("left and below") << -30000 << -30000;
    }

    void rememberedPositionsArePulledBack() {
        QFETCH(int, x);
        QFETCH(int, y);
        std::vector<Received> log;
        GuiWindow tool;
        initWindow(*world->gui, tool, TOOL, KIND_DIALOG, world->recorder(tool, log));
        QCOMPARE(createWindow(*world->gui, tool, world->gui->desktop), 1);
        rirezi::setProperty(*world->gui, tool, PROPERTY_X, std::int16_t(x));
        rirezi::setProperty(*world->gui, tool, PROPERTY_Y, std::int16_t(y));
        QVERIFY2(screen().contains(frameOf(tool.window)), "the frame is shown whole");
        const auto moves = World::only(log, WM_WINDOWPOSCHANGED);
        // Without this the loop below would pass on an empty log.
        QVERIFY(!moves.empty());
        for (const Received& move : moves)
            QCOMPARE(move.pos.flags & SWP_SIZE, 0u);
    }

    void aTemplatePositionOffScreenIsPulledBack() {
        const Hwnd placed = dialogAt(100, screen().height() + 50); // its lower edge above the top
        QVERIFY(screen().contains(frameOf(placed)));
        // Pulled back just far enough: the frame's top meets the screen's top.
        QCOMPARE(frameOf(placed).top(), screen().top());
        // A position that already fits must read back unchanged, in the same lower-left
        // coordinates it was given in.
        const Hwnd kept = dialogAt(40, 30);
        QCOMPARE(p->windowPos(kept).x, 40);
        QCOMPARE(p->windowPos(kept).y, 30);
    }
};

QTEST_MAIN(Placement)
#include "placement_test.moc"
