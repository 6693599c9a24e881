// Loading an element of a control array copies the template's settings, for every arrayable kind.
#include "toolkit/controlarray.h"
#include "toolkit/filelistbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/textbox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Per kind: how the template is dressed with its own words, and how an element reads them back.
template <typename T> struct Kind;

// Back style 0 makes the label clear, so expectCopied also wants Qt's own background fill off;
// with it on, the element would hide its container although the setting reads back right.
template <> struct Kind<Label>
{
    static void dress(Label &t)
    {
        t.setCaption(QStringLiteral("Text1"));
        t.setBackStyle(0);
        t.setBorderStyle(1);
        t.setAlignment(2);
    }
    static void expectCopied(const Label &e)
    {
        EXPECT_EQ(e.Caption(), QStringLiteral("Text1"));
        EXPECT_EQ(e.text(), QStringLiteral("Text1")); // shown from the first showing on
        EXPECT_EQ(e.BackStyle(), 0);
        EXPECT_FALSE(e.autoFillBackground());
        EXPECT_EQ(e.BorderStyle(), 1);
        EXPECT_EQ(e.Alignment(), 2);
    }
};

template <> struct Kind<TextBox>
{
    static void dress(TextBox &t)
    {
        // The box is made multi-line before it gets a text that ends in a line break; expectCopied
        // wants the carriage return and line feed back unchanged.
        t.setMultiLine(true);
        t.setScrollBars(2);
        t.setText(QStringLiteral("TextBox\r\n"));
        t.setExpectedInputText(QStringLiteral("secret"));
    }
    static void expectCopied(const TextBox &e)
    {
        EXPECT_EQ(e.Text(), QStringLiteral("TextBox\r\n"));
        EXPECT_TRUE(e.MultiLine());
        EXPECT_EQ(e.ScrollBars(), 2);
        EXPECT_EQ(e.ExpectedInputText(), QStringLiteral("secret"));
    }
};

template <> struct Kind<PictureBox>
{
    static void dress(PictureBox &t)
    {
        t.setBorderStyle(0);
        t.setAddressBarSetting(QStringLiteral("1"));
        t.setScaleMode(3);
    }
    // The colour compared at the end is not set by dress but by the test body, after dress and
    // before the load; change the two places together.
    static void expectCopied(const PictureBox &e)
    {
        EXPECT_EQ(e.BorderStyle(), 0);
        EXPECT_EQ(e.AddressBarSetting(), QStringLiteral("1"));
        EXPECT_EQ(e.ScaleMode(), 3);
        // The new element's image shows the template's background colour.
        EXPECT_EQ(e.image().pixelColor(0, 0), toQColor(0x00FF8000u));
    }
};

template <> struct Kind<OptionButton>
{
    static void dress(OptionButton &t) { t.setCaption(QStringLiteral("Option1")); }
    static void expectCopied(const OptionButton &e) { EXPECT_EQ(e.Caption(), QStringLiteral("Option1")); }
};

template <> struct Kind<FileListBox>
{
    // Both statics are set up on the first call and kept until the program ends, so dress and
    // expectCopied see the same folder with the same three empty files. QTemporaryDir then removes
    // it.
    static QString folder()
    {
        static QTemporaryDir dir;
        static bool made = [] {
            for (const char *name : {"a.wav", "b.txt", "c.WAV"}) {
                QFile f(dir.filePath(QString::fromLatin1(name)));
                f.open(QIODevice::WriteOnly);
            }
            return true;
        }();
        (void)made;
        return dir.path();
    }
    // A failed ASSERT here leaves only this function; the test body still goes on to load the
    // element.
    static void dress(FileListBox &t)
    {
        ASSERT_TRUE(t.setPath(folder()).ok());
        t.setPattern(QStringLiteral("*.wav"));
    }
    static void expectCopied(const FileListBox &e)
    {
        EXPECT_EQ(e.Path(), QDir::cleanPath(folder()));
        EXPECT_EQ(e.Pattern(), QStringLiteral("*.wav"));
        // The pattern *.wav takes a.wav and c.WAV, whatever the letter case, and leaves out b.txt.
        // The count is asserted, not expected, since the reads below need both entries.
        ASSERT_EQ(e.ListCount(), 2);
        EXPECT_EQ(e.List(0), QStringLiteral("a.wav"));
        EXPECT_EQ(e.List(1), QStringLiteral("c.WAV"));
    }
};

template <typename T> class ArrayLoad : public ::testing::Test
{
};

