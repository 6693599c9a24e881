// What each kind of object record keeps and restores, and what a failing step leaves.
#include "pagefiletest.h"

#include <QImage>

namespace plendra::test {
namespace {

using ObjectRecordsTest = PageFileTest;

// The saved record that starts with `start` ("\"lnk\",1,"), without its line end.
QString savedRecord(const QString &saved, const QString &start)
{
    // The first match anywhere in the text counts, so the start must hold the kind and the index
    // with their commas. An absent record gives an empty string, and a later check for a start or
    // a part then fails.
    const qsizetype at = saved.indexOf(start);
    if (at < 0)
        return {};
    return saved.mid(at, saved.indexOf(QStringLiteral("\r\n"), at) - at);
}

// A picture of one colour that comes from no file. Tests hand it to a template or to an object,
// and afterwards tell by it whether a load or a Picpath call replaced the picture or left it.
Picture solid(const QColor &color)
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(color);
    return Picture::fromImage(image);
}

// Button, label and movie records hold the size in different places, so all three are saved in
// each round. The reading side is checked on its own in the next test, because the reader does not
// round.
TEST_F(ObjectRecordsTest, FontSizesAreWrittenAsWholePointsHalvesToEven)
{
    // 10.5 and 11.5 tell the rule apart from others: halves rounded up would give 11 and 12,
    // halves to even give 10 and 12. 9.75 must give 10, which cutting off the fraction would not.
    const struct
    {
        double size;
        const char *written;
    } cases[] = {{9.75, "10"}, {8.25, "8"}, {10.5, "10"}, {13.5, "14"}, {11.5, "12"}};
    for (const auto &c : cases) {
        // The arrays are emptied in each round, so that load(1) makes a fresh element and the
        // saved page holds just this round's records.
        form().Command1.clear();
        form().Label1.clear();
        form().Picture2.clear();
        StyleButton *b = form().Command1.load(1).value();
        b->Font()->setSize(c.size);
        b->setFontName(QStringLiteral("Arial"));
        Label *l = form().Label1.load(1).value();
        l->setFontSize(c.size);
        PictureBox *m = form().Picture2.load(1).value();
        m->setFontSize(c.size);
        const QString saved = QString::fromLatin1(saveAndRead());
        const QString w = QString::fromLatin1(c.written);
        EXPECT_TRUE(savedRecord(saved, QStringLiteral("\"obj1\",1,"))
                        .contains(QStringLiteral(",\"%1**wa**Arial\",").arg(w)))
            << c.size;
        EXPECT_TRUE(
            savedRecord(saved, QStringLiteral("\"obj2\",1,")).contains(QStringLiteral(",\"%1**wa**").arg(w)))
            << c.size;
        // The movie record holds the size twice, as its third field and as its last, and both must
        // carry the rounded number.
        const QString movie = savedRecord(saved, QStringLiteral("\"picture2\",1,"));
        EXPECT_TRUE(movie.startsWith(QStringLiteral("\"picture2\",1,%1,").arg(w))) << c.size;
        EXPECT_TRUE(movie.endsWith(QStringLiteral(",%1").arg(w))) << c.size;
    }
}

// The saver would have written 9.75 as 10. The reader takes the stored text as it stands, so a
// fraction in the file reaches the font unrounded.
TEST_F(ObjectRecordsTest, TheReaderHandsTheStoredSizeTextToTheFont)
{
    loadPageText(QStringLiteral("\"obj1\",1,\"b\",0,0,495,1545,\"\",0,3,\"9.75**wa**Arial\",0,\"\",0\r\n"
                                "\"obj1\",2,\"b\",0,0,495,1545,\"\",0,3,\"12\",0,\"\",0\r\n"));
    EXPECT_DOUBLE_EQ(form().Command1.find(1)->Font()->size(), 9.75);
    EXPECT_EQ(form().Command1.find(1)->FontName(), "Arial");
    // Without a separator the size step takes the whole field and the name step fails.
    EXPECT_DOUBLE_EQ(form().Command1.find(2)->Font()->size(), 12);
    EXPECT_EQ(form().Command1.find(2)->FontName(), form().Command1.base().FontName());
}

// The code is 1, plus 2 for bold, plus 1 for italic: bold alone gives 3, both together give 4.
TEST_F(ObjectRecordsTest, FontStyleCodesFollowBoldAndItalicBothWays)
{
    const struct
    {
        bool bold, italic;
        int code;
    } cases[] = {{false, false, 1}, {false, true, 2}, {true, false, 3}, {true, true, 4}};
    for (const auto &c : cases) {
        form().Label1.clear();
        Label *l = form().Label1.load(1).value();
        l->setFontBold(c.bold);
        l->setFontItalic(c.italic);
        const QString record = savedRecord(QString::fromLatin1(saveAndRead()), QStringLiteral("\"obj2\",1,"));
        EXPECT_TRUE(record.contains(QStringLiteral(",%1,\"").arg(c.code))) << record.toStdString();
        // The saver's own bytes are loaded again, so the code is checked in both directions with
        // nothing written by hand in between.
        loadPage(readFile(pagePath(1)));
        EXPECT_EQ(form().Label1.find(1)->FontBold(), c.bold) << c.code;
        EXPECT_EQ(form().Label1.find(1)->FontItalic(), c.italic) << c.code;
    }
}

TEST_F(ObjectRecordsTest, AnUnknownStyleCodeAndAMissingUnderlineKeepTheTemplatesFont)
{
    // prepareTemplates leaves this template plain. With all three styles on, a style that was kept
    // can be told from one that the load switched off.
    Label &t = form().Label1.base();
    t.setFontBold(true);
    t.setFontItalic(true);
    t.setFontUnderline(true);
    // None of these is taken as a code from 1 to 4. Read as a number, 01 would be 1 and clear bold
    // and italic; with its space trimmed, the quoted 3 would clear italic. The last field has two
    // parts only, so the underline has no part to be read from.
    for (const char *code : {"01", "5", "#TRUE#", "\"3 \""}) {
        loadPageText(QStringLiteral(
                         "\"obj2\",1,\"x\",0,0,300,900,\"\",1,\"\",255,%1,\"0**wa**1\",\"9**wa**Arial\"\r\n")
                         .arg(QString::fromLatin1(code)));
        Label *l = form().Label1.find(1);
        ASSERT_NE(l, nullptr) << code;
        EXPECT_TRUE(l->FontBold()) << code;
        EXPECT_TRUE(l->FontItalic()) << code;
        EXPECT_TRUE(l->FontUnderline()) << code;
        // The refused code does not end the record: size, alignment and back colour are still
        // taken from it.
        EXPECT_DOUBLE_EQ(l->FontSize(), 9) << code;
        EXPECT_EQ(l->Alignment(), 1) << code;
        EXPECT_EQ(l->BackColor(), 255u) << code;
    }
}

// Apart from the index and field 9 the two records differ in the caption alone. The empty one
// comes back with a border, while the one with text keeps the 0 that prepareTemplates gave the
// template.
TEST_F(ObjectRecordsTest, HotSpotsComeBackFramedAndLabelsWithACaptionDoNot)
{
    loadPageText(QStringLiteral(
        "\"obj2\",1,\"\",0,0,300,900,\"\",0,\"\",0,1,\"0**wa**0\",\"8**wa**Arial**wa**False\"\r\n"
        "\"obj2\",2,\"text\",0,0,300,900,\"\",x,\"\",0,1,\"0**wa**0\",\"8**wa**Arial**wa**False\"\r\n"));
    EXPECT_EQ(form().Label1.find(1)->BorderStyle(), 1);
    EXPECT_EQ(form().Label1.find(1)->Appearance(), 1);
    EXPECT_EQ(form().Label1.find(2)->BorderStyle(), 0);
    // Field 9 is no number: the back style stays the template's.
    EXPECT_EQ(form().Label1.find(2)->BackStyle(), form().Label1.base().BackStyle());
}

// The record holds the caption as field 3 and again as field 9. The load takes field 3, and the
// save writes the current caption to both places, so the stored No turns into Yes. Style code 3
// makes the caption bold, and the third part of the last field underlines it.
TEST_F(ObjectRecordsTest, AnOptionButtonsRepeatedCaptionIsNotRead)
{
    loadPageText(QStringLiteral("\"opt\",1,\"Yes\",0,0,300,900,\"act\",\"No\",\"tip\",0,3,\"0**wa**1\",\"8**"
                                "wa**Arial**wa**True\"\r\n"));
    OptionButton *o = form().o.find(1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Caption(), "Yes");
    EXPECT_TRUE(o->FontBold());
    EXPECT_TRUE(o->FontUnderline());
    EXPECT_TRUE(savedRecord(QString::fromLatin1(saveAndRead()), QStringLiteral("\"opt\",1,"))
                    .startsWith(QStringLiteral("\"opt\",1,\"Yes\",0,0,300,900,\"act\",\"Yes\",\"tip\",")));
}

TEST_F(ObjectRecordsTest, AButtonTakesItsOwnPicturesOrNone)
{
    // The name is the page, the letter P, the object's index and the picture's part. Object 2 has
    // no file of its own and must end without a picture, not with that of object 1.
    writePicture(dataPath(QStringLiteral("1P1but.pic")), Qt::red);
    // This file exists but cannot be read as a picture. The picture stays empty and the rest of
    // the record is still applied, as the colours below show.
    writeFile(dataPath(QStringLiteral("1P1ovr.pic")), "not a picture");
    loadPageText(
        QStringLiteral("\"obj1\",1,\"a\",0,0,495,1545,\"\",0,0,\"10**wa**Arial\",255,\"\",16711680\r\n"
                       "\"obj1\",2,\"b\",0,0,495,1545,\"\",0,15,\"10**wa**Arial\",0,\"\",0\r\n"));
    StyleButton *first = form().Command1.find(1);
    StyleButton *second = form().Command1.find(2);
    EXPECT_EQ(centreOf(first->PictureNormal()), 0xFF0000u);
    EXPECT_TRUE(first->PictureOver().isNull());
    EXPECT_TRUE(second->PictureNormal().isNull());
    EXPECT_EQ(first->ButtonType(), 0);
    EXPECT_EQ(second->ButtonType(), 15);
    EXPECT_EQ(first->BackOver(), 255u);
    EXPECT_EQ(first->ForeColor(), 16711680u);
    // The record holds one text colour in its last field, and it serves both states: 16711680 is
    // given to ForeColor and to ForeOver.
    EXPECT_EQ(first->ForeOver(), 16711680u);
}

TEST_F(ObjectRecordsTest, APictureButtonTakesOnlyThePicturesWhoseFilesExistAndEndsVisible)
{
    // The template gets pictures of its own first. Only the file for the normal state is written
    // below, so the loaded button must show blue there and still hold the template's picture for
    // the pressed state.
    ShapedButton &t = form().imageover.base();
    t.setPictureOnMouseDown(solid(Qt::gray));
    t.setPictureOnMouseMove(solid(Qt::gray));
    writePicture(dataPath(QStringLiteral("1P1Normal.pic")), Qt::blue);
    // The places x and y are no numbers. Their steps fail, yet the colours after them are read and
    // the button is still made visible.
    loadPageText(QStringLiteral(
        "\"imageover\",1,\"Go\",x,y,600,600,\"\",255,65280,\"10**wa**Arial\",1,\"tip\",2\r\n"));
    ShapedButton *b = form().imageover.find(1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(centreOf(b->PictureOnMouseLeave()), 0x0000FFu);
    // The comparison is by object, not by pixels: a different picture of the same gray would fail
    // here.
    EXPECT_TRUE(b->PictureOnMouseDown().isSameObject(t.PictureOnMouseDown()));
    EXPECT_EQ(b->ForeColor(), 255u);
    EXPECT_EQ(b->MaskColor(), 65280u);
    // Fields 12 and 14 are fillers: the caption colour is written there again.
    EXPECT_TRUE(savedRecord(QString::fromLatin1(saveAndRead()), QStringLiteral("\"imageover\",1,"))
                    .endsWith(QStringLiteral(",255,\"tip\",255")));
}

// Field 9, abc, is the first colour and does not convert, so that one colour stays the template's
// while the second becomes 65280. The last field has two parts, 2 for the gradient type and 255
// for the caption colour; the shadow colour and the third colour keep the template's values.
TEST_F(ObjectRecordsTest, AGradientLabelSkipsOnlyTheStepsWhoseFieldsDoNotConvert)
{
    GradientLabel &t = form().GradientLabel1.base();
    loadPageText(QStringLiteral("\"GradientLabel1\",1,\"G\",10,20,600,4800,\"act\",abc,65280,\"12**wa**"
                                "Tahoma\",3,1,\"2**wa**255\"\r\n"));
    GradientLabel *g = form().GradientLabel1.find(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Colour1(), t.Colour1());
    EXPECT_EQ(g->Colour2(), 65280u);
    EXPECT_EQ(g->GradientType(), 2);
    EXPECT_EQ(g->CaptionColour(), 255u);
    EXPECT_EQ(g->ShadowColour(), t.ShadowColour());
    EXPECT_EQ(g->Colour3(), t.Colour3());
    EXPECT_EQ(g->LabelType(), 1);
    EXPECT_EQ(g->Fount()->name(), "Tahoma");
}

TEST_F(ObjectRecordsTest, ALinkLabelKeepsItsStyleCodeInItsToolTip)
{
    // The style goes into the tool tip as code 3, and bold is never set on the font here. Only the
    // load turns the code into a bold font, which is why bold is checked on the reloaded label.
    LinkLabel *l = form().lnk.load(1).value();
    l->setCaption(QStringLiteral("Link"));
    (void)l->Move(0, 0, 1500, 255);
    l->setToolTipText(QStringLiteral("3"));
    l->Font()->setSize(9.75);
    l->Font()->setName(QStringLiteral("Arial"));
    l->Font()->setUnderline(true);
    const QString record = savedRecord(QString::fromLatin1(saveAndRead()), QStringLiteral("\"lnk\",1,"));
    EXPECT_TRUE(record.contains(QStringLiteral(",0,\"3\",")));
    // The code is written twice, the second time just before the text colour. Colours are written
    // as signed numbers, hence colorToSigned, and the size 9.75 is rounded to 10, which is also
    // what comes back below.
    EXPECT_TRUE(record.endsWith(
        QStringLiteral(",\"3\",%1,\"10**wa**Arial**wa**True\"").arg(colorToSigned(l->ForeColor()))))
        << record.toStdString();

    loadPage(readFile(pagePath(1)));
    LinkLabel *back = form().lnk.find(1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ToolTipText(), "3");
    EXPECT_TRUE(back->Font()->bold());
    EXPECT_FALSE(back->Font()->italic());
    EXPECT_TRUE(back->Font()->underline());
    EXPECT_DOUBLE_EQ(back->Font()->size(), 10);
}

TEST_F(ObjectRecordsTest, ALinkLabelToolTipThatIsNoStyleCodeIsNotRestored)
{
    // A marker in the template: if the load wrote the stored tip, even an empty one, this text
    // would be gone.
    form().lnk.base().setToolTipText(QStringLiteral("base"));
    // The number 01 is refused although its value would be 1, so the tip has to match a code
    // exactly. The single arg call below fills both places marked %1, since the record holds the
    // tip twice.
    for (const char *tip : {"", "01", "click me"}) {
        loadPageText(
            QStringLiteral("\"lnk\",1,\"L\",0,0,255,1500,\"\",0,\"%1\",255,\"%1\",0,\"8**wa**Arial\"\r\n")
                .arg(QString::fromLatin1(tip)));
        LinkLabel *l = form().lnk.find(1);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->ToolTipText(), "base") << tip;
        EXPECT_FALSE(l->Font()->bold()) << tip;
    }
}

TEST_F(ObjectRecordsTest, ALinkLabelDoesNotGrowOnEveryLoadAndSave)
{
    loadPageText(QStringLiteral(
        "\"lnk\",1,\"L\",0,0,255,1500,\"\",0,\"1\",255,\"1\",0,\"8**wa**Arial**wa**False\"\r\n"));
    EXPECT_FLOAT_EQ(form().lnk.find(1)->Height(), 255);
    // These bytes are the measure for the end of the test. The loads that follow take the same
    // file again and again; a height that grew with each load would no longer be 255, and a change
    // in another saved field would show in the last comparison.
    const QByteArray first = saveAndRead();
    for (int i = 0; i < 3; ++i)
        loadPage(readFile(pagePath(1)));
    EXPECT_FLOAT_EQ(form().lnk.find(1)->Height(), 255);
    EXPECT_EQ(saveAndRead(), first);
}

TEST_F(ObjectRecordsTest, AScrollingTextKeepsItsColourDirectionAndFont)
{
    Scroll *s = form().Scroll1.load(1).value();
    // A colour with its top bit set is written as a negative number: 0x80000012 is 2147483666, and
    // less 4294967296 that makes -2147483630. The direction is kept in Text and saved as the
    // second part of the same field.
    s->setForeColor(0x80000012);
    s->setText(QStringLiteral("2"));
    (void)s->setFontSize(8.25f);
    s->setFontName(QStringLiteral("Arial"));
    EXPECT_TRUE(savedRecord(QString::fromLatin1(saveAndRead()), QStringLiteral("\"Scroll1\",1,"))
                    .endsWith(QStringLiteral(",\"-2147483630**wa**2\",\"8**wa**Arial\"")));
    // The picture is set after the save, so a load that kept the old element would still show it.
    s->setPicture(solid(Qt::red));
    loadPage(readFile(pagePath(1)));
    Scroll *back = form().Scroll1.find(1);
    EXPECT_EQ(back->ForeColor(), 0x80000012u);
    EXPECT_EQ(back->Text(), "2");
    // Without its "scro" file it has no background picture.
    EXPECT_TRUE(back->Picture().isNull());
}

// Field 13 says 3 and field 14 says 9 twice. The width becomes 3, and the next save writes 3 in
// all three places, so the stored nines are lost.
TEST_F(ObjectRecordsTest, AShapeWritesItsBorderWidthTwiceAndReadsFieldThirteenOnly)
{
    loadPageText(
        QStringLiteral("\"Shaper1\",1,3,0,0,600,600,\"act\",0,\"tip\",255,65280,3,\"9**wa**9\"\r\n"));
    Shaper *s = form().Shaper1.find(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Shape(), 3);
    EXPECT_EQ(s->BorderWidth(), 3);
    EXPECT_EQ(s->BackStyle(), 0);
    EXPECT_TRUE(savedRecord(QString::fromLatin1(saveAndRead()), QStringLiteral("\"Shaper1\",1,"))
                    .endsWith(QStringLiteral(",255,65280,3,\"3**wa**3\"")));
}

TEST_F(ObjectRecordsTest, AnAnimatedPictureComesBackHiddenWithItsMaskAndThePageShownsFile)
{
    // The name stands for page 3 and object 2, which is why the record is loaded as page 3 below.
    // The a.ico named in the record plays no part in finding the file.
    writePicture(dataPath(QStringLiteral("3P2.gif")), Qt::green);
    loadPageText(QStringLiteral("\"gif\",2,\"a.ico\",0,0,900,900,-2147483643,,,,#FALSE#,\"act\",1\r\n"), 3);
    PictureBox *g = form().gif.find(2);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->Visible());
    EXPECT_EQ(g->BackColor(), 0x80000005u);
    EXPECT_EQ(g->BorderStyle(), 1);
    EXPECT_EQ(centreOf(g->Picture()), 0x00FF00u);
    EXPECT_TRUE(g->ToolTipText().isEmpty());
}

