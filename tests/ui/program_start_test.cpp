// The program as the player starts it: the screenshot command and the start-up benchmark hook,
// run as separate processes of the real executable.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include "platform/windows_registry.h"
#include "tests/ui/test_support.h"

#include <string_view>
#include <windows.h>
#endif

namespace {

// SETWRIGHT_PROGRAM has to be a string literal, because QStringLiteral builds its data at compile
// time.
const QString kProgram = QStringLiteral(SETWRIGHT_PROGRAM);

// The stored state of a player who has been through the first start.
const QByteArray kConfiguredHive = "REGEDIT4\r\n\r\n"
                                   "[HKEY_CURRENT_USER\\tobrix]\r\n\r\n"
                                   "[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n"
                                   "\"filename\"=\"c:\\\\games\\\\Tobrix\\\\Q2SKULL.avi\"\r\n"
                                   "\"fileico\"=\"c:\\\\games\\\\Tobrix\\\\q2ico.ico\"\r\n\r\n";

#ifdef _WIN32
// On Windows the stored state is the user's registry key "tobrix", which the program started here
// reads: for the test it holds the state of kConfiguredHive, and afterwards what it held before
// (kept meanwhile below "Software\Setwright tests").
class ConfiguredUserKey {
public:
    ConfiguredUserKey() {
        setwright::WindowsRegistry registry;
        // Creates the missing keys along the path too. The handle stays open for the object's
        // whole life, as the destructor copies back through it.
        RegCreateKeyExW(HKEY_CURRENT_USER, kSaved, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &saved_,
                        nullptr);
        HKEY existing = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"tobrix", 0, KEY_READ, &existing) == ERROR_SUCCESS) {
            // With a null subkey name the whole content of the key is copied, values and subkeys
            // alike. For a user without the key hadKey_ stays false, and the destructor then only
            // removes what the test wrote.
            hadKey_ = RegCopyTreeW(existing, nullptr, saved_) == ERROR_SUCCESS;
            RegCloseKey(existing);
            QVERIFY(hadKey_);
            // The old content has to go, not just be overwritten: holdsTheConfiguredState counts
            // subkeys and values, and one left over would make the counts differ.
            registry.deleteKeyTree("tobrix");
        }
        QVERIFY(registry.createKey("tobrix\\tobrix"));
        QVERIFY(registry.setStringValue("tobrix\\tobrix", "filename", kClip));
        QVERIFY(registry.setStringValue("tobrix\\tobrix", "fileico", kIcon));
        setwright::test::installDataFilesAsTheInstallerDoes();
    }
    // The order matters. The test's key goes first, because RegCopyTreeW merges into what is there
    // and would leave the test's values among the user's. The saved copy is deleted last, once it
    // has been copied back and its handle closed.
    ~ConfiguredUserKey() {
        setwright::WindowsRegistry().deleteKeyTree("tobrix");
        if (hadKey_) {
            HKEY restored = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, L"tobrix", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &restored, nullptr);
            RegCopyTreeW(saved_, nullptr, restored);
            RegCloseKey(restored);
        }
        RegCloseKey(saved_);
        RegDeleteTreeW(HKEY_CURRENT_USER, kSaved);
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Setwright tests"); // only once it is empty
    }
    // A copy would close saved_ a second time and repeat the restoring after the saved tree is
    // gone.
    ConfiguredUserKey(const ConfiguredUserKey&) = delete;
    ConfiguredUserKey& operator=(const ConfiguredUserKey&) = delete;

    // Whether the key holds exactly the configured state: the section and its two values.
    static bool holdsTheConfiguredState() {
        // The outer key must have one subkey and no values, the inner one no subkeys and two
        // values. As both expected names are then found, those two values are the whole content
        // and nothing was added.
        return subkeysAndValues(L"tobrix") == std::pair<DWORD, DWORD>(1, 0) &&
               subkeysAndValues(L"tobrix\\tobrix") == std::pair<DWORD, DWORD>(0, 2) &&
               holdsText("filename", kClip) && holdsText("fileico", kIcon);
    }

private:
    // Lies outside "tobrix", so deleting that tree does not take the saved copy with it.
    static constexpr const wchar_t* kSaved = L"Software\\Setwright tests\\tobrix as it was";
    // The same text as in kConfiguredHive, where the registry file format doubles each backslash
    // once more.
    static constexpr std::string_view kClip = "c:\\games\\Tobrix\\Q2SKULL.avi";
    static constexpr std::string_view kIcon = "c:\\games\\Tobrix\\q2ico.ico";

    // The type is compared as well, so the right text stored as another kind of value does not
    // pass.
    static bool holdsText(std::string_view name, std::string_view text) {
        const auto value = setwright::WindowsRegistry().readValue("tobrix\\tobrix", name);
        return value && value->type == setwright::reg_type::string && value->data == text;
    }
    static std::pair<DWORD, DWORD> subkeysAndValues(const wchar_t* key) {
        HKEY opened = nullptr;
        // A key that cannot be opened gives the largest DWORD twice, which equals neither expected
        // pair, so an absent key is not taken for an empty one.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
            return {~DWORD{0}, ~DWORD{0}};
        DWORD subkeys = 0;
        DWORD values = 0;
        // Counts direct children only, which is why the outer and the inner key are each asked
        // separately.
        RegQueryInfoKeyW(opened, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, nullptr);
        RegCloseKey(opened);
        return {subkeys, values};
    }

    HKEY saved_ = nullptr;
    bool hadKey_ = false;
};
#endif

