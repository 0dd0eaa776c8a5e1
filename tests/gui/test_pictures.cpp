// The embedded pictures must keep the exact formats the windows were laid out
// for (uncompressed bitmaps whose lower-left pixel keys transparency, a
// one-image 24-bit icon, a plain GIF87a, a baseline 4:2:0 JPEG) and load in Qt,
// their 2x drawings likewise; and a screen shows the drawing for its ratio.
#include "toolkit/ImageBox.h"
#include "toolkit/PictureButton.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QtMath>

#include <memory>

namespace {

// A resource that can't be opened comes back as an empty array, the same as an empty file.
// formats() stops on that, and in glyphCornerColour() the image load fails on it.
QByteArray readResource(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads an unsigned little-endian number of 1 to 4 bytes by starting at the highest byte and
// shifting down: 18 00 with size 2 gives 0x0018, 24. The cast to quint8 keeps a byte above 0x7F
// from being sign-extended into the result. The caller must make sure that at + size lies inside
// the data.
quint32 le(const QByteArray &data, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

// Bitmap widths and heights are signed, and a negative height means rows stored from the top down.
// Reading them signed lets verifyDibHeader insist on the positive, bottom-up form.
qint32 le32s(const QByteArray &data, int at)
{
    return qint32(le(data, at, 4));
}

// JPEG stores its numbers with the high byte first, unlike the other formats here: 01 EE is 494.
quint32 be16(const QByteArray &data, int at)
{
    return (quint32(quint8(data.at(at))) << 8) | quint8(data.at(at + 1));
}

// A Windows DIB header: 40 bytes, one plane, 24 bits, BI_RGB, positive height.
void verifyDibHeader(const QByteArray &data, int at, int width, int height)
{
    QCOMPARE(le(data, at, 4), 40u);
    QCOMPARE(le32s(data, at + 4), width);
    QCOMPARE(le32s(data, at + 8), height);
    QCOMPARE(le(data, at + 12, 2), 1u);
    QCOMPARE(le(data, at + 14, 2), 24u);
    QCOMPARE(le(data, at + 16, 4), 0u);
}

// Bitmap rows are padded to a multiple of four bytes. For 81 pixels of 24 bits, (1944 + 31) / 32 *
// 4 gives 244 bytes, one more than the 243 the pixels fill; a 70-pixel row of a 1-bit mask takes
// 12.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The QCOMPARE and QVERIFY macros return only from the function they stand in. A failure in this
// or the other verify helpers therefore doesn't stop the caller, which has to ask for it.
void verifyBmp(const QByteArray &data, int width, int height)
{
    QVERIFY(data.startsWith("BM"));
    QCOMPARE(le(data, 2, 4), quint32(data.size()));
    const quint32 pixelsAt = le(data, 10, 4);
    verifyDibHeader(data, 14, width, height);
    // Nothing may follow the pixels: for glyph1.bmp they are 244 * 74 = 18056 bytes, and these
    // must end exactly at the end of the file.
    QCOMPARE(quint32(data.size()), pixelsAt + quint32(rowBytes(width, 24) * height));
}

// An icon file starts with a 6-byte header, followed by a 16-byte entry for each image. The
// offsets from 6 to 18 are fields of the single entry, the last two being the image's size and
// position.
void verifyIco(const QByteArray &data, int width, int height)
{
    QCOMPARE(le(data, 0, 2), 0u);
    QCOMPARE(le(data, 2, 2), 1u);
    QCOMPARE(le(data, 4, 2), 1u);  // exactly one image
    QCOMPARE(le(data, 6, 1), quint32(width));
    QCOMPARE(le(data, 7, 1), quint32(height));
    QCOMPARE(le(data, 12, 2), 24u);
    const quint32 size = le(data, 14, 4);
    const quint32 at = le(data, 18, 4);
    QCOMPARE(quint32(data.size()), at + size);
    // The bitmap header inside an icon counts the colour rows and the mask rows together, so a
    // 64-row icon must say 128 there.
    verifyDibHeader(data, int(at), width, 2 * height);
    // The mask follows the 40-byte header and the colour rows. At 70 by 64 the colours take 212 *
    // 64 = 13568 bytes and the mask 12 * 64 = 768.
    const int masksAt = int(at) + 40 + rowBytes(width, 24) * height;
    QCOMPARE(quint32(data.size()), quint32(masksAt + rowBytes(width, 1) * height));
    // An all-zero AND mask keeps every pixel opaque.
    QCOMPARE(data.mid(masksAt).count('\0'), data.size() - masksAt);
}

void verifyGif(const QByteArray &data, int width, int height)
{
    QVERIFY(data.startsWith("GIF87a"));
    QCOMPARE(le(data, 6, 2), quint32(width));
    QCOMPARE(le(data, 8, 2), quint32(height));
    const quint8 flags = quint8(data.at(10));
    QVERIFY(flags & 0x80);  // global colour table
    QCOMPARE(flags & 0x07, 7);  // of 2^(7+1) = 256 entries
    // The global table begins after the 6-byte signature and the 7-byte screen descriptor and
    // holds three bytes an entry, so the image descriptor is expected at 13 + 768 = 781.
    const int descriptorAt = 13 + 3 * 256;
    QCOMPARE(quint8(data.at(descriptorAt)), quint8(0x2C));  // no extension blocks come first
    QCOMPARE(le(data, descriptorAt + 5, 2), quint32(width));
    QCOMPARE(le(data, descriptorAt + 7, 2), quint32(height));
    QCOMPARE(quint8(data.at(descriptorAt + 9)) & 0xC0, 0);  // no local table, not interlaced
    QVERIFY(!data.contains("\x21\xF9"));  // no graphic control, so no transparency
    QVERIFY(data.endsWith(";"));
}

// Walks the marker segments up to the first frame header.
void verifyJpeg(const QByteArray &data, int width, int height)
{
    QVERIFY(data.startsWith("\xFF\xD8"));
    QCOMPARE(data.mid(2, 2), QByteArray("\xFF\xE0"));
    // The length is given because the text ends in a zero byte that belongs to the identifier;
    // without it the array would stop before that byte.
    QCOMPARE(data.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(quint8(data.at(11)), quint8(1));
    QCOMPARE(quint8(data.at(12)), quint8(1));
    QCOMPARE(quint8(data.at(13)), quint8(1));  // dots per inch
    QCOMPARE(be16(data, 14), 96u);
    QCOMPARE(be16(data, 16), 96u);
    // Starts after the two-byte start marker, at the JFIF segment just checked.
    int at = 2;
    while (at + 4 <= data.size() && quint8(data.at(at)) == 0xFF) {
        const quint8 marker = quint8(data.at(at + 1));
        // Markers C0 to CF announce frames, except that C4 and CC carry coding tables and C8 is
        // reserved. C0 is the baseline frame, so any other frame type met first fails here.
        QVERIFY2(marker < 0xC1 || marker > 0xCF || marker == 0xC4 || marker == 0xCC,
                 "only a baseline frame is allowed");
        // After the marker and length come the sample precision, height, width and component
        // count, then three bytes for each component with its sampling factors in the middle.
        // Factors of 2x2 for the first component and 1x1 for the other two are 4:2:0.
        if (marker == 0xC0) {
            QCOMPARE(quint8(data.at(at + 4)), quint8(8));
            QCOMPARE(be16(data, at + 5), quint32(height));
            QCOMPARE(be16(data, at + 7), quint32(width));
            QCOMPARE(quint8(data.at(at + 9)), quint8(3));
            QCOMPARE(quint8(data.at(at + 11)), quint8(0x22));
            QCOMPARE(quint8(data.at(at + 14)), quint8(0x11));
            QCOMPARE(quint8(data.at(at + 17)), quint8(0x11));
            return;
        }
        // A segment's length counts its own two bytes but not the two of the marker. A length of
        // 16 at position 2 leads on to position 20.
        at += 2 + int(be16(data, at + 2));
    }
    QFAIL("no baseline frame header");
}

// The picture a screen of this ratio should show: the 2x drawing above 1.
QImage pictureForRatio(const QString &name, qreal ratio)
{
    QString shown = name;
    if (ratio > 1)
        shown.insert(shown.lastIndexOf('.'), QStringLiteral("@2x"));
    return QImage(QStringLiteral(":/pictures/") + shown).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void glyphCornerColour_data();
    void glyphCornerColour();
    void applicationIcon();
    void shownAtTheScreensRatio_data();
    void shownAtTheScreensRatio();
};

// Each 2x row has exactly twice the width and height of its 1x row. The icon has no 2x row.
void TestPictures::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("glyph 1") << "glyph1.bmp" << 81 << 74;
    QTest::newRow("glyph 2") << "glyph2.bmp" << 84 << 63;
    QTest::newRow("glyph 3") << "glyph3.bmp" << 76 << 74;
    QTest::newRow("glyph 4") << "glyph4.bmp" << 84 << 69;
    QTest::newRow("glyph 5") << "glyph5.bmp" << 84 << 63;
    QTest::newRow("glyph 6") << "glyph6.bmp" << 68 << 84;
    QTest::newRow("icon") << "mainicon.ico" << 70 << 64;
    QTest::newRow("contact") << "contact.gif" << 64 << 64;
    QTest::newRow("alphabet") << "alphabet.jpg" << 494 << 463;
    QTest::newRow("glyph 1 at 2x") << "glyph1@2x.bmp" << 162 << 148;
    QTest::newRow("glyph 2 at 2x") << "glyph2@2x.bmp" << 168 << 126;
    QTest::newRow("glyph 3 at 2x") << "glyph3@2x.bmp" << 152 << 148;
    QTest::newRow("glyph 4 at 2x") << "glyph4@2x.bmp" << 168 << 138;
    QTest::newRow("glyph 5 at 2x") << "glyph5@2x.bmp" << 168 << 126;
    QTest::newRow("glyph 6 at 2x") << "glyph6@2x.bmp" << 136 << 168;
    QTest::newRow("contact at 2x") << "contact@2x.gif" << 128 << 128;
    QTest::newRow("alphabet at 2x") << "alphabet@2x.jpg" << 988 << 926;
}

void TestPictures::formats()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);

    const QByteArray data = readResource(name);
    QVERIFY2(!data.isEmpty(), qPrintable(name));
    if (name.endsWith(".bmp"))
        verifyBmp(data, width, height);
    else if (name.endsWith(".ico"))
        verifyIco(data, width, height);
    else if (name.endsWith(".gif"))
        verifyGif(data, width, height);
    else
        verifyJpeg(data, width, height);
    // Leaves if one of the verify helpers failed, since its return only led back to here.
    if (QTest::currentTestFailed())
        return;

    QImage image;
    QVERIFY(image.loadFromData(data));
    QCOMPARE(image.size(), QSize(width, height));
}

// The flag tells whether the lower-left pixel has the background's colour, and with it which of
// two opposite limits glyphCornerColour() applies.
void TestPictures::glyphCornerColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cornerIsBackground");

