#include "support/appfixture.h"
#include "support/processmemory.h"
#include "system/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(int w, int h, QRgb color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

// An icon (type 1) or cursor (type 2) file with one 32-bit image per entry; for a cursor the
// directory's planes and bit-count fields hold the hot spot.
QByteArray iconFile(const QList<QImage> &images, int type = 1, QPoint hotSpot = {})
{
    QList<QByteArray> bodies;
    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray body;
        put32(body, 40);
        put32(body, quint32(image.width()));
        put32(body, quint32(image.height() * 2));
        put16(body, 1);
        put16(body, 32);
        for (int i = 0; i < 6; ++i)
            put32(body, 0);
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                put32(body, image.pixel(x, y));
        const int maskStride = ((image.width() + 31) / 32) * 4;
        body.append(QByteArray(maskStride * image.height(), '\0'));
        bodies << body;
    }
    QByteArray file;
    put16(file, 0);
    put16(file, quint16(type));
    put16(file, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        file.append(char(images[i].width()));
        file.append(char(images[i].height()));
        file.append(char(0));
        file.append(char(0));
        put16(file, type == 2 ? quint16(hotSpot.x()) : 1);
        put16(file, type == 2 ? quint16(hotSpot.y()) : 32);
        put32(file, quint32(bodies[i].size()));
        put32(file, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        file.append(body);
    return file;
}

// LZW data that a GIF decoder reads as `indices`: a clear code before every pixel keeps the
// code table, and so the code width, from growing.
QByteArray gifImageData(const QByteArray &indices)
{
    constexpr int minCodeSize = 2, clear = 4, end = 5, width = 3;
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    const auto putCode = [&](int code) {
        bits |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            packed.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    for (char index : indices) {
        putCode(clear);
        putCode(index);
    }
    putCode(end);
    if (count > 0)
        packed.append(char(bits & 0xff));
    QByteArray data(1, char(minCodeSize));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        data.append(char(block.size()));
        data.append(block);
    }
    data.append(char(0));
    return data;
}

// A two-frame animated GIF, 3 by 2 pixels: the first frame red, the second blue.
QByteArray twoFrameGif()
{
    QByteArray gif("GIF89a");
    put16(gif, 3);
    put16(gif, 2);
    gif.append(char(0x81)); // global colour table of 4 entries
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray("\xff\x00\x00"
                          "\x00\x00\xff"
                          "\x00\xff\x00"
                          "\xff\xff\xff",
                          12));
    gif.append(QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    for (char index : {char(0), char(1)}) {
        gif.append(QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8)); // 0.1 s per frame
        gif.append(char(0x2c));
        put16(gif, 0);
        put16(gif, 0);
        put16(gif, 3);
        put16(gif, 2);
        gif.append(char(0));
        gif.append(gifImageData(QByteArray(6, index)));
    }
    gif.append(char(0x3b));
    return gif;
}

class Pictures : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

