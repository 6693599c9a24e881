// The page file byte for byte: hand-written pages are what the designer writes, and reading them
// rebuilds the page that writes the same bytes again.
#include "pagefiletest.h"

#include "panel/form2.h"

namespace plendra::test {
namespace {

using GoldenTest = PageFileTest;

TEST_F(GoldenTest, AnEmptyPageIsTheTwoPageRecordsAndEndsWithAComma)
{
    setEmptyPageSettings();
    const QByteArray bytes = saveAndRead();
    EXPECT_EQ(bytes, golden(QStringLiteral("empty.esr")));
    // Checked apart from the comparison, so the closing commas stay required even if the golden
    // file itself is edited.
    EXPECT_TRUE(bytes.endsWith(",,"));
}

TEST_F(GoldenTest, AnEmptyPageReadsBackToTheSameBytes)
{
    // No settings are prepared here, so the caption and the fractional position 612.5 must come
    // from the file.
    loadPage(golden(QStringLiteral("empty.esr")));
    EXPECT_EQ(form().Caption(), "My disc");
    EXPECT_FLOAT_EQ(form().Label3->Left(), 612.5f);
    EXPECT_EQ(saveAndRead(), golden(QStringLiteral("empty.esr")));
}

TEST_F(GoldenTest, OneObjectOfEveryKindIsWrittenAsTheGoldenPage)
{
    buildEveryKindPage();
    // Latin-1 maps each byte to one character, so comparing strings loses nothing and a mismatch
    // prints as readable text.
    EXPECT_EQ(QString::fromLatin1(saveAndRead()),
              QString::fromLatin1(golden(QStringLiteral("everykind.esr"))));
    // The picture and animated picture without tool tip keep the default they were written with.
    EXPECT_EQ(form().pic.find(1)->ToolTipText(), "pic.ico");
    EXPECT_EQ(form().gif.find(1)->ToolTipText(), "gif.ico");
}

TEST_F(GoldenTest, SavingTheSamePageTwiceWritesTheSameBytes)
{
    buildEveryKindPage();
    const QByteArray first = saveAndRead();
    // The first save must leave the page in a state that writes the same again, even though saving
    // may fill in defaults such as the tool tips checked in the test before.
    EXPECT_EQ(saveAndRead(), first);
}

TEST_F(GoldenTest, TheEveryKindPageLoadsWithItsPropertiesAndFiles)
{
    // The files must be there before the load, and for the same page number, because the pictures
    // checked below are read from them and not from the page record.
    writeEveryKindFiles(2);
    loadPage(golden(QStringLiteral("everykind.esr")), 2);
    Form1 &f = form();

    StyleButton *b = f.Command1.find(1);
    // Asserted rather than expected, so a missing element ends the test here instead of being
    // dereferenced on the next lines.
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(b->Caption(), "Install");
    EXPECT_FLOAT_EQ(b->Height(), 495);
    EXPECT_FLOAT_EQ(b->Width(), 1545);
    EXPECT_EQ(b->BackColor(), 13160660u);
    EXPECT_EQ(b->BackOver(), 65535u);
    EXPECT_EQ(b->ButtonType(), 14);
    EXPECT_DOUBLE_EQ(b->Font()->size(), 10);
    EXPECT_EQ(b->FontName(), "Arial");
    EXPECT_EQ(b->ForeOver(), 0u);
    // Each picture checked in this test has a colour of its own, so two files swapped between
    // states or kinds would show up.
    EXPECT_EQ(centreOf(b->PictureNormal()), 0xFF0000u);
    EXPECT_EQ(centreOf(b->PictureOver()), 0x00FF00u);

    Label *l = f.Label1.find(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Caption(), "Welcome");
    EXPECT_EQ(l->ToolTipText(), "Hello");
    EXPECT_EQ(l->BackColor(), 0x80000005u);
    EXPECT_TRUE(l->FontBold());
    // Italic is off between two flags that are on, so a shift by one among the style fields would
    // be noticed.
    EXPECT_FALSE(l->FontItalic());
    EXPECT_TRUE(l->FontUnderline());
    EXPECT_EQ(l->Alignment(), 2);
    EXPECT_EQ(l->FontName(), "Tahoma");
    EXPECT_EQ(l->BorderStyle(), 0);
    // The hot spot is the second element of the same label array, told from the plain label above
    // by border style 1 and appearance 1.
    Label *hot = f.Label1.find(2);
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->BorderStyle(), 1);
    EXPECT_EQ(hot->Appearance(), 1);
    // An action is stored as its code, the ***Sepa*** separator and the parameter, all in the
    // object's Tag.
    EXPECT_EQ(hot->Tag(), "URL***Sepa***www.example.com");

