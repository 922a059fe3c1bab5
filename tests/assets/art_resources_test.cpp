// The pictures the windows show, as the program finds them among its Qt resources.
#include <QImage>
#include <QtTest>

// Checks the pictures compiled in as Qt resources by loading each under its ":/art/" name and
// reading its pixels. The slots are independent: the test runner calls each one, and each loads
// its own images. Two of them share one brightness measure, which keeps bright pixels rare where
// text is drawn over the picture.
class ArtResourcesTest : public QObject {
    Q_OBJECT

private:
    // Share of pixels bright enough to fight with yellow label text.
    static double brightShare(const QImage& image, const QRect& area) {
        // QRect's bottom() and right() are the last row and column inside the area, hence the <=
        // in both loops.
        int bright = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) > 150)
                    ++bright;
        // The cast comes before the division, as an integer quotient would be 0 for any share
        // below one.
        return static_cast<double>(bright) / (area.width() * area.height());
    }

private slots:
    void backdropsAre256ColourPicturesOfTheirSize() {
        for (const char* name : {":/art/backdrop.png", ":/art/backdrop_plain.png"}) {
            const QImage image(QString::fromLatin1(name));
            QVERIFY2(!image.isNull(), name);
            QCOMPARE(image.size(), QSize(640, 611));
            QCOMPARE(image.format(), QImage::Format_Indexed8);
            QVERIFY(image.colorCount() <= 256);
            // qRgb() gives a fully opaque colour, so a transparent black corner would fail too.
            QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
            QCOMPARE(image.pixel(639, 610), qRgb(0, 0, 0));
            // Of 640 x 611 = 391040 pixels, at most 3910 may be bright.
            QVERIFY(brightShare(image, image.rect()) < 0.01);
        }
    }

    void onlyThePageBackdropCarriesTheEmblem() {
        const QImage page(QStringLiteral(":/art/backdrop.png"));
        const QImage plain(QStringLiteral(":/art/backdrop_plain.png"));
        const QRect middle(100, 180, 440, 330);
        int drawn = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                QCOMPARE(plain.pixel(x, y), qRgb(0, 0, 0));
                if (page.pixel(x, y) != qRgb(0, 0, 0))
                    ++drawn;
            }
        }
        // The area has 440 x 330 = 145200 pixels, so more than 29040 must differ from black.
        QVERIFY(drawn > middle.width() * middle.height() / 5);
        // The lettering across the top is on both.
        const QRect title(40, 20, 560, 90);
        QVERIFY(brightShare(page, title) < 0.05);
        int lettering = 0;
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                if (plain.pixel(x, y) != qRgb(0, 0, 0) && plain.pixel(x, y) == page.pixel(x, y))
                    ++lettering;
        // Only non-black pixels equal in both pictures count, and more than 50400 / 6 = 8400 are
        // needed, so two blank titles cannot pass.
        QVERIFY(lettering > title.width() * title.height() / 6);
    }

    void programIconIs32By32() {
        const QImage icon(QStringLiteral(":/art/setwright.ico"));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);     // the corners show the desktop
        QCOMPARE(qAlpha(icon.pixel(16, 16)), 255); // the emblem does not
    }
};

QTEST_MAIN(ArtResourcesTest)
#include "art_resources_test.moc"