// Starts from the tester's environment, then points the program at the given home, draws without a
// display, and drops any Wine prefix set in the tester's shell so that it does not reach the child
// process.
QProcessEnvironment environmentWithHome(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SETWRIGHT_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("WINEPREFIX"));
    return env;
}

} // namespace

// Each test gives the child process a fresh temporary home, waits for it to end and judges it from
// outside: by its exit code and by its pictures, its output or the state it leaves behind.
class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void screenshotsShowEveryPageAt120PixelsPerInch() {
        QTemporaryDir home;
        QTemporaryDir shots;
        QProcess program;
        program.setProcessEnvironment(environmentWithHome(home.path()));
        program.start(kProgram, {QStringLiteral("--screenshot"), shots.path()});
        // False when the program did not start as well as when time ran out. A child still running
        // is killed as the QProcess is destroyed.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);

        // No --dpi is passed, so these sizes also pin the resolution that the screenshot command
        // uses by itself.
        const QList<std::pair<QString, QSize>> expected = {
            {QStringLiteral("main-1-3dfx.png"), QSize(649, 510)},
            {QStringLiteral("main-2-command-line.png"), QSize(649, 510)},
            {QStringLiteral("main-3-console.png"), QSize(649, 510)},
            {QStringLiteral("main-4-alias.png"), QSize(649, 510)},
            {QStringLiteral("main-5-about.png"), QSize(649, 510)},
            {QStringLiteral("output-window.png"), QSize(688, 443)},
            {QStringLiteral("custom-alias-window.png"), QSize(660, 430)},
        };
        // Null at first, so the first picture differs from it. After that each picture is compared
        // with the one before, which matters for the five main pages: they share one size, and a
        // page that failed to switch would otherwise go unnoticed.
        QImage previous;
        for (const auto& [file, size] : expected) {
            const QImage image(QDir(shots.path()).filePath(file));
            QVERIFY2(!image.isNull(), qPrintable(file));
            QCOMPARE(image.size(), size);
            QVERIFY2(image != previous, qPrintable(file)); // each page is a picture of its own
            previous = image;
        }
        // The player's home is left alone.
        QVERIFY(QDir(home.path()).isEmpty());
    }

    void helpNeedsNoDisplayAndTouchesNothing() {
        QTemporaryDir home;
        QProcessEnvironment env = environmentWithHome(home.path());
        // Replaces the "offscreen" set by environmentWithHome. Without a display the xcb platform
        // cannot start and Qt aborts the process, so a normal exit shows that the help is printed
        // before any GUI application is created.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")); // with no display
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess program;
        program.setProcessEnvironment(env);
        // --dpi comes first to show that an option with a value ahead of --help does not keep the
        // help from being printed.
        program.start(kProgram,
                      {QStringLiteral("--dpi"), QStringLiteral("96"), QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QByteArray out = program.readAllStandardOutput();
#ifdef _WIN32
        // Windows ends a program's lines with CR LF, each line once.
        QCOMPARE(out.count("\r\n"), out.count('\n'));
        // A doubled carriage return (CR CR LF) would still pass the count above, but this
        // replacement leaves one CR before the line feed, and the check of the usage line then
        // fails.
        out.replace("\r\n", "\n");
#endif
        QVERIFY(out.startsWith("Usage: setwright [OPTION]...\n"));
        for (const char* option : {"--screenshot FOLDER", "--dpi N", "--quit-after-first-paint"})
            QVERIFY2(out.contains(option), option);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QVERIFY(QDir(home.path()).isEmpty());
    }

    void quitAfterFirstPaintOnANormalStart() {
        QTemporaryDir home;
#ifdef _WIN32
        // Declared in the test's own scope so that the user's key comes back only after the final
        // check, and also when a failed check returns early.
        ConfiguredUserKey configured;
#else
        // Elsewhere the stored state is the file user.reg in the program's home folder.
        QFile hive(QDir(home.path()).filePath(QStringLiteral("user.reg")));
        QVERIFY(hive.open(QIODevice::WriteOnly));
        hive.write(kConfiguredHive);
        // Closing flushes the bytes to disk before the child reads them, and lets the same object
        // be opened for reading later.
        hive.close();
#endif

        QProcess program;
        program.setProcessEnvironment(environmentWithHome(home.path()));
        program.start(kProgram, {QStringLiteral("--quit-after-first-paint")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // A normal start writes nothing.
#ifdef _WIN32
        QVERIFY(ConfiguredUserKey::holdsTheConfiguredState());
#else
        // Neither open uses text mode, so the CR LF pairs are compared byte for byte and even a
        // rewrite with the same values but other line ends would fail.
        QVERIFY(hive.open(QIODevice::ReadOnly));
        QCOMPARE(hive.readAll(), kConfiguredHive);
#endif
    }
};

// A core application is enough: the tests run processes and load QImage files, but create no
// window.
QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
