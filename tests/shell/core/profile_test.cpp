// The profile through readProfile and writeProfile, without any window: the
// keys F2 writes, what reading applies and what it leaves alone, and files
// that cannot be opened. Each test works in a folder of its own.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/keys.h"
#include "engine/settings.h"
#include "objects/real_object.h"
#include "shell/core/profile.h"
#include "store/profile.h"
#include "store/profile_data.h"
#include "store/profile_format.h"
#include "tests/support/working_folder.h"

namespace rirezi {
namespace {

using testing::fileBytes;

std::string shortBytes(std::int16_t value) {
    const auto u = std::uint16_t(value);
    const char bytes[2] = {char(u & 0xFF), char(u >> 8)};
    return std::string(bytes, 2);
}

std::string text(const char* characters) { return std::string(characters) + '\0'; }

// A short field of ShellState by its key.
std::int16_t& shortField(ShellState& s, const std::string& key) {
    if (key == "SaveOnExit") return s.saveOnExit;
    if (key == "kelx") return s.windows[OwnWindow::Face].x;
    if (key == "editorwindowwidth") return s.displayWidthSetting;
    if (key == "basemode") return s.baseSetting;
    if (key == "Formatmode") return s.formatSetting;
    return s.angleSetting;
}

class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        initCalculator(calc);
        resetEngineSettings();
    }
    void TearDown() override { resetEngineSettings(); }

    // Writes a profile with these values under the program's application,
    // as another run or another program would have (an empty value too).
    static void writeKeys(const std::vector<std::pair<std::string, std::string>>& keys) {
        store::ProfileValues values;
        for (const auto& [key, bytes] : keys)
            values.set(std::string(PROFILE_APP) + '/' + key, bytes);
        ASSERT_TRUE(testing::putFile(PROFILE_FILE, store::formatProfile(values)));
    }
    // The bytes of a key, as the store reports their size; none when the
    // key is absent.
    static std::optional<std::string> stored(const char* key) {
        store::ProfileStore profiles;
        const store::ProfileHandle profile = profiles.open(PROFILE_FILE);
        const auto value = profiles.read(profile, PROFILE_APP, key);
        std::optional<std::string> bytes;
        if (value) {
            bytes = std::string(value->size(), '?');
            if (!bytes->empty() && store::readProfileData(profiles, profile, PROFILE_APP, key,
                                                          bytes->data(), bytes->size(), 1))
                bytes = "<unreadable>";
        }
        profiles.close(profile);
        return bytes;
    }

    std::unique_ptr<testing::WorkingFolder> folder = std::make_unique<testing::WorkingFolder>();
    Calculator calc;
    ShellState shell;
};

TEST_F(ProfileTest, AFirstStartCreatesAnEmptyProfile) {
    EXPECT_FALSE(std::filesystem::exists(PROFILE_FILE));
    readProfile(calc, shell);
    EXPECT_TRUE(std::filesystem::exists(PROFILE_FILE));
    EXPECT_EQ(std::filesystem::file_size(PROFILE_FILE), 0u); // reading writes nothing
    EXPECT_EQ(shell.displayWidthSetting, std::int16_t(23));
    EXPECT_EQ(calc.displayWidth, 23);
    EXPECT_EQ(shell.displayWidthText, std::string("23"));
    EXPECT_EQ(shell.digitsText, std::string("9"));
    EXPECT_EQ(shell.saveOnExit + shell.windows[OwnWindow::Face].placeSaved +
                  shell.windows[OwnWindow::Face].x + shell.baseSetting + shell.formatSetting +
                  shell.angleSetting,
              0);
    EXPECT_EQ(baseMode, 2); // the engine's start modes stay
    EXPECT_EQ(formatMode, 0);
    EXPECT_EQ(angleMode, int(ANGLE_RAD));
    EXPECT_EQ(digitCount, 12);
    EXPECT_EQ(calc.displayLines[1], blankLine("RAD"));
}

