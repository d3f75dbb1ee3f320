// The profile through readProfile and writeProfile: the keys F2 writes,
// what reading applies and what it leaves alone, files that cannot be
// opened, and the face kept on screen whatever position the profile holds.
//
// The screen is 1280 x 1024 pixels at scale factor 2 (main below), smaller
// than the face's template asks for. Each test works in a folder of its own.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>
#include <numbers>
#include <unistd.h>

#include "engine/keys.h"
#include "engine/settings.h"
#include "gui/control_classes.h"
#include "gui/platform/profile_format.h"
#include "gui/profile_primitives.h"
#include "gui/window_protocol.h"
#include "objects/real_object.h"
#include "shell/windows/face.h"
#include "shell/windows/profile.h"
#include "tests/shell/windows/window_fixture.h"

using namespace rirezi;

namespace {

QByteArray shortBytes(std::int16_t value) {
    const auto u = std::uint16_t(value);
    const char bytes[2] = {char(u & 0xFF), char(u >> 8)};
    return QByteArray(bytes, 2);
}

QByteArray text(const char* characters) { return QByteArray(characters) + '\0'; }

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short field of ShellState by its key.
std::int16_t& shortField(ShellState& s, const QString& key) {
    if (key == "SaveOnExit") return s.saveOnExit;
    if (key == "kelx") return s.mainX;
    if (key == "editorwindowwidth") return s.displayWidthSetting;
    if (key == "basemode") return s.baseSetting;
    if (key == "Formatmode") return s.formatSetting;
    return s.angleSetting;
}

} // namespace

class ProfileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::WorkingFolder> folder;
    std::unique_ptr<Gui> gui;
    Calculator calc;
    ShellState shell;

    // Writes a profile with these values under the program's application,
    // as another run or another program would have (an empty value too).
    void store(const std::vector<std::pair<const char*, QByteArray>>& keys) {
        platform::ProfileValues values;
        for (const auto& [key, bytes] : keys)
            values.set(std::string(PROFILE_APP) + '/' + key, bytes.toStdString());
        QFile file(PROFILE_FILE);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(platform::formatProfile(values)));
    }
    // The bytes of a key, as the primitives report their size; null when
    // the key is absent.
    QByteArray stored(const char* key) {
        const ProfileHandle profile = openProfile(*gui, PROFILE_FILE);
        const auto size = gui->platform.profileSize(profile, PROFILE_APP, key);
        QByteArray bytes;
        if (size) {
            bytes = QByteArray(qsizetype(*size), '?');
            if (*size && readProfileData(*gui, profile, PROFILE_APP, key, bytes.data(), *size, 1))
                bytes = "<unreadable>";
        }
        closeProfile(*gui, profile);
        return size && bytes.isNull() ? QByteArray("") : bytes;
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

    void aFirstStartCreatesAnEmptyProfile() {
        QVERIFY(!QFile::exists(PROFILE_FILE));
        readProfile(*gui, calc, shell);
        QVERIFY(QFile::exists(PROFILE_FILE));
        QCOMPARE(QFileInfo(PROFILE_FILE).size(), 0); // reading writes nothing
        QCOMPARE(shell.displayWidthSetting, std::int16_t(23));
        QCOMPARE(calc.displayWidth, 23);
        QCOMPARE(shell.displayWidthText, std::string("23"));
        QCOMPARE(shell.digitsText, std::string("9"));
        QCOMPARE(shell.saveOnExit + shell.mainPosSaved + shell.mainX + shell.baseSetting +
                     shell.formatSetting + shell.angleSetting,
                 0);
        QCOMPARE(baseMode, 2); // the engine's start modes stay
        QCOMPARE(formatMode, 0);
        QCOMPARE(angleMode, int(ANGLE_RAD));
        QCOMPARE(digitCount, 12);
        QCOMPARE(calc.displayLines[1], blankLine("RAD"));
    }

    // F2: the 24 keys in their order, shorts as 2 bytes little-endian and
    // texts with their zero byte, and nothing else.
    void writesExactlyTheTwentyFourKeys() {
        ShellState s;
        std::int16_t next = -3; // a negative value shows the byte order of the sign
        for (std::int16_t* field : {&s.saveOnExit,
                                    &s.mainPosSaved,
                                    &s.mainX,
                                    &s.mainY,
                                    &s.partsPosSaved,
                                    &s.partsX,
                                    &s.partsY,
                                    &s.basePosSaved,
                                    &s.baseX,
                                    &s.baseY,
                                    &s.settingsPosSaved,
                                    &s.settingsX,
                                    &s.settingsY,
                                    &s.editorPosSaved,
                                    &s.editorX,
                                    &s.editorY,
                                    &s.editorCx,
                                    &s.editorCy,
                                    &s.displayWidthSetting,
                                    &s.baseSetting,
                                    &s.formatSetting,
                                    &s.angleSetting}) {
            *field = next;
            next = std::int16_t(next * 7 + 300);
        }
        s.displayWidthText = "30";
        s.digitsText = "";
        writeProfile(*gui, calc, s);

        const std::vector<std::pair<const char*, QByteArray>> expected = {
            {"SaveOnExit", shortBytes(s.saveOnExit)},
            {"kelvariablesset", shortBytes(s.mainPosSaved)},
            {"kelx", shortBytes(s.mainX)},
            {"kely", shortBytes(s.mainY)},
            {"partsvariablesset", shortBytes(s.partsPosSaved)},
            {"partsx", shortBytes(s.partsX)},
            {"partsy", shortBytes(s.partsY)},
            {"basevariablesset", shortBytes(s.basePosSaved)},
            {"basex", shortBytes(s.baseX)},
            {"basey", shortBytes(s.baseY)},
            {"settingsvariablesset", shortBytes(s.settingsPosSaved)},
            {"settingsx", shortBytes(s.settingsX)},
            {"settingsy", shortBytes(s.settingsY)},
            {"editorvariablesset", shortBytes(s.editorPosSaved)},
            {"editorx", shortBytes(s.editorX)},
            {"editory", shortBytes(s.editorY)},
            {"editorsizex", shortBytes(s.editorCx)},
            {"editorsizey", shortBytes(s.editorCy)},
            {"editorwindowwidth", shortBytes(s.displayWidthSetting)},
            {"editorlengde", text("30")},
            {"talllengde", text("")},
            {"basemode", shortBytes(s.baseSetting)},
            {"Formatmode", shortBytes(s.formatSetting)},
            {"anglemode", shortBytes(s.angleSetting)},
        };
        QCOMPARE(shortBytes(-3), QByteArray("\xFD\xFF", 2));
        for (const auto& [key, bytes] : expected)
            QVERIFY2(stored(key) == bytes, key);
        const auto entries =
            platform::parseProfile(fileBytes(PROFILE_FILE).toStdString())->entries();
        QCOMPARE(entries.size(), expected.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            QCOMPARE(entries[i].path, std::string("RIREZI/") + expected[i].first);
    }

    // The angle applies as the settings dialog applies it, mode line and
    // the unit of SIN included; a value out of range stays in its field and
    // changes nothing.
    void anglesApplyAsTheSettingsDialogDoes_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<char>("before"); // the unit in effect when the profile is read
        QTest::addColumn<char>("state");
        QTest::addColumn<double>("sinOf90");
        QTest::newRow("1 radians") << 1 << 'D' << 'R' << std::sin(90.0);
        QTest::newRow("2 degrees: SIN of 90 is 1") << 2 << 'R' << 'D' << 1.0;
        QTest::newRow("3 grades") << 3 << 'R' << 'G' << std::sin(90 * std::numbers::pi / 200);
        QTest::newRow("0 changes nothing") << 0 << 'D' << 'D' << 1.0;
        QTest::newRow("4 changes nothing") << 4 << 'R' << 'R' << std::sin(90.0);
        QTest::newRow("-1 changes nothing")
            << -1 << 'G' << 'G' << std::sin(90 * std::numbers::pi / 200);
    }

    void anglesApplyAsTheSettingsDialogDoes() {
        QFETCH(int, stored);
        QFETCH(char, before);
        QFETCH(char, state);
        QFETCH(double, sinOf90);
        const auto unitOf = [](char s) {
            return s == 'R' ? int(ANGLE_RAD) : s == 'D' ? int(ANGLE_DEG) : int(ANGLE_GRAD);
        };
        calc.angleState = before;
        angleMode = unitOf(before);
        calc.displayLines[1] = blankLine(before == 'R' ? "RAD" : "");
        store({{"anglemode", shortBytes(std::int16_t(stored))}});
        readProfile(*gui, calc, shell);
        QCOMPARE(shell.angleSetting, std::int16_t(stored));
        QCOMPARE(calc.angleState, state);
        QCOMPARE(angleMode, unitOf(state));
        QCOMPARE(calc.displayLines[1], blankLine(state == 'R' ? "RAD" : ""));
        QCOMPARE(calc.displayLines[1].size(), std::size_t(30));
        calc.stack.push(std::make_unique<RealObject>(90.0));
        pressKey(calc, KEY_SIN);
        const auto* result = dynamic_cast<const RealObject*>(calc.stack.level(1));
        QVERIFY(result);
        QCOMPARE(result->value, sinOf90);
    }

    // The display width in effect comes from its short; the texts only
    // pre-fill the settings dialog and are read up to their zero byte.
    void widthAndTextsAreReadAsStored_data() {
        QTest::addColumn<QByteArray>("width");     // null: absent
        QTest::addColumn<QByteArray>("widthText"); // null: absent
        QTest::addColumn<int>("inEffect");
        QTest::addColumn<QByteArray>("textRead");
        QTest::newRow("40 with the text 30")
            << shortBytes(40) << text("30") << 40 << QByteArray("30");
        QTest::newRow("both absent") << QByteArray() << QByteArray() << 23 << QByteArray("23");
        QTest::newRow("text without a zero byte")
            << shortBytes(25) << QByteArray("31") << 25 << QByteArray("31");
        QTest::newRow("text with bytes after its zero")
            << shortBytes(25) << QByteArray("32\0junk", 7) << 25 << QByteArray("32");
        QTest::newRow("empty value, an empty text")
            << shortBytes(25) << QByteArray("") << 25 << QByteArray("");
    }

    void widthAndTextsAreReadAsStored() {
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, widthText);
        QFETCH(int, inEffect);
        QFETCH(QByteArray, textRead);
        std::vector<std::pair<const char*, QByteArray>> keys;
        if (!width.isNull()) keys.push_back({"editorwindowwidth", width});
        if (!widthText.isNull()) keys.push_back({"editorlengde", widthText});
        store(keys);
        readProfile(*gui, calc, shell);
        QCOMPARE(calc.displayWidth, inEffect);
        QCOMPARE(shell.displayWidthSetting, std::int16_t(inEffect));
        QCOMPARE(shell.displayWidthText, textRead.toStdString());
        QCOMPARE(shell.digitsText, std::string("9"));
        QCOMPARE(digitCount, 12);
    }

    // A short key stored with any size but 2 bytes, as another program might
    // write it, leaves its field as it was.
    void shortsOfOtherSizesAreIgnored_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("field");
        QTest::newRow("kelx of 4 bytes") << "kelx" << QByteArray("\x05\0\0\0", 4) << 77;
        QTest::newRow("kelx of 1 byte") << "kelx" << QByteArray("\x05", 1) << 77;
        QTest::newRow("kelx of 0 bytes") << "kelx" << QByteArray("") << 77;
        QTest::newRow("SaveOnExit of 3 bytes") << "SaveOnExit" << QByteArray("\x01\0\0", 3) << 77;
        QTest::newRow("editorwindowwidth of 4 bytes: 23")
            << "editorwindowwidth" << QByteArray("\x28\0\0\0", 4) << 23;
        QTest::newRow("anglemode of 4 bytes") << "anglemode" << QByteArray("\x02\0\0\0", 4) << 77;
    }

    void shortsOfOtherSizesAreIgnored() {
        QFETCH(QString, key);
        QFETCH(QByteArray, bytes);
        QFETCH(int, field);
        const std::string name = key.toStdString();
        store({{name.c_str(), bytes}});
        shortField(shell, key) = 77;
        readProfile(*gui, calc, shell);
        QCOMPARE(int(shortField(shell, key)), field);
        QCOMPARE(calc.angleState, 'R');
    }

    // A mode out of range stays in its field, changes no running mode and is
    // written back as it was; one in range sets the running mode.
    void modesApplyOnlyInRange_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("running"); // the mode in effect after reading
        QTest::newRow("basemode 7 kept") << "basemode" << 7 << 3;
        QTest::newRow("basemode 0 kept") << "basemode" << 0 << 3;
        QTest::newRow("basemode 1 hexadecimal") << "basemode" << 1 << 1;
        QTest::newRow("basemode 4 binary") << "basemode" << 4 << 4;
        QTest::newRow("Formatmode 4 kept") << "Formatmode" << 4 << 1;
        QTest::newRow("Formatmode -1 kept") << "Formatmode" << -1 << 1;
        QTest::newRow("Formatmode 0 standard") << "Formatmode" << 0 << 0;
        QTest::newRow("Formatmode 3 engineering") << "Formatmode" << 3 << 3;
    }

    void modesApplyOnlyInRange() {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, running);
        const std::string name = key.toStdString();
        store({{name.c_str(), shortBytes(std::int16_t(stored))}});
        baseMode = 3; // a mode the BASE tool box set, not remembered
        formatMode = 1;
        readProfile(*gui, calc, shell);
        QCOMPARE(int(shortField(shell, key)), stored);
        QCOMPARE(key == "basemode" ? baseMode : formatMode, running);
        QCOMPARE(digitCount, 12);
        QFile::remove(PROFILE_FILE);
        writeProfile(*gui, calc, shell);
        QCOMPARE(this->stored(name.c_str()), shortBytes(std::int16_t(stored)));
    }

    // A profile that cannot be opened: nothing is read, nothing written, and
    // the fields keep their values (the texts stay empty).
    void unopenableProfilesChangeNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("a folder named RIREZI.INI") << 0;
        QTest::newRow("a working folder that is gone") << 1;
        QTest::newRow("a file over 1 MiB") << 2;
        if (::geteuid() != 0) QTest::newRow("a read-only folder") << 3;
    }

    void unopenableProfilesChangeNothing() {
        QFETCH(int, kind);
        const QByteArray big =
            QByteArray("[RIREZI]\nkelx=@ByteArray(\\x5\\0)\n") + QByteArray((1 << 20), ';');
        if (kind == 0) QVERIFY(QDir().mkdir(PROFILE_FILE));
        if (kind == 1) {
            QVERIFY(QDir().mkdir("gone"));
            QDir::setCurrent("gone");
            QVERIFY(QDir(folder->path()).rmdir("gone"));
        }
        if (kind == 2) {
            QFile file(PROFILE_FILE);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(big);
        }
        if (kind == 3) {
            QVERIFY(QDir().mkdir("locked"));
            QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QDir::setCurrent("locked");
        }
        calc.displayWidth = 31;
        readProfile(*gui, calc, shell);
        QCOMPARE(calc.displayWidth, 31);
        QCOMPARE(shell.displayWidthSetting, std::int16_t(0));
        QCOMPARE(shell.displayWidthText, std::string());
        QCOMPARE(shell.digitsText, std::string());
        shell.saveOnExit = 1;
        writeProfile(*gui, calc, shell);
        if (kind == 0) QVERIFY(QFileInfo(PROFILE_FILE).isDir());
        if (kind == 1 || kind == 3) QVERIFY(!QFile::exists(PROFILE_FILE));
        if (kind == 2) QCOMPARE(fileBytes(PROFILE_FILE), big);
        if (kind == 3)
            QFile::setPermissions(folder->filePath("locked"), QFileDevice::ReadOwner |
                                                                  QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
    }

    // At scale factor 2 the face's template would put its title bar above
    // the top of the screen; it opens with the title bar at the top instead
    // (the face is taller than this screen, so its lower edge is cut).
    void theFaceOpensWithItsTitleBarOnScreen() {
        const auto face = loadFace();
        QVERIFY(face);
        const QRect frame = frameOf(*face);
        QVERIFY2(frame.height() > screen().height(), "the face is taller than the screen");
        QCOMPARE(frame.top(), screen().top());
        QVERIFY(frame.left() >= screen().left() && frame.right() <= screen().right());
        gui->platform.showWindow(face->window.window, true);
        QVERIFY(gui->platform.widget(face->window.window)->frameGeometry().top() >= screen().top());
    }

    // A position remembered on a larger screen: the face comes back on this
    // one, while the profile keeps the numbers until a new position is
    // captured.
    void anOffScreenPositionIsPulledBackAndRemembered() {
        store({{"kelvariablesset", shortBytes(1)},
               {"kelx", shortBytes(30000)},
               {"kely", shortBytes(-30000)}});
        const auto face = loadFace();
        QVERIFY(face);
        shell.mainPosSaved = 0;
        readProfile(*gui, calc, shell); // as the face's load sequence does
        QCOMPARE(shell.mainPosSaved, std::int16_t(1));
        rirezi::setProperty(*gui, face->window, PROPERTY_X, shell.mainX);
        rirezi::setProperty(*gui, face->window, PROPERTY_Y, shell.mainY);
        const QRect frame = frameOf(*face);
        QCOMPARE(frame.top(), screen().top());
        QVERIFY(frame.left() >= screen().left() && frame.right() <= screen().right());
        QVERIFY(getProperty(*gui, face->window, PROPERTY_X) < 30000);
        QCOMPARE(shell.mainX, std::int16_t(30000));
        QCOMPARE(shell.mainY, std::int16_t(-30000));
        writeProfile(*gui, calc, shell);
        QCOMPARE(stored("kelx"), shortBytes(30000));
        QCOMPARE(stored("kely"), shortBytes(-30000));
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
