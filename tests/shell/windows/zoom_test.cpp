// The zoom of the face and the tool boxes: Ctrl+plus, Ctrl+minus and Ctrl+0
// through their steps and limits, every control, font and picture scaled
// together and back without drift, the tool boxes following the face, the
// corner grip, and the zoom kept in the profile. The start at a zoom that
// fits a small screen is tested in profile_test.cpp, on a screen of its own.

#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

#include "gui/control_classes.h"
#include "gui/window_protocol.h"
#include "shell/core/zoom.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/face_zoom.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/tool_boxes.h"
#include "store/profile.h"
#include "store/profile_data.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

class ZoomTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    QWidget* window() { return gui->platform.widget(face->window.window); }
    QWidget* faceWidget(std::uint16_t id) { return ProgramUnderTest::faceWidget(id); }
    void press(int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
        test::sendKey(faceWidget(FACE_KEY_SPC), key, modifiers, text);
    }
    void ctrlPlus() { press(Qt::Key_Equal, Qt::ControlModifier, "="); }
    void ctrlMinus() { press(Qt::Key_Minus, Qt::ControlModifier, "-"); }
    int menuHeight() {
        return gui->platform.widget(gui->platform.frameMenu(face->window.window))->height();
    }
    // The face's area below the menu bar.
    QSize content() { return window()->size() - QSize(0, menuHeight()); }
    // Every control of the face where it stands below the menu bar.
    std::vector<QRect> places() {
        std::vector<QRect> found;
        for (Hwnd child : gui->platform.children(face->window.window))
            if (child != gui->platform.frameMenu(face->window.window))
                found.push_back(
                    gui->platform.widget(child)->geometry().translated(0, -menuHeight()));
        return found;
    }
    // A rectangle scaled, each edge rounded as zooming rounds it.
    static QRect scaled(const QRect& r, double zoom) {
        auto at = [zoom](int v) { return int(std::lround(v * zoom)); };
        return QRect(QPoint(at(r.left()), at(r.top())),
                     QPoint(at(r.right() + 1) - 1, at(r.bottom() + 1) - 1));
    }
    static bool near(const QRect& a, const QRect& b, int slack) {
        return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
               std::abs(a.right() - b.right()) <= slack &&
               std::abs(a.bottom() - b.bottom()) <= slack;
    }
    std::string storedZoom() {
        store::ProfileStore profiles;
        const store::ProfileHandle profile = profiles.open("RIREZI.INI");
        const auto value = profiles.read(profile, "RIREZI", "zoom");
        profiles.close(profile);
        return value ? *value : std::string("<absent>");
    }
    // Drags the corner grip from its middle by `by` pixels, pressed until
    // the last move; answers the zoom after each move.
    std::vector<int> dragGrip(const std::vector<QPoint>& by) {
        QWidget* grip = window()->findChild<QWidget*>("zoomGrip");
        std::vector<int> zooms;
        if (!grip) return zooms;
        const QPointF local = QRectF(grip->rect()).center();
        const QPointF start = grip->mapToGlobal(local);
        QMouseEvent down(QEvent::MouseButtonPress, local, start, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grip, &down);
        for (const QPoint& offset : by) {
            QMouseEvent move(QEvent::MouseMove, local, start + offset, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(grip, &move);
            zooms.push_back(faceZoom(*face));
        }
        QMouseEvent up(QEvent::MouseButtonRelease, local, start + by.back(), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &up);
        return zooms;
    }

  private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    // The face opens at 100 % on a screen it fits; Ctrl+minus walks down
    // the steps to 50 % and stays there, Ctrl+plus up to 300 % and stays;
    // the calculator sees none of these keys.
    void ctrlPlusAndMinusWalkTheSteps() {
        QCOMPARE(faceZoom(*face), 100);
        std::vector<int> walked;
        for (int i = 0; i < 6; ++i) {
            ctrlMinus();
            walked.push_back(faceZoom(*face));
        }
        for (int i = 0; i < 13; ++i) {
            ctrlPlus();
            walked.push_back(faceZoom(*face));
        }
        const std::vector<int> steps = {90,  80,  75,  67,  50,  50,  67,  75,  80, 90,
                                        100, 110, 125, 150, 175, 200, 250, 300, 300};
        QCOMPARE(walked, steps);
        QCOMPARE(shell.zoomSetting, std::int16_t(300));
        QCOMPARE(calc.entryActive, false);
        QCOMPARE(calc.stack.depth(), 0);
    }

    // Each way to type the zoom keys, on the main keyboard and the keypad,
    // with and without a text, from a step and from between two steps.
    void zoomKeys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier, keypad = ctrl | Qt::KeypadModifier;
        QTest::newRow("Ctrl+=") << 100 << int(Qt::Key_Equal) << ctrl << "=" << 110;
        QTest::newRow("Ctrl+= without text") << 100 << int(Qt::Key_Equal) << ctrl << "" << 110;
        QTest::newRow("Ctrl+Shift++")
            << 100 << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << "+" << 110;
        QTest::newRow("keypad +") << 100 << int(Qt::Key_Plus) << keypad << "+" << 110;
        QTest::newRow("in between steps") << 86 << int(Qt::Key_Equal) << ctrl << "=" << 90;
        QTest::newRow("in near the top") << 260 << int(Qt::Key_Equal) << ctrl << "=" << 300;
        QTest::newRow("keypad -") << 100 << int(Qt::Key_Minus) << keypad << "-" << 90;
        QTest::newRow("out between steps") << 86 << int(Qt::Key_Minus) << ctrl << "-" << 80;
        QTest::newRow("out near the bottom") << 60 << int(Qt::Key_Minus) << ctrl << "-" << 50;
        QTest::newRow("Ctrl+0") << 250 << int(Qt::Key_0) << ctrl << "0" << 100;
        QTest::newRow("keypad Ctrl+0") << 50 << int(Qt::Key_0) << keypad << "0" << 100;
    }
    void zoomKeys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, to);
        zoomFace(*face, from);
        QCOMPARE(faceZoom(*face), from);
        press(key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(faceZoom(*face), to);
        QCOMPARE(shell.zoomSetting, std::int16_t(to));
        QCOMPARE(calc.entryActive, false);
        // Without Ctrl, or with Alt too, the keys are the calculator's.
        press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier, "0");
        QCOMPARE(faceZoom(*face), to);
    }

    // Every control keeps its place and size in proportion, the keys'
    // fonts grow with them, the display's fitted fonts are fitted again to
    // their grown fields, the key pictures are drawn at their new size;
    // back at 100 % every control stands exactly where it stood.
    void everythingScalesTogether_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("50 %") << 50;
        QTest::newRow("67 %") << 67;
        QTest::newRow("200 %") << 200;
        QTest::newRow("300 %") << 300;
    }
    void everythingScalesTogether() {
        QFETCH(int, zoom);
        const double z = zoom / 100.0;
        const std::vector<QRect> before = places();
        const QSize size = content();
        auto* enter = qobject_cast<QPushButton*>(faceWidget(KEY_ENTER));
        auto* backspace = qobject_cast<QPushButton*>(faceWidget(KEY_BACKSPACE));
        const double enterPoints = enter->font().pointSizeF();
        const QSize picture = backspace->iconSize();
        const int displayPixels = faceWidget(FACE_DISPLAY_FIRST + 6)->font().pixelSize();
        QVERIFY(displayPixels > 0);

        zoomFace(*face, zoom);
        QVERIFY(std::abs(content().width() - size.width() * z) <= 1);
        QVERIFY(std::abs(content().height() - size.height() * z) <= 1);
        const std::vector<QRect> after = places();
        QCOMPARE(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            QVERIFY2(near(after[i], scaled(before[i], z), 1),
                     qPrintable(QString("control %1").arg(i)));
        // The display lines touch as they did: no gap of the face between.
        for (std::uint16_t id = FACE_DISPLAY_FIRST; id < FACE_DISPLAY_FIRST + 6; ++id)
            QCOMPARE(faceWidget(id)->geometry().bottom() + 1, faceWidget(id + 1)->geometry().top());
        QCOMPARE(enter->font().pointSizeF(), enterPoints * z);
        QVERIFY(std::abs(backspace->iconSize().width() - picture.width() * z) <= 2);
        QVERIFY(std::abs(backspace->iconSize().height() - picture.height() * z) <= 2);
        const int fitted = faceWidget(FACE_DISPLAY_FIRST + 6)->font().pixelSize();
        QVERIFY2(std::abs(fitted - displayPixels * z) <= 0.15 * displayPixels * z + 1,
                 qPrintable(QString("%1 pixels, %2 at 100 %").arg(fitted).arg(displayPixels)));

        press(Qt::Key_0, Qt::ControlModifier, "0");
        QCOMPARE(places(), before);
        QCOMPARE(content(), size);
        QCOMPARE(enter->font().pointSizeF(), enterPoints);
        QCOMPARE(backspace->iconSize(), picture);
        QCOMPARE(faceWidget(FACE_DISPLAY_FIRST + 6)->font().pixelSize(), displayPixels);
    }

    // A tool box opens at the face's zoom, and a zoom key typed in it
    // zooms it and the face together.
    void theToolBoxesZoomWithTheFace() {
        zoomFace(*face, 150);
        const double unit = gui->platform.dialogUnit();
        bool checked = false;
        const bool ended = test::runGuarded(
            [&] { gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_BASE_TOOLS); },
            [&] {
                const Hwnd box = face->windows[OwnWindow::Base].window;
                QCOMPARE(gui->platform.zoom(box), 1.5);
                QWidget* rl = gui->platform.widget(gui->platform.childWithId(box, BUTTON_RL));
                QVERIFY(std::abs(rl->width() - 28 * unit * 1.5) <= 1);
                QCOMPARE(rl->font().pointSizeF(), 8 * 1.5);
                test::sendKey(rl, Qt::Key_Minus, Qt::ControlModifier, "-");
                QCOMPARE(faceZoom(*face), 125);
                QCOMPARE(gui->platform.zoom(box), 1.25);
                QCOMPARE(rl->font().pointSizeF(), 8 * 1.25);
                checked = true;
                closeWindow(*face, OwnWindow::Base);
            },
            [this] { dismissOwnWindows(*face); });
        QVERIFY(ended);
        QVERIFY(checked);
    }

    // Dragging the grip in the lower right corner zooms the face to put its
    // corner under the pointer, the aspect kept, within 50 % and 300 %.
    void theCornerGripZoomsKeepingTheAspect() {
        QWidget* grip = window()->findChild<QWidget*>("zoomGrip");
        QVERIFY(grip);
        QCOMPARE(grip->geometry().bottomRight(), window()->rect().bottomRight());
        const QSize size = content();
        const double aspect = double(size.width()) / size.height();
        const QPoint half(size.width() / 2, size.height() / 2);
        const std::vector<int> zooms = dragGrip({half, half * 20, -half * 4, QPoint(0, 0)});
        QCOMPARE(zooms, (std::vector<int>{150, MAX_ZOOM, MIN_ZOOM, 100}));
        QCOMPARE(content(), size);
        // Along one side only, the aspect stays: the zoom follows the
        // pointer's way along the face's diagonal.
        const std::vector<int> sideways = dragGrip({QPoint(size.width(), 0)});
        QCOMPARE(sideways.size(), std::size_t(1));
        QVERIFY2(sideways[0] > 100 && sideways[0] < 200, qPrintable(QString::number(sideways[0])));
        QCOMPARE(shell.zoomSetting, std::int16_t(sideways[0]));
        QVERIFY(std::abs(double(content().width()) / content().height() - aspect) < 0.01);
        QCOMPARE(grip->geometry().bottomRight(), window()->rect().bottomRight());
    }

    // F2 writes the zoom under its own key; the next run opens at it.
    void theZoomIsKeptInTheProfile() {
        ctrlMinus();
        ctrlMinus();
        QCOMPARE(faceZoom(*face), 80);
        press(Qt::Key_F2, Qt::NoModifier);
        QCOMPARE(storedZoom(), std::string("\x50\0", 2));
        QVERIFY(restartProgram());
        QCOMPARE(faceZoom(*face), 80);
        QCOMPARE(shell.zoomSetting, std::int16_t(80));
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