    QTest::newRow("glyph 1") << "glyph1.bmp" << false;
    QTest::newRow("glyph 2") << "glyph2.bmp" << false;
    QTest::newRow("glyph 3") << "glyph3.bmp" << false;
    QTest::newRow("glyph 4") << "glyph4.bmp" << true;
    QTest::newRow("glyph 5") << "glyph5.bmp" << true;
    QTest::newRow("glyph 6") << "glyph6.bmp" << true;
    QTest::newRow("glyph 1 at 2x") << "glyph1@2x.bmp" << false;
    QTest::newRow("glyph 2 at 2x") << "glyph2@2x.bmp" << false;
    QTest::newRow("glyph 3 at 2x") << "glyph3@2x.bmp" << false;
    QTest::newRow("glyph 4 at 2x") << "glyph4@2x.bmp" << true;
    QTest::newRow("glyph 5 at 2x") << "glyph5@2x.bmp" << true;
    QTest::newRow("glyph 6 at 2x") << "glyph6@2x.bmp" << true;
}

// The buttons draw the lower-left pixel's colour transparent: on the first
// three glyphs that must hit only stray pixels, on the others the background.
void TestPictures::glyphCornerColour()
{
    QFETCH(QString, name);
    QFETCH(bool, cornerIsBackground);

    QImage image;
    QVERIFY(image.loadFromData(readResource(name)));
    // QImage counts rows from the top, so the lower-left pixel is in row height - 1.
    const QRgb key = image.pixel(0, image.height() - 1);
    int keyed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            keyed += image.pixel(x, y) == key;
    // The corner pixel matches itself, so the count is at least 1, and the limit of 4 leaves room
    // for three strays at either scale. For a background, glyph6.bmp has 68 * 84 = 5712 pixels and
    // needs more than 1428 keyed.
    const int pixels = image.width() * image.height();
    if (cornerIsBackground)
        QVERIFY2(keyed > pixels / 4, qPrintable(QString::number(keyed)));
    else
        QVERIFY2(keyed <= 4, qPrintable(QString::number(keyed)));
}

