/*
 * Checks the contents of a program folder found through defaultProgramFolder(). The fixture skips
 * its tests when PLENDRA_PROGRAM_DIR is unset or empty and turns relative names into paths. The
 * tests then check that the files are there and look into the autorun description, the icons and
 * the sounds. They read the folder and write nothing to it.
 */
#include "support/appfixture.h"
#include "system/picture.h"
#include "system/programfolder.h"
#include "system/wavesound.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

class ProgramFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a missing setting shows as skipped
        // and not as missing files.
        if (qEnvironmentVariableIsEmpty("PLENDRA_PROGRAM_DIR"))
            GTEST_SKIP() << "PLENDRA_PROGRAM_DIR is not set";
    }
    QString file(const QString &relative) const
    {
        return defaultProgramFolder() + QLatin1Char('/') + relative;
    }
};

TEST_F(ProgramFolder, HoldsEveryFileThatNewProjectsAndTheWizardCopy)
{
    const char *names[] = {"Sound/cross.wav",
                           "Sound/enter.wav",
                           "Sound/c.wav",
                           "Sound/e.wav",
                           "Exe files/setup.exe",
                           "Exe files/AUTORUN.exe",
                           "Exe files/AUTORUN1.exe",
                           "Exe files/AUTORUN.INF",
                           "Exe files/MCIWNDX.OCX",
                           "Exe files/RICHTX32.OCX",
                           "Exe files/Flash.ocx",
                           "Exe files/autorun.ico",
                           "MSVBVM60.DLL",
                           "Flash.ocx",
                           "ico.ico"};
    for (const char *name : names)
        EXPECT_TRUE(QFileInfo(file(QString::fromLatin1(name))).isFile()) << name;
}

TEST_F(ProgramFolder, AutorunDescriptionStartsThePlayerWithTheDiscIcon)
{
    EXPECT_EQ(readFile(file(QStringLiteral("Exe files/AUTORUN.INF"))),
              QByteArray("[autorun]\r\nopen=AUTORUN.exe\r\nicon=autorun.ico\r\n"));
}

TEST_F(ProgramFolder, IconsAreRealIconsWithAThirtyTwoPixelImage)
{
    for (const QString &name : {QStringLiteral("ico.ico"), QStringLiteral("Exe files/autorun.ico")}) {
        const Result<Picture> icon = Picture::load(file(name));
        ASSERT_TRUE(icon.ok()) << name.toStdString();
        EXPECT_EQ(icon.value().format(), PictureFormat::Icon);
        EXPECT_EQ(icon.value().image().size(), QSize(32, 32));
    }
}

TEST_F(ProgramFolder, StockSoundsAreShortSixteenBitWaves)
{
    for (const QString &name : {QStringLiteral("Sound/cross.wav"), QStringLiteral("Sound/enter.wav")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray wave = readFile(file(name));
        ASSERT_TRUE(isWaveFile(file(name)));
        // The fields read below reach up to byte 43, so a shorter file must end the test here.
        ASSERT_GE(wave.size(), 44);
        // Little-endian reads. The cast to quint8 keeps a byte of 0x80 or more from being
        // sign-extended: bytes 44 AC give 0x44 | 0xAC00 = 44100.
        const auto le16 = [&](int at) { return int(quint8(wave[at]) | (quint8(wave[at + 1]) << 8)); };
        const auto le32 = [&](int at) { return qint64(le16(at)) | (qint64(le16(at + 2)) << 16); };
        EXPECT_EQ(wave.mid(12, 4), QByteArray("fmt "));
        EXPECT_EQ(le16(20), 1);  // PCM
        EXPECT_EQ(le16(34), 16); // bits per sample
        EXPECT_EQ(wave.mid(36, 4), QByteArray("data"));
        // The data must run to the file's end with no chunk after it: a file of 1044 bytes has
        // 1000 here and 1036 at byte 4, whose count leaves out the first 8 bytes.
        EXPECT_EQ(le32(40), wave.size() - 44);
        EXPECT_EQ(le32(4), wave.size() - 8);
        // Data bytes over bytes per second: 4410 / 88200 gives 0.05 s.
        const double seconds = double(le32(40)) / le32(28);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 0.5);
    }
    EXPECT_EQ(readFile(file(QStringLiteral("Sound/c.wav"))),
              readFile(file(QStringLiteral("Sound/cross.wav"))));
    EXPECT_EQ(readFile(file(QStringLiteral("Sound/e.wav"))),
              readFile(file(QStringLiteral("Sound/enter.wav"))));
}

} // namespace
} // namespace plendra::test
