// The button gallery: each cell adds a picture button dressed with its set, the set's three files copied
// under the button's names, what a failed copy tells the user, and the button after a save and a load.
#include "controls/shapedbutton.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "gallery/form28.h"
#include "pagefile/pagebound.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "support/fullpage.h"
#include "system/desktopprompts.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

namespace plendra::test {
namespace {

class GalleryTest : public AppFixture
{
protected:
    GalleryTest() : form(app().form1()), main(app().mdiForm1())
    {
        form.Pat.setText(projectFolder());
        main.resize(1200, 900);
        main.show();
        form.parentWidget()->show();
        form.show();
    }
    Form28 &open()
    {
        QWidget *button = main.button(QStringLiteral("StyleButton23"));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        Form28 &g = app().form28();
        EXPECT_TRUE(g.isVisible());
        return g;
    }
    void clickCell(Form28 &g, const char *name)
    {
        Image *cell = g.findChild<Image *>(QString::fromLatin1(name));
        ASSERT_NE(cell, nullptr) << name;
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    }
    QString setFile(int set, int state) const
    {
        return programFolder() +
               QStringLiteral("/Buttons/%1/%2.gif").arg(set, 2, 10, QLatin1Char('0')).arg(state);
    }
    QString dataFile(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }

    Form1 &form;
    MDIForm1 &main;
};

struct CellCase
{
    const char *cell;
    int set;
    quint32 mask; // 0: the designer's own
};

const CellCase kCellCases[] = {
    {"Image1", 1, 0},        {"Image3", 2, 0},   {"Image2", 3, 0xFCFEFC},   {"Image4", 4, 0},
    {"Image5", 5, 0},        {"Image6", 6, 0},   {"Image7", 7, 0xFCFEFC},   {"Image8", 8, 0xFCFEFC},
    {"Image9", 9, 0xFCFEFC}, {"Image10", 10, 0}, {"Image11", 11, 0xFC02FC}, {"Image12", 12, 0xFCFEFC},
    {"Image13", 13, 0},
};

class GalleryCells : public GalleryTest, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(GalleryCells, AddAButtonWithTheSetsPictures)
{
    const CellCase &c = GetParam();
    const quint32 designersMask = form.imageover.base().MaskColor();
    Form28 &g = open();
    clickCell(g, c.cell);
    EXPECT_FALSE(g.isVisible());
    ASSERT_EQ(form.imageover.UBound(), 1);
    ShapedButton &b = *form.imageover.find(1);
    EXPECT_TRUE(b.isVisibleTo(&form));
    EXPECT_EQ(b.MaskColor(), c.mask ? c.mask : designersMask);
    const QStringList suffixes{"Normal", "Over", "Down"};
    for (int state = 1; state <= 3; ++state) {
        const QByteArray set = readFile(setFile(c.set, state));
        ASSERT_TRUE(set.startsWith("GIF89a"));
        EXPECT_EQ(readFile(dataFile(QStringLiteral("1P1%1.pic").arg(suffixes[state - 1]))), set) << state;
    }
    const QImage normal(setFile(c.set, 1));
    EXPECT_EQ(b.PictureOnMouseLeave().image().convertToFormat(QImage::Format_RGB32),
              normal.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(b.PictureOnMouseMove().isNull());
    EXPECT_TRUE(b.PictureOnMouseDown().isNull());
    EXPECT_EQ(form.Text8.text(), QStringLiteral("0"));
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// Each cell previews its set as the button will show it: the set's art on the gallery's white, without the
// ground the button's mask colour cuts away (set 11's magenta).
TEST_P(GalleryCells, ThePreviewLeavesOutTheGroundTheMaskCuts)
{
    const CellCase &c = GetParam();
    Form28 &g = open();
    Image *cell = g.findChild<Image *>(QString::fromLatin1(c.cell));
    ASSERT_NE(cell, nullptr);
    const QImage shown = cell->grab().toImage();
    const QColor ground = toQColor(c.mask);
    int groundPixels = 0;
    int artPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            artPixels += p != QColor(Qt::white);
            groundPixels += c.mask != 0 && p == ground;
        }
    EXPECT_GT(artPixels, shown.width() * shown.height() / 10);
    EXPECT_EQ(groundPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, GalleryCells, ::testing::ValuesIn(kCellCases),
                         [](const auto &info) { return std::string(info.param.cell); });

TEST_F(GalleryTest, TheWindowAsDesigned)
{
    Form28 &g = open();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Buttons"));
    EXPECT_EQ(g.size(), QSize(264, 390));
    EXPECT_FALSE(g.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(g.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(g.parentWidget(), &main);
    EXPECT_TRUE(g.isModal());
    EXPECT_EQ(g.StyleButton1->Caption(), QStringLiteral("Create Custom Button >"));
    // Cells in reading order whatever their names.
    const auto topLeft = [&](const char *name) {
        return g.findChild<Image *>(QString::fromLatin1(name))->pos();
    };
    EXPECT_EQ(topLeft("Image1"), QPoint(8, 8));
    EXPECT_EQ(topLeft("Image3"), QPoint(128, 8));
    EXPECT_EQ(topLeft("Image2"), QPoint(8, 56));
    EXPECT_EQ(topLeft("Image13"), QPoint(8, 296));
    for (Image *cell : g.cells)
        EXPECT_FALSE(cell->Picture().isNull()) << cell->objectName().toStdString();
    // Closing hides; the next showing is the same window.
    g.close();
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(form.imageover.UBound(), 0);
    EXPECT_EQ(&open(), &g);
}

TEST_F(GalleryTest, ACustomButtonCopiesNothing)
{
    Form28 &g = open();
    QTest::mouseClick(g.StyleButton1, Qt::LeftButton, {}, g.StyleButton1->rect().center());
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(form.imageover.UBound(), 1);
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(form.imageover.find(1)->MaskColor(), form.imageover.base().MaskColor());
}

TEST_F(GalleryTest, TheNewButtonsIndexNamesTheFiles)
{
    form.page.setText(QStringLiteral("2"));
    Form28 &g = open();
    clickCell(g, "Image1");
    clickCell(open(), "Image4");
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("2P1Normal.pic"))));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("2P2Down.pic"))), readFile(setFile(4, 3)));
    // Page 2 with two buttons gives 2P3; after a gap the highest index + 1.
    clickCell(open(), "Image5");
    EXPECT_EQ(readFile(dataFile(QStringLiteral("2P3Over.pic"))), readFile(setFile(5, 2)));
    ASSERT_TRUE(form.imageover.unload(2).ok());
    clickCell(open(), "Image6");
    EXPECT_EQ(form.imageover.UBound(), 4);
    EXPECT_EQ(readFile(dataFile(QStringLiteral("2P4Normal.pic"))), readFile(setFile(6, 1)));
}

