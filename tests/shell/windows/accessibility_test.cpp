// What a screen reader learns of the program's windows, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them: the names of
// the keys and tool-box buttons, the display lines as read-only text, the
// shift labels as labels of their keys, and the dialogs' fields by the
// texts that label them. Qt builds the interfaces on request, so the
// offscreen platform needs no screen reader and no activation.

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <map>
#include <set>

#include "engine/entry.h"
#include "gui/control_classes.h"
#include "gui/platform/presentation.h"
#include "gui/window_protocol.h"
#include "shell/core/key_routing.h"
#include "shell/core/tool_buttons.h"
#include "shell/windows/editor_window.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/settings_dialog.h"
#include "shell/windows/tool_boxes.h"
#include "shell/windows/variables_window.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

// The keys whose face is a picture, an arrow glyph or nothing.
const std::map<std::uint16_t, QString> PICTURE_KEY_NAMES = {
    {KEY_RIGHT_SHIFT, "right shift"},
    {KEY_LEFT_SHIFT, "left shift"},
    {KEY_BACKSPACE, "backspace"},
    {KEY_ROOT, "square root"},
    {KEY_POWER, "power"},
    {KEY_INVERSE, "inverse"},
    {KEY_LEFT, "left arrow"},
    {KEY_DOWN, "down arrow"},
    {KEY_RIGHT, "right arrow"},
    {KEY_UP, "up arrow"},
    {KEY_SOFT_A, "soft key 1"},
    {KEY_SOFT_B, "soft key 2"},
    {KEY_SOFT_C, "soft key 3"},
    {KEY_SOFT_D, "soft key 4"},
    {KEY_SOFT_E, "soft key 5"},
    {KEY_SOFT_F, "soft key 6"},
};

const char* const DISPLAY_NAMES[FACE_DISPLAY_LINES] = {
    "annunciators",  "mode",          "path",          "stack level 4",
    "stack level 3", "stack level 2", "stack level 1",
};

