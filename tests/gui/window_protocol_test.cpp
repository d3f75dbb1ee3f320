// Window references and the window protocol: the life of a window, the
// generic properties, nested modal loops, quitting, the nesting guard, frames
// with a client window, and help requests.

#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <map>

#include "gui/help.h"
#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::platform;
using namespace rirezi::test;

namespace {

// Runs step inside the modal loop that is about to start.
void inLoop(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

// Runs its action when the scope ends, also when a check fails and returns
// early: a loop is always dismissed.
struct AtEnd {
    std::function<void()> action;
    // The action also runs after a normal finish, so it must cope with a window already dismissed;
    // the frame test asks isDismissed first. It must hold a callable: an empty std::function
    // throws when called, and a throw out of a destructor ends the program.
    ~AtEnd() { action(); }
};

} // namespace

// Qt Test calls init before and cleanup after each private slot, so every test starts with a World
// of its own. runWindow does not return before its window is dismissed, so a test queues its step
// with inLoop first and only then calls runWindow; the step must see to it that the loop ends.
class WindowProtocol : public QObject {
    Q_OBJECT
    std::unique_ptr<World> world;
    // Both pointers borrow from world. They are renewed by init and are valid only until cleanup
    // resets it.
    Gui* gui = nullptr;
    Platform* p = nullptr;

    // An empty list gives an empty text, so a test that expected a box fails on the comparison
    // instead of calling back() on nothing.
    std::string lastBoxText() const { return world->boxes.empty() ? "" : world->boxes.back().text; }

  private slots:
    void init() {
        world = std::make_unique<World>();
        gui = world->gui.get();
        p = &gui->platform;
    }
    void cleanup() { world.reset(); }

    void createFillsTheReferenceAndAnnouncesTheLoad() {
        GuiWindow face;
        std::vector<Received> log;
        // Each start value is one the checks reject, so a message that never arrives cannot pass:
        // 99 is not the 0 expected during the load, and 0 is not the finished handle.
        Hwnd windowAtInit = 99, windowAtLoaded = 0;
        WindowProc recorder = world->recorder(face, log);
        // The recorder is wrapped, not replaced. It still gets every message and gives the answer,
        // while the wrapper samples face.window at two moments of the load. No event loop runs
        // here, so both messages must have been handled by the time createWindow returns.
        initWindow(*gui, face, FACE, KIND_DIALOG, [&](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            if (m == WM_INITDLG) windowAtInit = face.window;
            if (m == WM_GUIWINDOWLOADED) windowAtLoaded = face.window;
            return recorder(h, m, a, b);
        });
        QCOMPARE(createWindow(*gui, face, gui->desktop), 1);
        QVERIFY(face.window != 0);
        // A dialog is its own client window; frameWithAClientWindow covers the case where the two
        // handles differ.
        QCOMPARE(face.client, face.window);
        QCOMPARE(face.parent, HWND_DESKTOP);
        const auto initDialog = World::only(log, WM_INITDLG);
        QCOMPARE(initDialog.size(), 1u);
        QCOMPARE(toPointer<GuiWindow>(initDialog[0].mp2), &face); // the creation parameter
        QCOMPARE(windowAtInit, Hwnd(0));                          // still loading: no handle yet
        QCOMPARE(World::only(log, WM_GUIWINDOWLOADED).size(), 1u);
        QCOMPARE(windowAtLoaded, face.window); // loaded: the handle is there
        QVERIFY(!p->isVisible(face.window));   // shown by processWindow only
        QVERIFY(world->boxes.empty());
    }

    void missingTemplateFailsTheLoad() {
        GuiWindow w;
        std::vector<Received> log;
        initWindow(*gui, w, MISSING, KIND_DIALOG, world->recorder(w, log));
        // No step is queued, so nothing could dismiss a window: runWindow has to answer -1 without
        // entering a loop, otherwise the test would not come back.
        QCOMPARE(runWindow(*gui, w, gui->desktop), -1);
        QCOMPARE(w.window, Hwnd(0));
        // The failure is reported once. A second box would mean that something after the failed
        // load complained as well.
        QCOMPARE(world->boxes.size(), 1u);
        QCOMPARE(lastBoxText(),
                 std::string("ErrCode: 00000003\nSubCode: 0000100A \nCause: Window load failed."));
    }

