// A GIF is drawn from its own bytes: the same file loaded again draws the same pixels. The image reader
// draws some files partly from pixels it never set, which differ from load to load and would go into
// a stored copy; those are no picture.
#include "support/picturefiles.h"
#include "system/picture.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

using namespace gif;

const QList<QRgb> kScreenColours{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)};
const QList<QRgb> kOwnColours{qRgb(10, 20, 30), qRgb(200, 100, 50)};

// An image descriptor whose data starts with the code size given, whatever its table.
QByteArray imageWithCodeSize(QRect rect, int codeSize)
{
    QByteArray b = image(rect, fill(qsizetype(rect.width()) * rect.height(), 1), 4);
    const qsizetype sizeAt = 10;
    b[sizeAt] = char(codeSize);
    return b;
}

// An image descriptor without a table of its own, and its data as given.
QByteArray imageWithData(QRect rect, const QByteArray &data)
{
    return image(rect, {}, 4).left(10) + data;
}

// Loads the bytes three times, with the memory the reader is given in between filled differently;
// the images drawn, or nothing where a load fails.
std::vector<std::optional<QImage>> threeLoads(const QByteArray &bytes)
{
    std::vector<std::optional<QImage>> loads;
    for (int i = 0; i < 3; ++i) {
        {
            // Freed just before the load: what the reader makes room in next may be this.
            QImage noise(128, 128, QImage::Format_RGB32);
            noise.fill(qRgb(40 * i + 7, 255 - 60 * i, 90 * i));
        }
        const Result<Picture> picture = Picture::fromData(bytes);
        loads.push_back(picture ? std::optional<QImage>(picture.value().image()) : std::nullopt);
    }
    return loads;
}

TEST(GifPixels, APictureTheReaderWouldDrawFromPixelsItNeverSetIsNoPicture)
{
    const QByteArray screen = header({120, 124}, kScreenColours);
    const QByteArray noScreenTable = header({120, 124}, {});
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"LZW code size 0 for a 1x1 first image", screen + imageWithCodeSize({0, 0, 1, 1}, 0) + trailer()},
        {"LZW code size 1", screen + imageWithCodeSize({0, 0, 120, 124}, 1) + trailer()},
        {"LZW code size 9", screen + imageWithCodeSize({0, 0, 120, 124}, 9) + trailer()},
        {"LZW code size 12", screen + imageWithCodeSize({0, 0, 120, 124}, 12) + trailer()},
        {"a first image with its own colours on part of a screen with a background",
         screen + image({0, 0, 1, 1}, fill(1, 1), 4, kOwnColours) + trailer()},
        {"the same away from the corner",
         screen + image({30, 40, 60, 60}, fill(3600, 0), 4, kOwnColours) + trailer()},
        {"a first image with its own colours on part of a transparent screen",
         noScreenTable + control(10, 0, 1) + image({0, 0, 1, 1}, fill(1, 0), 4, kOwnColours) + trailer()},
        {"an empty first image with its own colours", screen + image({0, 0, 0, 0}, {}, 4, kOwnColours) +
                                                          image({0, 0, 120, 124}, fill(120 * 124, 1), 4) +
                                                          trailer()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Result<Picture> picture = Picture::fromData(c.bytes);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error().number, 481);
        EXPECT_EQ(picture.error().description, QStringLiteral("Invalid picture"));
    }
}

// What the reader draws from the file alone is taken as before, and drawn the same at every load.
TEST(GifPixels, GifsDrawnFromTheirOwnBytesLoadAndDrawTheSameEveryTime)
{
    const QByteArray screen = header({120, 124}, kScreenColours);
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a small first image on a screen with a background",
         screen + image({0, 0, 1, 1}, fill(1, 1), 4) + trailer()},
        {"a first image with its own colours over the whole screen",
         screen + image({0, 0, 120, 124}, fill(120 * 124, 1), 4, kOwnColours) + trailer()},
        {"a small first image with its own colours and neither background nor transparency",
         header({120, 124}, {}) + image({5, 5, 2, 2}, fill(4, 1), 4, kOwnColours) + trailer()},
        {"a first image with its own colours and a second on part of the screen",
         screen + image({0, 0, 120, 124}, fill(120 * 124, 0), 4, kOwnColours) +
             image({0, 0, 1, 1}, fill(1, 1), 4, kOwnColours) + trailer()},
        {"LZW code size 8", screen + imageWithData({0, 0, 120, 124}, lzw(fill(120 * 124, 3), 8)) + trailer()},
        {"image data that ends early", screen + image({0, 0, 120, 124}, fill(10, 1), 4) + trailer()},
        {"the test GIF of two frames", twoFrameGif()},
        {"the test GIF with a local table", gifFile(QByteArray("\x00\x01\x02", 3), true)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::optional<QImage>> loads = threeLoads(c.bytes);
        ASSERT_TRUE(loads[0].has_value());
        EXPECT_EQ(loads[1], loads[0]);
        EXPECT_EQ(loads[2], loads[0]);
    }
}

// Every GIF file of the tests and of the install folder: what loaded loads, what was refused is refused,
// and each draws the same at every load.
TEST(GifPixels, TheGifFilesOfTheProgramAndItsTestsDrawTheSameEveryTime)
{
    const QString source = qEnvironmentVariable("PLENDRA_SOURCE_DIR");
    ASSERT_FALSE(source.isEmpty());
    // Files made to be refused: their structure claims more than they hold, or their screen more
    // pixels than the reader makes room for.
    const QStringList refused{QStringLiteral("claims-data.gif"), QStringLiteral("huge-screen.gif")};
    int files = 0;
    for (const QString &folder :
         {source + QStringLiteral("/tests"), qEnvironmentVariable("PLENDRA_PROGRAM_DIR")}) {
        if (folder.isEmpty())
            continue;
        QDirIterator it(folder, {QStringLiteral("*.gif"), QStringLiteral("*.GIF")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const std::vector<std::optional<QImage>> loads = threeLoads(file.readAll());
            EXPECT_EQ(loads[0].has_value(), !refused.contains(it.fileName()));
            EXPECT_EQ(loads[1], loads[0]);
            EXPECT_EQ(loads[2], loads[0]);
            ++files;
        }
    }
    EXPECT_GE(files, 10);
}

} // namespace
} // namespace plendra::test
