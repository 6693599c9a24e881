/*
 * Checks how objects are added to a page. The tests send command codes to the form, then read back
 * the new controls, the hidden boxes, the prompts shown and the picture files on disk. A table of
 * add codes drives one test through many kinds, with a save and reload for each; the others look
 * at defaults, file handling and the limits on indexes and objects. Index 0 of a control array is
 * its template, so the first added object is number 1 and a count of 2 means one was added.
 */
#include "objectstest.h"

#include "designer/kindcodes.h"
#include "objects/objectcommands.h"
#include "pagefile/pagebound.h"
#include "shell/form16.h"
#include "support/fullpage.h"
#include "toolkit/listview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace plendra::test {
namespace {

using Text = std::function<QString(const Control &)>;

// The cast is unchecked, so T must be the class that the row's kind really creates.
template <class T> Text caption()
{
    return [](const Control &c) { return static_cast<const T &>(c).Caption(); };
}

struct AddCase
{
    const char *code;
    QString kind;
    QString text; // caption, text or the setting that names the object
    // Kinds keep their telling text in different places: a caption, a pattern, the tag, the tool
    // tip or a shape number. Each row brings its own reader, which is used on the new object and
    // again on the reloaded one.
    Text read;
    float left, top, width, height;
};

// The table is filled during static initialisation, before a test runs, so the calls in it must
// not need a QApplication. The rows do not build on each other: each object is the first of its
// kind on an empty page, hence the number 1 in the texts.
const AddCase kAddCases[] = {
    {"6", kind::Button, "Button(1)", caption<StyleButton>(), 0, 0, 1935, 495},
    {"7", kind::Label, "Text1", caption<Label>(), 0, 0, 735, 345},
    {"44", kind::Label, "", caption<Label>(), 0, 0, 735, 345},
    {"13", kind::TextBox, "TextBox(1)",
     [](const Control &c) { return static_cast<const TextBox &>(c).Text(); }, 20, 20, 1335, 735},
    {"8", kind::Picture, "", [](const Control &c) { return c.Tag(); }, 0, 0, 720, 720},
    {"62", kind::AnimatedPicture, "", [](const Control &c) { return c.Tag(); }, 0, 0, 1620, 915},
    {"73", kind::Flash, "", [](const Control &c) { return c.Tag(); }, 20, 20, 2655, 855},
    {"54", kind::Web, ObjectCommands::defaultWebAddress(), [](const Control &c) { return c.Tag(); }, 20, 20,
     2655, 855},
    {"31", kind::RichText, "", [](const Control &c) { return c.Tag(); }, 20, 20, 855, 615},
    {"6.5", kind::FileList, "*.*",
     [](const Control &c) { return static_cast<const FileListBox &>(c).Pattern(); }, 20, 20, 2655, 870},
    {"61", kind::Option, "Option1", caption<OptionButton>(), 0, 0, 1455, 255},
    {"2", kind::Timer, "10", [](const Control &c) { return c.ToolTipText(); }, 20, 20, 420,
     420}, // a timer keeps 420 x 420
    {"17", kind::LinkLabel, "lnk1", caption<LinkLabel>(), 0, 0, 990, 210},
    {"777", kind::ScrollText, "Enter your Text Here . Enter your Text Here . Enter your Text Here .1",
     caption<Scroll>(), 0, 0, 2775, 195},
    {"14", kind::Shape, "2",
     [](const Control &c) { return QString::number(static_cast<const Shaper &>(c).Shape()); }, 0, 0, 1815,
     1335},
    {"123", kind::PictureButton, "Button(1)", caption<ShapedButton>(), 0, 0, 2535, 695},
    {"2030", kind::Gradient, "Text1", caption<GradientLabel>(), 0, 0, 2895, 615},
};

TEST_F(ObjectsTest, EveryAddCommandPutsItsObjectOnThePageAndASaveKeepsIt)
{
    for (const AddCase &c : kAddCases) {
        SCOPED_TRACE(c.code);
        // A selection made before stays.
        form.copy_id.setText(kind::Button);
        form.tagg.setText(QStringLiteral("7"));
        command(QString::fromLatin1(c.code));
        EXPECT_EQ(form.t.text(), "0");
        EXPECT_EQ(form.copy_id.text(), kind::Button);
        EXPECT_EQ(form.tagg.text(), "7");
        Control *e = element(c.kind, 1);
        // The pointer is used from here on, so a missing object has to end the test, and the
        // remaining rows are then not tried.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(objectKindByCode(c.kind)->count(form), 2);
        EXPECT_TRUE(e->Visible());
        EXPECT_EQ(e->DragMode(), 0);
        EXPECT_EQ(c.read(*e), c.text);
        EXPECT_FLOAT_EQ(e->Left(), c.left);
        EXPECT_FLOAT_EQ(e->Top(), c.top);
        EXPECT_FLOAT_EQ(e->Width(), c.width);
        EXPECT_FLOAT_EQ(e->Height(), c.height);

        saveAndReload();
        // Looked up again instead of using e, which was fetched before the page was reloaded.
        Control *again = element(c.kind, 1);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(c.read(*again), c.text);
        EXPECT_FLOAT_EQ(again->Left(), c.left);
        EXPECT_FLOAT_EQ(again->Top(), c.top);
        EXPECT_FLOAT_EQ(again->Width(), c.width);
        EXPECT_FLOAT_EQ(again->Height(), c.height);
        // The next kind starts on an empty page.
        ASSERT_TRUE(QFile::remove(data(QStringLiteral("sys1 .esr"))));
        // The removal above also proves that the save wrote a file. Without one, loading leaves
        // just the templates, so the next row finds its object at index 1 with a count of 2.
        form.LoadOpen();
    }
}

TEST_F(ObjectsTest, AddedObjectsShowTheirKindsDefaults)
{
    // Set before the adds because the animated picture's background is compared with it below.
    form.setBackColor(rgb(10, 20, 30));
    for (const char *code : {"6", "44", "7", "62", "54", "2030", "123", "14"})
        command(QString::fromLatin1(code));
    const auto &button = static_cast<StyleButton &>(*element(kind::Button, 1));
    EXPECT_EQ(button.ForeColor(), 0u);
    EXPECT_EQ(button.ForeOver(), 0u);
    EXPECT_EQ(button.ButtonType(), 3);
    EXPECT_EQ(button.BackColor(), rgb(212, 208, 200));
    EXPECT_EQ(button.FontName(), "Arial");
    EXPECT_DOUBLE_EQ(button.Font()->size(), 9.75);
    // Labels and hot spots share one array: the label after a hot spot is number 2.
    const auto &hot = static_cast<Label &>(*element(kind::Label, 1));
    EXPECT_TRUE(hot.Caption().isEmpty());
    EXPECT_EQ(hot.BorderStyle(), 1);
    EXPECT_EQ(hot.Appearance(), 1);
    EXPECT_EQ(static_cast<Label &>(*element(kind::Label, 2)).Caption(), "Text2");
    EXPECT_DOUBLE_EQ(static_cast<Label &>(*element(kind::Label, 2)).FontSize(), 13.5);
    // The animated picture takes the page's colour of the moment.
    EXPECT_EQ(static_cast<PictureBox &>(*element(kind::AnimatedPicture, 1)).BackColor(), rgb(10, 20, 30));
    // Changing the page afterwards shows that the colour was taken over once, when the object was
    // added, and does not follow the page.
    form.setBackColor(rgb(1, 2, 3));
    EXPECT_EQ(static_cast<PictureBox &>(*element(kind::AnimatedPicture, 1)).BackColor(), rgb(10, 20, 30));
    EXPECT_EQ(form.img.text(), "1");
    const auto &web = static_cast<PictureBox &>(*element(kind::Web, 1));
    EXPECT_EQ(web.ToolTipText(), "1");
    EXPECT_EQ(web.AddressBarSetting(), "0");
    EXPECT_TRUE(static_cast<GradientLabel &>(*element(kind::Gradient, 1)).TextShadow());
    EXPECT_EQ(static_cast<GradientLabel &>(*element(kind::Gradient, 1)).CaptionAlignment(), 1);
    // The gallery dresses the last picture button.
    EXPECT_EQ(form.imageover.UBound(), 1);
    EXPECT_FALSE(
        static_cast<ShapedButton &>(*element(kind::PictureButton, 1)).PictureOnMouseLeave().isNull());
    EXPECT_EQ(static_cast<Shaper &>(*element(kind::Shape, 1)).BorderWidth(), 2);
    EXPECT_EQ(form.lnk.base().URL(), "c");
    // Objects list: the listed kinds only.
    EXPECT_EQ(form.n.text(), "5");
}

TEST_F(ObjectsTest, TheFlatButtonIsAButtonInTheFlatStyleWithTheTemplatesColours)
{
    // An ordinary added button has text colour 0, so blue can only have come from the template.
    // The style separates the two as well: 7 here, 3 for a button added by command 6.
    form.Command1.base().setForeColor(rgb(0, 0, 255));
    form.AddFlatButton();
    const auto &b = static_cast<StyleButton &>(*element(kind::Button, 1));
    EXPECT_EQ(b.Caption(), "Button(1)");
    EXPECT_EQ(b.ButtonType(), 7);
    EXPECT_EQ(b.ForeColor(), rgb(0, 0, 255));
    EXPECT_EQ(form.n.text(), "1");
}

TEST_F(ObjectsTest, ThePictureAddWritesItsPictureIntoTheDataFolderWhateverItsCase)
{
    // The folder now differs in case from the name the program is used to. The checks below need a
    // file system that tells case apart, as they expect no second folder named Data to appear.
    ASSERT_TRUE(QDir(projectFolder()).rename(QStringLiteral("Data"), QStringLiteral("data")));
    form.page.setText(QStringLiteral("3"));
    const QString folder = projectFolder() + QStringLiteral("/data/");
    writePicture(folder + QStringLiteral("3p2.PIC"), Qt::red); // left by a deleted picture
    command(QStringLiteral("8"));
    command(QStringLiteral("8"));
    EXPECT_EQ(form.img.text(), "0");
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("3P1.pic")));
    // Replaced, not written a second time beside the old one.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    // Two adds on page 3 must leave exactly two files. The exact list also shows that 3p2.PIC is
    // gone under its old spelling, which a check for 3P2.pic alone would miss.
    EXPECT_EQ(files, (QStringList{"3P1.pic", "3P2.pic"}));
    EXPECT_FALSE(QFileInfo::exists(projectFolder() + QStringLiteral("/Data")));
    const Result<Picture> written = Picture::load(folder + QStringLiteral("3P2.pic"));
    ASSERT_TRUE(written.ok());
    // The old file was plain red, so equality with the template's picture proves that the content
    // was replaced and not just the name.
    EXPECT_TRUE(written.value().image() == form.pic.base().Picture().image());
}

