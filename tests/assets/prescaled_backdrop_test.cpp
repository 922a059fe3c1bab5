// The page backdrop built already stretched for the common resolutions must be, pixel for pixel,
// the PNG backdrop stretched as the window stretches it at any other resolution.
#include <QImage>
#include <QResource>
#include <QtTest>
#include <cstring>

class PrescaledBackdropTest : public QObject {
    Q_OBJECT

private slots:
    void prescaledBackdropsAreTheStretchedPicture() {
        const QImage picture =
            QImage(QStringLiteral(":/art/backdrop.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        for (const QSize size : {QSize(511, 382), QSize(639, 478)}) {
            const QResource raw(
                QStringLiteral(":/art/backdrop_%1x%2.rgb32").arg(size.width()).arg(size.height()));
            QVERIFY(raw.isValid());
            // Stored as is, so that the window can draw the pixels where they lie.
            QCOMPARE(raw.compressionAlgorithm(), QResource::NoCompression);
            QCOMPARE(raw.size(), qint64(size.width()) * size.height() * 4);
            const QImage expected =
                picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QCOMPARE(expected.sizeInBytes(), raw.size());
            QVERIFY(std::memcmp(expected.constBits(), raw.data(),
                                static_cast<std::size_t>(raw.size())) == 0);
        }
    }
};

QTEST_GUILESS_MAIN(PrescaledBackdropTest)
#include "prescaled_backdrop_test.moc"
