// The profile and the face's window: the face kept on screen whatever
// position the profile holds, and opened at a zoom at which it fits. What readProfile and
// writeProfile read and write is tested without any window, in tests/shell/core/profile_test.cpp.
//
// The screen is 1280 x 1024 pixels at scale factor 2 (main below), smaller
// than the face's template asks for. Each test works in a folder of its own.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/settings.h"
#include "gui/control_classes.h"
#include "gui/window_protocol.h"
#include "shell/core/profile.h"
#include "shell/core/zoom.h"
#include "shell/windows/face.h"
#include "shell/windows/face_zoom.h"
#include "store/profile.h"
#include "store/profile_data.h"
#include "store/profile_format.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

class ProfileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::WorkingFolder> folder;
    std::unique_ptr<Gui> gui;
    Calculator calc;
    ShellState shell;

    // Writes a profile with these values under the program's application,
    // as another run or another program would have (an empty value too).
    void writeKeys(const std::vector<std::pair<const char*, QByteArray>>& keys) {
        store::ProfileValues values;
        for (const auto& [key, bytes] : keys)
            values.set(std::string(PROFILE_APP) + '/' + key, bytes.toStdString());
        QFile file(PROFILE_FILE);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(store::formatProfile(values)));
    }
    // The bytes of a key, as the store reports their size; null when the
    // key is absent.
    QByteArray stored(const char* key) {
        store::ProfileStore profiles;
        const store::ProfileHandle profile = profiles.open(PROFILE_FILE);
        const auto value = profiles.read(profile, PROFILE_APP, key);
        QByteArray bytes;
        if (value) {
            bytes = QByteArray(qsizetype(value->size()), '?');
            if (!value->empty() && store::readProfileData(profiles, profile, PROFILE_APP, key,
                                                          bytes.data(), value->size(), 1))
                bytes = "<unreadable>";
        }
        profiles.close(profile);
        return value && bytes.isNull() ? QByteArray("") : bytes;
    }
    std::unique_ptr<Face> loadFace() {
        registerControlClasses(*gui);
        addFaceTemplate(gui->platform);
        auto face = std::make_unique<Face>(Face{*gui, calc, shell, {}, {}});
        if (createFace(*face) != 1) return nullptr;
        return face;
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The face's frame, with the title bar the style draws above it.
    QRect frameOf(const Face& face) {
        const QWidget* w = gui->platform.widget(face.window.window);
        return w->geometry().adjusted(0, -w->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    }

  private Q_SLOTS:
    void init() {
        folder = std::make_unique<test::WorkingFolder>();
        gui = std::make_unique<Gui>();
        initCalculator(calc);
        resetEngineSettings();
        shell = {};
    }
    void cleanup() {
        gui.reset();
        folder.reset();
        resetEngineSettings();
    }

    // At scale factor 2 the face's template would be taller than the screen
    // and put its title bar above the top; it opens whole on the screen
    // instead, at the largest zoom at which it fits, its title bar at the
    // top. The profile keeps the zoom the user chose, not this one.
    void theFaceOpensWholeAtTheLargestZoomThatFits() {
        const auto face = loadFace();
        QVERIFY(face);
        const QRect frame = frameOf(*face);
        const int zoom = faceZoom(*face);
        QVERIFY2(zoom >= MIN_ZOOM && zoom < DEFAULT_ZOOM, qPrintable(QString::number(zoom)));
        QVERIFY(screen().contains(frame));
        QCOMPARE(frame.top(), screen().top());
        // One percent more would not fit.
        const QSize unzoomed = frame.size() * (100.0 / zoom);
        QVERIFY(unzoomed.height() * (zoom + 1) / 100 > screen().height() ||
                unzoomed.width() * (zoom + 1) / 100 > screen().width());
        QCOMPARE(shell.zoomSetting, std::int16_t(DEFAULT_ZOOM));
        gui->platform.showWindow(face->window.window, true);
        QVERIFY(gui->platform.widget(face->window.window)->frameGeometry().top() >= screen().top());
    }

    // A stored zoom opens as it was stored when the face fits at it, else
    // at the largest zoom that fits; one out of range as 100 % would. Each
    // is written back as it was stored.
    void aStoredZoomOpensAsFarAsTheScreenAllows_data() {
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("fits"); // the face fits at the stored zoom
        QTest::newRow("67") << 67 << true;
        QTest::newRow("50") << 50 << true;
        QTest::newRow("300") << 300 << false;
        QTest::newRow("out of range: 20") << 20 << false;
        QTest::newRow("out of range: 999") << 999 << false;
    }
    void aStoredZoomOpensAsFarAsTheScreenAllows() {
        QFETCH(int, kept);
        QFETCH(bool, fits);
        writeKeys({{"zoom", test::shortBytes(std::int16_t(kept))}});
        const auto face = loadFace();
        QVERIFY(face);
        const int zoom = faceZoom(*face);
        if (fits)
            QCOMPARE(zoom, kept);
        else
            QVERIFY2(zoom > 67 && zoom < DEFAULT_ZOOM, qPrintable(QString::number(zoom)));
        QVERIFY(screen().contains(frameOf(*face)));
        writeProfile(calc, shell);
        QCOMPARE(stored("zoom"), test::shortBytes(std::int16_t(kept)));
    }

    // A position remembered on a larger screen: the face comes back on this
    // one, while the profile keeps the numbers until a new position is
    // captured.
    void anOffScreenPositionIsPulledBackAndRemembered() {
        writeKeys({{"kelvariablesset", test::shortBytes(1)},
                   {"kelx", test::shortBytes(30000)},
                   {"kely", test::shortBytes(-30000)}});
        const auto face = loadFace();
        QVERIFY(face);
        shell.windows[OwnWindow::Face].placeSaved = 0;
        readProfile(calc, shell); // as the face's load sequence does
        QCOMPARE(shell.windows[OwnWindow::Face].placeSaved, std::int16_t(1));
        rirezi::setProperty(*gui, face->window, PROPERTY_X, shell.windows[OwnWindow::Face].x);
        rirezi::setProperty(*gui, face->window, PROPERTY_Y, shell.windows[OwnWindow::Face].y);
        const QRect frame = frameOf(*face);
        QCOMPARE(frame.top(), screen().top());
        QVERIFY(frame.left() >= screen().left() && frame.right() <= screen().right());
        QVERIFY(getProperty(*gui, face->window, PROPERTY_X) < 30000);
        QCOMPARE(shell.windows[OwnWindow::Face].x, std::int16_t(30000));
        QCOMPARE(shell.windows[OwnWindow::Face].y, std::int16_t(-30000));
        writeProfile(calc, shell);
        QCOMPARE(stored("kelx"), test::shortBytes(30000));
        QCOMPARE(stored("kely"), test::shortBytes(-30000));
    }
};

int main(int argc, char** argv) {
    // 1280 x 1024 pixels at 192 dots per inch: Qt's scale factor 2, and 640
    // x 512 device-independent pixels for the windows.
    QTemporaryDir config;
    const QString path = config.filePath("screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                "logicalDpi": 192, "logicalBaseDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    QApplication app(argc, argv);
    ProfileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "profile_test.moc"