TEST_F(ObjectsTest, APictureThatCannotBeWrittenIsNotAddedAndTheUserIsTold)
{
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    // A label needs no file, so it can still be added without the data folder. It is the one
    // object on the page at the end; the picture after it fails, leaving its array with the
    // template alone.
    command(QStringLiteral("7"));
    command(QStringLiteral("8"));
    EXPECT_EQ(form.pic.Count(), 1);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("Path not found")));
    EXPECT_EQ(form.n.text(), "1");
}

TEST_F(ObjectsTest, ANewObjectTakesTheIndexAfterTheHighestAndStopsAtTheLimit)
{
    // A page file may leave gaps.
    ASSERT_TRUE(form.Command1.load(1).ok());
    // Index 2 stays free. The next button must become 4, one past the highest, and not fill the
    // gap.
    ASSERT_TRUE(form.Command1.load(3).ok());
    command(QStringLiteral("6"));
    ASSERT_TRUE(form.Command1.exists(4));
    EXPECT_EQ(static_cast<StyleButton &>(*element(kind::Button, 4)).Caption(), "Button(4)");

    // With 32767 taken, the next label would need 32768. It is refused although almost all lower
    // indexes are free, so the count stays at the template plus this one.
    ASSERT_TRUE(form.Label1.load(32767).ok());
    command(QStringLiteral("7"));
    EXPECT_EQ(form.Label1.Count(), 2);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("32767")));
}