void TestPictures::applicationIcon()
{
    const QIcon icon(QStringLiteral(":/pictures/mainicon.ico"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(70, 64)});
}

// The sizes are those of the controls, not of the pictures. The 81 by 74 glyph 1 is larger than
// its 76 by 60 button, so the clipping is tested too.
void TestPictures::shownAtTheScreensRatio_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("button");

    QTest::newRow("glyph 1") << "glyph1.bmp" << QSize(76, 60) << true;
    QTest::newRow("glyph 2") << "glyph2.bmp" << QSize(76, 60) << true;
    QTest::newRow("glyph 3") << "glyph3.bmp" << QSize(76, 60) << true;
    QTest::newRow("glyph 4") << "glyph4.bmp" << QSize(76, 60) << true;
    QTest::newRow("glyph 5") << "glyph5.bmp" << QSize(76, 60) << true;
    QTest::newRow("glyph 6") << "glyph6.bmp" << QSize(76, 60) << true;
    QTest::newRow("about picture") << "glyph1.bmp" << QSize(75, 74) << true;
    QTest::newRow("contact") << "contact.gif" << QSize(65, 63) << false;
    QTest::newRow("alphabet") << "alphabet.jpg" << QSize(497, 461) << false;
}

// Grabs the control as the screen shows it and finds there, pixel for pixel,
// the drawing made for the screen's ratio: at 2, the 2x drawing's own pixels,
// which no enlargement of the 1x picture gives. A button centres its picture,
// clips it inside its two-pixel edge and lets the keyed colour through; a
// picture box shows it from its top-left corner.
void TestPictures::shownAtTheScreensRatio()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, button);

    const QString resource = QStringLiteral(":/pictures/") + name;
    std::unique_ptr<QWidget> control;
    if (button)
        control = std::make_unique<toolkit::PictureButton>(QStringLiteral("button"), resource, nullptr);
    else
        control = std::make_unique<toolkit::ImageBox>(QStringLiteral("box"), resource, nullptr);
    control->resize(size);
    const QImage shown = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    // When a scale factor is set for the run, the grab must really have that ratio. Otherwise a
    // run meant for 2 could pass by comparing the 1x drawings.
    const QByteArray scaleFactor = qgetenv("QT_SCALE_FACTOR");
    if (!scaleFactor.isEmpty())
        QCOMPARE(ratio, scaleFactor.toDouble());
    // Only whole ratios get past the size check: 1.5 would round to 2 and expect 152 pixels where
    // a 76-pixel control gives 114.
    const int scale = qRound(ratio);
    QCOMPARE(shown.size(), size * scale);

    const QImage picture = pictureForRatio(name, ratio);
    QVERIFY(!picture.isNull());
    const QSize pictureSize = picture.size() / scale;
    QPoint offset;
    QRect visible(QPoint(), size);
    if (button) {
        // Dividing by 2.0 and rounding down matters when the picture is larger than the button:
        // (76 - 81) / 2.0 is -2.5 and becomes -3, where integer division would give -2 and shift
        // every comparison by a pixel.
        offset = QPoint(qFloor((size.width() - pictureSize.width()) / 2.0),
                        qFloor((size.height() - pictureSize.height()) / 2.0));
        visible.adjust(2, 2, -2, -2);
    }
    offset *= scale;
    // Scales position and size, not the corners, because QRect's right() is left + width - 1. The
    // inside of a 76 by 60 button, 72 by 56 from (2, 2), becomes 144 by 112 from (4, 4) at 2.
    const QRect visibleOnScreen(visible.topLeft() * scale, visible.size() * scale);
    const QRgb key = picture.pixel(0, picture.height() - 1);
    int compared = 0;
    for (int y = visibleOnScreen.top(); y <= visibleOnScreen.bottom(); ++y) {
        for (int x = visibleOnScreen.left(); x <= visibleOnScreen.right(); ++x) {
            const QPoint at = QPoint(x, y) - offset;
            // Skips places the picture doesn't cover and, on a button, pixels of the keyed colour,
            // where the button's own face shows.
            if (!picture.rect().contains(at) || (button && picture.pixel(at) == key))
                continue;
            if (shown.pixel(x, y) != picture.pixel(at))
                QFAIL(qPrintable(QStringLiteral("screen pixel %1,%2 differs").arg(x).arg(y)));
            ++compared;
        }
    }
    // Guards against a loop that skipped nearly everything and so found no difference. On a 76 by
    // 60 button at 1x, more than 4032 / 10 = 403 pixels must have been compared.
    QVERIFY2(compared > visibleOnScreen.width() * visibleOnScreen.height() / 10, qPrintable(QString::number(compared)));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
