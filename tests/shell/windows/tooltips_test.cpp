// The tooltips of the face's keys and of the tool boxes' buttons, as the
// windows carry them: each one the key's words from shell/core/key_descriptions.h, shown
// as lines of plain text and given as the accessible description too; and
// the manual's reference pages, built from the same words.

#include <QFile>
#include <QTextDocumentFragment>
#include <QtTest>
#include <functional>

#include "engine/command_help.h"
#include "gui/window_protocol.h"
#include "shell/core/key_descriptions.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/tool_boxes.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

Q_DECLARE_METATYPE(ToolBoxKind)

class TooltipsTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    QWidget* widget(Hwnd window, int id) {
        return gui->platform.widget(gui->platform.childWithId(window, std::uint16_t(id)));
    }
    // The tooltip as the user reads it: the rich text's plain lines.
    static QString shownTip(const QWidget* w) {
        return QTextDocumentFragment::fromHtml(w->toolTip()).toPlainText();
    }
    // The tooltip of the button is `expected`, shown and described alike.
    static void checkTip(const QWidget* w, const std::string& expected) {
        QVERIFY(w);
        QVERIFY(!expected.empty());
        QCOMPARE(shownTip(w), QString::fromStdString(expected));
        QCOMPARE(w->accessibleDescription(), QString::fromStdString(expected));
    }
    static QString plainFunction(int id) {
        return QString::fromStdString(keyFunctions(id).front().does);
    }
    // The window's buttons in the order it shows them: the key tables of
    // shell/core/key_descriptions.cpp must list the same ones, and a disabled button is
    // one the words call not in use.
    void checkButtonsAreTheListed(Hwnd window, std::vector<int> listed) {
        std::vector<int> shown;
        for (Hwnd child : gui->platform.children(window)) {
            if (gui->platform.widgetKind(child) != platform::WidgetKind::Button) continue;
            const int id = gui->platform.windowId(child);
            shown.push_back(id);
            if (keyFunctions(id).empty()) continue; // a tool box's close button
            QCOMPARE(gui->platform.isEnabled(child), keyFunctions(id).front().does != "not in use");
        }
        QCOMPARE(shown, listed);
    }

    // Opens the box from the face's menu and runs `inside` from its loop;
    // false when the guard had to end it.
    bool whileOpen(ToolBoxKind box, const std::function<void()>& inside) {
        const std::uint16_t commands[] = {MENU_BASE_TOOLS, MENU_PART_TOOLS, MENU_HYP_TOOLS};
        return test::runGuarded(
            [&] {
                gui->platform.send(face->window.window, platform::WM_COMMAND, commands[int(box)]);
            },
            inside, [this] { dismissOwnWindows(*face); });
    }
    GuiWindow& boxWindow(ToolBoxKind box) {
        GuiWindow* windows[] = {&face->windows[OwnWindow::Base], &face->windows[OwnWindow::Parts],
                                &face->windows[OwnWindow::Hyp]};
        return *windows[int(box)];
    }

  private Q_SLOTS:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void everyFaceKeyHasItsTooltip() {
        checkButtonsAreTheListed(face->window.window, faceKeyIds());
        for (int id : faceKeyIds()) {
            QWidget* w = widget(face->window.window, id);
            checkTip(w, keyTooltip(id));
            QVERIFY2(shownTip(w).contains(plainFunction(id), Qt::CaseInsensitive),
                     qPrintable(QString::number(id)));
        }
    }

    void everyToolBoxButtonHasItsTooltip_data() {
        QTest::addColumn<ToolBoxKind>("box");
        QTest::newRow("BASE") << ToolBoxKind::Base;
        QTest::newRow("PARTS") << ToolBoxKind::Parts;
        QTest::newRow("HYP") << ToolBoxKind::Hyp;
    }
    void everyToolBoxButtonHasItsTooltip() {
        QFETCH(ToolBoxKind, box);
        QVERIFY(whileOpen(box, [&] {
            const Hwnd window = boxWindow(box).window;
            std::vector<int> listed = toolButtonIds(box);
            listed.push_back(TOOL_BOX_CLOSE);
            checkButtonsAreTheListed(window, listed);
            for (int id : toolButtonIds(box)) {
                QWidget* w = widget(window, id);
                checkTip(w, keyTooltip(id));
                // The manual and the tooltips name a button as it reads.
                QCOMPARE(QString::fromStdString(gui->platform.windowText(
                             gui->platform.childWithId(window, std::uint16_t(id)))),
                         QString::fromStdString(shownKeyName(id)));
                QVERIFY(shownTip(w).contains(plainFunction(id), Qt::CaseInsensitive));
            }
            checkTip(widget(window, TOOL_BOX_CLOSE), TOOL_BOX_CLOSE_TOOLTIP);
            dismissOwnWindows(*face);
        }));
    }

    // A few tooltips as the user reads them: the lines stay lines, a "<"
    // stays a character, and the face's id 1 is ENTER.
    void exactTooltips_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("tip");
        QTest::newRow("SIN") << int(KEY_SIN)
                             << "SIN: sine of level 1\n"
                                "Left shift: ASIN: arc sine of level 1, in the angle unit\n"
                                "Right shift: types \u03A9\n"
                                "Alpha: types S\n"
                                "Alpha + left shift: types s\n"
                                "Alpha + right shift: types a no-break blank";
        QTest::newRow("2") << int(KEY_2)
                           << "Types 2\nAlpha + left shift: types <\n"
                              "Alpha + right shift: types >\nKeyboard: 2";
        QTest::newRow("ENTER") << 1
                               << "ENTER: enters the command line onto the stack, running the "
                                  "commands named in it (30 SIN); with none open, DUP: copies "
                                  "level 1\nKeyboard: Enter or keypad Enter";
    }
    void exactTooltips() {
        QFETCH(int, id);
        QFETCH(QString, tip);
        QCOMPARE(shownTip(widget(face->window.window, id)), tip);
    }

    // The manual's reference pages are in the help library and hold every
    // command's words and the name and every function of every face key and
    // tool-box button.
    void manualReferencesEveryCommandAndKey() {
        QFile commands(":/rirezi/help/RIREZI/commands.html");
        QVERIFY(commands.open(QIODevice::ReadOnly));
        const QString commandPage =
            QTextDocumentFragment::fromHtml(commands.readAll()).toPlainText();
        for (int i = 0; i < COMMAND_COUNT; ++i) {
            const CommandId id = CommandId(i);
            QVERIFY2(commandPage.contains(QString::fromStdString(commandHelp(id).does),
                                          Qt::CaseInsensitive),
                     commandHelp(id).does);
        }
        QFile keys(":/rirezi/help/RIREZI/keys.html");
        QVERIFY(keys.open(QIODevice::ReadOnly));
        const QString keyPage = QTextDocumentFragment::fromHtml(keys.readAll()).toPlainText();
        std::vector<int> ids = faceKeyIds();
        for (ToolBoxKind box : {ToolBoxKind::Base, ToolBoxKind::Parts, ToolBoxKind::Hyp})
            for (int id : toolButtonIds(box))
                ids.push_back(id);
        for (int id : ids) {
            QVERIFY2(keyPage.contains(QString::fromStdString(shownKeyName(id))),
                     shownKeyName(id).c_str());
            for (const KeyFunction& f : keyFunctions(id))
                QVERIFY2(keyPage.contains(QString::fromStdString(f.does)), f.does.c_str());
        }
        QVERIFY(keyPage.contains(TOOL_BOX_CLOSE_TOOLTIP));
    }
};

QTEST_MAIN(TooltipsTest)
#include "tooltips_test.moc"
