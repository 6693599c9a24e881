// The reader's frame: records by tag in any order, the index rules, unknown tags, fields that do not
// convert, quoted line ends, files cut short.
#include "pagefiletest.h"

#include <QRegularExpression>
#include <QStringList>

namespace plendra::test {
namespace {

using ReaderTest = PageFileTest;

// Builds one "obj1" record, closed by its own line end, so tests chain calls with + to make a page
// file. The index goes in unquoted, which lets a test pass "x" or nothing at all. The
// three-argument arg() fills the placeholders in one pass, so a caption holding "%1" would stay as
// it is.
QString button(const QString &index, const QString &caption, const QString &left = QStringLiteral("120"))
{
    return QStringLiteral(
               "\"obj1\",%1,\"%2\",%3,4350,495,1545,\"\",13160660,14,\"10**wa**Arial\",65535,\"\",0\r\n")
        .arg(index, caption, left);
}

TEST_F(ReaderTest, RecordsInAnotherOrderGiveTheSamePage)
{
    writeEveryKindFiles(2);
    // QStringList::indexOf holds the pattern against the whole line, so the trailing .* is needed
    // for a match.
    QStringList lines =
        QString::fromLatin1(golden(QStringLiteral("everykind.esr"))).split(QStringLiteral("\r\n"));
    // The text box's caption holds a line end, so its record spans two lines; keep them together.
    const int textBox = int(lines.indexOf(QRegularExpression(QStringLiteral("^\"txt\".*"))));
    ASSERT_GE(textBox, 0);
    // The element taken lies after textBox, so that index still names the same record.
    lines[textBox] += QStringLiteral("\r\n") + lines.takeAt(textBox + 1);
    // Pieces A, B, C, label3, form end up as label3, C, B, A, form: only the last one keeps its
    // place.
    const QString form = lines.takeLast();
    const QString label3 = lines.takeLast();
    std::reverse(lines.begin(), lines.end());
    lines.prepend(label3);
    lines.append(form);
    loadPageText(lines.join(QStringLiteral("\r\n")), 2);
    // The writer uses its own order of records, so a page read correctly from the shuffled text
    // saves as the golden bytes again.
    EXPECT_EQ(QString::fromLatin1(saveAndRead()),
              QString::fromLatin1(golden(QStringLiteral("everykind.esr"))));
}

TEST_F(ReaderTest, IndexesKeepTheirGapsAndAreWrittenUnderTheirOwnIndex)
{
    loadPageText(button("1", "one") + button("5", "five") + button("2", "two"));
    // The records come as 1, 5, 2 but are listed in ascending order, and the template at index 0
    // is not among them.
    const std::vector<int> expected{1, 2, 5};
    EXPECT_EQ(form().Command1.loadedIndexes(), expected);
    EXPECT_EQ(form().Command1.find(3), nullptr);
    EXPECT_EQ(form().Command1.find(5)->Caption(), "five");
    const QString saved = QString::fromLatin1(saveAndRead());
    EXPECT_TRUE(saved.startsWith(QStringLiteral("\"obj1\",1,\"one\"")));
    // The line end in the searched text ties the match to the start of a record.
    EXPECT_TRUE(saved.contains(QStringLiteral("\r\n\"obj1\",2,\"two\"")));
    EXPECT_TRUE(saved.contains(QStringLiteral("\r\n\"obj1\",5,\"five\"")));
}

TEST_F(ReaderTest, IndexZeroSetsTheTemplateWhichThenShows)
{
    loadPageText(button("0", "template"));
    // Count includes the template, so 1 means the record filled the template and added no element.
    EXPECT_EQ(form().Command1.Count(), 1);
    EXPECT_EQ(form().Command1.base().Caption(), "template");
    EXPECT_TRUE(form().Command1.base().Visible());
}

TEST_F(ReaderTest, ARepeatedTagAndIndexLeavesOneElementWithTheSecondValues)
{
    loadPageText(button("1", "first", "100") + button("1", "second", "200"));
    // The template and element 1: the second record overwrites the first one's element.
    EXPECT_EQ(form().Command1.Count(), 2);
    EXPECT_EQ(form().Command1.find(1)->Caption(), "second");
    EXPECT_FLOAT_EQ(form().Command1.find(1)->Left(), 200);
}

TEST_F(ReaderTest, AnIndexThatIsNoNumberChangesNothing)
{
    // "-1" and "40000" are numbers as text, yet they are refused just as letters and an empty
    // field are.
    const struct
    {
        const char *index;
    } cases[] = {{"x"}, {""}, {"-1"}, {"40000"}};
    // Kept for comparison, because a bad index taken as 0 would write "ghost" into the template.
    const QString templateCaption = form().Command1.base().Caption();
    for (const auto &c : cases) {
        loadPageText(button(QString::fromLatin1(c.index), "ghost") + button("1", "real"));
        EXPECT_EQ(form().Command1.Count(), 2) << c.index;
        EXPECT_EQ(form().Command1.base().Caption(), templateCaption) << c.index;
        EXPECT_EQ(form().Command1.find(1)->Caption(), "real") << c.index;
    }
}

TEST_F(ReaderTest, UnknownTagsAreSkippedAndTagsAreComparedExactly)
{
    // Only the first button's tag is changed to capitals; the record after it must still load, so
    // skipping ends at the record's own end.
    loadPageText(
        QStringLiteral("\"text\",615,615,3125,590,3525,2730,2295,15782047,4980,3105,615,16744448,8.25\r\n") +
        button("1", "upper").replace(QStringLiteral("obj1"), QStringLiteral("OBJ1")) + button("2", "after"));
    EXPECT_EQ(form().Command1.find(1), nullptr);
    ASSERT_NE(form().Command1.find(2), nullptr);
    EXPECT_EQ(form().Command1.find(2)->Caption(), "after");
}

TEST_F(ReaderTest, ANumberFieldWithLettersLeavesOnlyThatProperty)
{
    // A new element starts from the template's values, so 33 showing up later proves that "12a"
    // set nothing, neither 12 nor 0.
    form().Picture2.base().setLeft(33);
    loadPageText(
        QStringLiteral("\"picture2\",1,8,12a,240,1800,2400,\"data\\intro.swf\",1,#FALSE#,0,#FALSE#,0,8\r\n") +
        button("1", "next"));
    PictureBox *movie = form().Picture2.find(1);
    ASSERT_NE(movie, nullptr);
    EXPECT_FLOAT_EQ(movie->Left(), 33);
    EXPECT_FLOAT_EQ(movie->Top(), 240);
    // The width is the seventh field, after the 1800, so the fields behind the bad one keep their
    // places.
    EXPECT_FLOAT_EQ(movie->Width(), 2400);
    EXPECT_EQ(movie->Tag(), "data\\intro.swf");
    EXPECT_EQ(form().Command1.find(1)->Caption(), "next");
}

TEST_F(ReaderTest, AQuotedLineEndStaysInsideItsFieldAndTheRecordsAfterItHoldTheirPlace)
{
    loadPageText(
        QStringLiteral("\"obj2\",1,\"two\r\nlines\",10,20,300,400,\"act\",1,\"tip\",255,1,\"0**wa**0\","
                       "\"8**wa**Arial**wa**False\"\r\n") +
        button("1", "after"));
    Label *l = form().Label1.find(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Caption(), "two\r\nlines");
    // Tag and BackColor come after the caption; they would be wrong if the line end inside the
    // quotes had ended the record.
    EXPECT_EQ(l->Tag(), "act");
    EXPECT_EQ(l->BackColor(), 255u);
    EXPECT_EQ(form().Command1.find(1)->Caption(), "after");
    // The button was read second but is written first: the order of a save does not follow the
    // order of the file.
    EXPECT_TRUE(QString::fromLatin1(saveAndRead()).startsWith(QStringLiteral("\"obj1\",1,\"after\"")));
}

TEST_F(ReaderTest, AFileCutOffInsideARecordKeepsWhatWasRead)
{
    const QByteArray whole = golden(QStringLiteral("everykind.esr"));
    // The 14 characters are "Welcome" with its quotes (9), a comma, 240 and another comma, so the
    // file ends just before the label's top value.
    const int cut = int(whole.indexOf("\"Welcome\",240,120,")) + 14;
    loadPage(whole.left(cut), 2);
    ASSERT_NE(form().Command1.find(1), nullptr);
    EXPECT_EQ(form().Command1.find(1)->Caption(), "Install");
    Label *l = form().Label1.find(1);
    // The label exists although its record is incomplete, and it holds the fields read before the
    // cut.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Caption(), "Welcome");
    EXPECT_FLOAT_EQ(l->Left(), 240);
    EXPECT_EQ(form().Label1.find(2), nullptr);
    EXPECT_EQ(form().txt.Count(), 1);
}

TEST_F(ReaderTest, ACutOffQuotedFieldGivesWhatIsThere)
{
    // No closing quote follows, so the end of the file ends both the field and the record.
    loadPageText(button("1", "ok") + QStringLiteral("\"obj1\",2,\"unfinished caption"));
    ASSERT_NE(form().Command1.find(2), nullptr);
    EXPECT_EQ(form().Command1.find(2)->Caption(), "unfinished caption");
}

TEST_F(ReaderTest, LoadingAnotherPageLeavesOnlyItsObjects)
{
    // Five elements stand before the load; 3, 4 and 5 would remain if loading only overwrote the
    // indexes it finds.
    for (int i = 1; i <= 5; ++i)
        (void)form().Command1.load(i);
    loadPageText(button("1", "a") + button("2", "b"), 2);
    EXPECT_EQ(form().Command1.loadedIndexes(), (std::vector<int>{1, 2}));
}

TEST_F(ReaderTest, AMissingPageFileGivesAnEmptyPageThatKeepsThePageSettings)
{
    setEmptyPageSettings();
    (void)form().Command1.load(1);
    // Changing the box already loads page 7 through its handler; LoadOpen then loads it again, and
    // neither load may show a message.
    form().page.setText(QStringLiteral("7"));
    form().LoadOpen();
    EXPECT_EQ(form().Command1.Count(), 1);
    EXPECT_EQ(form().Caption(), "My disc");
    EXPECT_FLOAT_EQ(form().Width(), 9600);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(ReaderTest, AnEmptyPageFileIsAnEmptyPage)
{
    setEmptyPageSettings();
    (void)form().txt.load(1);
    loadPage(QByteArray());
    EXPECT_EQ(form().txt.Count(), 1);
    EXPECT_EQ(form().Caption(), "My disc");
    EXPECT_TRUE(fakes.prompts->shown.empty());
    // An empty file counts as read, so saving over it is allowed, unlike a file that is refused as
    // no page.
    EXPECT_TRUE(form().Save().ok());
}

TEST_F(ReaderTest, AnEmptyToolTipIsSavedAsTheDefaultAndABlankIsKept)
{
    const struct
    {
        // The second value is what a pic writes; a gif differs only for the empty tip, where it
        // writes "gif.ico".
        const char *tip, *written;
    } cases[] = {{"", "pic.ico"}, {" ", " "}, {"photo.jpg", "photo.jpg"}};
    for (const auto &c : cases) {
        // Clearing first lets load(1) make a new element in each round.
        form().pic.clear();
        form().gif.clear();
        Image *p = form().pic.load(1).value();
        PictureBox *g = form().gif.load(1).value();
        p->setToolTipText(QString::fromLatin1(c.tip));
        g->setToolTipText(QString::fromLatin1(c.tip));
        const QString saved = QString::fromLatin1(saveAndRead());
        const QString expectedGif = *c.tip ? QString::fromLatin1(c.written) : QStringLiteral("gif.ico");
        EXPECT_TRUE(saved.contains(QStringLiteral("\"Image\",1,\"%1\",").arg(QString::fromLatin1(c.written))))
            << c.tip;
        EXPECT_TRUE(saved.contains(QStringLiteral("\"gif\",1,\"%1\",").arg(expectedGif))) << c.tip;
        // The save puts the default into the object as well as into the file.
        EXPECT_EQ(p->ToolTipText(), QString::fromLatin1(c.written));
        EXPECT_EQ(g->ToolTipText(), expectedGif);
    }
}

TEST_F(ReaderTest, FieldThreeOfAPictureIsNotRestoredAndItsFileComesFromThePageShown)
{
    // The picture's file name is made of the page number, "P" and the index, so element 1 on page
    // 3 must take the red 3P1.pic and not the green one.
    writePicture(dataPath(QStringLiteral("3P1.pic")), Qt::red);
    writePicture(dataPath(QStringLiteral("1P1.pic")), Qt::green);
    loadPageText(QStringLiteral("\"Image\",1,\"whatever.ico\",75,795,3345,7005,#TRUE#,,,,#TRUE#,\"\",0\r\n"),
                 3);
    Image *p = form().pic.find(1);
    ASSERT_NE(p, nullptr);
    // "whatever.ico" is dropped, so the next save would write the default "pic.ico" in its place.
    EXPECT_TRUE(p->ToolTipText().isEmpty());
    EXPECT_EQ(centreOf(p->Picture()), 0xFF0000u);
}

TEST_F(ReaderTest, APictureWithoutFileKeepsThePlaceholderOfTheTemplate)
{
    QImage placeholder(4, 4, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels until it is filled.
    placeholder.fill(Qt::gray);
    form().pic.base().setPicture(Picture::fromImage(placeholder));
    loadPageText(QStringLiteral("\"Image\",1,\"pic.ico\",75,795,3345,7005,#TRUE#,,,,#FALSE#,\"act\",1\r\n") +
                 button("1", "after"));
    Image *p = form().pic.find(1);
    ASSERT_NE(p, nullptr);
    // The element shares the template's picture object rather than holding an equal copy.
    EXPECT_TRUE(p->Picture().isSameObject(form().pic.base().Picture()));
    // The #FALSE# field hides the element; this and the checks below show that a missing picture
    // file does not stop the rest of the record.
    EXPECT_FALSE(p->Visible());
    EXPECT_EQ(p->Tag(), "act");
    EXPECT_EQ(p->BorderStyle(), 1);
    EXPECT_NE(form().Command1.find(1), nullptr);
}

} // namespace
} // namespace plendra::test