TEST_F(ObjectRecordsTest, ARichTextViewWithoutItsFileStillTakesItsColourAndTheRecordsAfterItAreRead)
{
    // The text marks what a load leaves alone: without a file to read, the new element must still
    // show it.
    form().rt.base().setText(QStringLiteral("template text"));
    loadPageText(QStringLiteral("\"rt\",1,0,0,0,900,900,\"data\\missing.rtf\",255,0,0,0,0,0\r\n"
                                "\"rt\",2,0,0,0,900,900,\"\",65280,0,0,0,0,0\r\n"
                                "\"web\",1,\"0\",0,0,900,900,\"data\\index.htm\",\"0\",1,1,1,1,1\r\n"
                                "\"picture3\",1,\"abc\",0,0,1000,1000,\"act\",1,#FALSE#,0,#FALSE#,0,8\r\n"));
    RichTextBox *missing = form().rt.find(1);
    // The stored path stays in the tag even though no such file exists. An empty path, as in the
    // second record, leaves the template's tag instead.
    EXPECT_EQ(missing->Tag(), "data\\missing.rtf");
    EXPECT_EQ(missing->BackColor(), 255u);
    EXPECT_EQ(missing->Text(), "template text");
    EXPECT_EQ(form().rt.find(2)->BackColor(), 65280u);
    EXPECT_EQ(form().rt.find(2)->Tag(), form().rt.base().Tag());
    EXPECT_EQ(form().web.find(1)->Tag(), "data\\index.htm");
    EXPECT_EQ(form().web.find(1)->AddressBarSetting(), "0");
    // The seconds box is not checked by either side.
    EXPECT_EQ(form().Picture3.find(1)->ToolTipText(), "abc");
    EXPECT_TRUE(savedRecord(QString::fromLatin1(saveAndRead()), QStringLiteral("\"picture3\",1,"))
                    .startsWith(QStringLiteral("\"picture3\",1,\"abc\",")));
}

