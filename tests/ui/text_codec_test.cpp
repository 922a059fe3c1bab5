// Windows-1252 bytes to the windows' text and back: plain ASCII, the characters above it, the bytes
// the code page leaves undefined, and text the code page cannot hold.
#include "ui/text_codec.h"

#include <QtTest>
#include <string>

using setwright::ui::fromAnsi;
using setwright::ui::toAnsi;

// Qt Test runs each test once per row of the function with the same name plus _data. Row values
// follow the order of the columns, which is bytes then text for reading and the reverse for
// writing.
class TextCodecTest : public QObject {
    Q_OBJECT

private slots:
    void fromAnsiReadsWindows1252_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ascii") << QByteArray("+set vid_ref gl 1.00")
                               << QStringLiteral("+set vid_ref gl 1.00");
        // The length 3 is given on both sides, because without it the text would end at the zero
        // byte and only "a" would be tested.
        QTest::newRow("ascii with a zero byte")
            << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
        QTest::newRow("euro and e acute")
            << QByteArray("\x80 caf\xE9") << QString::fromUtf16(u"\u20AC caf\u00E9");
        QTest::newRow("quotes above ascii")
            << QByteArray("\x93q2\x94") << QString::fromUtf16(u"\u201Cq2\u201D");
        // As Windows reads them: the control character of the same number, so that the byte
        // comes back unchanged.
        QTest::newRow("undefined bytes") << QByteArray("a\x81\x8D\x8F\x90\x9Dz")
                                         << QString::fromUtf16(u"a\u0081\u008D\u008F\u0090\u009Dz");
        QTest::newRow("last byte above ascii")
            << QByteArray("ascii then \xFF") << QString::fromUtf16(u"ascii then \u00FF");
    }
    void fromAnsiReadsWindows1252() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // Passes the size along with the pointer, so the row with a zero byte arrives whole.
        QCOMPARE(
            fromAnsi(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
            text);
    }

    void toAnsiWritesWindows1252_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("gl_mode 3") << QByteArray("gl_mode 3");
        QTest::newRow("euro and e acute")
            << QString::fromUtf16(u"\u20AC caf\u00E9") << QByteArray("\x80 caf\xE9");
        // U+0416 is a Cyrillic letter with no byte in Windows-1252. One question mark takes its
        // place and its neighbours stay.
        QTest::newRow("outside the code page")
            << QString::fromUtf16(u"a\u0416z") << QByteArray("a?z");
        QTest::newRow("undefined bytes")
            << QString::fromUtf16(u"\u0081\u009D") << QByteArray("\x81\x9D");
        // This character takes two UTF-16 units, so four units go in and three bytes come out: the
        // pair becomes one question mark, not two.
        QTest::newRow("a character beyond UTF-16's first plane")
            << QString::fromUtf16(u"a\U0001F600z") << QByteArray("a?z");
    }
    void toAnsiWritesWindows1252() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const std::string got = toAnsi(text);
        QCOMPARE(QByteArray(got.data(), static_cast<qsizetype>(got.size())), bytes);
    }
};

// No application object is created, since the conversions are plain function calls.
QTEST_APPLESS_MAIN(TextCodecTest)
#include "text_codec_test.moc"
