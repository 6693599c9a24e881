// The gradient-label dialog: filled by a press on a gradient label, shown modally by a double-click.
#include "dialogtest.h"

#include "panel/dialogs/form30.h"

#include <QPixmap>
#include <QTest>

namespace plendra::test {
namespace {

// Works on a gradient label loaded as element 1. A test opens the dialog through inDialog and
// compares the label on the page with the dialog's preview, GradientLabel1, since a change may
// have to reach both.
class GradientDialogTest : public DialogTest
{
protected:
    GradientLabel *label = placeAt(form.GradientLabel1, 1, 300, 300);

    // The steps are registered before the double-click because the dialog has already closed again
    // when doubleClick returns, as the closedModal check right after it shows.
    void inDialog(const std::function<void(Form30 &)> &steps)
    {
        onNextModal([&](QWidget &w) {
            auto *dialog = qobject_cast<Form30 *>(&w);
            // A failed ASSERT leaves just this lambda: the steps are skipped, but the checks after
            // the double-click still run.
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
        });
        doubleClick(*label);
        EXPECT_EQ(closedModal, "Form30");
        settle();
    }

    // Walks the list with arrow keys, one entry per key, so going from 0 to 7 takes seven Down
    // presses and passes through the entries between. The index must exist in the list, because
    // the loops end only once the box reaches it.
    static void pick(ComboBox &box, int index)
    {
        box.setFocus();
        while (box.ListIndex() < index)
            QTest::keyClick(&box, Qt::Key_Down);
        while (box.ListIndex() > index)
            QTest::keyClick(&box, Qt::Key_Up);
    }
};

TEST_F(GradientDialogTest, ItTakesTheProjectIconAndShowsTheLabelsOwnSettings)
{
    QPixmap icon(16, 16);
    icon.fill(Qt::green);
    form.setWindowIcon(QIcon(icon));
    label->setCaption(QStringLiteral("Fade"));
    // Type 0 is shown as the horizontal entry, which sits at index 1 of its list; the next test's
    // rows show the same crossing for both type lists.
    label->setLabelType(0);
    label->setGradientType(0);
    label->setBorderStyle(3);
    label->setCaptionAlignment(2);
    label->setColour1(0x0000FF);
    inDialog([&](Form30 &d) {
        EXPECT_EQ(d.windowTitle(), "GradientLabel");
        EXPECT_EQ(d.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
        EXPECT_EQ(d.Text1->Text(), "Fade");
        EXPECT_EQ(d.Label1->BackColor(), 0x0000FFu);
        EXPECT_EQ(d.Combo1->Text(), "Label Horizontal");
        EXPECT_EQ(d.Combo2->Text(), "Gradient Horizontal");
        EXPECT_EQ(d.Combo3->Text(), "Style 3");
        EXPECT_EQ(d.Combo4->Text(), "Right");
        EXPECT_EQ(d.GradientLabel1->Caption(), "Fade");
        EXPECT_EQ(d.GradientLabel1->Colour1(), 0x0000FFu);
        EXPECT_EQ(d.GradientLabel1->BorderStyle(), 3);
        EXPECT_EQ(d.Command1->Caption(), "Font Size && Name");
    });
    // Shown without writing anything back.
    EXPECT_EQ(label->LabelType(), 0);
    EXPECT_EQ(label->BorderStyle(), 3);
    EXPECT_EQ(label->CaptionAlignment(), 2);
}

TEST_F(GradientDialogTest, ListsWriteThePreviewAndTheLabel)
{
    inDialog([&](Form30 &d) {
        // For Combo1 and Combo2 the index and the stored value run opposite ways, while for Combo3
        // and Combo4 they are equal. The second row of each list differs from the first, so it has
        // to send keys: Combo3 goes from 7 to 2 with five Up presses.
        const struct
        {
            ComboBox *box;
            int index;
            int (GradientLabel::*property)() const;
            int value;
        } rows[] = {
            {d.Combo1, 1, &GradientLabel::LabelType, 0},
            {d.Combo1, 0, &GradientLabel::LabelType, 1},
            {d.Combo2, 1, &GradientLabel::GradientType, 0},
            {d.Combo2, 0, &GradientLabel::GradientType, 1},
            {d.Combo3, 7, &GradientLabel::BorderStyle, 7},
            {d.Combo3, 2, &GradientLabel::BorderStyle, 2},
            {d.Combo4, 2, &GradientLabel::CaptionAlignment, 2},
            {d.Combo4, 0, &GradientLabel::CaptionAlignment, 0},
        };
        for (const auto &row : rows) {
            SCOPED_TRACE(row.box->objectName().toStdString() + " " + std::to_string(row.index));
            pick(*row.box, row.index);
            EXPECT_EQ((d.GradientLabel1->*row.property)(), row.value);
            EXPECT_EQ((label->*row.property)(), row.value);
        }
    });
}

TEST_F(GradientDialogTest, SwatchesWriteTheirColours)
{
    inDialog([&](Form30 &d) {
        const struct
        {
            Label *swatch;
            OleColor (GradientLabel::*property)() const;
        } rows[] = {
            {d.Label1, &GradientLabel::Colour1},       {d.Label2, &GradientLabel::Colour2},
            {d.Label6, &GradientLabel::CaptionColour}, {d.Label14, &GradientLabel::TextShadowColour},
            {d.Label8, &GradientLabel::ShadowColour},
        };
        // The colour grows by 0x010101 per row, from 0x102030 to 0x142434, so a swatch that wrote
        // to another row's property would not match.
        OleColor color = 0x102030;
        for (const auto &row : rows) {
            SCOPED_TRACE(row.swatch->objectName().toStdString());
            const OleColor before = (label->*row.property)();
            // The queue answers two clicks: the empty entry is Cancel for the first, the colour is
            // the choice for the second.
            fakes.dialogs->colors = {std::nullopt, color};
            clickOn(*row.swatch);
            EXPECT_EQ((label->*row.property)(), before); // Cancel changes nothing
            clickOn(*row.swatch);
            EXPECT_EQ((label->*row.property)(), color);
            EXPECT_EQ((d.GradientLabel1->*row.property)(), color);
            EXPECT_EQ(row.swatch->BackColor(), color);
            color += 0x010101;
        }
    });
}

TEST_F(GradientDialogTest, CaptionAndFont)
{
    FontChoice big;
    big.name = QStringLiteral("DejaVu Sans");
    big.size = 24;
    fakes.dialogs->fonts.push_back(big);
    label->setCaption(QStringLiteral("Go"));
    // Taken while the caption is "Go". The caption is "Go" again at the end, so a different image
    // then has to come from the font.
    const QImage before = label->grab().toImage();
    inDialog([&](Form30 &d) {
        d.Text1->setText(QString());
        type(*d.Text1, QStringLiteral("Go\""));
        EXPECT_EQ(d.Text1->Text(), "Go''");
        EXPECT_EQ(d.GradientLabel1->Caption(), "Go''");
        EXPECT_EQ(label->Caption(), "Go''");
        // One typed quote became two apostrophes, so two backspaces are needed to get back to
        // "Go".
        type(*d.Text1, QStringLiteral("\b\b"));
        clickOn(*d.Command1);
        EXPECT_EQ(label->Fount()->name(), "DejaVu Sans");
        EXPECT_DOUBLE_EQ(label->Fount()->size(), 24);
        // The preview keeps its own font.
        EXPECT_EQ(d.GradientLabel1->Fount()->name(), "MS Sans Serif");
    });
    EXPECT_EQ(label->Caption(), "Go");
    EXPECT_NE(label->grab().toImage(), before);
}

TEST_F(GradientDialogTest, ClosedItIsUnloadedAndADeletedLabelIsLeftAlone)
{
    inDialog([&](Form30 &d) {
        fakes.dialogs->colors = {0x0000FF};
        clickOn(*d.Label2);
        pick(*d.Combo3, 5);
    });
    // Fetched after closing. A form kept from the dialog would still hold the chosen colour and
    // Style 5 instead of the starting values checked here.
    Form30 &d = app().form30();
    EXPECT_EQ(d.com.Color, 0u);
    EXPECT_EQ(d.Combo3->Text(), "Style 0");
    EXPECT_EQ(d.GradientLabel1->Caption(), "Test");
    // A single press fills the form from the label, which kept style 5.
    press(*label);
    EXPECT_EQ(d.Combo3->Text(), "Style 5");
    // From here on the label is gone and must not be used; the list and the text box may still
    // write to the preview.
    ASSERT_TRUE(form.GradientLabel1.unload(1).ok());
    pick(*d.Combo3, 6);
    d.Text1->setText(QStringLiteral("gone"));
    EXPECT_EQ(d.GradientLabel1->BorderStyle(), 6);
}

} // namespace
} // namespace plendra::test
