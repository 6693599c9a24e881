// The install folder's button picture sets: real GIF files of three distinct states, shaped sets on the
// exact ground their mask colour cuts away.
#include "gallery/buttonsetart.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Compares each picture on disk with what buttonsets::draw paints for the same set and state, so
// files and drawing code must change together.
TEST(ButtonSets, ThirteenSetsOfThreeGifPictures)
{
    // With the variable unset the path becomes "/Buttons/", and the first failed open ends the
    // whole test, not just that set.
    const QString folder = qEnvironmentVariable("PLENDRA_PROGRAM_DIR") + QStringLiteral("/Buttons/");
    for (int set = 1; set <= 13; ++set) {
        SCOPED_TRACE(set);
        QImage states[3];
        for (int state = 1; state <= 3; ++state) {
            // Set numbers are padded to two digits: set 3, state 2 is "03/2.gif".
            QFile file(folder + QStringLiteral("%1/%2.gif").arg(set, 2, 10, QLatin1Char('0')).arg(state));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_TRUE(bytes.startsWith("GIF89a"));
            QImage image;
            ASSERT_TRUE(image.loadFromData(bytes, "GIF"));
            // QImage equality also compares formats, so both sides are converted to the same one.
            image = image.convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(image.size(), QSize(169, 46));
            // The encoder loses nothing of the drawing.
            EXPECT_EQ(image, buttonsets::draw(set, state).convertToFormat(QImage::Format_RGB32));
            states[state - 1] = image;
        }
        EXPECT_NE(states[0], states[1]);
        EXPECT_NE(states[0], states[2]);
        EXPECT_NE(states[1], states[2]);
        const QRgb ground = buttonsets::ground(set);
        const bool shaped = set == 3 || set == 7 || set == 8 || set == 9 || set == 11 || set == 12;
        // A qRgb colour carries full alpha, so 0 can stand for no ground.
        EXPECT_EQ(ground != 0, shaped);
        if (shaped) {
            for (const QImage &image : states) {
                // Opposite corners of the 169 by 46 picture must be ground and its centre must
                // not; alpha is masked off.
                EXPECT_EQ(image.pixel(0, 0) & 0xffffffu, ground & 0xffffffu);
                EXPECT_EQ(image.pixel(168, 45) & 0xffffffu, ground & 0xffffffu);
                EXPECT_NE(image.pixel(84, 23) & 0xffffffu, ground & 0xffffffu);
            }
        }
    }
    EXPECT_EQ(buttonsets::ground(3), qRgb(252, 254, 252));
    EXPECT_EQ(buttonsets::ground(11), qRgb(252, 2, 252));
}

} // namespace
} // namespace plendra::test