TEST_F(GalleryTest, AFileOfTheSameNameIsReplaced)
{
    writeFile(dataFile(QStringLiteral("1P1Over.pic")), "left by an earlier object");
    clickCell(open(), "Image8");
    EXPECT_EQ(readFile(dataFile(QStringLiteral("1P1Over.pic"))), readFile(setFile(8, 2)));
}

TEST_F(GalleryTest, AMissingSetStillAddsAButtonWithoutAPicture)
{
    QDir(programFolder() + QStringLiteral("/Buttons/07")).removeRecursively();
    clickCell(open(), "Image7");
    ASSERT_EQ(form.imageover.UBound(), 1);
    EXPECT_TRUE(form.imageover.find(1)->PictureOnMouseLeave().isNull());
    EXPECT_EQ(form.imageover.find(1)->MaskColor(), 0xFCFEFCu);
    EXPECT_EQ(form.Text8.text(), QStringLiteral("0"));
    ASSERT_EQ(fakes.prompts->shown.size(), 1u) << "reported once";
    // Each missing file of the set is named where it is missing, not by the copy it was for.
    const QString text = fakes.prompts->shown[0].text;
    for (const char *name : {"Buttons/07/1.gif", "Buttons/07/2.gif", "Buttons/07/3.gif"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name) + QStringLiteral(": File not found")))
            << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(".pic"))) << text.toStdString();
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::Files).isEmpty());
    // The next click adds again.
    clickCell(open(), "Image1");
    EXPECT_EQ(form.imageover.UBound(), 2);
}

