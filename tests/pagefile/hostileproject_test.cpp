// A project folder from someone else (an unpacked archive, a disc): names that lead to a FIFO, to an
// endless device or out of the folder through a link. A page still loads, quickly, and nothing is
// read or written outside the project.
#include "pagefiletest.h"

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace plendra::test {
namespace {

using HostileProjectTest = PageFileTest;

const QString buttonAndPicture =
    QStringLiteral("\"obj1\",1,\"a\",0,0,495,1545,\"\",0,0,\"10**wa**Arial\",255,\"\",16711680\r\n"
                   "\"Image\",1,\"pic.ico\",75,795,3345,7005,#TRUE#,,,,#TRUE#,\"\",0\r\n");

TEST_F(HostileProjectTest, AFifoAndALinkToAnEndlessDeviceAreNoPictures)
{
    // What the picture object shows when its file is missing.
    loadPageText(buttonAndPicture, 2);
    ASSERT_NE(form().pic.find(1), nullptr);
    const QImage withoutFile = form().pic.find(1)->Picture().image();

    // Opening the FIFO would wait for a writer forever; the device would be read without end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPath(QStringLiteral("1P1but.pic"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dataPath(QStringLiteral("1P1.pic"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dataPath(QStringLiteral("1P1ovr.pic"))));
    loadPageText(buttonAndPicture, 1);
    StyleButton *button = form().Command1.find(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "a");
    EXPECT_TRUE(button->PictureNormal().isNull());
    EXPECT_TRUE(button->PictureOver().isNull());
    Image *picture = form().pic.find(1);
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->Width(), 7005);
    EXPECT_EQ(picture->Picture().image(), withoutFile);
}

TEST_F(HostileProjectTest, AFifoOrADeviceNamedAsThePageIsAnUnreadablePage)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pagePath(1)));
    form().page.setText(QStringLiteral("1"));
    form().LoadOpen();
    ASSERT_EQ(::mkfifo(QFile::encodeName(pagePath(2)).constData(), 0600), 0);
    form().page.setText(QStringLiteral("2"));
    form().LoadOpen();
    // Told as pages that cannot be read, and never overwritten by a save of the empty page.
    EXPECT_GE(fakes.prompts->shown.size(), 1u);
    EXPECT_FALSE(form().Save().ok());
}

TEST_F(HostileProjectTest, ALinkLeavingTheProjectIsNeitherReadNorWrittenOneStayingInsideIsFollowed)
{
    QTemporaryDir elsewhere;
    writePicture(elsewhere.filePath(QStringLiteral("secret.pic")), Qt::red);
    writeFile(elsewhere.filePath(QStringLiteral("victim.txt")), "keep me");
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("secret.pic")),
                            dataPath(QStringLiteral("1P1but.pic"))));
    writePicture(dataPath(QStringLiteral("Art/green.pic")), Qt::green);
    ASSERT_TRUE(
        QFile::link(dataPath(QStringLiteral("Art/green.pic")), dataPath(QStringLiteral("1P2but.pic"))));
    loadPageText(buttonAndPicture +
                 QStringLiteral("\"obj1\",2,\"b\",0,600,495,1545,\"\",0,0,\"10**wa**Arial\",255,\"\",0\r\n"));
    EXPECT_TRUE(form().Command1.find(1)->PictureNormal().isNull());
    EXPECT_EQ(centreOf(form().Command1.find(2)->PictureNormal()), 0x00FF00u);

    // The page file itself leads out: the save is refused and the file out there is untouched.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("victim.txt")), pagePath(3)));
    form().page.setText(QStringLiteral("3"));
    EXPECT_FALSE(form().Save().ok());
    EXPECT_EQ(readFile(elsewhere.filePath(QStringLiteral("victim.txt"))), "keep me");
}

} // namespace
} // namespace plendra::test