TEST_F(ObjectRecordsTest, ARichTextFileOutsideTheProjectIsNotLoaded)
{
    // The file really exists one folder above the project and holds a readable word, so a missing
    // file cannot be the reason why the text stays out. It is removed at the end because it lies
    // outside the project folder.
    writeFile(projectFolder() + QStringLiteral("/../outside.rtf"), "{\\rtf1 secret}");
    loadPageText(QStringLiteral("\"rt\",1,0,0,0,900,900,\"..\\outside.rtf\",255,0,0,0,0,0\r\n"));
    EXPECT_FALSE(form().rt.find(1)->Text().contains("secret"));
    QFile::remove(projectFolder() + QStringLiteral("/../outside.rtf"));
}

TEST_F(ObjectRecordsTest, AFileListShowsItsStoredFolderOrKeepsItsListWhenTheFolderIsMissing)
{
    // The record asks for data\sounds while the folder on disk is Sounds, so the lookup must
    // accept the backslash and the other case. An empty folder field means the project folder
    // itself, where top.wav lies.
    writeFile(dataPath(QStringLiteral("Sounds/a.wav")), "x");
    writeFile(projectFolder() + QStringLiteral("/top.wav"), "x");
    loadPageText(
        QStringLiteral("\"file\",1,\"*.wav\",0,0,900,900,\"data\\sounds\",1,#FALSE#,255,#FALSE#,65280,8\r\n"
                       "\"file\",2,\"*.wav\",0,0,900,900,\"\",1,#FALSE#,255,#FALSE#,65280,8\r\n"
                       "\"file\",3,\"*.mp3\",0,0,900,900,\"Nowhere\",1,#FALSE#,255,#FALSE#,65280,8\r\n"));
    FileListBox *sounds = form().File.find(1);
    ASSERT_EQ(sounds->ListCount(), 1);
    EXPECT_EQ(sounds->List(0), "a.wav");
    FileListBox *top = form().File.find(2);
    ASSERT_EQ(top->ListCount(), 1);
    EXPECT_EQ(top->List(0), "top.wav");
    FileListBox *missing = form().File.find(3);
    // Only the folder step fails for the missing folder. Pattern, tool tip and colours are still
    // taken from the record.
    EXPECT_EQ(missing->Path(), form().File.base().Path());
    EXPECT_EQ(missing->Pattern(), "*.mp3");
    EXPECT_EQ(missing->ToolTipText(), "Nowhere");
    EXPECT_EQ(missing->BackColor(), 255u);
    EXPECT_EQ(missing->ForeColor(), 65280u);
}