    // Every operation on a reference whose window was destroyed shows the box
    // and answers 0.
    void operationsWithoutAWindow() {
        GuiWindow w, out;
        std::vector<Received> log;
        initWindow(*gui, w, TOOL, KIND_DIALOG, world->recorder(w, log));
        // Creating and destroying first gives a reference that has lived and lost its window, not
        // one that was never initialised.
        QCOMPARE(createWindow(*gui, w, gui->desktop), 1);
        QCOMPARE(destroyWindow(*gui, w), 1);
        QCOMPARE(w.window, Hwnd(0));
        // The text starts filled, so the size 0 returned by the getTextProperty row proves that
        // the call emptied it.
        std::string text = "unchanged";
        // Each operation is wrapped to answer an int, whatever its own result type, so that one
        // loop can hold all of them to the same rule.
        const std::pair<const char*, std::function<int()>> operations[] = {
            {"getProperty", [&] { return int(getProperty(*gui, w, PROPERTY_X)); }},
            {"setProperty", [&] { return rirezi::setProperty(*gui, w, PROPERTY_X, 5); }},
            {"getTextProperty",
             [&] {
                 getTextProperty(*gui, text, w);
                 return int(text.size());
             }},
            {"setTextProperty", [&] { return setTextProperty(*gui, w, "x"); }},
            {"processWindow", [&] { return int(processWindow(*gui, w)); }},
            {"dismissWindow", [&] { return dismissWindow(*gui, w, 1); }},
            {"destroyWindow", [&] { return destroyWindow(*gui, w); }},
            {"findControl", [&] { return findControl(*gui, w, out, DID_OK, "Push Button"); }},
            {"setFocus", [&] { return setFocus(*gui, w); }},
        };
        for (const auto& [name, operation] : operations) {
            // Cleared for every row, so the count of 1 below is the box of this operation alone
            // and not a sum over the earlier ones.
            world->boxes.clear();
            QVERIFY2(operation() == 0, name);
            QVERIFY2(world->boxes.size() == 1, name);
            QVERIFY2(lastBoxText() ==
                         "ErrCode: 00000004\nSubCode: 00000000 \nCause: Window not created.",
                     name);
        }
    }

