// A save of the profile that fails, by F2 or at a way out, shows an error
// box owned by the face that names the file and the reason, in the words
// of the message file or, without one, the program's own; the program ends
// all the same at a way out.

#include <QCoreApplication>
#include <QFile>
#include <QtTest>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/errors.h"
#include "gui/window_protocol.h"
#include "shell/core/profile.h"
#include "shell/windows/face.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/program_messages.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

enum Obstacle { FOLDER_NAMED_PROFILE, READ_ONLY_FOLDER };

// The built-in text of number with the file filled in.
std::string builtIn(ProgramMessage number, const std::string& file) {
    std::string text(builtInMessageText(number));
    text.replace(text.find("%1"), 2, file);
    return text;
}

} // namespace

class SaveErrorsTest : public QObject, test::ProgramUnderTest {
    Q_OBJECT
    std::vector<platform::MessageBoxRequest> boxes;

    std::string profilePath() const {
        return (std::filesystem::current_path() / PROFILE_FILE).string();
    }
    // Puts the obstacle in the way of the next save; false when the
    // superuser would write all the same.
    bool block(Obstacle obstacle) {
        if (obstacle == READ_ONLY_FOLDER) {
            if (::geteuid() == 0) return false; // root writes anywhere
            return ::chmod(".", 0555) == 0;
        }
        return QFile::remove(PROFILE_FILE) && ::mkdir(PROFILE_FILE, 0755) == 0;
    }
    ProgramMessage expectedMessage(Obstacle obstacle) const {
        return obstacle == READ_ONLY_FOLDER ? MESSAGE_SAVE_FOLDER_NOT_WRITABLE
                                            : MESSAGE_SAVE_NOT_A_FILE;
    }
    void verifyOneErrorBox(const std::string& text) {
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].caption, std::string("Error"));
        QCOMPARE(boxes[0].owner, face->window.client);
        QCOMPARE(boxes[0].style & platform::MB_ICON_MASK, platform::MB_ERROR);
        QCOMPARE(boxes[0].style & platform::MB_BUTTON_MASK, platform::MB_OK);
        QCOMPARE(boxes[0].text, text);
    }

  private Q_SLOTS:
    void init() {
        QVERIFY(startProgram());
        boxes.clear();
        gui->platform.setMessageBoxPresenter([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box);
            return std::uint16_t(platform::MBID_OK);
        });
    }
    void cleanup() {
        ::chmod(".", 0755); // for the folder to go
        stopProgram();
    }

    // The program's own texts are the message file's, word for word.
    void builtInTextsAreTheMessageFiles() {
        QVERIFY(QFile::copy(RIREZI_SOURCE_DIR "/resources/RIREZI.msg", "RIREZI.msg"));
        for (std::uint32_t number = 1; number < MESSAGE_COUNT; ++number) {
            const std::string fromFile = loadMessageText(*gui, MessageRecord{number, 0});
            QVERIFY2(!fromFile.empty(), qPrintable(QString::number(number)));
            QCOMPARE(fromFile, std::string(builtInMessageText(number)));
        }
    }

    // F2 that cannot save: the box, with the message file's text or the
    // built-in one when there is no message file.
    void failedSaveShowsTheErrorBox_data() {
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<bool>("messageFile");
        for (const bool file : {true, false}) {
            const char* with = file ? "message file" : "no message file";
            QTest::newRow(qPrintable(QString("folder named RIREZI.INI, %1").arg(with)))
                << int(FOLDER_NAMED_PROFILE) << file;
            QTest::newRow(qPrintable(QString("read-only folder, %1").arg(with)))
                << int(READ_ONLY_FOLDER) << file;
        }
    }
    void failedSaveShowsTheErrorBox() {
        QFETCH(int, obstacle);
        QFETCH(bool, messageFile);
        if (messageFile) {
            QVERIFY(QFile::copy(RIREZI_SOURCE_DIR "/resources/RIREZI.msg", "RIREZI.msg"));
        }
        if (!block(Obstacle(obstacle))) QSKIP("the superuser writes in a read-only folder");
        test::sendKey(faceWidget(FACE_KEY_SPC), Qt::Key_F2, Qt::NoModifier, {});
        const ProgramMessage number = expectedMessage(Obstacle(obstacle));
        std::string text = builtIn(number, profilePath());
        if (messageFile) {
            // The message file's words, the file filled in.
            text = loadMessageText(*gui, MessageRecord{number, 0});
            text.replace(text.find("%1"), 2, profilePath());
        }
        verifyOneErrorBox(text);
        QVERIFY(!gui->platform.isQuitting());
    }

    // A save that works shows nothing.
    void savedShowsNoBox() {
        test::sendKey(faceWidget(FACE_KEY_SPC), Qt::Key_F2, Qt::NoModifier, {});
        QVERIFY(boxes.empty());
        QVERIFY(QFileInfo(PROFILE_FILE).size() > 0);
    }

    // Exit, OFF and Close with saveOnExit 1 and a save that fails: the box,
    // then the end all the same.
    void failedSaveAtAWayOut_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("exit") << 0;
        QTest::newRow("off") << 1;
        QTest::newRow("close") << 2;
    }
    void failedSaveAtAWayOut() {
        QFETCH(int, way);
        shell.saveOnExit = 1;
        QVERIFY(block(FOLDER_NAMED_PROFILE));
        switch (way) {
        case 0: gui->platform.send(face->window.window, platform::WM_COMMAND, MENU_EXIT); break;
        case 1:
            QTest::mouseClick(faceWidget(KEY_RIGHT_SHIFT), Qt::LeftButton);
            QTest::mouseClick(faceWidget(KEY_ON), Qt::LeftButton);
            break;
        default: gui->platform.send(face->window.window, platform::WM_CLOSE); break;
        }
        QCoreApplication::processEvents();
        verifyOneErrorBox(builtIn(MESSAGE_SAVE_NOT_A_FILE, profilePath()));
        QVERIFY(way == 2 ? gui->platform.isDismissed(face->window.window)
                         : gui->platform.isQuitting());
    }
};

QTEST_MAIN(SaveErrorsTest)
#include "save_errors_test.moc"
