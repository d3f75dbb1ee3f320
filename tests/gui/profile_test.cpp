// The profile primitives: exact sizes, refusals, lists of texts, a file that
// is written whole or not at all, files written by other programs or by
// hand, files that cannot be opened, and the INI layout of QSettings.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/profile_primitives.h"
#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::test;

namespace {

constexpr const char* APP = "RIREZI";
constexpr const char* PROFILE = "RIREZI.INI";

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every byte value, and digits after a zero byte (which QSettings writes as
// escapes of their own).
QByteArray everyByte() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes +
           QByteArray("\0"
                      "0a;,=\"\\ end",
                      13) +
           QByteArray(1, '\0') + "12";
}

} // namespace

class Profile : public QObject {
    Q_OBJECT
    std::unique_ptr<World> world;
    Gui* gui = nullptr;

    // Writes bytes under key, closes, and opens the file again.
    ProfileHandle reopenedWith(const char* key, const QByteArray& bytes) {
        ProfileHandle profile = openProfile(*gui, PROFILE);
        writeProfileData(*gui, profile, APP, key, bytes.constData(), std::size_t(bytes.size()), 1);
        closeProfile(*gui, profile);
        return openProfile(*gui, PROFILE);
    }

    // The bytes stored under key, of whatever size; null when absent.
    QByteArray storedBytes(ProfileHandle profile, const char* app, const char* key) {
        const auto size = gui->platform.profileSize(profile, app, key);
        if (!size) return QByteArray();
        QByteArray bytes(qsizetype(*size), '?');
        if (readProfileData(*gui, profile, app, key, bytes.data(), 1, *size) != 0 && *size != 0)
            return "<unreadable>";
        return bytes.isNull() ? QByteArray("") : bytes;
    }

  private slots:
    void init() {
        world = std::make_unique<World>();
        gui = world->gui.get();
    }
    void cleanup() { world.reset(); }

    void openingCreatesAMissingFile() {
        QVERIFY(!QFile::exists(PROFILE));
        const ProfileHandle profile = openProfile(*gui, PROFILE);
        QVERIFY(profile != 0);
        QVERIFY(QFile::exists(PROFILE));
        QCOMPARE(closeProfile(*gui, profile), 0);
        QCOMPARE(openProfile(*gui, "no/such/folder/RIREZI.INI"), ProfileHandle(0));
    }

    // A value is read only as count elements of size bytes that fill it
    // exactly; otherwise the buffer keeps what it held.
    void readsNeedTheExactSize_data() {
        QTest::addColumn<QByteArray>("stored"); // null: the key is absent
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("result");
        QTest::newRow("two bytes as one short") << QByteArray("\x01\x00", 2) << 1 << 2 << 0;
        QTest::newRow("two bytes as two characters") << QByteArray("\x01\x00", 2) << 2 << 1 << 0;
        QTest::newRow("four bytes as a short") << QByteArray("\x01\x00\x00\x00", 4) << 1 << 2 << -1;
        QTest::newRow("one byte as a short") << QByteArray("\x01", 1) << 1 << 2 << -1;
        QTest::newRow("absent key") << QByteArray() << 1 << 2 << -1;
    }

    void readsNeedTheExactSize() {
        QFETCH(QByteArray, stored);
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(int, result);
        const ProfileHandle profile =
            stored.isNull() ? openProfile(*gui, PROFILE) : reopenedWith("kelx", stored);
        char buffer[8] = {'?', '?', '?', '?', '?', '?', '?', '?'};
        QCOMPARE(readProfileData(*gui, profile, APP, "kelx", buffer, std::size_t(count),
                                 std::size_t(size)),
                 result);
        if (result == 0)
            QCOMPARE(QByteArray(buffer, count * size), stored);
        else
            QCOMPARE(QByteArray(buffer, 8), QByteArray(8, '?'));
        closeProfile(*gui, profile);
    }

