#include "../iconpatch/testicons.h"
#include "publishtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

namespace plendra::test {
namespace {

class IconTest : public PublishTest
{
protected:
    IconTest()
    {
        stub = dialog().stubPath();
        original = readFile(stub);
        openPage(2);
    }

    QString icon(const char *name, const std::vector<std::uint8_t> &bytes)
    {
        const QString path = files.filePath(QString::fromLatin1(name));
        writeFile(path, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        return path;
    }
    // "..." with the file dialog answering `choice` (nothing: Cancel).
    void chooseIcon(const std::optional<QString> &choice)
    {
        fakes.dialogs->files.push_back(choice);
        click(dialog().StyleButton4);
    }
    // The sizes of the icon group's images in the stub, as the icon tools read them back.
    static QString iconsIn(const QString &exe)
    {
        QTemporaryDir out;
        QProcess wrestool;
        wrestool.start(QStringLiteral("wrestool"), {QStringLiteral("-x"), QStringLiteral("--type=group_icon"),
                                                    QStringLiteral("-o"), out.path(), exe});
        wrestool.waitForFinished();
        const QStringList extracted = QDir(out.path()).entryList(QDir::Files);
        if (extracted.size() != 1)
            return QStringLiteral("<%1 groups>").arg(extracted.size());
        QProcess icotool;
        icotool.start(QStringLiteral("icotool"), {QStringLiteral("-l"), out.filePath(extracted.first())});
        icotool.waitForFinished();
        return QString::fromLocal8Bit(icotool.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir files;
    QString stub;
    QByteArray original;
};

TEST_F(IconTest, TheInstalledStubIsAWindowsProgramWithRoomForTheLargestIcon)
{
    ASSERT_TRUE(QFileInfo(stub).isFile());
    EXPECT_TRUE(original.startsWith("MZ"));
    EXPECT_TRUE(iconsIn(stub).startsWith("--icon --index=1 --width=256 --height=256 --bit-depth=32"))
        << iconsIn(stub).toStdString();
    EXPECT_EQ(QFileInfo(dialog().packerPath()).fileName(), "Plendra Packing.exe");
    EXPECT_TRUE(readFile(dialog().packerPath()).startsWith("Plendra placeholder"));
}

TEST_F(IconTest, AChosenIconGoesIntoTheStubAtOnce)
{
    const QString path = icon("new.ico", makeIconFile({makeTestImage(32, 7)}));
    chooseIcon(path);
    EXPECT_EQ(dialog().Text3->Text(), path);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_NE(readFile(stub), original);
    EXPECT_EQ(readFile(stub).size(), original.size());
    // Every entry of the group now describes the new image.
    const QStringList entries = iconsIn(stub).split('\n');
    EXPECT_EQ(entries.size(), 4);
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], QStringLiteral("--icon --index=%1 --width=32 --height=32 --bit-depth=32 "
                                             "--palette-size=0")
                                  .arg(i + 1));
    EXPECT_EQ(fakes.dialogs->asked.last(), "open:|Icon Files (*.ico)|*.ico");
}

TEST_F(IconTest, CancelWithNoEarlierChoiceChangesNothingAndSaysNothing)
{
    chooseIcon(std::nullopt);
    EXPECT_EQ(dialog().Text3->Text(), "Select Exe Icon");
    EXPECT_EQ(readFile(stub), original);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(IconTest, CancelAfterAChoiceWritesTheEarlierChoiceAgain)
{
    const QString path = icon("new.ico", makeIconFile({makeTestImage(16, 3)}));
    chooseIcon(path);
    const QByteArray patched = readFile(stub);
    dialog().Text3->setText(QStringLiteral("typed over"));
    chooseIcon(std::nullopt);
    EXPECT_EQ(dialog().Text3->Text(), path);
    EXPECT_EQ(readFile(stub), patched);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(IconTest, ARefusedIconIsReportedWithItsNumberAndTheStubIsKept)
{
    // A 256 x 256 image with more bytes than the stub's room holds.
    TestIconImage tooLarge = makeTestImage(256, 1);
    tooLarge.data.resize(tooLarge.data.size() + 4096);
    const struct
    {
        const char *name;
        std::vector<std::uint8_t> bytes;
        int number;
    } cases[] = {
        {"notes.ico", {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'}, 1003},
        {"large.ico", makeIconFile({tooLarge}), 1007},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fakes.prompts->shown.clear();
        const QString path = icon(c.name, c.bytes);
        chooseIcon(path);
        EXPECT_EQ(dialog().Text3->Text(), path);
        EXPECT_EQ(readFile(stub), original);
        ASSERT_FALSE(fakes.prompts->shown.empty());
        EXPECT_EQ(fakes.prompts->shown.back().title, QString::number(c.number));
        EXPECT_EQ(fakes.prompts->shown.back().icon, MsgIcon::Critical);
        // After a Cancel the same refusal is not told again.
        fakes.prompts->shown.clear();
        chooseIcon(std::nullopt);
        EXPECT_TRUE(fakes.prompts->shown.empty());
    }
}

TEST_F(IconTest, AReadOnlyStubIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only files";
    QFile::setPermissions(stub, QFile::ReadOwner);
    chooseIcon(icon("new.ico", makeIconFile({makeTestImage(32, 7)})));
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readFile(stub), original);
    ASSERT_FALSE(fakes.prompts->shown.empty());
    EXPECT_EQ(fakes.prompts->shown.back().icon, MsgIcon::Critical);
}

} // namespace
} // namespace plendra::test