// A page holds a bounded number of objects, of all kinds together: Add and Duplicate stop there and say
// so; once an object is deleted, there is room again.
TEST_F(ObjectsTest, AddAndDuplicateStopAtTheMostObjectsAPageHolds)
{
    // One short of the bound, over three kinds, so that no kind is full where the page is.
    writeFile(data(QStringLiteral("sys2 .esr")),
              recordsOfObjects(kMostPageObjects - 1, {FillKind::Shape, FillKind::OptionButton, FillKind::Label},
                               kThirdOfTheBound));
    form.page.setText(QStringLiteral("2"));
    QApplication::processEvents(); // as the program's event loop does once the page is loaded
    // The rest depends on exactly one free place: with 24,999 objects loaded, the button below is
    // number 25,000 and the label after it is one too many.
    ASSERT_EQ(pageObjectCount(form), kMostPageObjects - 1);
    ASSERT_TRUE(fakes.prompts->shown.empty());
    const int labels = form.Label1.Count();

    command(QStringLiteral("6")); // the last one that fits
    ASSERT_EQ(form.Command1.Count(), 2);
    EXPECT_TRUE(fakes.prompts->shown.empty());

    const QString told =
        QStringLiteral("No more objects fit on the page: a page holds at most 25,000 objects.");
    command(QStringLiteral("7"));
    EXPECT_EQ(form.Label1.Count(), labels);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, told);

    // Duplicate needs a selected object: button 1, the one just added. It must meet the same bound
    // as Add and show the same message.
    form.tagg.setText(QStringLiteral("1"));
    form.copy_id.setText(kind::Button);
    command(QStringLiteral("4"));
    EXPECT_EQ(form.Command1.Count(), 2);
    ASSERT_EQ(fakes.prompts->shown.size(), 2u);
    EXPECT_EQ(fakes.prompts->shown[1].text, told);
    EXPECT_EQ(pageObjectCount(form), kMostPageObjects);

    // Deleting a label makes room for a button, since the bound counts all kinds together: 25,000
    // - 1 + 1. The number of prompts staying at 2 shows that this last add was not refused.
    form.lb.setText(QStringLiteral("5"));
    form.copy_id.setText(kind::Label);
    command(QStringLiteral("5"));
    ASSERT_EQ(form.Label1.Count(), labels - 1);
    command(QStringLiteral("6"));
    EXPECT_EQ(form.Command1.Count(), 3);
    EXPECT_EQ(fakes.prompts->shown.size(), 2u);
}

TEST_F(ObjectsTest, ANewObjectDoesNotInheritTheFilesADeletedOneLeftUnderItsIndex)
{
    for (const char *name : {"1P1but.pic", "1P1ovr.pic", "1P1gr.pic", "1p1btcur.ico", "1P1Normal.pic"})
        writePicture(data(QString::fromLatin1(name)), Qt::green);
    // The leftovers must go when the button is added. If they stayed until the page is loaded
    // again, the reload below could give the new button the green picture.
    command(QStringLiteral("6"));
    for (const char *name : {"1P1but.pic", "1P1ovr.pic", "1P1gr.pic", "1p1btcur.ico"})
        EXPECT_FALSE(QFileInfo::exists(data(QString::fromLatin1(name)))) << name;
    // Another kind's file under the same index is not the button's.
    EXPECT_TRUE(QFileInfo::exists(data(QStringLiteral("1P1Normal.pic"))));
    saveAndReload();
    EXPECT_TRUE(static_cast<StyleButton &>(*element(kind::Button, 1)).PictureNormal().isNull());
}

} // namespace
} // namespace plendra::test
