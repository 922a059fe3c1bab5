// The program as the player starts it: the screenshot command and the start-up benchmark hook,
// run as separate processes of the real executable.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kProgram = QStringLiteral(SETWRIGHT_PROGRAM);

// The stored state of a player who has been through the first start.
const QByteArray kConfiguredHive = "REGEDIT4\r\n\r\n"
                                   "[HKEY_CURRENT_USER\\tobrix]\r\n\r\n"
                                   "[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n"
                                   "\"filename\"=\"c:\\\\games\\\\Tobrix\\\\Q2SKULL.avi\"\r\n"
                                   "\"fileico\"=\"c:\\\\games\\\\Tobrix\\\\q2ico.ico\"\r\n\r\n";

QProcessEnvironment environmentWithHome(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SETWRIGHT_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("WINEPREFIX"));
    return env;
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void screenshotsShowEveryPageAt120PixelsPerInch() {
        QTemporaryDir home;
        QTemporaryDir shots;
        QProcess program;
        program.setProcessEnvironment(environmentWithHome(home.path()));
        program.start(kProgram, {QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);

        const QList<std::pair<QString, QSize>> expected = {
            {QStringLiteral("main-1-3dfx.png"), QSize(649, 510)},
            {QStringLiteral("main-2-command-line.png"), QSize(649, 510)},
            {QStringLiteral("main-3-console.png"), QSize(649, 510)},
            {QStringLiteral("main-4-alias.png"), QSize(649, 510)},
            {QStringLiteral("main-5-about.png"), QSize(649, 510)},
            {QStringLiteral("output-window.png"), QSize(688, 443)},
            {QStringLiteral("custom-alias-window.png"), QSize(660, 430)},
        };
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
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")); // with no display
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(kProgram,
                      {QStringLiteral("--dpi"), QStringLiteral("96"), QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray out = program.readAllStandardOutput();
        QVERIFY(out.startsWith("Usage: setwright [OPTION]...\n"));
        for (const char* option : {"--screenshot FOLDER", "--dpi N", "--quit-after-first-paint"})
            QVERIFY2(out.contains(option), option);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QVERIFY(QDir(home.path()).isEmpty());
    }

    void quitAfterFirstPaintOnANormalStart() {
        QTemporaryDir home;
        QFile hive(QDir(home.path()).filePath(QStringLiteral("user.reg")));
        QVERIFY(hive.open(QIODevice::WriteOnly));
        hive.write(kConfiguredHive);
        hive.close();

        QProcess program;
        program.setProcessEnvironment(environmentWithHome(home.path()));
        program.start(kProgram, {QStringLiteral("--quit-after-first-paint")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // A normal start writes nothing.
        QVERIFY(hive.open(QIODevice::ReadOnly));
        QCOMPARE(hive.readAll(), kConfiguredHive);
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
