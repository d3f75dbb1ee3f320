// The profile primitives: exact sizes, refusals, lists of texts, and a file
// that is written whole or not at all.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/profile_primitives.h"
#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::test;

namespace {

constexpr const char* APP = "RIREZI";
constexpr const char* PROFILE = "RIREZI.INI";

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
    // one stays as it was.
    void aFailedWriteLeavesTheOldProfile() {
        if (geteuid() == 0) QSKIP("the file system does not refuse root");
        QDir().mkdir("locked");
        const QString path = QDir::current().filePath("locked/RIREZI.INI");
        ProfileHandle profile = openProfile(*gui, path.toStdString());
        const std::int16_t one = 1;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &one, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), 0);
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        profile = openProfile(*gui, path.toStdString());
        const std::int16_t zero = 0;
        writeProfileData(*gui, profile, APP, "SaveOnExit", &zero, 1, 2);
        QCOMPARE(closeProfile(*gui, profile), -1);
        QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }
};

QTEST_MAIN(Profile)
#include "profile_test.moc"
