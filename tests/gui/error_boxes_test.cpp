// The Runtime Error box, message boxes with their captions, the message file
// and the message trace.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <iostream>
#include <sstream>
#include <sys/stat.h>

#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::platform;
using rirezi::test::World;

namespace {

// Tests how errors and messages reach the user: the text and caption of a box, the lookup of a
// message by number in a file, and the trace lines. Unless a test sets another presenter, boxes
// are not shown but recorded in world->boxes, where their fields can be compared. writeFile()
// mostly gets relative names, so message files land in the current folder, the first place
// loadMessageText() looks. Each test and data row gets a World of its own, and counts on finding
// no message file there at the start.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A failed open marks the test as failed but returns only from this helper, not from the
    // calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file closes when the object goes out of scope, so the content can be read once the
    // helper returns.
    file.write(content);
}

} // namespace

class ErrorBoxes : public QObject {
    Q_OBJECT
    std::unique_ptr<World> world;

  private slots:
    void init() { world = std::make_unique<World>(); }
    void cleanup() { world.reset(); }

    void runtimeErrorBox_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<uint>("subCode");
        QTest::addColumn<QByteArray>("detail"); // null: no detail
        QTest::addColumn<QString>("text");
        // Both codes are eight hexadecimal digits, 42 giving 0000002A. Without a detail the blank
        // after the subcode stays.
        QTest::newRow("window not created, no detail")
            << 4u << 0u << QByteArray()
            << "ErrCode: 00000004\nSubCode: 00000000 \nCause: Window not created.";
        QTest::newRow("empty detail as none")
            << 5u << 42u << QByteArray("")
            << "ErrCode: 00000005\nSubCode: 0000002A \nCause: Recursive event loop.";
        QTest::newRow("detail in parentheses")
            << 3u << 0x100Au << QByteArray("dialog 999")
            << "ErrCode: 00000003\nSubCode: 0000100A (dialog 999)\nCause: Window load failed.";
        QTest::newRow("unknown code")
            << 9u << 0u << QByteArray()
            << "ErrCode: 00000009\nSubCode: 00000000 \nCause: Unknown error.";
        QTest::newRow("code 0") << 0u << 0u << QByteArray()
                                << "ErrCode: 00000000\nSubCode: 00000000 \nCause: No Error.";
    }

    void runtimeErrorBox() {
        QFETCH(uint, code);
        QFETCH(uint, subCode);
        QFETCH(QByteArray, detail);
        QFETCH(QString, text);
        // QByteArray() is null and passes nullptr, QByteArray("") passes an empty C string; both
        // must leave out the parentheses.
        QCOMPARE(reportRuntimeError(*world->gui, code, subCode,
                                    detail.isNull() ? nullptr : detail.constData()),
                 0);
        QCOMPARE(world->boxes.size(), 1u);
        const MessageBoxRequest& box = world->boxes[0];
        QCOMPARE(QString::fromStdString(box.text), text);
        QCOMPARE(box.caption, std::string("Runtime Error"));
        QCOMPARE(box.parent, HWND_DESKTOP);
        QCOMPARE(box.owner, HWND_DESKTOP);
        QCOMPARE(box.id, 0);
        QCOMPARE(box.style, MB_OK | MB_ERROR | MB_MOVEABLE);
    }

    void captionByIcon_data() {
        QTest::addColumn<uint>("style");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no icon: the program title") << uint(MB_OK) << ""
                                                    << "ORMEK - alfa 3";
        QTest::newRow("information icon: the program title") << uint(MB_OK | MB_INFORMATION) << ""
                                                             << "ORMEK - alfa 3";
        QTest::newRow("warning icon") << uint(MB_OK | MB_WARNING) << ""
                                      << "Warning";
        QTest::newRow("error icon") << uint(MB_OK | MB_ERROR) << ""
                                    << "Error";
        QTest::newRow("a caption is kept") << uint(MB_OK | MB_ERROR) << "Settings"
                                           << "Settings";
    }

    void captionByIcon() {
        QFETCH(uint, style);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        GuiWindow window;
        // 77 is no real window; it only has to come back as the box's owner.
        window.window = window.client = 77;
        // Still records the box but answers Cancel, so the check on button shows that the
        // presenter's answer is passed back. An MB_OK box would not give it by itself.
        world->gui->platform.setMessageBoxPresenter([&](const MessageBoxRequest& box) {
            world->boxes.push_back(box);
            return std::uint16_t(MBID_CANCEL);
        });
        const auto button =
            showMessage(*world->gui, window, {1, style}, caption.toStdString(), "Too many digits");
        QCOMPARE(button, MBID_CANCEL);
        QCOMPARE(world->boxes.size(), 1u);
        QCOMPARE(QString::fromStdString(world->boxes[0].caption), shown);
        QCOMPARE(world->boxes[0].text, std::string("Too many digits"));
        QCOMPARE(world->boxes[0].owner, Hwnd(77));
        QCOMPARE(world->boxes[0].id, 1);
        QCOMPARE(world->boxes[0].style, style);
    }

    // The real box: a test finds it among the top-level windows, reads it and
    // closes it.
    void realBoxCanBeReadAndClosed() {
        world->gui->platform.setMessageBoxPresenter({});
        QString title, text;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Only a visible box is taken, so a tick before it is shown or after it is closed does
            // nothing.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    title = box->windowTitle();
                    text = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
        });
        // Started before showMessage, which does not return until the box is closed: the timer
        // fires in the box's own event loop and presses Ok. Started later, it would never get to
        // run.
        poll.start(10);
        const auto button =
            showMessage(*world->gui, world->gui->desktop, {1, MB_OK | MB_ERROR}, "", "Length 13");
        QCOMPARE(button, MBID_OK);
        // No caption was given; the error icon supplies it.
        QCOMPARE(title, QString("Error"));
        QCOMPARE(text, QString("Length 13"));
    }

    void messageText_data() {
        QTest::addColumn<QByteArray>("file"); // null: there is no message file
        QTest::addColumn<uint>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("one line, line feed removed")
            << QByteArray("1: Digits 0 to 12.\n") << 1u << "Digits 0 to 12.";
        // The blank that marks the continued line is dropped and the line feed between the lines
        // kept; only the last one goes.
        QTest::newRow("continued lines, carriage returns removed")
            << QByteArray("1: Two\r\n lines\r\n") << 1u << "Two\nlines";
        QTest::newRow("the message of another number") << QByteArray("1: A\n2: B\n") << 2u << "B";
        QTest::newRow("comments are not messages")
            << QByteArray("# 2: no\n2: yes\n") << 2u << "yes";
        QTest::newRow("no such number") << QByteArray("1: A\n") << 7u << "";
        QTest::newRow("no message file") << QByteArray() << 1u << "";
        // Without the number and its blank, the text is 2000 bytes; the first 1023 stay.
        QTest::newRow("cut to 1023 bytes") << "3: " + QByteArray(2000, 'x') + "\n"
                                           << 3u << QString(1023, 'x');
    }

    void messageText() {
        QFETCH(QByteArray, file);
        QFETCH(uint, number);
        QFETCH(QString, text);
        // A null QByteArray is the row without a file, unlike an empty one, which would create an
        // empty file.
        if (!file.isNull()) writeFile("RIREZI.msg", file);
        QCOMPARE(QString::fromStdString(loadMessageText(*world->gui, {number, MB_OK})), text);
    }

    // The current folder first, then beside the program, then the installed
    // data folder (share/rirezi beside bin/): the first that has the file.
    void messageFileSearchOrder() {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        const QDir program(prefix.filePath("bin"));
        world->gui->platform.setProgramDirectory(program.path().toStdString());
        // Files are added from the last place searched to the first, so each new one must win over
        // those already there. The other way round, the later files would change nothing and prove
        // nothing.
        QCOMPARE(loadMessageText(*world->gui, {1, 0}), std::string());
        // RIREZI_DATA_FROM_PROGRAM is a relative path that starts at the program's folder.
        QDir(program.path()).mkpath(RIREZI_DATA_FROM_PROGRAM);
        writeFile(program.filePath(RIREZI_DATA_FROM_PROGRAM "/RIREZI.msg"), "1: installed\n");
        QCOMPARE(loadMessageText(*world->gui, {1, 0}), std::string("installed"));
        writeFile(program.filePath("RIREZI.msg"), "1: beside the program\n");
        QCOMPARE(loadMessageText(*world->gui, {1, 0}), std::string("beside the program"));
        writeFile("RIREZI.msg", "1: in the current folder\n");
        QCOMPARE(loadMessageText(*world->gui, {1, 0}), std::string("in the current folder"));
    }

    // A message file that gives no text for the message: the message's own
    // fallback instead of an empty box. A pipe and /dev/zero as the message
    // file answer at once, as no message file.
    void fallbackWithoutTheMessage_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no message file") << "none";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("no such number") << "other";
        QTest::newRow("empty message") << "blank";
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("/dev/zero") << "zero";
    }
    void fallbackWithoutTheMessage() {
        QFETCH(QString, kind);
        if (kind == "empty") writeFile("RIREZI.msg", "");
        if (kind == "other") writeFile("RIREZI.msg", "2: Another.\n");
        // Number 1 is there but its text is empty, which counts as no text.
        if (kind == "blank") writeFile("RIREZI.msg", "1:\n");
        // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain
        // open would hang the test.
        if (kind == "pipe") QCOMPARE(::mkfifo("RIREZI.msg", 0644), 0);
        // /dev/zero never ends; reading it to the end would not return.
        if (kind == "zero") useMessageFile(*world->gui, "/dev/zero");
        const MessageRecord message{1, MB_OK | MB_ERROR, "Built in."};
        QCOMPARE(loadMessageText(*world->gui, message), std::string("Built in."));
        // With no fallback in the record the result is an empty text.
        QCOMPARE(loadMessageText(*world->gui, {1, MB_OK}), std::string());
        // A readable file is still taken afterwards, and its text wins over the fallback.
        writeFile("other.msg", "1: From the file.\n");
        useMessageFile(*world->gui, "other.msg");
        QCOMPARE(loadMessageText(*world->gui, message), std::string("From the file."));
    }

    void otherMessageFileAndBack() {
        writeFile("RIREZI.msg", "1: default\n");
        writeFile("other.msg", "1: other\n");
        useMessageFile(*world->gui, "other.msg");
        QCOMPARE(loadMessageText(*world->gui, {1, 0}), std::string("other"));
        useMessageFile(*world->gui, nullptr);
        QCOMPARE(loadMessageText(*world->gui, {1, 0}), std::string("default"));
    }

    // What the settings dialog shows for a length outside 0 to 12.
    void shippedMessageFileHasTheDigitCountMessage() {
        // copy() does not overwrite: it fails if the current folder already has the file.
        QVERIFY(QFile::copy(RIREZI_SOURCE_DIR "/resources/RIREZI.msg", "RIREZI.msg"));
        const std::string text = loadMessageText(*world->gui, {1, MB_OK | MB_ERROR});
        // Only the range is looked for, so the wording may change; the text must stay on one line.
        QVERIFY2(text.find("0 to 12") != std::string::npos, text.c_str());
        QVERIFY(text.find('\n') == std::string::npos);
    }

    void trace_data() {
        QTest::addColumn<uint>("msg");
        QTest::addColumn<qlonglong>("mp1");
        QTest::addColumn<QString>("line"); // null: no line
        QTest::newRow("a platform message by name")
            << uint(WM_CLOSE) << 0ll << "Settings: WM_CLOSE";
        QTest::newRow("the last named platform message")
            << uint(WM_BUTTON1DOWN) << 0ll << "Settings: WM_BUTTON1DOWN";
        QTest::newRow("a framework message by name")
            << uint(WM_GUIWINDOWLOADED) << 0ll << "Settings: WM_GUIWINDOWLOADED";
        // makeParam gets the control's number, 3007, and then the property number, 10; only the
        // property number is written.
        QTest::newRow("get with the property number")
            << uint(WM_GUIGETPROPERTY) << qlonglong(makeParam(3007, 10))
            << "Settings: WM_GUIGETPROPERTY(10)";
        QTest::newRow("set with the property number")
            << uint(WM_GUISETPROPERTY) << qlonglong(makeParam(1, 4))
            << "Settings: WM_GUISETPROPERTY(4)";
        QTest::newRow("setting the pointer is written")
            << uint(WM_GUISETPROPERTY) << qlonglong(makeParam(1, 14))
            << "Settings: WM_GUISETPROPERTY(14)";
        // Without a name the number is written as eight hexadecimal digits.
        QTest::newRow("a framework message without a name")
            << uint(WM_GUIQUERYQUIT) << 0ll << "Settings: 00001008";
        QTest::newRow("a platform message without a name") << 3u << 0ll << "Settings: 00000003";
        // Property 14 is skipped only when read; the set above is written.
        QTest::newRow("reading the pointer is skipped")
            << uint(WM_GUIGETPROPERTY) << qlonglong(makeParam(1, 14)) << QString();
        QTest::newRow("hit tests are skipped") << uint(WM_HITTEST) << 0ll << QString();
        QTest::newRow("pointer queries are skipped") << uint(WM_CONTROLPOINTER) << 0ll << QString();
        QTest::newRow("mouse moves are skipped") << uint(WM_MOUSEMOVE) << 0ll << QString();
    }

    void trace() {
        QFETCH(uint, msg);
        QFETCH(qlonglong, mp1);
        QFETCH(QString, line);
        const auto text = messageTraceText("Settings", msg, MsgParam(mp1));
        // An empty optional means that the message is not traced; a null QString in the row stands
        // for that.
        QCOMPARE(text.has_value(), !line.isNull());
        if (text) QCOMPARE(QString::fromStdString(*text), line);
    }

    void traceGoesToStandardError() {
        std::ostringstream captured;
        auto* saved = std::cerr.rdbuf(captured.rdbuf());
        messageTrace("Settings", WM_CLOSE, 0);
        messageTrace("Settings", WM_MOUSEMOVE, 0);
        // Put back before the compare: a failing QCOMPARE returns at once and would leave
        // std::cerr writing to a destroyed buffer.
        std::cerr.rdbuf(saved);
        QCOMPARE(captured.str(), std::string("Settings: WM_CLOSE\n"));
    }
};

// Creates the QApplication that the real message box needs.
QTEST_MAIN(ErrorBoxes)
#include "error_boxes_test.moc"
