// A project folder from someone else (an unpacked archive, a disc): names that lead to a FIFO, to an
// endless device or out of the folder through a link. A page still loads, quickly, and nothing is
// read or written outside the project.
#include "designer/kindcodes.h"
#include "pagefile/pagecontext.h"
#include "pagefiletest.h"
#include "shell/mdiform1.h"
#include "support/childprocess.h"
#include "support/clicks.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "toolkit/keptfaces.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

namespace plendra::test {
namespace {

class HostileProjectTest : public PageFileTest
{
protected:
    // Saves page 1 and comes back to it from page 2, as a user would; the page file's bytes as saved.
    QByteArray saveLeaveAndComeBack()
    {
        EXPECT_TRUE(form().Save().ok());
        const QByteArray saved = readFile(pagePath(1));
        fakes.prompts->shown.clear();
        form().page.setText(QStringLiteral("2"));
        form().page.setText(QStringLiteral("1"));
        return saved;
    }
};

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

// A page file that cannot be read, shown on the page switch: the message says which and why, and the
// save that follows (the status bar's report) keeps the file as it is.
TEST_F(HostileProjectTest, AnUnreadablePageSaysWhyAndIsNeverSavedOver)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.esr"));
    writeFile(victim, "keep me");
    struct Case
    {
        int page;
        std::function<void(const QString &)> plant;
        const char *why;
        std::function<bool(const QString &)> untouched;
    };
    const auto isLink = [&](const QString &path) {
        return QFileInfo(path).isSymLink() && readFile(victim) == "keep me";
    };
    const Case cases[] = {
        {2, [&](const QString &path) { ASSERT_TRUE(QFile::link(victim, path)); },
         "the link \"Data/sys2 .esr\" leads outside the project folder", isLink},
        {3,
         [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kLargestReadFile + 1));
         },
         "the file is larger than",
         [](const QString &path) { return QFileInfo(path).size() == kLargestReadFile + 1; }},
        {4, [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         "it is no regular file",
         [](const QString &path) { return QFileInfo(path).exists() && !QFileInfo(path).isFile(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        c.plant(pagePath(c.page));
        fakes.prompts->shown.clear();
        form().page.setText(QString::number(c.page));
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        const QString told = fakes.prompts->shown[0].text;
        EXPECT_TRUE(told.startsWith(QStringLiteral("Page %1 cannot be read from").arg(c.page)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromLatin1(c.why))) << told.toStdString();
        EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Exclamation);

        form().t.setText(QStringLiteral("3"));
        const QString status = app().mdiForm1().st->Panels(2)->text();
        EXPECT_TRUE(status.startsWith(QStringLiteral("Page %1 not saved: ").arg(c.page)))
            << status.toStdString();
        EXPECT_TRUE(c.untouched(pagePath(c.page)));
    }
    // The project renamed while the last page is held back: it is the same page, still not saved over.
    const QString moved = projectFolder() + QStringLiteral(" renamed");
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    form().t.setText(QStringLiteral("3"));
    EXPECT_TRUE(app().mdiForm1().st->Panels(2)->text().startsWith(QStringLiteral("Page 4 not saved: ")));
    EXPECT_TRUE(cases[2].untouched(moved + QStringLiteral("/Data/sys4 .esr")));
    ASSERT_TRUE(QDir().rename(moved, projectFolder()));
}

// A picture file of a few kilobytes may hold a picture of 100 MB: a page of many objects with such
// pictures would take all the memory there is. The first pictures are read, up to what a page's pictures
// are given, and the others are not; the load says so once, and every file stays as it was.
TEST_F(HostileProjectTest, PicturesBeyondWhatAPageIsGivenAreNotReadAndTheirFilesStay)
{
    constexpr int kImages = 8;
    QImage large(5000, 5000, QImage::Format_RGB32); // 100 MB in memory, a few kilobytes as a PNG
    large.fill(Qt::darkGreen);
    QByteArray png;
    {
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && large.save(&buffer, "PNG"));
    }
    large = QImage();
    for (int i = 1; i <= kImages; ++i) {
        Image *p = form().pic.load(i).value();
        (void)p->Move(150 * i, 150, 1500, 1500);
        p->setStretch(true);
        p->show();
        writeFile(dataPath(QStringLiteral("1P%1.pic").arg(i)), png);
    }
    StyleButton *b = form().Command1.load(1).value();
    b->show();
    writeFile(dataPath(QStringLiteral("1P1but.pic")), png);
    const QByteArray page = saveLeaveAndComeBack();
    ASSERT_EQ(form().pic.Count(), kImages + 1);
    // 512 MB: five pictures and the one that goes past.
    int read = form().Command1.find(1)->PictureNormal().width() == 5000 ? 1 : 0;
    for (int i = 1; i <= kImages; ++i)
        read += form().pic.find(i)->Picture().width() == 5000 ? 1 : 0;
    EXPECT_EQ(read, 6);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.startsWith(
        QStringLiteral("Some pictures of page 1 are not shown: together the page's pictures would take more "
                       "than 512 MB of memory.")))
        << fakes.prompts->shown[0].text.toStdString();

