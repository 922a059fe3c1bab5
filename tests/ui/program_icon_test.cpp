// The program's icon read without Qt's ICO plugin: the same pixels as the plugin reads, and a
// null picture (so the plugin reads the file) for anything that is not the icon the build writes.
#include "ui/program_icon.h"

#include <QFile>
#include <QImage>
#include <QTest>

using setwright::ui::decodeSmallIcon;

// Holds decodeSmallIcon to two promises: pixels equal to those QImage gets for the same resource,
// and a null image for variants of the file that differ in one respect. iconFile supplies the
// bytes to both sides, so the refused variants start from the very file that the first test
// decodes.
class ProgramIconTest : public QObject {
    Q_OBJECT

private:
    static QByteArray iconFile() {
        QFile file(QStringLiteral(":/art/setwright.ico"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void readsThePixelsTheIcoPluginReads() {
        const QImage mine = decodeSmallIcon(iconFile());
        QVERIFY(!mine.isNull());
        const QImage qt(QStringLiteral(":/art/setwright.ico"));
        QVERIFY(!qt.isNull());
        QCOMPARE(mine.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 qt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const QIcon icon = setwright::ui::programIcon();
        QCOMPARE(icon.pixmap(QSize(32, 32))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 qt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The patched positions follow the ICO layout: a 6-byte header with the picture count at byte
    // 4, a 16-byte directory entry, then the picture's own header at 6 + 16 = 22.
    void leavesOtherFilesToThePlugin_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = iconFile();
        // Indexing into an empty array below would be out of range, so a missing resource has to
        // stop here.
        QVERIFY(!good.isEmpty());
        QTest::newRow("empty") << QByteArray();
        // All headers stay intact, so only a check of the length can refuse this row.
        QTest::newRow("cut short") << good.left(good.size() - 1);
        QTest::newRow("header only") << good.left(22);
        QByteArray twoPictures = good;
        twoPictures[4] = 2;
        QTest::newRow("two pictures") << twoPictures;
        QByteArray wide = good;
        wide[6] = 48;
        QTest::newRow("48 wide") << wide;
        QByteArray fourBits = good;
        fourBits[22 + 14] = 4;
        QTest::newRow("16 colours") << fourBits;
        QByteArray compressed = good;
        compressed[22 + 16] = 1;
        QTest::newRow("RLE") << compressed;
        QByteArray pastTheEnd = good;
        pastTheEnd[6 + 12] = static_cast<char>(0xF0);
        QTest::newRow("offset past the end") << pastTheEnd;
    }
    void leavesOtherFilesToThePlugin() {
        QFETCH(QByteArray, file);
        QVERIFY(decodeSmallIcon(file).isNull());
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