// F2: the 24 keys in their order and the zoom after them, shorts as 2
// bytes little-endian and texts with their zero byte, and nothing else.
TEST_F(ProfileTest, WritesExactlyTheTwentyFourKeysAndTheZoom) {
    ShellState s;
    std::int16_t next = -3; // a negative value shows the byte order of the sign
    for (std::int16_t* field : {&s.saveOnExit,
                                &s.windows[OwnWindow::Face].placeSaved,
                                &s.windows[OwnWindow::Face].x,
                                &s.windows[OwnWindow::Face].y,
                                &s.windows[OwnWindow::Parts].placeSaved,
                                &s.windows[OwnWindow::Parts].x,
                                &s.windows[OwnWindow::Parts].y,
                                &s.windows[OwnWindow::Base].placeSaved,
                                &s.windows[OwnWindow::Base].x,
                                &s.windows[OwnWindow::Base].y,
                                &s.windows[OwnWindow::Settings].placeSaved,
                                &s.windows[OwnWindow::Settings].x,
                                &s.windows[OwnWindow::Settings].y,
                                &s.windows[OwnWindow::Editor].placeSaved,
                                &s.windows[OwnWindow::Editor].x,
                                &s.windows[OwnWindow::Editor].y,
                                &s.windows[OwnWindow::Editor].cx,
                                &s.windows[OwnWindow::Editor].cy,
                                &s.displayWidthSetting,
                                &s.baseSetting,
                                &s.formatSetting,
                                &s.angleSetting,
                                &s.zoomSetting}) {
        *field = next;
        next = std::int16_t(next * 7 + 300);
    }
    s.displayWidthText = "30";
    s.digitsText = "";
    writeProfile(calc, s);

    const std::vector<std::pair<const char*, std::string>> expected = {
        {"SaveOnExit", shortBytes(s.saveOnExit)},
        {"kelvariablesset", shortBytes(s.windows[OwnWindow::Face].placeSaved)},
        {"kelx", shortBytes(s.windows[OwnWindow::Face].x)},
        {"kely", shortBytes(s.windows[OwnWindow::Face].y)},
        {"partsvariablesset", shortBytes(s.windows[OwnWindow::Parts].placeSaved)},
        {"partsx", shortBytes(s.windows[OwnWindow::Parts].x)},
        {"partsy", shortBytes(s.windows[OwnWindow::Parts].y)},
        {"basevariablesset", shortBytes(s.windows[OwnWindow::Base].placeSaved)},
        {"basex", shortBytes(s.windows[OwnWindow::Base].x)},
        {"basey", shortBytes(s.windows[OwnWindow::Base].y)},
        {"settingsvariablesset", shortBytes(s.windows[OwnWindow::Settings].placeSaved)},
        {"settingsx", shortBytes(s.windows[OwnWindow::Settings].x)},
        {"settingsy", shortBytes(s.windows[OwnWindow::Settings].y)},
        {"editorvariablesset", shortBytes(s.windows[OwnWindow::Editor].placeSaved)},
        {"editorx", shortBytes(s.windows[OwnWindow::Editor].x)},
        {"editory", shortBytes(s.windows[OwnWindow::Editor].y)},
        {"editorsizex", shortBytes(s.windows[OwnWindow::Editor].cx)},
        {"editorsizey", shortBytes(s.windows[OwnWindow::Editor].cy)},
        {"editorwindowwidth", shortBytes(s.displayWidthSetting)},
        {"editorlengde", text("30")},
        {"talllengde", text("")},
        {"basemode", shortBytes(s.baseSetting)},
        {"Formatmode", shortBytes(s.formatSetting)},
        {"anglemode", shortBytes(s.angleSetting)},
        {"zoom", shortBytes(s.zoomSetting)},
    };
    EXPECT_EQ(shortBytes(-3), std::string("\xFD\xFF", 2));
    for (const auto& [key, bytes] : expected)
        EXPECT_EQ(stored(key), bytes) << key;
    const auto entries = store::parseProfile(fileBytes(PROFILE_FILE))->entries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].path, std::string("RIREZI/") + expected[i].first);
}

// The angle applies as the settings dialog applies it, mode line and
// the unit of SIN included; a value out of range stays in its field and
// changes nothing.
TEST_F(ProfileTest, AnglesApplyAsTheSettingsDialogDoes) {
    struct Case {
        const char* name;
        int stored;
        char before; // the unit in effect when the profile is read
        char state;
        double sinOf90;
    };
    const Case cases[] = {
        {"1 radians", 1, 'D', 'R', std::sin(90.0)},
        {"2 degrees: SIN of 90 is 1", 2, 'R', 'D', 1.0},
        {"3 grades", 3, 'R', 'G', std::sin(90 * std::numbers::pi / 200)},
        {"0 changes nothing", 0, 'D', 'D', 1.0},
        {"4 changes nothing", 4, 'R', 'R', std::sin(90.0)},
        {"-1 changes nothing", -1, 'G', 'G', std::sin(90 * std::numbers::pi / 200)},
    };
    const auto unitOf = [](char s) {
        return s == 'R' ? int(ANGLE_RAD) : s == 'D' ? int(ANGLE_DEG) : int(ANGLE_GRAD);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initCalculator(calc);
        resetEngineSettings();
        shell = {};
        calc.angleState = AngleUnit(c.before);
        angleMode = unitOf(c.before);
        calc.displayLines[1] = blankLine(c.before == 'R' ? "RAD" : "");
        writeKeys({{"anglemode", shortBytes(std::int16_t(c.stored))}});
        readProfile(calc, shell);
        EXPECT_EQ(shell.angleSetting, std::int16_t(c.stored));
        EXPECT_EQ(char(calc.angleState), c.state);
        EXPECT_EQ(angleMode, unitOf(c.state));
        EXPECT_EQ(calc.displayLines[1], blankLine(c.state == 'R' ? "RAD" : ""));
        EXPECT_EQ(calc.displayLines[1].size(), std::size_t(30));
        calc.stack.push(std::make_unique<RealObject>(90.0));
        pressKey(calc, KEY_SIN);
        const auto* result = dynamic_cast<const RealObject*>(calc.stack.level(1));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->value, c.sinOf90);
    }
}