QAccessibleInterface* accessible(QWidget* w) {
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QString nameOf(QWidget* w) {
    QAccessibleInterface* iface = accessible(w);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The names of the objects that stand in `relation` to w.
std::set<QString> related(QWidget* w, QAccessible::Relation relation) {
    std::set<QString> names;
    if (QAccessibleInterface* iface = accessible(w))
        for (const auto& [other, kind] : iface->relations(relation))
            names.insert(other->text(QAccessible::Name));
    return names;
}

} // namespace

class AccessibilityTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT

    QWidget* faceControl(std::uint16_t id) { return faceWidget(id); }
    static QWidget* controlOf(Gui& gui, const GuiWindow& w, std::uint16_t id) {
        return gui.platform.widget(gui.platform.childWithId(w.client, id));
    }

    // Opens a window through the face's menu and runs inside from its loop,
    // then closes every window the face opened; false when the guard had to.
    bool whileOpen(std::uint16_t command, const std::function<void()>& inside) {
        auto closeAll = [this] {
            if (face->windows[OwnWindow::Settings].window)
                dismissWindow(*gui, face->windows[OwnWindow::Settings], 0);
            dismissOwnWindows(*face);
        };
        return test::runGuarded(
            [&] { gui->platform.send(face->window.window, platform::WM_COMMAND, command); },
            [&] {
                inside();
                closeAll();
            },
            closeAll);
    }

  private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    // Text keys by the text the face shows on them, the others by what
    // their face shows, from the face's own template.
    void everyKeyIsNamed() {
        const auto* t = gui->platform.module(0).dialog(FACE_WINDOW);
        QVERIFY(t);
        int keys = 0;
        std::set<std::uint16_t> pictureKeys;
        for (const platform::ControlTemplate& c : t->controls) {
            if (c.className != CLASS_BUTTON) continue;
            ++keys;
            QWidget* key = faceControl(c.id);
            QAccessibleInterface* iface = accessible(key);
            QVERIFY2(iface, c.text.c_str());
            QCOMPARE(iface->role(), QAccessible::Button);
            QString expected = platform::displayText(c.text, c.presParams.font);
            if (auto it = PICTURE_KEY_NAMES.find(c.id); it != PICTURE_KEY_NAMES.end()) {
                expected = it->second;
                pictureKeys.insert(c.id);
            }
            QVERIFY2(!expected.isEmpty() && !expected.startsWith('#'), c.text.c_str());
            QCOMPARE(iface->text(QAccessible::Name), expected);
        }
        QCOMPARE(keys, 49);
        QCOMPARE(pictureKeys.size(), PICTURE_KEY_NAMES.size());
        // A symbol-face key by its symbol.
        QCOMPARE(nameOf(faceControl(KEY_ALPHA)), QStringLiteral("α"));
    }

    // A window, not a nameless filler, so that a screen reader announces it.
    void faceIsAWindowNamedByItsTitle() {
        QAccessibleInterface* iface = accessible(gui->platform.widget(face->window.window));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("RIREZI - alfa III"));
    }

    // Each line's text as a screen reader reads it: what the line shows.
    void displayLinesAreReadOnlyNamedText() {
        typeText(calc, "12");
        clickKey(calc, shell, KEY_ENTER);
        typeText(calc, "345");
        refreshDisplay(*face);
        QStringList lines;
        for (int i = 0; i < FACE_DISPLAY_LINES; ++i) {
            QWidget* line = faceControl(FACE_DISPLAY_FIRST + i);
            QAccessibleInterface* iface = accessible(line);
            QVERIFY2(iface, DISPLAY_NAMES[i]);
            QCOMPARE(iface->text(QAccessible::Name), QString(DISPLAY_NAMES[i]));
            QVERIFY2(iface->state().readOnly, DISPLAY_NAMES[i]);
            QAccessibleTextInterface* text = iface->textInterface();
            QVERIFY2(text, DISPLAY_NAMES[i]);
            lines << text->text(0, text->characterCount());
            QCOMPARE(lines.back(), qobject_cast<QLineEdit*>(line)->text());
        }
        QVERIFY2(lines[2].contains("{ HOME }"), qPrintable(lines[2]));
        QVERIFY2(lines[5].startsWith("1:") && lines[5].contains("12"), qPrintable(lines[5]));
        QVERIFY2(lines[6].contains("345"), qPrintable(lines[6]));
    }

    // The shift and alpha labels are the labels of their keys, named by
    // what they do with the key; no label stands on the face unnamed or
    // for no key.
    void shiftLabelsLabelTheirKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("SIN") << int(KEY_SIN) << QStringList{"left shift: ASIN", "alpha: S"};
        QTest::newRow("ON") << int(KEY_ON)
                            << QStringList{"ATTN", "left shift: CONT", "right shift: OFF"};
        QTest::newRow("SPC symbols")
            << int(KEY_SPACE) << QStringList{"left shift: pi", "right shift: right arrow"};
        QTest::newRow("backspace picture")
            << int(KEY_BACKSPACE) << QStringList{"left shift: DROP", "right shift: CLR"};
        QTest::newRow("no labels") << int(KEY_2) << QStringList{};
        QTest::newRow("soft key") << int(KEY_SOFT_A) << QStringList{"alpha: A"};
    }
    void shiftLabelsLabelTheirKeys() {
        QFETCH(int, key);
        QFETCH(QStringList, labels);
        const std::set<QString> expected(labels.begin(), labels.end());
        QWidget* k = faceControl(std::uint16_t(key));
        QCOMPARE(related(k, QAccessible::Label), expected);
        // The key keeps its own name.
        QVERIFY(!labels.contains(nameOf(k)));
    }
    void everyFaceLabelLabelsAKey() {
        int labels = 0;
        for (platform::Hwnd child : gui->platform.children(face->window.window)) {
            if (gui->platform.widgetKind(child) != platform::WidgetKind::Static) continue;
            ++labels;
            QWidget* label = gui->platform.widget(child);
            QAccessibleInterface* iface = accessible(label);
            QVERIFY(iface);
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), gui->platform.windowText(child).c_str());
            QCOMPARE(iface->role(), QAccessible::StaticText);
            const auto keys = iface->relations(QAccessible::Labelled);
            QVERIFY2(keys.size() == 1, qPrintable(name));
            QCOMPARE(keys[0].first->role(), QAccessible::Button);
        }
        QVERIFY(labels > 49);
    }

    // Fields by their labels' texts, without the colon some labels show.
    void settingsFieldsCarryTheirLabels() {
        std::map<std::uint16_t, QString> names;
        std::set<QString> fontLabels;
        QVERIFY(whileOpen(MENU_SETTINGS, [&] {
            for (std::uint16_t id : {SETTINGS_LENGTH, SETTINGS_DISPLAY_WIDTH})
                names[id] = nameOf(controlOf(*gui, face->windows[OwnWindow::Settings], id));
            fontLabels = related(controlOf(*gui, face->windows[OwnWindow::Settings], SETTINGS_FONT),
                                 QAccessible::Label);
        }));
        QCOMPARE(names[SETTINGS_LENGTH], QStringLiteral("Length"));
        QCOMPARE(names[SETTINGS_DISPLAY_WIDTH], QStringLiteral("Displaywidth"));
        QCOMPARE(fontLabels, std::set<QString>{"Font name"});
    }

    // Radio buttons, though their groups are the platform's and not Qt's.
    void settingsRadioButtonsAreRadioButtons() {
        QStringList shown;
        QVERIFY(whileOpen(MENU_SETTINGS, [&] {
            for (std::uint16_t id : {SETTINGS_RADIANS, SETTINGS_DEGREES, SETTINGS_GRADES}) {
                QAccessibleInterface* iface =
                    accessible(controlOf(*gui, face->windows[OwnWindow::Settings], id));
                const QAccessible::State st = iface->state();
                shown << QString("%1 %2 %3")
                             .arg(iface->role() == QAccessible::RadioButton ? "radio" : "other")
                             .arg(iface->text(QAccessible::Name))
                             .arg(st.checkable && st.checked ? "checked" : "unchecked");
            }
        }));
        QCOMPARE(shown, QStringList({"radio Radians checked", "radio Degrees unchecked",
                                     "radio Grades unchecked"}));
    }

    void editorAndVariablesFieldsAreNamed() {
        QString editor, variables;
        QVERIFY(whileOpen(MENU_EDITOR, [&] {
            editor = nameOf(controlOf(*gui, face->windows[OwnWindow::Editor], EDITOR_TEXT));
        }));
        QVERIFY(whileOpen(MENU_VARIABLES, [&] {
            variables =
                nameOf(controlOf(*gui, face->windows[OwnWindow::Variables], VARIABLES_LIST));
        }));
        QCOMPARE(editor, QStringLiteral("Editor text"));
        QCOMPARE(variables, QStringLiteral("Variables"));
    }

    // Every button by its text, the close button by what it does.
    void toolBoxButtonsAreNamed_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("box");
        QTest::newRow("BASE") << int(MENU_BASE_TOOLS) << int(BASE_TOOLS_WINDOW);
        QTest::newRow("PARTS") << int(MENU_PART_TOOLS) << int(PARTS_TOOLS_WINDOW);
        QTest::newRow("HYP") << int(MENU_HYP_TOOLS) << int(HYP_TOOLS_WINDOW);
    }
    void toolBoxButtonsAreNamed() {
        QFETCH(int, command);
        QFETCH(int, box);
        QStringList wrong;
        int buttons = 0;
        QVERIFY(whileOpen(std::uint16_t(command), [&] {
            const auto* t = gui->platform.module(0).dialog(std::uint16_t(box));
            const GuiWindow* w = box == BASE_TOOLS_WINDOW    ? &face->windows[OwnWindow::Base]
                                 : box == PARTS_TOOLS_WINDOW ? &face->windows[OwnWindow::Parts]
                                                             : &face->windows[OwnWindow::Hyp];
            if (!t) return;
            for (const platform::ControlTemplate& c : t->controls) {
                ++buttons;
                const QString expected = c.id == TOOL_BOX_CLOSE ? QStringLiteral("close")
                                                                : QString::fromStdString(c.text);
                const QString name =
                    nameOf(gui->platform.widget(gui->platform.childWithId(w->window, c.id)));
                if (name != expected) wrong << name + " for " + expected;
            }
        }));
        QVERIFY(buttons > 8);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    // The buttons that do nothing are unavailable to a screen reader too,
    // and take no keyboard focus; the others are available.
    void toolBoxButtonsReportWhetherTheyWork_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("kind");
        QTest::newRow("BASE") << int(MENU_BASE_TOOLS) << int(ToolBoxKind::Base);
        QTest::newRow("PARTS") << int(MENU_PART_TOOLS) << int(ToolBoxKind::Parts);
        QTest::newRow("HYP") << int(MENU_HYP_TOOLS) << int(ToolBoxKind::Hyp);
    }
    void toolBoxButtonsReportWhetherTheyWork() {
        QFETCH(int, command);
        QFETCH(int, kind);
        const ToolBoxKind box = ToolBoxKind(kind);
        const GuiWindow& w = box == ToolBoxKind::Base    ? face->windows[OwnWindow::Base]
                             : box == ToolBoxKind::Parts ? face->windows[OwnWindow::Parts]
                                                         : face->windows[OwnWindow::Hyp];
        QStringList wrong;
        int buttons = 0;
        QVERIFY(whileOpen(std::uint16_t(command), [&] {
            for (const ToolButton& b : toolButtons(box)) {
                QWidget* button = gui->platform.widget(gui->platform.childWithId(w.window, b.id));
                QAccessibleInterface* iface = accessible(button);
                if (!iface) continue;
                ++buttons;
                if (iface->state().disabled == b.enabled) wrong << QString(b.text) + " state";
                if (!b.enabled) {
                    button->setFocus();
                    if (button->hasFocus()) wrong << QString(b.text) + " focus";
                }
            }
        }));
        QCOMPARE(buttons, int(toolButtons(box).size()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