    void refusals() {
        const ProfileHandle profile = openProfile(*gui, PROFILE);
        std::int16_t value = 1;
        std::vector<std::string> texts{"23"};
        QCOMPARE(writeProfileData(*gui, profile, nullptr, "kelx", &value, 1, 2), -1);
        QCOMPARE(writeProfileData(*gui, profile, APP, nullptr, &value, 1, 2), -1);
        QCOMPARE(writeProfileData(*gui, profile, APP, "kelx", &value, 0, 2), -1);
        QCOMPARE(readProfileData(*gui, profile, nullptr, "kelx", &value, 1, 2), -1);
        QCOMPARE(readProfileData(*gui, profile, APP, nullptr, &value, 1, 2), -1);
        QCOMPARE(readProfileData(*gui, profile, APP, "kelx", &value, 0, 2), -1);
        QCOMPARE(writeProfileTexts(*gui, profile, nullptr, "talllengde", texts), -1);
        QCOMPARE(writeProfileTexts(*gui, profile, APP, "talllengde", {}), -1);
        QCOMPARE(readProfileTexts(*gui, profile, APP, nullptr, texts, 1), -1);
        QCOMPARE(readProfileTexts(*gui, profile, APP, "talllengde", texts, 0), -1);
        closeProfile(*gui, profile);
        ProfileHandle reopened = openProfile(*gui, PROFILE);
        QCOMPARE(readProfileData(*gui, reopened, APP, "kelx", &value, 1, 2),
                 -1); // nothing was written
        closeProfile(*gui, reopened);
    }

    void textsEndInZeroBytes() {
        ProfileHandle profile = openProfile(*gui, PROFILE);
        QCOMPARE(writeProfileTexts(*gui, profile, APP, "editorlengde", {"23", "x"}), 0);
        QCOMPARE(closeProfile(*gui, profile), 0);
        profile = openProfile(*gui, PROFILE);
        char bytes[5] = {};
        QCOMPARE(readProfileData(*gui, profile, APP, "editorlengde", bytes, 5, 1), 0);
        QCOMPARE(QByteArray(bytes, 5), QByteArray("23\0x\0", 5));
        std::vector<std::string> texts;
        QCOMPARE(readProfileTexts(*gui, profile, APP, "editorlengde", texts, 1), 0);
        QCOMPARE(texts, std::vector<std::string>{"23"});
        QCOMPARE(readProfileTexts(*gui, profile, APP, "editorlengde", texts, 5), 0);
        QCOMPARE(texts, (std::vector<std::string>{"23", "x"}));
        QCOMPARE(readProfileTexts(*gui, profile, APP, "absent", texts, 1), -1);
        closeProfile(*gui, profile);
        // A value without a zero byte is one text.
        profile = reopenedWith("talllengde", "9");
        QCOMPARE(readProfileTexts(*gui, profile, APP, "talllengde", texts, 1), 0);
        QCOMPARE(texts, std::vector<std::string>{"9"});
        closeProfile(*gui, profile);
    }