using LookKinds = ::testing::Types<Label, TextBox, PictureBox, OptionButton, FileListBox>;
// Each kind listed needs a Kind specialization, because the primary template is only declared; a
// kind added without one does not compile.
TYPED_TEST_SUITE(ArrayLoad, LookKinds);

TYPED_TEST(ArrayLoad, IndexThreeCopiesTheTemplateAndStartsHidden)
{
    QWidget page;
    page.show();
    ControlArray<TypeParam> arr(&page, QStringLiteral("obj"));
    TypeParam &t = arr.base();
    Kind<TypeParam>::dress(t);
    t.setBackColor(0x00FF8000u);
    t.setForeColor(0x000000FFu);
    t.setFontName(QStringLiteral("Arial"));
    t.setFontSize(14.25);
    t.setFontBold(true);
    // At 15 twips to the pixel this is 10, 20 and 81 by 26: 400 / 15 is 26.67 and the fraction is
    // dropped. The element must still report a height of 400, not the 390 that 26 pixels would
    // give.
    ASSERT_TRUE(t.Move(150, 300, 1215, 400).ok());
    t.setTag(QStringLiteral("URL***Sepa***x"));
    t.setToolTipText(QStringLiteral("tip"));
    // The template is shown so that the element's being hidden cannot come from copying the
    // template's state.
    t.show();

    auto loaded = arr.load(3);
    ASSERT_TRUE(loaded.ok());
    TypeParam *e = loaded.value();
    EXPECT_EQ(e->Index(), 3);
    EXPECT_FALSE(e->Visible());
    EXPECT_EQ(e->BackColor(), 0x00FF8000u);
    EXPECT_EQ(e->ForeColor(), 0x000000FFu);
    EXPECT_EQ(e->FontName(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(e->FontSize(), 14.25);
    EXPECT_TRUE(e->FontBold());
    // The widget shows the look from its first showing on.
    e->ensurePolished();
    EXPECT_EQ(e->font().pointSizeF(), 14.25);
    EXPECT_TRUE(e->font().bold());
    // The low byte of a colour value is red, so 0x000000FF reads as QColor(255, 0, 0).
    EXPECT_EQ(e->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    Kind<TypeParam>::expectCopied(*e);
    EXPECT_FLOAT_EQ(e->Width(), 1215.f);
    EXPECT_FLOAT_EQ(e->Height(), 400.f);
    EXPECT_EQ(e->geometry(), QRect(10, 20, 81, 26));
    EXPECT_EQ(e->Tag(), QStringLiteral("URL***Sepa***x"));
    EXPECT_EQ(e->ToolTipText(), QStringLiteral("tip"));

    // The element has a font object of its own: writing the template's font leaves it alone.
    EXPECT_NE(e->Font(), t.Font());
    t.Font()->setSize(20);
    EXPECT_DOUBLE_EQ(e->FontSize(), 14.25);
}

// Image is not among LookKinds and gets a test of its own. The typed suites are registered as
// ArrayLoad/0 and so on, so the shared name does not clash.
TEST(ArrayLoad, ImageCopiesPictureStretchAndSize)
{
    QWidget page;
    page.show();
    ControlArray<Image> arr(&page, QStringLiteral("pic"));
    QImage dot(4, 3, QImage::Format_RGB32);
    dot.fill(Qt::red);
    arr.base().setPicture(Picture::fromImage(dot));
    EXPECT_EQ(arr.base().geometry().size(), QSize(4, 3)); // an unstretched image takes its picture's size
    // Stretch is turned on before the Move, since an unstretched image takes the size of its
    // picture, here 4 by 3 pixels.
    arr.base().setStretch(true);
    ASSERT_TRUE(arr.base().Move(0, 0, 1500, 750).ok());
    arr.base().setBorderStyle(1);

    auto loaded = arr.load(3);
    ASSERT_TRUE(loaded.ok());
    Image *e = loaded.value();
    EXPECT_FALSE(e->Visible());
    // The element holds the very picture object of the template, not a second one with equal
    // pixels.
    EXPECT_TRUE(e->Picture().isSameObject(arr.base().Picture()));
    EXPECT_TRUE(e->Stretch());
    EXPECT_EQ(e->BorderStyle(), 1);
    EXPECT_EQ(e->geometry().size(), QSize(100, 50));
    e->show();
    const QImage shown = e->grab().toImage();
    // The middle of the 100 by 50 element lies far outside the 4 by 3 picture, so it is red only
    // if the picture was really stretched.
    EXPECT_EQ(shown.pixelColor(50, 25), QColor(Qt::red));
}

} // namespace
} // namespace plendra::test