    void guiWindowOfEachKindOfHandle() {
        // found is used again for every case, so each lookup must also overwrite what the one
        // before left there. The last row follows filled records and still has to come back with
        // an empty kind.
        GuiWindow face, found;
        std::vector<Received> log;
        world->loadFace(face, log);
        // A window of the program's own class that leaves everything to the
        // framework, and one that answers nothing at all.
        p->registerClass(
            "PLAIN",
            [this](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                return defaultWindowHandling(*gui, h, m, a, b);
            },
            0, 0);
        p->registerClass(
            "SILENT", [](Hwnd, Msg, MsgParam, MsgParam) { return MsgResult(0); }, 0, 0);
        // The last argument is the window id; this 7 is what found.id has to give back further
        // down.
        const Hwnd plain =
            p->createWindow(face.window, "PLAIN", "", WS_VISIBLE, 0, 0, 10, 10, face.window, 7);
        const Hwnd silent =
            p->createWindow(face.window, "SILENT", "", WS_VISIBLE, 0, 0, 10, 10, face.window, 8);

        const std::pair<Hwnd, std::string_view> cases[] = {
            {HWND_DESKTOP, KIND_DESKTOP}, {HWND_OBJECT, KIND_OBJECT}, {face.window, KIND_DIALOG},
            {plain, KIND_UNKNOWN},        {silent, KIND_UNKNOWN},     {Hwnd(0x7FFF'FFFF), ""},
        };
        for (const auto& [hwnd, kind] : cases) {
            guiWindowOf(*gui, hwnd, found);
            QVERIFY2(found.kindName() == kind, std::string(kind).c_str());
        }
        guiWindowOf(*gui, plain, found);
        QCOMPARE(found.id, 7);
        QCOMPARE(found.window, plain);
        QCOMPARE(found.parent, face.window);
        guiWindowOf(*gui, Hwnd(0x7FFF'FFFF), found);
        QCOMPARE(found.window, Hwnd(0)); // another program's window: the empty record
    }

    void genericPropertiesOfAControl() {
        GuiWindow face, field, parent;
        std::vector<Received> log;
        world->loadFace(face, log);
        QCOMPARE(findControl(*gui, face, field, WIDTH_FIELD, "Entry Field"), 1);
        QCOMPARE(field.parent, face.window);
        QCOMPARE(getProperty(*gui, field, PROPERTY_ID), std::int16_t(WIDTH_FIELD));

        // Read before any change, to compare with after the width is set. X, Y and width are
        // likewise set one after the other and read only afterwards, so a change that disturbs an
        // earlier one shows up.
        const std::int16_t height = getProperty(*gui, field, PROPERTY_HEIGHT);
        // The namespace is needed: inside a QObject class the plain name finds the member
        // QObject::setProperty and the lookup stops there.
        rirezi::setProperty(*gui, field, PROPERTY_X, 30);
        rirezi::setProperty(*gui, field, PROPERTY_Y, 12);
        rirezi::setProperty(*gui, field, PROPERTY_WIDTH, 100);
        QCOMPARE(getProperty(*gui, field, PROPERTY_X), std::int16_t(30));
        QCOMPARE(getProperty(*gui, field, PROPERTY_Y), std::int16_t(12));
        QCOMPARE(getProperty(*gui, field, PROPERTY_WIDTH), std::int16_t(100));
        QCOMPARE(getProperty(*gui, field, PROPERTY_HEIGHT), height); // width alone changed
        rirezi::setProperty(*gui, field, PROPERTY_HEIGHT, 40);
        QCOMPARE(getProperty(*gui, field, PROPERTY_Y), std::int16_t(12)); // the lower edge stays

        setTextProperty(*gui, field, "42");
        std::string text;
        getTextProperty(*gui, text, field);
        QCOMPARE(text, std::string("42"));
        QCOMPARE(getProperty(*gui, field, PROPERTY_TEXT), std::int16_t(0)); // no buffer, no text

        // In Qt a child widget is not visible while its window is hidden, so the window is shown
        // before the control is asked for a visible state of 1.
        p->showWindow(face.window, true);
        QCOMPARE(getProperty(*gui, field, PROPERTY_VISIBLE), std::int16_t(1));
        rirezi::setProperty(*gui, field, PROPERTY_VISIBLE, 0);
        QCOMPARE(getProperty(*gui, field, PROPERTY_VISIBLE), std::int16_t(0));
        rirezi::setProperty(*gui, field, PROPERTY_ENABLED, 0);
        QCOMPARE(getProperty(*gui, field, PROPERTY_ENABLED), std::int16_t(0));

        // The parent comes back as a whole record through the last argument; the number returned
        // is not used.
        getProperty(*gui, field, PROPERTY_PARENT, &parent);
        QCOMPARE(parent.kindName(), KIND_DIALOG);
        QCOMPARE(parent.window, face.window);
    }

    // Window coordinates count from the lower left: a control keeps its
    // distance from the lower edge when its window grows.
    void positionsCountFromTheLowerLeft() {
        GuiWindow face, field;
        std::vector<Received> log;
        world->loadFace(face, log);
        findControl(*gui, face, field, LEVEL_1, "Entry Field");
        // The expected values are dialog units, each scaled and rounded on its own. With a unit of
        // 1.5, for example, 119 would give lround(178.5) = 179.
        const double unit = p->dialogUnit();
        const WindowPos pos = p->windowPos(field.window);
        QCOMPARE(pos.x, int(std::lround(8 * unit)));
        QCOMPARE(pos.y, int(std::lround(119 * unit)));
        QCOMPARE(pos.cx, int(std::lround(184 * unit)));
        QCOMPARE(pos.cy, int(std::lround(8 * unit)));

        const std::int16_t faceY = getProperty(*gui, face, PROPERTY_Y);
        // Qt counts y from the top edge, the platform from the lower one. When the window grows by
        // 50 and the distance below stays the same, the Qt value must rise by exactly 50.
        const int top = p->widget(field.window)->y();
        rirezi::setProperty(*gui, face, PROPERTY_HEIGHT,
                            std::int16_t(getProperty(*gui, face, PROPERTY_HEIGHT) + 50));
        QCOMPARE(getProperty(*gui, face, PROPERTY_Y), faceY);
        QCOMPARE(p->windowPos(field.window).y, pos.y);
        QCOMPARE(p->widget(field.window)->y(), top + 50); // moved down once, not twice
        // The flags of the last change are compared for equality, so a move flag set beside the
        // size flag would fail too.
        const auto moved = World::only(log, WM_WINDOWPOSCHANGED);
        QVERIFY(!moved.empty());
        QCOMPARE(moved.back().pos.flags, SWP_SIZE); // a taller window, not a moved one
    }

    void runWindowAnswersTheDismissResult() {
        GuiWindow tool;
        std::vector<Received> log;
        WindowProc recorder = world->recorder(tool, log);
        initWindow(*gui, tool, TOOL, KIND_DIALOG, [&](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            // The result travels from here: the click on OK arrives as WM_COMMAND, dismissWindow
            // stores 7 while the handler still runs, and runWindow returns it once the loop has
            // ended.
            if (m == WM_COMMAND && lowHalf(a) == DID_OK) dismissWindow(*gui, tool, 7);
            return recorder(h, m, a, b);
        });
        Hwnd shown = 0;
        // A QPointer turns null when its widget is deleted, which a plain pointer could not show.
        QPointer<QWidget> widget;
        inLoop([&] {
            // The handle is copied inside the loop because tool.window is 0 again when runWindow
            // returns.
            shown = tool.window;
            widget = p->widget(tool.window);
            QTest::mouseClick(p->widget(p->childWithId(tool.window, DID_OK)), Qt::LeftButton);
        });
        QCOMPARE(runWindow(*gui, tool, gui->desktop), 7);
        QVERIFY(shown != 0);
        QVERIFY(!p->isWindow(shown));
        QCOMPARE(tool.window, Hwnd(0));
        // A deferred delete waits for an event loop, and none is running any more. Sending those
        // events here makes the deletion visible to the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(widget.isNull());
    }

    // Tool box A, then B; A is closed while B's loop runs, A is opened again
    // and B and A are closed in turn. Each window disappears when it is
    // dismissed and is destroyed exactly once, when its own loop ends.
    void windowsDismissedOutOfOrder() {
        // The loops nest as A, B, A again. The dismissals come in the order first A (1), B (2),
        // second A (3), but the runWindow calls can only return from the inside out: 3, then 2,
        // then 1. Each result must therefore stay with its own window while it waits.
        GuiWindow a, b;
        std::vector<Received> logA, logB;
        // Counted by handle, not by reference, because a stands for two different windows in turn.
        std::map<Hwnd, int> destroyed;
        auto proc = [&](GuiWindow& w, std::vector<Received>& log) {
            WindowProc recorder = world->recorder(w, log);
            // recorder is copied since it is local to proc, which has returned by the time the
            // first message arrives; destroyed belongs to the test and outlives the handlers.
            return [&destroyed, recorder](Hwnd h, Msg m, MsgParam x, MsgParam y) {
                if (m == WM_DESTROY) ++destroyed[h];
                return recorder(h, m, x, y);
            };
        };
        Hwnd a1 = 0, a2 = 0, bw = 0;
        int resultA2 = 0, resultB = 0;
        // The steps only note what they see, and the checks follow after the outermost loop. A
        // failing check inside a step would return early and leave the loops around it without
        // their dismissals.
        bool a1HiddenAtOnce = false, a1KeptUntilItsLoopEnds = false, reopenedWorks = false,
             bHiddenAtOnce = false, a2DestroyedFirst = false;
        initWindow(*gui, a, TOOL, KIND_DIALOG, proc(a, logA));
        inLoop([&] { // A's first loop
            a1 = a.window;
            initWindow(*gui, b, TOOL, KIND_DIALOG, proc(b, logB));
            inLoop([&] { // B's loop, inside A's
                bw = b.window;
                // A is dismissed while B's loop is the innermost one. Its window can vanish at
                // once, but its runWindow is further down the call stack and has to wait.
                dismissWindow(*gui, a, 1);
                a1HiddenAtOnce = !p->widget(a1)->isVisible();
                inLoop([&] { // still B's loop: A's first loop cannot end before it
                    a1KeptUntilItsLoopEnds = p->isWindow(a1);
                    // The reference starts a second life while its first window still exists. The
                    // first loop must nevertheless end with its own result 1 and destroy a1, not
                    // a2.
                    initWindow(*gui, a, TOOL, KIND_DIALOG, proc(a, logA));
                    inLoop([&] { // A's second loop, inside B's
                        a2 = a.window;
                        QTest::mouseClick(p->widget(p->childWithId(a2, 3087)), Qt::LeftButton);
                        // logA serves both lives of A. Exactly one command, carrying the handle
                        // a2, shows that the click reached the reopened window and was not
                        // reported for the old one.
                        const auto commands = World::only(logA, WM_COMMAND);
                        reopenedWorks = commands.size() == 1 && commands[0].hwnd == a2;
                        // B is dismissed before the window whose loop is running, so the result 2
                        // has to be kept until A's second loop has returned to B's.
                        dismissWindow(*gui, b, 2);
                        bHiddenAtOnce = !p->widget(bw)->isVisible();
                        dismissWindow(*gui, a, 3);
                    });
                    // This call holds up B's step until a2 is dismissed. At its return only a2 may
                    // be gone; a1 and B still wait for their own loops.
                    resultA2 = runWindow(*gui, a, gui->desktop);
                    a2DestroyedFirst = !p->isWindow(a2) && p->isWindow(bw) && p->isWindow(a1);
                });
            });
            resultB = runWindow(*gui, b, gui->desktop);
        });
        const int resultA1 = runWindow(*gui, a, gui->desktop);

        QCOMPARE(resultA1, 1);
        QCOMPARE(resultB, 2);
        QCOMPARE(resultA2, 3);
        QVERIFY(a1HiddenAtOnce);
        QVERIFY(a1KeptUntilItsLoopEnds);
        QVERIFY(a2 != 0 && a2 != a1);
        QVERIFY(reopenedWorks);
        QVERIFY(bHiddenAtOnce);
        QVERIFY(a2DestroyedFirst);
        QVERIFY(!p->isWindow(a1) && !p->isWindow(bw));
        QCOMPARE(a.window, Hwnd(0));
        QCOMPARE(b.window, Hwnd(0));
        // A handle missing from the map reads as 0, so a window that never heard WM_DESTROY fails
        // here just like one that heard it twice.
        for (Hwnd h : {a1, a2, bw})
            QCOMPARE(destroyed[h], 1);
    }

    // A window owned by another keeps its owner from input while it runs; a
    // window owned by the desktop does not.
    void ownedWindowBlocksItsOwner() {
        GuiWindow face, tool, free;
        std::vector<Received> faceLog, toolLog, freeLog;
        initWindow(*gui, face, FACE, KIND_DIALOG, world->recorder(face, faceLog));
        // The face is created and shown but never run; the loops of the other two windows deliver
        // its input as well.
        createWindow(*gui, face, gui->desktop);
        p->showWindow(face.window, true);
        QWidget* enter = p->widget(p->childWithId(face.window, ENTER_KEY));
        auto faceCommands = [&] { return World::only(faceLog, WM_COMMAND).size(); };

        initWindow(*gui, tool, TOOL, KIND_DIALOG, world->recorder(tool, toolLog));
        std::size_t whileOwned = 0;
        inLoop([&] {
            // This click must be lost while the owned tool runs. The click on the tool that
            // follows shows that the same loop does deliver input.
            QTest::mouseClick(enter, Qt::LeftButton);
            whileOwned = faceCommands();
            QTest::mouseClick(p->widget(p->childWithId(tool.window, 3087)), Qt::LeftButton);
            dismissWindow(*gui, tool, 0);
        });
        // The owner passed here is the face. The second half runs the same template with the
        // desktop instead, and that alone decides whether the face hears its clicks.
        runWindow(*gui, tool, face);
        QCOMPARE(whileOwned, 0u);
        QCOMPARE(World::only(toolLog, WM_COMMAND).size(), 1u);
        QTest::mouseClick(enter, Qt::LeftButton);
        QCOMPARE(faceCommands(), 1u); // free again once the owned window is gone

        initWindow(*gui, free, TOOL, KIND_DIALOG, world->recorder(free, freeLog));
        // The count stood at 1 before this loop. The click inside it must bring it to 2 while the
        // other window is still open.
        inLoop([&] {
            QTest::mouseClick(enter, Qt::LeftButton);
            dismissWindow(*gui, free, 0);
        });
        runWindow(*gui, free, gui->desktop);
        QCOMPARE(faceCommands(), 2u);
    }

    void processWindowFocusesTheFirstTabStop() {
        GuiWindow face;
        std::vector<Received> log;
        initWindow(*gui, face, FACE, KIND_DIALOG, world->recorder(face, log));
        std::uint16_t focused = 0;
        inLoop([&] {
            AtEnd end{[&] { dismissWindow(*gui, face, 0); }};
            // The keyboard focus is settled only when the window is active, so the step waits for
            // that before it asks who has it.
            QVERIFY(QTest::qWaitForWindowActive(p->widget(face.window)));
            focused = p->windowId(p->focus());
        });
        runWindow(*gui, face, gui->desktop);
        QCOMPARE(focused, std::uint16_t(ALPHA_KEY)); // the first with WS_TABSTOP
    }

    void quitEndsEveryLoop() {
        installMessageHook(*gui);
        GuiWindow face, tool;
        std::vector<Received> faceLog, toolLog;
        initWindow(*gui, face, FACE, KIND_DIALOG, world->recorder(face, faceLog));
        initWindow(*gui, tool, TOOL, KIND_DIALOG, world->recorder(tool, toolLog));
        // No dismissal in this test gives -5, so a 0 afterwards can only have come back from
        // runWindow.
        int toolResult = -5;
        inLoop([&] {
            // The face has its handle only once its loop runs, so mainWindow is set from inside
            // the step.
            gui->mainWindow = face.window;
            // Queued before the tool is run, so the quit arrives in the tool's loop, the inner
            // one. It has to end that loop and then the face's loop around it, with no
            // dismissWindow call for either.
            inLoop([&] { postQuit(*gui, 0); });
            toolResult = runWindow(*gui, tool, gui->desktop);
        });
        QCOMPARE(runWindow(*gui, face, gui->desktop), 0);
        QCOMPARE(toolResult, 0);
        QCOMPARE(gui->exitCode, std::int16_t(0));
        QCOMPARE(World::only(faceLog, WM_DESTROY).size(), 1u);
        QCOMPARE(World::only(toolLog, WM_DESTROY).size(), 1u);
    }

    void mainWindowCanRefuseTheQuit() {
        installMessageHook(*gui);
        GuiWindow face;
        std::vector<Received> log;
        WindowProc recorder = world->recorder(face, log);
        bool refuse = true;
        initWindow(*gui, face, FACE, KIND_DIALOG, [&](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            // Answering 0 refuses the quit. refuse is captured by reference, so the step below can
            // change the answer while the window runs.
            if (m == WM_GUIQUERYQUIT && refuse) return MsgResult(0);
            return recorder(h, m, a, b);
        });
        bool stillRunning = false;
        inLoop([&] {
            gui->mainWindow = face.window;
            postQuit(*gui, 0);
            // The delay lets the first quit be asked and refused. Had it gone through, the loop
            // would have ended before this timer fired and stillRunning would have stayed false.
            QTimer::singleShot(20, [&] {
                stillRunning = p->isWindow(face.window) && !p->isQuitting();
                refuse = false; // the default handling lets the next quit through
                postQuit(*gui, 0);
            });
        });
        QCOMPARE(runWindow(*gui, face, gui->desktop), 0);
        QVERIFY(stillRunning);
        QVERIFY(p->isQuitting());
    }

    void nestingGuardStopsAtDepthSix() {
        for (int depth = 1; depth <= MAX_HANDLER_DEPTH; ++depth)
            QVERIFY(enterHandler(*gui, 48));
        QVERIFY(world->boxes.empty());
        // The 48 passed in comes back in the box as the sub code in hexadecimal: 48 = 3 * 16, so
        // 00000030.
        QVERIFY(!enterHandler(*gui, 48)); // the sixth
        QCOMPARE(world->boxes.size(), 1u);
        QCOMPARE(
            lastBoxText(),
            std::string("ErrCode: 00000005\nSubCode: 00000030 \nCause: Recursive event loop."));
        // With a limit of 5, one leave takes the depth from 5 to 4 and makes room for one more.
        // Had the refused call been counted, the depth would only fall from 6 to 5 and the next
        // call would be refused again.
        leaveHandler(*gui);
        QVERIFY(enterHandler(*gui, 48)); // refused handlers did not count
        QCOMPARE(world->boxes.size(), 1u);
    }

    // A frame: the controls stand on a client window of the program's class,
    // which hears the load, the commands and the keys.
    void frameWithAClientWindow() {
        GuiWindow about;
        std::vector<Received> log;
        // The class is registered before runWindow, because the client window is made from it
        // during the load.
        p->registerClass(
            CLIENT_CLASS,
            [&](Hwnd h, Msg m, MsgParam a, MsgParam b) -> MsgResult {
                log.push_back({h, m, a, b});
                // about.window is still 0 during the load, so the client's own handle goes to the
                // default handling; afterwards the frame's handle does.
                if (!about.window) return defaultWindowHandling(*gui, h, m, a, b);
                switch (m) {
                // The sender passes the address of a record to be filled. This is how guiWindowOf,
                // asked about the frame below, finds its description.
                case WM_GUIGETWINDOW: *toPointer<GuiWindow>(b) = about; return 0;
                case WM_COMMAND:
                    // Only OK closes the window. The command of the other button must leave it
                    // open, or the Enter key that follows would have no target.
                    if (lowHalf(a) == DID_OK) dismissWindow(*gui, about, 0);
                    return 0;
                case WM_CHAR: return dialogKeyboard(*gui, h, a, b) ? 1 : 0;
                default: return defaultWindowHandling(*gui, about.window, m, a, b);
                }
            },
            CS_SIZEREDRAW, 0);
        initWindow(*gui, about, ABOUT, KIND_FRAME, {});
        inLoop([&] {
            // Enter normally dismisses the window with 0 and the guard then does nothing. If a
            // check returns early, the guard ends the loop with 9, which also fails the comparison
            // after it.
            AtEnd end{[&] {
                if (!p->isDismissed(about.window)) dismissWindow(*gui, about, 9);
            }};
            QVERIFY(QTest::qWaitForWindowActive(p->widget(about.window)));
            QVERIFY(about.client != about.window);
            QCOMPARE(about.client, p->frameClient(about.window));
            const Hwnd ok = p->childWithId(about.client, DID_OK);
            QCOMPARE(p->owner(ok), about.client);
            GuiWindow found;
            guiWindowOf(*gui, about.window, found); // the frame answers through its client
            QCOMPARE(found.kindName(), KIND_FRAME);
            // Alt with the mnemonic of "~More" clicks it; Enter clicks the default OK.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key_M, Qt::AltModifier);
            // The focus is asked for again, because the key before may have moved it to another
            // control.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(runWindow(*gui, about, gui->desktop), 0);
        QCOMPARE(World::only(log, WM_GUIWINDOWLOADED).size(), 1u);
        const auto commands = World::only(log, WM_COMMAND);
        // The order matters: the mnemonic's button comes first, then OK, which ended the loop.
        QCOMPARE(commands.size(), 2u);
        QCOMPARE(lowHalf(commands[0].mp1), std::uint16_t(202));
        QCOMPARE(lowHalf(commands[1].mp1), DID_OK);
    }

    void helpShowsContentsAndHelpOnHelp() {
        // A file that cannot be found makes the creation fail, and a request made after that must
        // still be harmless.
        QVERIFY(!createHelpInstance(*gui, "Help", "NOSUCH.hlp", HELP_TABLE));
        QCOMPARE(requestHelp(*gui, HM_HELP_CONTENTS), MsgResult(0)); // no help: nothing happens
        QVERIFY(createHelpInstance(*gui, "ORMEK - alfa 3", DEFAULT_HELP_FILE, HELP_TABLE));
        // The page view waits for the first request.
        QVERIFY(!p->widget(gui->helpInstance)->findChild<QTextBrowser*>());
        QCOMPARE(requestHelp(*gui, HM_HELP_CONTENTS), MsgResult(0));
        QVERIFY(p->widget(gui->helpInstance)->isVisible());
        // Looked up only after the request, which is what creates the browser. The same browser
        // then has to show the second page too.
        auto* browser = p->widget(gui->helpInstance)->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY(browser->source().toString().endsWith("help/RIREZI/contents.html"));
        QVERIFY(browser->toPlainText().contains("RIREZI"));
        QCOMPARE(requestHelp(*gui, HM_DISPLAY_HELP, 0, 0), MsgResult(0));
        QVERIFY(browser->source().toString().endsWith("help/RIREZI/using.html"));
        destroyHelpInstance(*gui);
        QCOMPARE(gui->helpInstance, Hwnd(0));
    }

    // An activated window that chose no help file of its own returns help to
    // the program's help file.
    void activationSelectsTheDefaultHelpFile() {
        QVERIFY(createHelpInstance(*gui, "Help", DEFAULT_HELP_FILE, HELP_TABLE));
        GuiWindow face;
        std::vector<Received> log;
        world->loadFace(face, log);
        // Another file and module are chosen first, so that the activation has something to reset.
        useHelpFile(*gui, "OTHER.hlp", 3);
        // The message is sent directly, so the test does not depend on the desktop really
        // activating the window.
        p->send(face.window, WM_ACTIVATE, 1, MsgParam(face.window));
        QCOMPARE(gui->helpFileRequested, std::string(DEFAULT_HELP_FILE));
        QCOMPARE(gui->helpModuleRequested, ModuleHandle(0));
        QCOMPARE(p->send(face.window, WM_QUERYHELPINFO), MsgResult(gui->helpInstance));
    }
};

// Supplies main with the application object and runs the slots. The moc output is included after
// it because a class with Q_OBJECT that is defined in a .cpp file needs its meta-object code in
// the same unit.
QTEST_MAIN(WindowProtocol)
#include "window_protocol_test.moc"