TEST_F(GalleryTest, OneFileMissingFromASetIsNamedAndTheOthersAreCopied)
{
    ASSERT_TRUE(QFile::remove(setFile(13, 1)));
    clickCell(open(), "Image13");
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.endsWith(QStringLiteral("Buttons/13/1.gif: File not found")))
        << fakes.prompts->shown[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("1P1Normal.pic"))));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("1P1Over.pic"))), readFile(setFile(13, 2)));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("1P1Down.pic"))), readFile(setFile(13, 3)));
}

TEST_F(GalleryTest, AReadOnlyDataFolderIsReportedAndTheButtonStays)
{
    if (QFileInfo(QDir::rootPath()).isWritable() && ::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    clickCell(open(), "Image2");
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(form.imageover.UBound(), 1);
    EXPECT_FALSE(form.imageover.find(1)->PictureOnMouseLeave().isNull()) << "shown from the set";
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    for (const char *name : {"1P1Normal.pic", "1P1Over.pic", "1P1Down.pic"})
        EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(GalleryTest, AMissingDataFolderIsReportedAndTheButtonStays)
{
    QDir(dataFolder()).removeRecursively();
    clickCell(open(), "Image12");
    ASSERT_EQ(form.imageover.UBound(), 1);
    EXPECT_FALSE(form.imageover.find(1)->PictureOnMouseLeave().isNull()) << "shown from the set";
    EXPECT_EQ(form.imageover.find(1)->MaskColor(), 0xFCFEFCu);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("Path not found")));
    EXPECT_EQ(form.Text8.text(), QStringLiteral("0"));
}

TEST_F(GalleryTest, AfterASaveAndALoadTheButtonHoldsAllThreePictures)
{
    clickCell(open(), "Image11");
    form.t.setText(QStringLiteral("3"));
    ASSERT_TRUE(form.lastSaveStatus().ok());
    form.LoadOpen();
    ShapedButton *b = form.imageover.find(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->MaskColor(), 0xFC02FCu);
    const auto same = [](const Picture &p, const QString &file) {
        return p.image().convertToFormat(QImage::Format_RGB32) ==
               QImage(file).convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(same(b->PictureOnMouseLeave(), setFile(11, 1)));
    EXPECT_TRUE(same(b->PictureOnMouseMove(), setFile(11, 2)));
    EXPECT_TRUE(same(b->PictureOnMouseDown(), setFile(11, 3)));
}

// A link planted at the name of one of the button's pictures, leading to a page file, out of the
// project, or to itself. A new button first clears what an earlier object of its number left, and a
// link that stays inside is such a leftover: it goes (the file it leads to stays) and the picture is
// copied in its place. The other two the resolver refuses: that picture is not copied and the message
// names it and says what its link does. No other file changes.
TEST_F(GalleryTest, NoPictureIsCopiedThroughALinkAtItsName)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.pic"));
    writeFile(victim, "outside, keep me");
    writeFile(dataFile(QStringLiteral("sys2 .esr")), "page two");
    const QString over = dataFile(QStringLiteral("1P1Over.pic"));
    const struct
    {
        const char *where;
        QString to;
        bool cleared;
        const char *said; // what the message says of the picture, when it says anything
    } links[] = {{"to a page file", QStringLiteral("sys2 .esr"), true, nullptr},
                 {"out of the project", victim, false,
                  "1P1Over.pic: the link \"Data/1P1Over.pic\" leads outside the project folder"},
                 {"to itself", QStringLiteral("1P1Over.pic"), false,
                  "1P1Over.pic: the link \"Data/1P1Over.pic\" leads to itself"}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.where);
        for (int i = form.imageover.UBound(); i >= 1; --i)
            (void)form.imageover.unload(i);
        QFile::remove(dataFile(QStringLiteral("1P1Normal.pic")));
        QFile::remove(dataFile(QStringLiteral("1P1Down.pic")));
        QFile::remove(over);
        ASSERT_TRUE(QFile::link(link.to, over));
        fakes.prompts->shown.clear();
        clickCell(open(), "Image3"); // the second set
        ASSERT_EQ(form.imageover.UBound(), 1);
        if (link.cleared) {
            EXPECT_TRUE(fakes.prompts->shown.empty());
            EXPECT_FALSE(QFileInfo(over).isSymLink());
            EXPECT_EQ(readFile(over), readFile(setFile(2, 2)));
        } else {
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            const QString told = fakes.prompts->shown[0].text;
            EXPECT_TRUE(told.contains(QString::fromLatin1(link.said))) << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("Path not found"))) << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("1P1Normal.pic"))) << told.toStdString();
            EXPECT_EQ(QFile::symLinkTarget(over), QFileInfo(over).dir().absoluteFilePath(link.to));
        }
        EXPECT_EQ(readFile(victim), "outside, keep me");
        EXPECT_EQ(readFile(dataFile(QStringLiteral("sys2 .esr"))), "page two");
        EXPECT_EQ(readFile(dataFile(QStringLiteral("1P1Normal.pic"))), readFile(setFile(2, 1)));
        EXPECT_EQ(readFile(dataFile(QStringLiteral("1P1Down.pic"))), readFile(setFile(2, 3)));
        EXPECT_EQ(QDir(dataFolder())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"1P1Down.pic", "1P1Normal.pic", "1P1Over.pic", "sys2 .esr"}));
    }
}

