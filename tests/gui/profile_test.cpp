// The profile primitives on the framework's profile store, against QSettings:
// profiles that QSettings wrote read as it wrote them, and QSettings reads
// what the primitives write. The store itself (exact sizes, refusals,
// texts, whole rewrites, foreign layouts, files that cannot be opened) is
// tested without Qt in tests/store/profile_test.cpp.

#include <QSettings>
#include <QtTest>

#include "gui/profile_primitives.h"
#include "store/profile.h"
#include "tests/gui/support.h"

using namespace rirezi;
using namespace rirezi::test;

namespace {

constexpr const char* APP = "RIREZI";
constexpr const char* PROFILE = "RIREZI.INI";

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

    // The bytes stored under key, of whatever size; null when absent.
    QByteArray storedBytes(ProfileHandle profile, const char* app, const char* key) {
        const auto value = gui->platform.profiles().read(profile, app, key);
        if (!value) return QByteArray();
        const std::size_t size = value->size();
        QByteArray bytes(qsizetype(size), '?');
        if (readProfileData(*gui, profile, app, key, bytes.data(), 1, size) != 0 && size != 0)
            return "<unreadable>";
        return bytes.isNull() ? QByteArray("") : bytes;
    }

  private slots:
    void init() {
        world = std::make_unique<World>();
        gui = world->gui.get();
    }
    void cleanup() { world.reset(); }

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