TEST_F(Pictures, EveryFormatLoadsByContentWhateverTheExtension)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        PictureFormat format;
        QSize size;
        QRgb topLeft;
    };
    const Case cases[] = {
        {"bitmap",
         encoded(filled(5, 4, qRgb(10, 200, 30)), "BMP"),
         PictureFormat::Bitmap,
         {5, 4},
         qRgb(10, 200, 30)},
        {"gif, first frame", twoFrameGif(), PictureFormat::Gif, {3, 2}, qRgb(255, 0, 0)},
        {"jpeg",
         encoded(filled(8, 8, qRgb(255, 255, 255)), "JPG"),
         PictureFormat::Jpeg,
         {8, 8},
         qRgb(255, 255, 255)},
        {"png", encoded(filled(6, 3, qRgb(0, 0, 255)), "PNG"), PictureFormat::Png, {6, 3}, qRgb(0, 0, 255)},
        {"icon", iconFile({filled(16, 16, qRgb(0, 255, 0))}), PictureFormat::Icon, {16, 16}, qRgb(0, 255, 0)},
        {"cursor",
         iconFile({filled(32, 32, qRgb(255, 0, 255))}, 2, {5, 7}),
         PictureFormat::Cursor,
         {32, 32},
         qRgb(255, 0, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Result<Picture> loaded = Picture::load(write(QStringLiteral("1P1.pic"), c.bytes));
        ASSERT_TRUE(loaded.ok()) << loaded.error().number;
        const Picture &p = loaded.value();
        EXPECT_FALSE(p.isNull());
        EXPECT_EQ(p.format(), c.format);
        EXPECT_EQ(p.image().size(), c.size);
        EXPECT_EQ(p.image().pixel(0, 0) | 0xff000000u, c.topLeft);
        EXPECT_EQ(p.widthTwips(), c.size.width() * 15);
        EXPECT_EQ(p.heightTwips(), c.size.height() * 15);
    }
}

TEST_F(Pictures, IconShowsItsThirtyTwoPixelImageAndCursorKeepsItsHotSpot)
{
    const QByteArray icon = iconFile(
        {filled(16, 16, qRgb(0, 255, 0)), filled(32, 32, qRgb(255, 0, 0)), filled(48, 48, qRgb(0, 0, 255))});
    const Result<Picture> p = Picture::fromData(icon);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.value().width(), 32);
    EXPECT_EQ(p.value().image().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(p.value().hotSpot(), QPoint());

    const QByteArray noThirtyTwo =
        iconFile({filled(16, 16, qRgb(0, 255, 0)), filled(48, 48, qRgb(0, 0, 255))});
    ASSERT_TRUE(Picture::fromData(noThirtyTwo).ok());
    EXPECT_EQ(Picture::fromData(noThirtyTwo).value().width(), 48);

    const Result<Picture> cursor = Picture::fromData(iconFile({filled(32, 32, qRgb(1, 2, 3))}, 2, {9, 4}));
    ASSERT_TRUE(cursor.ok());
    EXPECT_EQ(cursor.value().hotSpot(), QPoint(9, 4));
}

TEST_F(Pictures, WhatIsNoPictureIsError481AndAMissingFileError53)
{
    QByteArray truncatedIcon = iconFile({filled(16, 16, qRgb(0, 0, 0))});
    truncatedIcon[4] = 3; // three entries claimed, one present
    QByteArray iconBodyCut = iconFile({filled(16, 16, qRgb(0, 0, 0))});
    iconBodyCut.chop(600);
    const QByteArray bitmap = encoded(filled(20, 20, qRgb(1, 2, 3)), "BMP");
    const QByteArray gif = twoFrameGif();

    const std::pair<const char *, QByteArray> invalid[] = {
        {"text named .pic", "This is a page of text, not a picture.\r\n"},
        {"empty file", QByteArray()},
        {"bitmap header only", bitmap.left(14)},
        {"gif header only", gif.left(13)},
        {"icon directory overrunning the file", truncatedIcon},
        {"icon image cut short", iconBodyCut},
        {"zeros", QByteArray(64, '\0')},
        {"metafile-like bytes", QByteArray("\xd7\xcd\xc6\x9a\x00\x00", 6) + QByteArray(40, '\x01')},
    };
    for (const auto &[what, bytes] : invalid) {
        SCOPED_TRACE(what);
        const Result<Picture> r = Picture::load(write(QStringLiteral("bad.pic"), bytes));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().number, 481);
        EXPECT_EQ(r.error().description, QStringLiteral("Invalid picture"));
    }

    const Result<Picture> missing = Picture::load(path(QStringLiteral("nothing here.pic")));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, 53);
    EXPECT_EQ(missing.error().description, QStringLiteral("File not found"));

    const Result<Picture> folder = Picture::load(path(QString()));
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().number, 75);
}

// Files of a few bytes whose own structure claims far more: the image reader would make room for it
// (a gigabyte for a PNG's text chunk) before finding it missing. They are refused before the reader,
// and one that fits but whose pixels pass the reader's own limit is refused by the reader.
TEST_F(Pictures, FilesThatClaimMoreThanTheyHoldAreRefusedWithoutMakingRoomForIt)
{
    const char *files[] = {"claims-text.png", "claims-itxt.png",  "claims-ztxt.png",    "claims-scal.png",
                           "claims-pcal.png", "claims-splt.png",  "claims-palette.bmp", "claims-pixels.bmp",
                           "claims-data.gif", "claims-image.ico", "claims-image.cur",   "claims-segment.jpg",
                           "past-limit.png"};
    const QString folder =
        qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QStringLiteral("/tests/system/pictures/");
    const bool peakRestarted = memory::restartPeak();
    const qint64 before = memory::statusKiB("VmRSS");
    for (const char *file : files) {
        SCOPED_TRACE(file);
        const QString path = folder + QLatin1String(file);
        ASSERT_LT(QFileInfo(path).size(), 100);
        const Result<Picture> r = Picture::load(path);
        EXPECT_EQ(r.ok() ? 0 : r.error().number, 481);
    }
    if (peakRestarted && before > 0) {
        EXPECT_LT(memory::statusKiB("VmHWM") - before, 50 * 1024);
    }
}