std::string md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toStdString();
}

// The page "2" with an add that makes nothing: every message is shown in the real message box and the
// user answers it with a click on its OK.
class GalleryNoAddTest : public GalleryTest
{
protected:
    GalleryNoAddTest()
    {
        fakes.prompts->whileShown = [](const PromptRecord &record) {
            DesktopPrompts real;
            QObject whileUp;
            auto *poll = new QTimer(&whileUp);
            QObject::connect(poll, &QTimer::timeout, [poll] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || !box->isVisible())
                    return;
                poll->stop();
                QAbstractButton *ok = box->button(QMessageBox::Ok);
                QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
            });
            poll->start(0);
            EXPECT_EQ(real.message(record.text, record.buttons, record.icon, record.title), MsgResult::OK);
        };
    }
    QString pageFile() const { return dataFile(QStringLiteral("sys2 .esr")); }
    void openPage()
    {
        form.page.setText(QStringLiteral("2"));
        QApplication::processEvents(); // as the program's event loop does once the page is loaded
    }

    // Clicks each cell in turn, saving after each: every click says `told` and nothing else, and leaves
    // the button `index` as it was, its three picture files (checksums), its mask colour, the picture it
    // shows and its record, and the page file.
    void expectCellsChangeNothing(std::initializer_list<const char *> cellNames, const QString &told,
                                  int index)
    {
        const QStringList names{QStringLiteral("2P%1Normal.pic").arg(index),
                                QStringLiteral("2P%1Over.pic").arg(index),
                                QStringLiteral("2P%1Down.pic").arg(index)};
        const auto checksums = [&] {
            std::vector<std::string> sums;
            for (const QString &name : names)
                sums.push_back(md5(readFile(dataFile(name))));
            return sums;
        };
        const auto record = [&](const QByteArray &page) {
            const QByteArray start = QStringLiteral("\"imageover\",%1,").arg(index).toLatin1();
            const qsizetype at = page.indexOf(start);
            return at < 0 ? std::string() : page.mid(at, page.indexOf('\r', at) - at).toStdString();
        };
        ShapedButton *button = form.imageover.find(index);
        ASSERT_NE(button, nullptr);
        const std::vector<std::string> own = checksums();
        const quint32 mask = button->MaskColor();
        const QImage shown = button->PictureOnMouseLeave().image();
        ASSERT_FALSE(shown.isNull());
        form.t.setText(QStringLiteral("3"));
        ASSERT_TRUE(form.lastSaveStatus().ok());
        const QByteArray saved = readFile(pageFile());
        ASSERT_FALSE(record(saved).empty());
        const QStringList files = QDir(dataFolder()).entryList(QDir::Files);

        for (const char *cell : cellNames) {
            SCOPED_TRACE(cell);
            fakes.prompts->shown.clear();
            Form28 &g = open();
            clickCell(g, cell);
            EXPECT_FALSE(g.isVisible());
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_EQ(fakes.prompts->shown[0].text, told);
            EXPECT_EQ(form.imageover.UBound(), index);
            EXPECT_EQ(form.imageover.find(index), button);
            EXPECT_EQ(checksums(), own);
            EXPECT_EQ(button->MaskColor(), mask);
            EXPECT_TRUE(button->PictureOnMouseLeave().image() == shown) << "the button shows another picture";
            EXPECT_EQ(form.Text8.text(), QStringLiteral("0"));
            form.t.setText(QStringLiteral("3"));
            ASSERT_TRUE(form.lastSaveStatus().ok());
            const QByteArray now = readFile(pageFile());
            EXPECT_EQ(record(now), record(saved));
            EXPECT_TRUE(now == saved) << "the page file changed";
            EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), files);
        }
    }
};