// The display width in effect comes from its short; the texts only
// pre-fill the settings dialog and are read up to their zero byte.
TEST_F(ProfileTest, WidthAndTextsAreReadAsStored) {
    struct Case {
        const char* name;
        std::optional<std::string> width;     // none: absent
        std::optional<std::string> widthText; // none: absent
        int inEffect;
        std::string textRead;
    };
    const Case cases[] = {
        {"40 with the text 30", shortBytes(40), text("30"), 40, "30"},
        {"both absent", std::nullopt, std::nullopt, 23, "23"},
        {"text without a zero byte", shortBytes(25), "31", 25, "31"},
        {"text with bytes after its zero", shortBytes(25), std::string("32\0junk", 7), 25, "32"},
        {"empty value, an empty text", shortBytes(25), "", 25, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initCalculator(calc);
        resetEngineSettings();
        shell = {};
        std::vector<std::pair<std::string, std::string>> keys;
        if (c.width) keys.push_back({"editorwindowwidth", *c.width});
        if (c.widthText) keys.push_back({"editorlengde", *c.widthText});
        writeKeys(keys);
        readProfile(calc, shell);
        EXPECT_EQ(calc.displayWidth, c.inEffect);
        EXPECT_EQ(shell.displayWidthSetting, std::int16_t(c.inEffect));
        EXPECT_EQ(shell.displayWidthText, c.textRead);
        EXPECT_EQ(shell.digitsText, std::string("9"));
        EXPECT_EQ(digitCount, 12);
    }
}

// A stored width outside 22 to 49 would draw no readable display: the
// display uses 23 while the field keeps the stored value, which goes back
// to the profile as it came, as an out-of-range mode does.
TEST_F(ProfileTest, WidthsApplyOnlyInRange) {
    struct Case {
        std::int16_t stored;
        int inEffect;
    };
    const Case cases[] = {
        {0, 23}, {21, 23}, {22, 22}, {49, 49}, {50, 23}, {32767, 23}, {-1, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        initCalculator(calc);
        resetEngineSettings();
        shell = {};
        calc.displayWidth = 31; // not what any case leaves
        writeKeys({{"editorwindowwidth", shortBytes(c.stored)}});
        readProfile(calc, shell);
        EXPECT_EQ(calc.displayWidth, c.inEffect);
        EXPECT_EQ(shell.displayWidthSetting, c.stored);
        ::unlink(PROFILE_FILE);
        writeProfile(calc, shell);
        EXPECT_EQ(stored("editorwindowwidth"), shortBytes(c.stored));
    }
}

// The zoom is read and written back as stored, out of range too (the face
// then shows at 100 %); absent it is 100.
TEST_F(ProfileTest, TheZoomIsKeptAsStored) {
    for (std::int16_t zoom : {50, 150, 300, 0, 49, 301, 32767, -1}) {
        SCOPED_TRACE(zoom);
        shell = {};
        writeKeys({{"zoom", shortBytes(zoom)}});
        readProfile(calc, shell);
        EXPECT_EQ(shell.zoomSetting, zoom);
        ::unlink(PROFILE_FILE);
        writeProfile(calc, shell);
        EXPECT_EQ(stored("zoom"), shortBytes(zoom));
    }
    shell = {};
    writeKeys({{"kelx", shortBytes(5)}});
    readProfile(calc, shell);
    EXPECT_EQ(shell.zoomSetting, std::int16_t(100));
}

// A short key stored with any size but 2 bytes, as another program might
// write it, leaves its field as it was.
TEST_F(ProfileTest, ShortsOfOtherSizesAreIgnored) {
    struct Case {
        const char* name;
        std::string key;
        std::string bytes;
        int field;
    };
    const Case cases[] = {
        {"kelx of 4 bytes", "kelx", std::string("\x05\0\0\0", 4), 77},
        {"kelx of 1 byte", "kelx", std::string("\x05", 1), 77},
        {"kelx of 0 bytes", "kelx", "", 77},
        {"SaveOnExit of 3 bytes", "SaveOnExit", std::string("\x01\0\0", 3), 77},
        {"editorwindowwidth of 4 bytes: 23", "editorwindowwidth", std::string("\x28\0\0\0", 4), 23},
        {"anglemode of 4 bytes", "anglemode", std::string("\x02\0\0\0", 4), 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initCalculator(calc);
        resetEngineSettings();
        shell = {};
        writeKeys({{c.key, c.bytes}});
        shortField(shell, c.key) = 77;
        readProfile(calc, shell);
        EXPECT_EQ(int(shortField(shell, c.key)), c.field);
        EXPECT_EQ(calc.angleState, AngleUnit::Radians);
    }
}

// A mode out of range stays in its field, changes no running mode and is
// written back as it was; one in range sets the running mode.
TEST_F(ProfileTest, ModesApplyOnlyInRange) {
    struct Case {
        const char* name;
        std::string key;
        int stored;
        int running; // the mode in effect after reading
    };
    const Case cases[] = {
        {"basemode 7 kept", "basemode", 7, 3},
        {"basemode 0 kept", "basemode", 0, 3},
        {"basemode 1 hexadecimal", "basemode", 1, 1},
        {"basemode 4 binary", "basemode", 4, 4},
        {"Formatmode 4 kept", "Formatmode", 4, 1},
        {"Formatmode -1 kept", "Formatmode", -1, 1},
        {"Formatmode 0 standard", "Formatmode", 0, 0},
        {"Formatmode 3 engineering", "Formatmode", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initCalculator(calc);
        resetEngineSettings();
        shell = {};
        writeKeys({{c.key, shortBytes(std::int16_t(c.stored))}});
        baseMode = 3; // a mode the BASE tool box set, not remembered
        formatMode = 1;
        readProfile(calc, shell);
        EXPECT_EQ(int(shortField(shell, c.key)), c.stored);
        EXPECT_EQ(c.key == "basemode" ? baseMode : formatMode, c.running);
        EXPECT_EQ(digitCount, 12);
        ::unlink(PROFILE_FILE);
        writeProfile(calc, shell);
        EXPECT_EQ(stored(c.key.c_str()), shortBytes(std::int16_t(c.stored)));
    }
}

// A profile that cannot be opened: nothing is read, nothing written, and
// the fields keep their values (the texts stay empty).
TEST_F(ProfileTest, UnopenableProfilesChangeNothing) {
    enum Kind { FOLDER, GONE, BIG, READ_ONLY };
    struct Case {
        const char* name;
        Kind kind;
    };
    const Case cases[] = {
        {"a folder named RIREZI.INI", FOLDER},
        {"a working folder that is gone", GONE},
        {"a file over 1 MiB", BIG},
        {"a read-only folder", READ_ONLY},
    };
    const std::string big =
        "[RIREZI]\nkelx=@ByteArray(\\x5\\0)\n" + std::string(std::size_t(1) << 20, ';');
    for (const Case& c : cases) {
        if (c.kind == READ_ONLY && ::geteuid() == 0) continue; // root writes anywhere
        SCOPED_TRACE(c.name);
        folder.reset(); // back where the last case started, and a new folder
        folder = std::make_unique<testing::WorkingFolder>();
        initCalculator(calc);
        resetEngineSettings();
        shell = {};
        const std::filesystem::path base = folder->path();
        if (c.kind == FOLDER) {
            ASSERT_EQ(::mkdir(PROFILE_FILE, 0755), 0);
        }
        if (c.kind == GONE) {
            ASSERT_EQ(::mkdir("gone", 0755), 0);
            ASSERT_EQ(::chdir("gone"), 0);
            ASSERT_EQ(::rmdir((base / "gone").c_str()), 0);
        }
        if (c.kind == BIG) {
            ASSERT_TRUE(testing::putFile(PROFILE_FILE, big));
        }
        if (c.kind == READ_ONLY) {
            ASSERT_EQ(::mkdir("locked", 0500), 0);
            ASSERT_EQ(::chdir("locked"), 0);
        }
        calc.displayWidth = 31;
        readProfile(calc, shell);
        EXPECT_EQ(calc.displayWidth, 31);
        EXPECT_EQ(shell.displayWidthSetting, std::int16_t(0));
        EXPECT_EQ(shell.displayWidthText, std::string());
        EXPECT_EQ(shell.digitsText, std::string());
        shell.saveOnExit = 1;
        writeProfile(calc, shell);
        if (c.kind == FOLDER) {
            EXPECT_TRUE(std::filesystem::is_directory(PROFILE_FILE));
        }
        if (c.kind == GONE || c.kind == READ_ONLY) {
            EXPECT_FALSE(std::filesystem::exists(PROFILE_FILE));
        }
        if (c.kind == BIG) {
            EXPECT_EQ(fileBytes(PROFILE_FILE), big);
        }
        if (c.kind == READ_ONLY) ::chmod((base / "locked").c_str(), 0700);
    }
}

} // namespace
} // namespace rirezi
