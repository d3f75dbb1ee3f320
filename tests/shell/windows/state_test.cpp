// The desktop program's state across runs: OFF brings the stack and the
// open command line back at the next start, Exit and Close the variables
// alone; a key's change is written about a second later, not at once; a
// write that fails shows the box of a failed save, once while writes keep
// failing and again at a way out; a damaged file is set aside and the
// display says so.

#include <QCoreApplication>
#include <QtTest>
#include <filesystem>
#include <string>

#include "engine/key_ids.h"
#include "engine/state_codec.h"
#include "gui/window_protocol.h"
#include "shell/core/state_keeper.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/program_messages.h"
#include "shell/windows/state_saving.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

constexpr const char* STATE = "RIREZI.STATE";
// The mark and version 1, then bytes the program never writes.
const std::string DAMAGED("RIREZI state\n\x01\0\0\0not what the program writes", 44);

std::string fileBytes(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The stack depth and the variables the file holds; -1 when it holds no
// state.
int depthInFile() {
    SavedState state;
    if (decodeState(fileBytes(STATE), state) != StateDecodeProblem::None) return -1;
    return int(state.stack.size());
}

} // namespace

class StateTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::WorkingFolder> folder;
    std::unique_ptr<Gui> gui;
    Calculator calc;
    ShellState shell;
    std::unique_ptr<Face> face;
    std::vector<platform::MessageBoxRequest> boxes;

    // A new run in the same folder, keeping its state in RIREZI.STATE.
    bool start() {
        face.reset();
        gui = test::startFramework();
        gui->platform.setMessageBoxPresenter([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box);
            return std::uint16_t(platform::MBID_OK);
        });
        initCalculator(calc);
        shell = {};
        face = std::make_unique<Face>(Face{*gui, calc, shell, {}, {}});
        face->stateSaving = keepStateIn(STATE);
        if (createFace(*face) != 1) return false;
        gui->platform.showWindow(face->window.window, true);
        return true;
    }
    QWidget* faceWidget(std::uint16_t id) const {
        return gui->platform.widget(gui->platform.childWithId(face->window.window, id));
    }
    std::string line(int i) const {
        GuiWindow field;
        findControl(*gui, face->window, field, std::uint16_t(FACE_DISPLAY_FIRST + i),
                    "Entry Field");
        std::string text;
        getTextProperty(*gui, text, field);
        return text;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        for (int i = 0; i < FACE_DISPLAY_LINES; ++i)
            all.push_back(line(i));
        return all;
    }
    // Each character typed on the keyboard.
    void type(const std::string& text) {
        for (const char c : text)
            test::sendKey(faceWidget(FACE_KEY_SPC), std::toupper(static_cast<unsigned char>(c)),
                          Qt::NoModifier, QString(QChar(c)));
    }
    // A click on a face key, as the key's button reports it.
    void click(std::uint16_t id) {
        gui->platform.send(face->window.window, platform::WM_COMMAND, id);
    }
    void off() {
        click(KEY_RIGHT_SHIFT);
        click(KEY_ON);
        QCoreApplication::processEvents();
    }

  private Q_SLOTS:
    void init() {
        folder = std::make_unique<test::WorkingFolder>();
        boxes.clear();
        QVERIFY(start());
    }
    void cleanup() {
        face.reset();
        gui.reset();
        folder.reset();
    }

    void offBringsBackTheStackAndTheLine() {
        type("5 'X' STO 1.5 'A+B'");
        click(KEY_ENTER);
        type("2 \"open");
        const std::vector<std::string> shown = lines();
        off();
        QVERIFY(gui->platform.isQuitting());
        QVERIFY(start());
        QCOMPARE(lines(), shown);
        QCOMPARE(calc.variables.depth(), 1);
        QVERIFY(calc.entryActive);
        QVERIFY(calc.inQuote);
    }

    void exitAndCloseKeepTheVariablesAlone_data() {
        QTest::addColumn<bool>("exit");
        QTest::newRow("exit") << true;
        QTest::newRow("close") << false;
    }
    void exitAndCloseKeepTheVariablesAlone() {
        QFETCH(bool, exit);
        type("5 'X' STO 1 2");
        click(KEY_ENTER);
        type("3");
        if (exit)
            gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_EXIT);
        else
            gui->platform.send(face->window.window, platform::WM_CLOSE);
        QCoreApplication::processEvents();
        QVERIFY(start());
        QCOMPARE(calc.stack.depth(), 0);
        QVERIFY(!calc.entryActive);
        QCOMPARE(calc.variables.depth(), 1);
        QVERIFY(boxes.empty());
    }

    // Not on the typing path: the key itself writes nothing; the timer
    // writes the keys of its second together.
    void aChangeIsWrittenAboutASecondLater() {
        type("1");
        click(KEY_ENTER);
        type("2");
        click(KEY_ENTER);
        QVERIFY(!QFile::exists(STATE));
        QTRY_COMPARE_WITH_TIMEOUT(depthInFile(), 2, 5000);
        QVERIFY(boxes.empty());
    }

    void aWriteThatFailsShowsTheSaveBox() {
        QVERIFY(std::filesystem::create_directory(STATE)); // after the start
        const std::string path = (std::filesystem::current_path() / STATE).string();
        std::string text(builtInMessageText(MESSAGE_SAVE_NOT_A_FILE));
        text.replace(text.find("%1"), 2, path);
        type("1");
        click(KEY_ENTER);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), std::size_t(1), 5000);
        QCOMPARE(boxes[0].caption, std::string("Error"));
        QCOMPARE(boxes[0].owner, face->window.client);
        QCOMPARE(boxes[0].text, text);
        // While writes keep failing, no second box until a way out.
        type("2");
        click(KEY_ENTER);
        QTest::qWait(1500);
        QCOMPARE(boxes.size(), std::size_t(1));
        off();
        QCOMPARE(boxes.size(), std::size_t(2));
        QCOMPARE(boxes[1].text, text);
        QVERIFY(gui->platform.isQuitting());
    }

    void aDamagedFileIsSetAsideAndTheDisplaySaysSo() {
        face.reset();
        QFile damaged(STATE);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(DAMAGED.data(), qint64(DAMAGED.size()));
        damaged.close();
        QVERIFY(start());
        QCOMPARE(line(0).substr(0, 19), std::string("RIREZI.STATE Error:"));
        QCOMPARE(line(1), std::string("Damaged File Set Aside"));
        QVERIFY(!QFile::exists(STATE));
        QCOMPARE(fileBytes("RIREZI.STATE.damaged"), DAMAGED);
        QCOMPARE(calc.stack.depth(), 0);
        type("1");
        QCOMPARE(line(1).substr(0, 3), std::string("RAD"));
    }
};

QTEST_MAIN(StateTest)
#include "state_test.moc"