// Cells of both mask colours, and one that leaves the designer's.
constexpr auto kMaskingAndPlainCells = {"Image2", "Image11", "Image13"};

// A page holding as many objects as a page holds takes no new button, so a cell has none to dress: the
// button added last keeps all it had. While the page had room, the same click added.
TEST_F(GalleryNoAddTest, OnAFullPageACellChangesNoButtonThatIsThere)
{
    writeFile(pageFile(), recordsOfObjects(kMostPageObjects - 1, {FillKind::Label}));
    openPage();
    ASSERT_EQ(pageObjectCount(form), kMostPageObjects - 1);

    // The last object that fits: the user's own button, in set 05.
    clickCell(open(), "Image5");
    ASSERT_EQ(form.imageover.UBound(), 1);
    ASSERT_EQ(pageObjectCount(form), kMostPageObjects);
    ASSERT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown[0].text.toStdString();
    const QStringList suffixes{"Normal", "Over", "Down"};
    for (int state = 1; state <= 3; ++state)
        ASSERT_EQ(md5(readFile(dataFile(QStringLiteral("2P1%1.pic").arg(suffixes[state - 1])))),
                  md5(readFile(setFile(5, state))));
    ASSERT_EQ(form.imageover.find(1)->MaskColor(), form.imageover.base().MaskColor());

    expectCellsChangeNothing(
        kMaskingAndPlainCells,
        QStringLiteral("No more objects fit on the page: a page holds at most 25,000 objects."), 1);
}

// The same when the picture buttons are full: the highest index a button can have is taken, by a button
// of the page file with pictures of its own and no mask colour.
TEST_F(GalleryNoAddTest, WithThePictureButtonsFullACellChangesNoButtonThatIsThere)
{
    writeFile(pageFile(), "\"imageover\",32767,\"Mine\",0,0,695,2535,\"\",0,0,\"8**wa**Arial\",0,\"\",0\r\n");
    const QColor colours[] = {Qt::darkGreen, Qt::darkBlue, Qt::darkRed};
    const QStringList suffixes{"Normal", "Over", "Down"};
    for (int state = 0; state < 3; ++state) {
        QImage picture(169, 46, QImage::Format_RGB32);
        picture.fill(colours[state]);
        ASSERT_TRUE(picture.save(dataFile(QStringLiteral("2P32767%1.pic").arg(suffixes[state])), "PNG"));
    }
    openPage();
    ASSERT_NE(form.imageover.find(32767), nullptr);
    ASSERT_EQ(form.imageover.find(32767)->MaskColor(), 0u);

    expectCellsChangeNothing(kMaskingAndPlainCells,
                             QStringLiteral("No more objects of this kind fit on the page (at most 32767)."),
                             32767);
}

} // namespace
} // namespace plendra::test