    void valuesSurviveAndNoTemporaryFileStays() {
        ProfileHandle profile = openProfile(*gui, PROFILE);
        const std::int16_t width = 40, x = -12;
        QCOMPARE(writeProfileData(*gui, profile, APP, "editorwindowwidth", &width, 1, 2), 0);
        QCOMPARE(writeProfileData(*gui, profile, APP, "kelx", &x, 1, 2), 0);
        QCOMPARE(closeProfile(*gui, profile), 0);
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{PROFILE});
        world->gui = std::make_unique<Gui>(); // as the next run of the program
        gui = world->gui.get();
        profile = openProfile(*gui, PROFILE);
        std::int16_t read = 0;
        QCOMPARE(readProfileData(*gui, profile, APP, "editorwindowwidth", &read, 1, 2), 0);
        QCOMPARE(read, width);
        QCOMPARE(readProfileData(*gui, profile, APP, "kelx", &read, 1, 2), 0);
        QCOMPARE(read, x);
        closeProfile(*gui, profile);
    }

    // A new profile replaces the old file, which is never written in place.
    void writesReplaceTheFile() {
        ProfileHandle profile = openProfile(*gui, PROFILE);
        const std::int16_t one = 1;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), 0);
        struct stat before {
        }, after{};
        QCOMPARE(::stat(PROFILE, &before), 0);
        profile = openProfile(*gui, PROFILE);
        const std::int16_t zero = 0;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &zero, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), 0);
        QCOMPARE(::stat(PROFILE, &after), 0);
        QVERIFY(before.st_ino != after.st_ino);
    }

    // When the new profile cannot be written beside the old one, the old
    // one stays as it was. Here the profile's folder is moved away and a
    // file takes its name, which no permission lets anyone write into.
    void aFailedWriteLeavesTheOldProfile() {
        QDir().mkdir("folder");
        const std::string path = "folder/RIREZI.INI";
        ProfileHandle profile = openProfile(*gui, path);
        const std::int16_t one = 1;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), 0);
        const QByteArray before = contents("folder/RIREZI.INI");
        profile = openProfile(*gui, path);
        const std::int16_t zero = 0;
        QCOMPARE(writeProfileData(*gui, profile, APP, "SaveOnExit", &zero, 1, 2), 0);
        QVERIFY(QDir().rename("folder", "moved"));
        putFile("folder", "not a folder");
        QCOMPARE(closeProfile(*gui, profile), -1);
        QCOMPARE(contents("moved/RIREZI.INI"), before);
        QCOMPARE(QDir("moved").entryList(QDir::Files), QStringList{PROFILE});
        QCOMPARE(contents("folder"), QByteArray("not a folder"));
    }

    // A write that stops part way, as on a full disk, leaves the old profile
    // whole and no temporary file behind. Here a limit on the size of the
    // files the process writes stops it after 1 KiB.
    void aWriteCutShortLeavesTheOldProfile() {
        ProfileHandle profile = openProfile(*gui, PROFILE);
        const std::int16_t one = 1;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), 0);
        const QByteArray before = contents(PROFILE);
        profile = openProfile(*gui, PROFILE);
        const std::string big(4096, 'x');
        QCOMPARE(writeProfileData(*gui, profile, APP, "big", big.data(), big.size(), 1), 0);
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 1024;
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a kill
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const int closed = closeProfile(*gui, profile);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        QCOMPARE(closed, -1);
        QCOMPARE(contents(PROFILE), before);
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{PROFILE});
    }

    // Profiles written by another program or edited by hand are read as far
    // as they make sense, a write to them reports its success, and what was
    // read before the rewrite reads the same after it. Reading alone leaves
    // the file as it was.
    void foreignLayoutsReadAndWriteBack_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("kelx"); // null: absent
        const QByteArray five("\x05\x00", 2);
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[RIREZI]\nkelx=@ByteArray(\\x5\\0)\n") << five;
        QTest::newRow("stray [ line")
            << QByteArray("[\n[RIREZI]\nkelx=@ByteArray(\\x5\\0)\n") << five;
        QTest::newRow("header without ]")
            << QByteArray("[RIREZI\nkelx=@ByteArray(\\x5\\0)\n") << five;
        QTest::newRow("line without =")
            << QByteArray("[RIREZI]\njust some words\nkelx=@ByteArray(\\x5\\0)\n") << five;
        QTest::newRow("comments, blanks and CRLF")
            << QByteArray("; by hand\r\n\r\n[RIREZI]\r\n  kelx = @ByteArray(\\x5\\0) ; five\r\n")
            << five;
        QTest::newRow("key under [General]")
            << QByteArray("[General]\nRIREZI\\kelx=@ByteArray(\\x5\\0)\n") << five;
        QTest::newRow("key under [General] after its section")
            << QByteArray("[RIREZI]\nkelx=@ByteArray(\\x1\\0)\n[General]\nRIREZI\\kelx=@ByteArray("
                          "\\x5\\0)\n")
            << five;
        QTest::newRow("plain text value") << QByteArray("[RIREZI]\nkelx=AB\n") << QByteArray("AB");
        QTest::newRow("quoted value with ;")
            << QByteArray("[RIREZI]\nkelx=\"@ByteArray(;\\0)\"\n") << QByteArray(";\0", 2);
        QTest::newRow("unbalanced quote ends with its line")
            << QByteArray("[RIREZI]\nkely=\"oops\nkelx=@ByteArray(\\x5\\0)\n") << five;
        QTest::newRow("continued line")
            << QByteArray("[RIREZI]\nkelx=@ByteArray(\\x5\\\n\\0)\n") << five;
        QTest::newRow("@Invalid() is absent")
            << QByteArray("[RIREZI]\nkelx=@Invalid()\n") << QByteArray();
        QTest::newRow("binary junk")
            << QByteArray("\x00\xff[\x01=\n\\\"=;\x80", 11) << QByteArray();
    }

    void foreignLayoutsReadAndWriteBack() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, kelx);
        putFile(PROFILE, file);
        ProfileHandle profile = openProfile(*gui, PROFILE);
        QVERIFY(profile != 0);
        QCOMPARE(storedBytes(profile, APP, "kelx"), kelx);
        QCOMPARE(closeProfile(*gui, profile), 0);
        QCOMPARE(contents(PROFILE), file);

        profile = openProfile(*gui, PROFILE);
        const std::int16_t one = 1;
        QCOMPARE(writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2), 0);
        QCOMPARE(closeProfile(*gui, profile), 0);
        profile = openProfile(*gui, PROFILE);
        QCOMPARE(storedBytes(profile, APP, "kelx"), kelx);
        QCOMPARE(storedBytes(profile, APP, "SaveOnExit"), QByteArray("\x01\x00", 2));
        closeProfile(*gui, profile);
    }

    // Keys of other applications and of no application survive a rewrite.
    void otherKeysSurviveARewrite() {
        putFile(PROFILE,
                "[General]\nloose=plain\n\n[Other]\nx=@ByteArray(\\x1)\n[%General]\ny=z\n");
        ProfileHandle profile = openProfile(*gui, PROFILE);
        const std::int16_t one = 1;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), 0);
        profile = openProfile(*gui, PROFILE);
        QCOMPARE(storedBytes(profile, "", "loose"), QByteArray("plain"));
        QCOMPARE(storedBytes(profile, "Other", "x"), QByteArray("\x01"));
        QCOMPARE(storedBytes(profile, "General", "y"), QByteArray("z"));
        closeProfile(*gui, profile);
    }

    // Nothing that is not a regular file of at most 1 MiB is opened, and
    // nothing is written over it.
    void unopenableProfiles_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a folder of that name") << 0 << false;
        QTest::newRow("a pipe of that name") << 1 << false;
        QTest::newRow("one byte over 1 MiB") << 2 << false;
        QTest::newRow("268 MB") << 3 << false;
        QTest::newRow("exactly 1 MiB") << 4 << true;
    }

    void unopenableProfiles() {
        QFETCH(int, kind);
        QFETCH(bool, opens);
        const qint64 sizes[] = {0, 0, (1 << 20) + 1, 268'000'000, 1 << 20};
        if (kind == 0) QVERIFY(QDir().mkdir(PROFILE));
        if (kind == 1) QCOMPARE(::mkfifo(PROFILE, 0644), 0);
        if (kind >= 2) {
            QFile file(PROFILE);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(sizes[kind])); // sparse: no time spent writing it
        }
        const ProfileHandle profile = openProfile(*gui, PROFILE);
        QCOMPARE(profile != 0, opens);
        const std::int16_t one = 1;
        QCOMPARE(writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2), opens ? 0 : -1);
        QCOMPARE(closeProfile(*gui, profile), opens ? 0 : -1);
        if (kind == 0) QVERIFY(QFileInfo(PROFILE).isDir());
        if (kind == 1) QVERIFY(!QFileInfo(PROFILE).isFile());
        if (kind >= 2 && !opens) QCOMPARE(QFileInfo(PROFILE).size(), sizes[kind]);
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{PROFILE});
    }

    // Every path repeats its section, so a long section header over many
    // keys would spell out gigabytes from a file of 256 KiB: such a file is
    // refused whole and stays as it was, while the same keys under a short
    // section open.
    void aLongSectionOverManyKeysIsRefused_data() {
        QTest::addColumn<int>("sectionSize");
        QTest::addColumn<bool>("opens");
        QTest::newRow("100 000 bytes") << 100'000 << false;
        QTest::newRow("10 bytes") << 10 << true;
    }

    void aLongSectionOverManyKeysIsRefused() {
        QFETCH(int, sectionSize);
        QFETCH(bool, opens);
        const QByteArray section(sectionSize, 'S');
        QByteArray file = "[" + section + "]\n";
        for (int i = 0; file.size() < (1 << 18); ++i)
            file += "k" + QByteArray::number(i) + "=v\n";
        putFile(PROFILE, file);
        const ProfileHandle profile = openProfile(*gui, PROFILE);
        QCOMPARE(profile != 0, opens);
        if (opens) QCOMPARE(storedBytes(profile, section.constData(), "k0"), QByteArray("v"));
        const std::int16_t one = 1;
        QCOMPARE(writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2), opens ? 0 : -1);
        QCOMPARE(closeProfile(*gui, profile), opens ? 0 : -1);
        if (!opens) QCOMPARE(contents(PROFILE), file);
    }

    // Plain values written back as byte arrays take more room: a rewrite
    // that would pass 1 MiB is refused, and the old file stays readable.
    void aRewriteOverTheLimitIsRefused() {
        QByteArray file = "[RIREZI]\n";
        for (int i = 0; file.size() < (1 << 20) - 16; ++i)
            file += "k" + QByteArray::number(i) + "=v\n";
        putFile(PROFILE, file);
        const ProfileHandle profile = openProfile(*gui, PROFILE);
        QVERIFY(profile != 0);
        const std::int16_t one = 1;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), -1);
        QCOMPARE(contents(PROFILE), file);
    }

    // A profile reached through a link is written where the link points, and
    // keeps its permissions.
    void aRewriteKeepsTheLinkAndThePermissions() {
        putFile("real.ini", "");
        QVERIFY(
            QFile::setPermissions("real.ini", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::link("real.ini", PROFILE));
        ProfileHandle profile = openProfile(*gui, PROFILE);
        const std::int16_t one = 1;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), 0);
        QVERIFY(QFileInfo(PROFILE).isSymLink());
        QVERIFY(contents("real.ini").contains("SaveOnExit"));
        struct stat info {};
        QCOMPARE(::stat("real.ini", &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
    }

    // Profiles that QSettings wrote read as it wrote them, and QSettings
    // reads what the primitives write: the layout is its INI layout.
    void readsWhatQSettingsWrote() {
        {
            QSettings settings(PROFILE, QSettings::IniFormat);
            settings.setValue("RIREZI/kelx", QByteArray("\x01\x00", 2));
            settings.setValue("RIREZI/editorlengde", QByteArray("30\0", 3));
            settings.setValue("RIREZI/every", everyByte());
            settings.setValue("RIREZI/empty", QByteArray(""));
            settings.setValue("General/odd name;", QByteArray("x"));
            settings.setValue("loose", QByteArray("y"));
        }
        const ProfileHandle profile = openProfile(*gui, PROFILE);
        QCOMPARE(storedBytes(profile, APP, "kelx"), QByteArray("\x01\x00", 2));
        QCOMPARE(storedBytes(profile, APP, "editorlengde"), QByteArray("30\0", 3));
        QCOMPARE(storedBytes(profile, APP, "every"), everyByte());
        QCOMPARE(storedBytes(profile, APP, "empty"), QByteArray(""));
        QCOMPARE(storedBytes(profile, "General", "odd name;"), QByteArray("x"));
        QCOMPARE(storedBytes(profile, "", "loose"), QByteArray("y"));
        closeProfile(*gui, profile);
    }

    void qsettingsReadsWhatIsWritten() {
        const ProfileHandle profile = openProfile(*gui, PROFILE);
        const QByteArray every = everyByte();
        writeProfileData(*gui, profile, APP, "every", every.constData(), std::size_t(every.size()),
                         1);
        writeProfileTexts(*gui, profile, APP, "talllengde", {"9"});
        writeProfileData(*gui, profile, "General", "x", "g", 1, 1);
        QCOMPARE(closeProfile(*gui, profile), 0);
        QSettings settings(PROFILE, QSettings::IniFormat);
        QCOMPARE(settings.value("RIREZI/every").toByteArray(), every);
        QCOMPARE(settings.value("RIREZI/talllengde").toByteArray(), QByteArray("9\0", 2));
        QCOMPARE(settings.value("General/x").toByteArray(), QByteArray("g"));
        QCOMPARE(settings.status(), QSettings::NoError);
    }
};

QTEST_MAIN(Profile)
#include "profile_test.moc"
