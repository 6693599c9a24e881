#include "support/appfixture.h"
#include "support/picturefiles.h"
#include "support/processmemory.h"
#include "system/folderboundary.h"
#include "system/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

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
    // The picture saved as `name` in the test's folder, held open as a project is.
    Status save(const Picture &picture, const QString &name) const
    {
        return picture.save(FolderBoundary(m_dir.path()), name);
    }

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
    QByteArray pixelsInHeader = encoded(filled(4, 4, qRgb(1, 2, 3)), "BMP");
    pixelsInHeader[10] = 20;

    const std::pair<const char *, QByteArray> invalid[] = {
        {"text named .pic", "This is a page of text, not a picture.\r\n"},
        {"empty file", QByteArray()},
        {"bitmap header only", bitmap.left(14)},
        {"gif header only", gif.left(13)},
        {"icon directory overrunning the file", truncatedIcon},
        {"icon image cut short", iconBodyCut},
        {"zeros", QByteArray(64, '\0')},
        {"metafile-like bytes", QByteArray("\xd7\xcd\xc6\x9a\x00\x00", 6) + QByteArray(40, '\x01')},
        {"a bitmap naming more colours than its depth allows",
         indexedBitmap(40, 8, QByteArray(8, '\1'), {qRgb(0, 0, 0), qRgb(9, 9, 9), qRgb(255, 255, 255)}, 1)},
        {"a bitmap whose pixels start inside its header", pixelsInHeader},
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

// Good pictures whose parts are shorter than their headers alone say: an OS/2 bitmap whose palette
// holds two colours (the offset to its pixels says where it ends, its depth allows 256), and a 32-bit
// icon whose mask is cut short or missing (its alpha says what shows). Each reads at its size with its
// pixels: as Qt reads the same picture from a file it reads whole, and as Qt reads the icon itself.
TEST_F(Pictures, PicturesShorterThanTheirHeadersSayReadWithTheirPixels)
{
    const QList<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    const auto checkered = [](int width, int height) {
        QByteArray indices;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                indices.append(char((x / 3 + y) % 2));
        return indices;
    };
    const auto painted = [&](int width, const QByteArray &indices) {
        QImage image(width, int(indices.size()) / width, QImage::Format_ARGB32);
        for (int i = 0; i < indices.size(); ++i)
            image.setPixel(i % width, i / width, palette[indices[i]]);
        return image;
    };
    const auto qtReading = [](const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).read();
    };
    const QImage icon = halves(16, 16, qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 255));
    const QByteArray small = checkered(12, 5), large = checkered(40, 30);
    const QByteArray named = indexedBitmap(40, 40, large, palette);
    // The Windows header's colours used left at none: the depth alone gives the palette 256.
    QByteArray unnamed = named;
    unnamed[46] = 0;
    const struct
    {
        const char *what;
        QByteArray bytes;
        QImage qt; // what Qt reads of the same picture
    } cases[] = {
        {"OS/2 bitmap, 8 bits, two colours, smaller than a full palette",
         indexedBitmap(12, 12, small, palette), qtReading(encoded(painted(12, small), "BMP"))},
        {"OS/2 bitmap, 8 bits, two colours, larger than a full palette",
         indexedBitmap(12, 40, large, palette), qtReading(encoded(painted(40, large), "BMP"))},
        {"OS/2 bitmap, 4 bits, two colours", indexedBitmap(12, 12, small, palette, 4),
         qtReading(encoded(painted(12, small), "BMP"))},
        {"Windows bitmap, 8 bits, two colours, naming none", unnamed, qtReading(named)},
        {"32-bit icon, its mask cut short", iconFile({icon}, 1, {}, 40),
         qtReading(iconFile({icon}, 1, {}, 40))},
        {"32-bit icon without a mask", iconFile({icon}, 1, {}, 64), qtReading(iconFile({icon}, 1, {}, 64))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.qt.isNull());
        const Result<Picture> r = Picture::fromData(c.bytes);
        ASSERT_TRUE(r.ok()) << r.error().number;
        EXPECT_EQ(r.value().image().size(), c.qt.size());
        EXPECT_EQ(r.value().image().convertToFormat(QImage::Format_ARGB32),
                  c.qt.convertToFormat(QImage::Format_ARGB32));
    }
    // The icon as Qt reads it is the icon drawn: the cut mask hides nothing.
    EXPECT_EQ(
        Picture::fromData(iconFile({icon}, 1, {}, 40)).value().image().convertToFormat(QImage::Format_ARGB32),
        icon);
    // A cut that reaches the colour pixels is still refused.
    EXPECT_FALSE(Picture::fromData(iconFile({icon}, 1, {}, 65)).ok());
}