// Any finite place and any finite size that is not negative is kept as stored: the panel writes them
// with no upper limit. A negative size, a number beyond a single's range and a font size out of range
// keep the template's; the widget is held at the window system's limit.
TEST_F(ObjectRecordsTest, AnyFinitePlaceAndSizeIsKeptNegativeSizesAndBadFontSizesAreRefused)
{
    // Four different numbers, so that each value kept from the template can be recognised. Move
    // takes the width before the height, while the records hold the height before the width.
    PictureBox &t = form().Picture2.base();
    (void)t.Move(15, 30, 450, 600);
    // Each number is judged alone. In the first record only the width of -15 is refused and
    // becomes 450. In the second a width of 0 is taken, as it is not negative. In the third 1e39
    // exceeds the largest single, about 3.4e38, and -0.5 is a negative height, so all four stay
    // the template's.
    loadPageText(
        QStringLiteral("\"picture2\",1,8,3e38,-1e9,1e9,-15,\"a\",1,#FALSE#,0,#FALSE#,0,8\r\n"
                       "\"picture2\",2,8,-491505,491505,61440,0,\"b\",1,#FALSE#,0,#FALSE#,0,8\r\n"
                       "\"picture2\",3,8,1e39,-1e39,-0.5,1e39,\"c\",1,#FALSE#,0,#FALSE#,0,8\r\n"
                       "\"obj2\",1,\"x\",0,0,300,900,\"\",1,\"\",0,1,\"0**wa**0\",\"5000**wa**Arial\"\r\n"));
    PictureBox *huge = form().Picture2.find(1);
    EXPECT_FLOAT_EQ(huge->Left(), 3e38f);
    EXPECT_FLOAT_EQ(huge->Top(), -1e9f);
    EXPECT_FLOAT_EQ(huge->Height(), 1e9f);
    EXPECT_FLOAT_EQ(huge->Width(), 450);
    EXPECT_EQ(huge->Tag(), "a");
    // At 15 twips a pixel, 1e9 twips are about 66.7 million pixels, so the widget is held at
    // 16777215. The control still reports the stored 1e9, which keeps the next save from writing
    // the smaller number.
    EXPECT_EQ(huge->height(), QWIDGETSIZE_MAX);
    EXPECT_EQ(huge->x(), 1 << 24);
    PictureBox *edge = form().Picture2.find(2);
    EXPECT_FLOAT_EQ(edge->Left(), -491505);
    EXPECT_FLOAT_EQ(edge->Top(), 491505);
    EXPECT_FLOAT_EQ(edge->Height(), 61440);
    EXPECT_FLOAT_EQ(edge->Width(), 0);
    PictureBox *beyond = form().Picture2.find(3);
    EXPECT_FLOAT_EQ(beyond->Left(), 15);
    EXPECT_FLOAT_EQ(beyond->Top(), 30);
    EXPECT_FLOAT_EQ(beyond->Height(), 600);
    EXPECT_FLOAT_EQ(beyond->Width(), 450);
    EXPECT_EQ(beyond->Tag(), "c");
    EXPECT_DOUBLE_EQ(form().Label1.find(1)->FontSize(), form().Label1.base().FontSize());
}

TEST_F(ObjectRecordsTest, PicpathLoadsTheElementsOwnFileWhateverThePathSays)
{
    // The file belongs to page 1 and element 4. Picpath gets a path to another picture and must
    // still load this one.
    writePicture(dataPath(QStringLiteral("1P4.pic")), Qt::red);
    Image *p = form().pic.load(4).value();
    form().Picpath(*p, QStringLiteral("C:\\elsewhere\\other.bmp"));
    EXPECT_EQ(centreOf(p->Picture()), 0xFF0000u);
    Image *q = form().pic.load(5).value();
    // No file is written for element 5, so the picture set here has to survive the call.
    q->setPicture(solid(Qt::green));
    form().Picpath(*q, QString());
    EXPECT_EQ(centreOf(q->Picture()), 0x00FF00u);
}

} // namespace
} // namespace plendra::test