    // Saved again, the page is as it was, and so is every picture file.
    ASSERT_TRUE(form().Save().ok());
    EXPECT_EQ(readFile(pagePath(1)), page);
    for (int i = 1; i <= kImages; ++i)
        EXPECT_EQ(readFile(dataPath(QStringLiteral("1P%1.pic").arg(i))), png) << i;
    EXPECT_EQ(readFile(dataPath(QStringLiteral("1P1but.pic"))), png);
}

// Any number of rich texts may name one file, and a rich text takes many times its file's size in
// memory: the files read for a page's rich texts are bounded together. The texts that would go past are
// not read, the load says so once, and the page and the file stay as they were.
TEST_F(HostileProjectTest, RichTextFilesBeyondWhatAPageIsGivenAreNotReadAndStay)
{
    constexpr int kTexts = 3;
    const QByteArray text = QByteArray("A line of the notes.\r\n").repeated((6 << 20) / 22 + 1); // 6 MB
    writeFile(dataPath(QStringLiteral("notes.txt")), text);
    for (int i = 1; i <= kTexts; ++i) {
        RichTextBox *r = form().rt.load(i).value();
        (void)r->Move(1500 * i, 150, 1500, 1500);
        r->setTag(QStringLiteral("data\\NOTES.TXT"));
        r->show();
    }
    const QByteArray page = saveLeaveAndComeBack();
    ASSERT_EQ(form().rt.Count(), kTexts + 1);
    // 16 MB: two of them.
    EXPECT_TRUE(form().rt.find(1)->toPlainText().startsWith(QStringLiteral("A line of the notes.")));
    EXPECT_TRUE(form().rt.find(2)->toPlainText().startsWith(QStringLiteral("A line of the notes.")));
    EXPECT_FALSE(form().rt.find(3)->toPlainText().contains(QStringLiteral("A line of the notes.")));
    EXPECT_EQ(form().rt.find(3)->Tag(), QStringLiteral("data\\NOTES.TXT"));
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    const QString told = fakes.prompts->shown[0].text;
    EXPECT_EQ(told,
              QStringLiteral("Some rich texts of page 1 are not shown: together their files are larger than "
                             "16 MB.\n\nNo file is changed."));

    ASSERT_TRUE(form().Save().ok());
    EXPECT_EQ(readFile(pagePath(1)), page);
    EXPECT_EQ(readFile(dataPath(QStringLiteral("notes.txt"))), text);
}

// The load's message is modal, and the event loop goes on under it: the auto-save may save the page
// and another program may write into the project meanwhile. Every path found then is found on the disk
// as it is, as outside a load; what the load read its folders into serves only the load.
TEST_F(HostileProjectTest, PathsFoundWhileTheLoadsMessageIsUpAreFoundAsOutsideALoad)
{
    const QByteArray text = QByteArray("A line of the notes.\r\n").repeated((9 << 20) / 22 + 1); // 9 MB
    writeFile(dataPath(QStringLiteral("notes.txt")), text);
    for (int i = 1; i <= 2; ++i) {
        RichTextBox *r = form().rt.load(i).value();
        (void)r->Move(1500 * i, 150, 1500, 1500);
        r->setTag(QStringLiteral("data\\NOTES.TXT"));
        r->show();
    }
    ASSERT_TRUE(form().Save().ok());
    const QByteArray page = readFile(pagePath(1));
    fakes.prompts->shown.clear();
    MDIForm1 &main = app().mdiForm1();
    const QString savesBefore = main.st->Panels(4)->text();
    int whileUp = 0;
    fakes.prompts->whileShown = [&](const PromptRecord &) {
        ++whileUp;
        writeFile(dataPath(QStringLiteral("Later.TXT")), "x");
        // Before anything of the program writes: what the load read is not what is found now.
        const auto found = [&] {
            EXPECT_EQ(form().project().path(QStringLiteral("data\\later.txt")).valueOr(QString()),
                      dataPath(QStringLiteral("Later.TXT")));
            EXPECT_TRUE(form()
                            .project()
                            .files(QStringLiteral("data"))
                            .valueOr({})
                            .contains(QStringLiteral("Later.TXT")));
            EXPECT_EQ(resolveChosenPath(dataPath(QStringLiteral("LATER.txt"))),
                      dataPath(QStringLiteral("Later.TXT")));
        };
        found();
        // The countdown ends: the page is saved.
        main.Text1->setText(QStringLiteral("0"));
        EXPECT_TRUE(form().lastSaveStatus().ok());
        EXPECT_EQ(readFile(pagePath(1)), page);
        found();
    };
    form().page.setText(QStringLiteral("2"));
    form().page.setText(QStringLiteral("1"));
    fakes.prompts->whileShown = nullptr;
    ASSERT_EQ(whileUp, 1);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(
        fakes.prompts->shown[0].text.startsWith(QStringLiteral("Some rich texts of page 1 are not shown")));
    EXPECT_NE(main.st->Panels(4)->text(), savesBefore);
    EXPECT_EQ(readFile(pagePath(1)), page);
}