// A compressed picture rightly holds far fewer bytes than it shows: one colour over 4,000 x 4,000
// pixels takes a few kilobytes.
TEST_F(Pictures, OneColourPicturesOfManyPixelsFromFewBytesStillLoad)
{
    QImage grey(4000, 4000, QImage::Format_Grayscale8);
    grey.fill(200);
    for (const char *format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = encoded(grey, format);
        ASSERT_LT(bytes.size(), 4000 * 4000 / 50);
        const Result<Picture> r = Picture::fromData(bytes);
        ASSERT_TRUE(r.ok()) << r.error().number;
        EXPECT_EQ(r.value().image().size(), QSize(4000, 4000));
        EXPECT_NEAR(qGray(r.value().image().pixel(2000, 2000)), 200, 2);
    }
}

// Each icon entry is judged on its own: one whose bitmap claims more than the file holds is passed over
// for one that fits.
TEST_F(Pictures, AnIconEntryThatClaimsMoreThanTheFileHoldsIsPassedOver)
{
    QByteArray icon = iconFile({filled(16, 16, qRgb(0, 255, 0)), filled(32, 32, qRgb(255, 0, 0))});
    const Result<Picture> whole = Picture::fromData(icon);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.value().width(), 32);
    // The second entry's size left to its bitmap, which now says 4,000 pixels wide.
    constexpr qsizetype second = 6 + 16;
    icon[second] = 0;
    const qsizetype bitmap = qsizetype(quint8(icon[second + 12])) | qsizetype(quint8(icon[second + 13])) << 8;
    icon[bitmap + 4] = char(4000 & 0xff);
    icon[bitmap + 5] = char(4000 >> 8);
    const Result<Picture> passedOver = Picture::fromData(icon);
    ASSERT_TRUE(passedOver.ok());
    EXPECT_EQ(passedOver.value().width(), 16);
    EXPECT_EQ(passedOver.value().image().pixel(3, 3), qRgb(0, 255, 0));
}

TEST_F(Pictures, AnEmptyNameLoadsTheEmptyPicture)
{
    const Result<Picture> r = Picture::load(QString());
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.value().isNull());
    EXPECT_EQ(r.value().format(), PictureFormat::None);
    EXPECT_EQ(r.value().widthTwips(), 0);
}

TEST_F(Pictures, CopiesShareOnePictureObject)
{
    const QString file = write(QStringLiteral("a.pic"), twoFrameGif());
    const Picture first = Picture::load(file).value();
    const Picture copy = first;
    EXPECT_TRUE(copy.isSameObject(first));
    EXPECT_FALSE(Picture::load(file).value().isSameObject(first));
    EXPECT_TRUE(Picture().isSameObject(Picture()));
}

TEST_F(Pictures, SaveWritesGifJpegAndDrawingsAsBitmapsAndIconsAsTheyCame)
{
    const Picture gif = Picture::fromData(twoFrameGif()).value();
    ASSERT_TRUE(gif.save(path(QStringLiteral("g.pic"))).ok());
    const QByteArray saved = readFile(path(QStringLiteral("g.pic")));
    EXPECT_TRUE(saved.startsWith("BM"));
    const Picture back = Picture::load(path(QStringLiteral("g.pic"))).value();
    EXPECT_EQ(back.format(), PictureFormat::Bitmap);
    EXPECT_EQ(back.image().size(), QSize(3, 2));
    EXPECT_EQ(back.image().pixel(2, 1), qRgb(255, 0, 0));

    const Picture drawn = Picture::fromImage(filled(4, 4, qRgb(9, 8, 7)));
    EXPECT_EQ(drawn.format(), PictureFormat::Bitmap);
    ASSERT_TRUE(drawn.save(path(QStringLiteral("d.pic"))).ok());
    EXPECT_EQ(Picture::load(path(QStringLiteral("d.pic"))).value().image().pixel(3, 3), qRgb(9, 8, 7));

    for (const QByteArray &bytes : {iconFile({filled(16, 16, qRgb(1, 1, 1)), filled(32, 32, qRgb(2, 2, 2))}),
                                    iconFile({filled(32, 32, qRgb(3, 3, 3))}, 2, {1, 2})}) {
        ASSERT_TRUE(Picture::fromData(bytes).value().save(path(QStringLiteral("i.pic"))).ok());
        EXPECT_EQ(readFile(path(QStringLiteral("i.pic"))), bytes);
    }
}

TEST_F(Pictures, SaveFailuresReportAnErrorAndWriteNothing)
{
    const Status empty = Picture().save(path(QStringLiteral("e.pic")));
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().number, 380);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("e.pic"))));

    const Picture drawn = Picture::fromImage(filled(2, 2, qRgb(0, 0, 0)));
    const Status noFolder = drawn.save(path(QStringLiteral("no such folder/x.pic")));
    ASSERT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.error().number, 76);
}

} // namespace
} // namespace plendra::test