// A JPEG with stray bytes between its start marker and its first segment: the decoder passes over
// them as it passes over those between segments, so the picture is the one Qt draws. The same bytes
// before a segment that claims more than the file holds, or before no marker at all, are no picture.
TEST_F(Pictures, AJpegWithStrayBytesBeforeItsFirstSegmentIsDrawnAsQtDrawsIt)
{
    const QByteArray stream = encoded(halves(16, 16, qRgb(255, 0, 0), qRgb(0, 0, 255)), "JPEG");
    ASSERT_TRUE(stream.startsWith("\xff\xd8\xff"));
    const QByteArray stray("\x00\x13\x37 stray\xfe", 9);
    for (const QByteArray &before : {stray.left(1), stray}) {
        SCOPED_TRACE(before.size());
        const QByteArray bytes = stream.left(2) + before + stream.mid(2);
        const QImage qt = QImage::fromData(bytes, "JPEG");
        ASSERT_FALSE(qt.isNull());
        ASSERT_EQ(qt.size(), QSize(16, 16));
        const Result<Picture> r = Picture::load(write(QStringLiteral("stray.pic"), bytes));
        ASSERT_TRUE(r.ok()) << r.error().number;
        EXPECT_EQ(r.value().format(), PictureFormat::Jpeg);
        EXPECT_EQ(r.value().image().convertToFormat(QImage::Format_ARGB32),
                  qt.convertToFormat(QImage::Format_ARGB32));
    }
    const std::pair<const char *, QByteArray> refused[] = {
        {"a segment claiming more than the file",
         QByteArray("\xff\xd8", 2) + stray + QByteArray("\xff\xe0\xff\xf0", 4)},
        {"no marker after the stray bytes", QByteArray("\xff\xd8", 2) + stray + QByteArray(40, '\x01')},
    };
    for (const auto &[what, bytes] : refused) {
        SCOPED_TRACE(what);
        const Result<Picture> r = Picture::fromData(bytes);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().number, 481);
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
    ASSERT_TRUE(save(gif, QStringLiteral("g.pic")).ok());
    const QByteArray saved = readFile(path(QStringLiteral("g.pic")));
    EXPECT_TRUE(saved.startsWith("BM"));
    const Picture back = Picture::load(path(QStringLiteral("g.pic"))).value();
    EXPECT_EQ(back.format(), PictureFormat::Bitmap);
    EXPECT_EQ(back.image().size(), QSize(3, 2));
    EXPECT_EQ(back.image().pixel(2, 1), qRgb(255, 0, 0));

    const Picture drawn = Picture::fromImage(filled(4, 4, qRgb(9, 8, 7)));
    EXPECT_EQ(drawn.format(), PictureFormat::Bitmap);
    ASSERT_TRUE(save(drawn, QStringLiteral("d.pic")).ok());
    EXPECT_EQ(Picture::load(path(QStringLiteral("d.pic"))).value().image().pixel(3, 3), qRgb(9, 8, 7));

    for (const QByteArray &bytes : {iconFile({filled(16, 16, qRgb(1, 1, 1)), filled(32, 32, qRgb(2, 2, 2))}),
                                    iconFile({filled(32, 32, qRgb(3, 3, 3))}, 2, {1, 2})}) {
        ASSERT_TRUE(save(Picture::fromData(bytes).value(), QStringLiteral("i.pic")).ok());
        EXPECT_EQ(readFile(path(QStringLiteral("i.pic"))), bytes);
    }
}

TEST_F(Pictures, SaveFailuresReportAnErrorAndWriteNothing)
{
    const Status empty = save(Picture(), QStringLiteral("e.pic"));
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().number, 380);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("e.pic"))));

    const Picture drawn = Picture::fromImage(filled(2, 2, qRgb(0, 0, 0)));
    const Status noFolder = save(drawn, QStringLiteral("no such folder/x.pic"));
    ASSERT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.error().number, 76);
}

} // namespace
} // namespace plendra::test