// Thousands of file lists may list one folder of many files, each keeping rows of its own: the names
// a page's lists show are bounded together. A list that would go past shows none; the load says so
// once, and the page stays as it was.
TEST_F(HostileProjectTest, FileListsBeyondWhatAPageIsGivenStayEmpty)
{
    constexpr int kLists = 1000;
    constexpr int kFiles = 1001; // a million names in all, and a thousand more
    QDir(projectFolder()).mkpath(QStringLiteral("Many"));
    for (int i = 0; i < kFiles; ++i)
        writeFile(projectFolder() + QStringLiteral("/Many/file%1.txt").arg(i), "");
    for (int i = 1; i <= kLists; ++i) {
        FileListBox *l = form().File.load(i).value();
        (void)l->Move(15 * i, 150, 1500, 1500);
        l->setToolTipText(QStringLiteral("many"));
        l->show();
    }
    const QByteArray page = saveLeaveAndComeBack();
    ASSERT_EQ(form().File.Count(), kLists + 1);
    EXPECT_EQ(form().File.find(1)->ListCount(), kFiles);
    EXPECT_EQ(form().File.find(kLists - 1)->ListCount(), kFiles);
    EXPECT_EQ(form().File.find(kLists)->ListCount(), 0);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(
        fakes.prompts->shown[0].text,
        QStringLiteral("Some file lists of page 1 are empty: together they would list more than 1,000,000 "
                       "files.\n\nNo file is changed."));

    ASSERT_TRUE(form().Save().ok());
    EXPECT_EQ(readFile(pagePath(1)), page);
}