    TextBox *t = f.txt.find(1);
    ASSERT_NE(t, nullptr);
    // The line break has to come back as CR LF inside the one field, without ending it.
    EXPECT_EQ(t->Text(), "Type here\r\nplease");
    EXPECT_EQ(t->ExpectedInputText(), "open sesame");
    EXPECT_TRUE(t->FontItalic());
    EXPECT_DOUBLE_EQ(t->FontSize(), 10);

    EXPECT_EQ(f.Picture2.find(1)->Tag(), "data\\intro.swf");
    Image *p = f.pic.find(1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Stretch());
    EXPECT_EQ(centreOf(p->Picture()), 0x0000FFu);
    // A loaded picture has no tool tip, while the built one holds "pic.ico" after its save. Both
    // pages still write the same bytes, so the writer has to treat the two states alike.
    EXPECT_TRUE(p->ToolTipText().isEmpty());

    FileListBox *list = f.File.find(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ToolTipText(), "Data\\Sounds");
    // The count is asserted first so that List(0) is not asked of an empty list.
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->List(0), "a.wav");

    LinkLabel *link = f.lnk.find(1);
    ASSERT_NE(link, nullptr);
    // For a link label the tool tip holds a style code, not a text for the user: 3 stands for bold
    // without italic, and the font must agree with it.
    EXPECT_EQ(link->ToolTipText(), "3");
    EXPECT_TRUE(link->Font()->bold());
    EXPECT_FALSE(link->Font()->italic());
    EXPECT_FLOAT_EQ(link->Height(), 255);
    EXPECT_EQ(link->LinkColor(), 16711680u);

    RichTextBox *rt = f.rt.find(1);
    ASSERT_NE(rt, nullptr);
    // Only a part of the text is looked for, so whatever the rich text adds around it is not
    // pinned.
    EXPECT_TRUE(rt->Text().contains("Hello notes"));
    EXPECT_EQ(rt->BackColor(), 16777215u);

    PictureBox *web = f.web.find(1);
    // The web object keeps its settings in general-purpose properties, so these strings are data
    // to be saved and must not be replaced by display text.
    EXPECT_EQ(web->ToolTipText(), "2");
    EXPECT_EQ(web->Tag(), "Data\\Docs");
    EXPECT_EQ(web->AddressBarSetting(), "1");

    EXPECT_EQ(f.Picture3.find(1)->ToolTipText(), "10");
    PictureBox *gif = f.gif.find(1);
    ASSERT_NE(gif, nullptr);
    // The box is hidden after loading, yet its picture must already be read in.
    EXPECT_FALSE(gif->Visible());
    EXPECT_EQ(gif->BackColor(), 0x8000000Fu);
    EXPECT_EQ(centreOf(gif->Picture()), 0xFFFF00u);

    OptionButton *o = f.o.find(1);
    EXPECT_TRUE(o->FontBold());
    EXPECT_TRUE(o->FontItalic());
    EXPECT_EQ(o->Alignment(), 1);

    Scroll *s = f.Scroll1.find(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Interval(), 100);
    EXPECT_EQ(s->Text(), "1");
    EXPECT_EQ(s->ForeColor(), 65535u);
    EXPECT_TRUE(s->FontBold());
    EXPECT_EQ(centreOf(s->Picture()), 0x00FFFFu);

