// What the panel and its dialogs show: whole captions, and no control painted over another that the user
// needs.
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form30.h"
#include "settingstest.h"
#include "support/clicks.h"
#include "support/looks.h"

#include <QTest>

namespace plendra::test {
namespace {

using PanelLooks = SettingsTest;

// The widget a click on the middle of `widget` reaches: the topmost one there.
QWidget *underMiddleOf(QWidget &widget)
{
    QWidget *top = widget.window();
    QPoint local;
    return widgetAt(*top, widget.mapTo(top, widget.rect().center()), local);
}

TEST_F(PanelLooks, WithCoverDesktopTheGrownStyleFrameLeavesThePageColourReachable)
{
    panel.parentWidget()->show();
    ASSERT_TRUE(panel.Frame6->isVisible());
    click(panel.Check6);
    ASSERT_EQ(panel.Check6->Value(), 1);
    ASSERT_EQ(panel.Frame14->Height(), 1560);
    EXPECT_TRUE(panel.Label28->isVisible());
    for (QWidget *w : std::initializer_list<QWidget *>{panel.Label11, panel.Label33}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(overlapOnScreen(*panel.Frame14, *w));
        EXPECT_EQ(underMiddleOf(*w), w);
    }
    // The swatch takes the user's click: the page gets the colour chosen.
    fakes.dialogs->colors = {0x00336699u};
    click(panel.Label11);
    EXPECT_EQ(form.BackColor(), 0x00336699u);
    EXPECT_EQ(cutCaptions(*panel.Frame6), QStringList());
}

TEST_F(PanelLooks, ATimersSecondsBoxTakesTheFlashListsPlaceAndGivesItBack)
{
    panel.parentWidget()->show();
    PictureBox *timer = placeAt(form.Picture3, 1);
    PictureBox *flash = placeAt(form.Picture2, 1, 4000, 3000);
    for (int round = 0; round < 2; ++round) {
        press(*timer);
        ASSERT_TRUE(panel.Text41->isVisible());
        EXPECT_FALSE(panel.Combo11->isVisible());
        EXPECT_EQ(underMiddleOf(*panel.Text41), panel.Text41->editor());
        press(*flash);
        EXPECT_FALSE(panel.Text41->isVisible());
        EXPECT_TRUE(panel.Combo11->isVisible());
    }
}

TEST_F(PanelLooks, TheTextFramesCaptionsFitForALabel)
{
    panel.parentWidget()->show();
    press(*placeAt(form.Label1, 1));
    ASSERT_TRUE(panel.StyleButton22->isVisible());
    EXPECT_EQ(panel.StyleButton22->Caption(), "Alignment");
    EXPECT_EQ(cutCaptions(*panel.Frame4), QStringList());
}

TEST_F(PanelLooks, TheStyleDialogsCaptionsFit)
{
    Form30 &gradient = app().form30();
    gradient.show();
    EXPECT_EQ(gradient.Label7->Caption(), "Caption Shadow ");
    EXPECT_EQ(cutCaptions(gradient), QStringList());
    Form25 &scroll = app().form25();
    scroll.show();
    EXPECT_EQ(cutCaptions(scroll), QStringList());
}

} // namespace
} // namespace plendra::test