// Owner-drawn objects keep a face of the part of them that can show: a page of objects as large as the
// page kept one page-sized face for each. The faces are kept up to a bound together, and a face let go
// is painted again, the same, when it is next shown. Each kind alone, so that each must count its own.
// (A picture button's face is its picture, scaled to its size.)
TEST_F(HostileProjectTest, FacesOfObjectsAsLargeAsThePageAreBoundedAndPaintedAgainAlike)
{
    constexpr int kObjects = 45; // 7.6 MB a face: more than the bound, and a third more
    const qint64 face = qint64(1900) * 1000 * 4;
    ASSERT_TRUE(form().setWidth(15.f * 1900).ok());
    ASSERT_TRUE(form().setHeight(15.f * 1000).ok());
    app().mdiForm1().resize(2000, 1200);
    app().mdiForm1().show();
    form().show();
    struct Kind
    {
        const char *name;
        std::function<QWidget *(int)> load;
        std::function<QWidget *(int)> find;
    };
    const auto fill = [&](Control *c) {
        (void)c->Move(0, 0, 15.f * 1900, 15.f * 1000);
        c->widget()->show();
        return c->widget();
    };
    const Kind kinds[] = {
        {"gradient label", [&](int i) { return fill(form().GradientLabel1.load(i).value()); },
         [&](int i) { return form().GradientLabel1.find(i); }},
        {"button", [&](int i) { return fill(form().Command1.load(i).value()); },
         [&](int i) { return form().Command1.find(i); }},
        {"animated picture",
         [&](int i) {
             writePicture(dataPath(QStringLiteral("1P%1.gif").arg(i)), Qt::darkCyan);
             return fill(form().gif.load(i).value());
         },
         [&](int i) { return form().gif.find(i); }},
        {"picture button",
         [&](int i) {
             QImage halves(4, 4, QImage::Format_RGB32); // a shape of two colours
             halves.fill(Qt::darkMagenta);
             for (int y = 0; y < 4; ++y)
                 halves.setPixel(0, y, qRgb(0, 128, 128));
             EXPECT_TRUE(halves.save(dataPath(QStringLiteral("1P%1Normal.pic").arg(i)), "BMP"));
             return fill(form().imageover.load(i).value());
         },
         [&](int i) { return form().imageover.find(i); }},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        form().page.setText(QStringLiteral("1"));
        for (int i = 1; i <= kObjects; ++i)
            kind.load(i);
        const QByteArray page = saveLeaveAndComeBack();
        QApplication::processEvents();
        ASSERT_NE(kind.find(kObjects), nullptr);
        // Qt paints none of the pile an opaque object covers: each is painted alone, as a move would.
        for (int i = 1; i <= kObjects; ++i)
            (void)kind.find(i)->grab();
        EXPECT_LE(KeptFace::keptBytes(), kKeptFaceBytes + face);
        EXPECT_GT(KeptFace::keptBytes(), kKeptFaceBytes - face);

        // The first was let go long ago; painted again, it is as the last, kept, one.
        const QImage again = kind.find(1)->grab().toImage();
        EXPECT_EQ(again.size(), QSize(1900, 1000));
        EXPECT_EQ(again, kind.find(kObjects)->grab().toImage());
        bool drawn = false; // more than a plain fill
        for (int x = 0; x < again.width() && !drawn; x += 7)
            drawn = again.pixel(x, x * again.height() / again.width()) != again.pixel(again.width() - 1, 0);
        EXPECT_TRUE(drawn);
        EXPECT_LE(KeptFace::keptBytes(), kKeptFaceBytes + face);
        ASSERT_TRUE(form().Save().ok());
        EXPECT_EQ(readFile(pagePath(1)), page);
        // An empty page for the next kind.
        QFile::remove(pagePath(1));
        form().page.setText(QStringLiteral("2"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A page of 4,096 x 4,096 pixels with 700 each of buttons, picture buttons, gradient labels and shapes,
// each as large as the page and all piled on its top-left corner, as in a file made to hang the
// designer: it loads, is painted, and a press on it selects the object on top, the last gradient label.
TEST_F(HostileProjectTest, APileOfObjectsAsLargeAsALargePageIsPaintedAndItsTopObjectSelects)
{
    constexpr int kEach = 700;
    constexpr float kSide = 15.f * 4096;
    ASSERT_TRUE(form().setWidth(kSide).ok());
    ASSERT_TRUE(form().setHeight(kSide).ok());
    form().page.setText(QStringLiteral("1"));
    for (int i = 1; i <= kEach; ++i) {
        Control *const made[] = {form().Command1.load(i).value(), form().Shaper1.load(i).value(),
                                 form().imageover.load(i).value(), form().GradientLabel1.load(i).value()};
        for (Control *c : made)
            (void)c->Move(0, 0, kSide, kSide);
    }
    ASSERT_TRUE(form().Save().ok());
    const QByteArray page = readFile(pagePath(1));
    EXPECT_GT(page.size(), 200'000);

    form().page.setText(QStringLiteral("2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app().mdiForm1().resize(1200, 900);
    app().mdiForm1().show();
    form().show();
    form().page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_EQ(form().GradientLabel1.Count(), kEach + 1);
    form().repaint();
    const QImage shown = form().grab().toImage();
    EXPECT_FALSE(shown.isNull());
    EXPECT_LE(KeptFace::keptBytes(), kKeptFaceBytes);

    GradientLabel *top = form().GradientLabel1.find(kEach);
    ASSERT_NE(top, nullptr);
    const QPoint at = top->mapTo(&form(), QPoint(200, 200));
    QPoint local;
    QWidget *pressed = widgetAt(form(), at, local);
    EXPECT_EQ(pressed, top);
    QTest::mousePress(pressed, Qt::LeftButton, {}, local);
    QTest::mouseRelease(QWidget::mouseGrabber() ? QWidget::mouseGrabber() : pressed, Qt::LeftButton, {},
                        local);
    EXPECT_EQ(form().copy_id.text(), kind::Gradient);
    EXPECT_EQ(form().gin.text(), QString::number(kEach));
    EXPECT_EQ(readFile(pagePath(1)), page);
}

// A data folder that cannot be written (a project on a read-only disc or share): the save says so,
// not only "Path/File access error". Root may write anywhere, so the save runs as another user.
TEST_F(HostileProjectTest, ASaveIntoAReadOnlyFolderSaysWhy)
{
    loadPageText(buttonAndPicture);
    const QByteArray old = readFile(pagePath(1));
    (void)form().Command1.load(2);
    ASSERT_TRUE(QFile::setPermissions(projectFolder(), QFile::permissions(projectFolder()) |
                                                           QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
    const std::optional<QByteArray> said = runUnprivileged([&] {
        form().t.setText(QStringLiteral("3"));
        return app().mdiForm1().st->Panels(2)->text().toUtf8();
    });
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(said.has_value());
    EXPECT_TRUE(said->startsWith("Page 1 not saved: Path/File access error (")) << said->constData();
    EXPECT_TRUE(said->contains(QDir::toNativeSeparators(dataFolder()).toUtf8() + " is read-only"))
        << said->constData();
    EXPECT_EQ(readFile(pagePath(1)), old);
}

} // namespace
} // namespace plendra::test