    Shaper *shape = f.Shaper1.find(1);
    EXPECT_EQ(shape->Shape(), 4);
    EXPECT_EQ(shape->BorderWidth(), 2);
    EXPECT_EQ(shape->BorderColor(), 255u);

    ShapedButton *over = f.imageover.find(1);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->Visible());
    EXPECT_EQ(over->MaskColor(), 16711935u);
    EXPECT_EQ(centreOf(over->PictureOnMouseLeave()), 0xFF00FFu);
    EXPECT_EQ(centreOf(over->PictureOnMouseDown()), 0x800000u);
    EXPECT_EQ(centreOf(over->PictureOnMouseMove()), 0x008000u);

    GradientLabel *g = f.GradientLabel1.find(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GradientType(), 2);
    EXPECT_EQ(g->ShadowColour(), 0x80000010u);
    EXPECT_EQ(g->CaptionAlignment(), 1);
    EXPECT_FLOAT_EQ(g->Width(), 4800);
    EXPECT_FLOAT_EQ(g->Height(), 600);

    EXPECT_EQ(f.Caption(), "Demo disc");
    // Loading also fills the property panel: its title box must agree with the form's caption, and
    // its check boxes with the page's settings. The two boxes hold different values, so swapped
    // fields would fail.
    EXPECT_EQ(app().form2().Text7->Text(), "Demo disc");
    EXPECT_EQ(app().form2().Check4->Value(), 1);
    EXPECT_EQ(app().form2().Check6->Value(), 0);
    // The page itself and the movie box carry action lists in their Tags, in the same form as the
    // objects do.
    EXPECT_EQ(f.Tag(), "SND***Sepa***data\\hello.wav");
    EXPECT_EQ(f.mb->Tag(), "n_page***Sepa***1");
    EXPECT_FLOAT_EQ(f.mb->Left(), 3000);
    EXPECT_FLOAT_EQ(f.mb->Height(), 2700);
    EXPECT_EQ(f.v.text(), "intro.avi");
    EXPECT_EQ(f.Label3->ForeColor(), 255u);
}

TEST_F(GoldenTest, TheEveryKindPageReadsBackToTheSameBytes)
{
    writeEveryKindFiles(2);
    // Together with the test that builds this page, this closes the circle: building gives the
    // golden bytes, and reading those bytes gives a page that writes them again. A new field has
    // to be added to reader, writer and golden file together.
    loadPage(golden(QStringLiteral("everykind.esr")), 2);
    EXPECT_EQ(QString::fromLatin1(saveAndRead()),
              QString::fromLatin1(golden(QStringLiteral("everykind.esr"))));
}

TEST_F(GoldenTest, TheWizardsPageIsSavedAsTheDesignerWritesIt)
{
    // Set before the load so that the resaved bytes do not hang on the form's defaults wherever
    // the wizard's page gives no value.
    setEmptyPageSettings();
    loadPage(golden(QStringLiteral("wizard.esr")), 1);
    EXPECT_EQ(form().Command1.Count(), 3); // the template and elements 1 and 3
    // Elements keep the index they have in the file. The gap at 2 stays a gap, since renumbering
    // would part elements from files named by index.
    EXPECT_EQ(form().Command1.find(2), nullptr);
    // The leading space belongs to the caption and must not be trimmed on reading.
    EXPECT_EQ(form().Label1.find(1)->Caption(), " Welcome");
    EXPECT_EQ(form().mb->Tag(), "1");
    // Compared with a golden file of its own, because a page from the wizard need not come back
    // byte for byte; what is fixed is the form the designer gives it.
    EXPECT_EQ(QString::fromLatin1(saveAndRead()),
              QString::fromLatin1(golden(QStringLiteral("wizard-resaved.esr"))));
}

} // namespace
} // namespace plendra::test
