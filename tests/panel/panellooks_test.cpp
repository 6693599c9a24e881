// What the panel and its dialogs show: whole captions, and no control painted over another that the user
// needs.
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "settingstest.h"
#include "support/clicks.h"
#include "support/looks.h"
#include "toolkit/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleInterface>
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

// A screen reader names each colour swatch by what it colours, as the caption beside it or its tool tip
// says, not by the caption of the frame it lies in ("Page Prpperties", "Button Properties").
TEST_F(PanelLooks, EverySwatchIsNamedByWhatItColours)
{
    installAccessibleFactory(); // as the program does, so the swatch buttons answer as themselves
    const auto nameOf = [](QWidget *w) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    Form25 &scroll = app().form25();
    Form26 &shape = app().form26();
    Form27 &picture = app().form27();
    Form30 &gradient = app().form30();
    const struct
    {
        QWidget *swatch;
        const char *name;
    } swatches[] = {
        {panel.Label11, "Page Color"},
        {panel.Label14, "Backcolor"},
        {panel.Label15, "Forecolor"},
        {panel.Label79, "Overcolor"},
        {panel.Label24, "Backcolor"},
        {panel.Label25, "Forecolor"},
        {panel.Label23, "Backcolor"},
        {panel.Label8, "Forecolor"},
        {panel.Label86, "Backcolor"},
        {panel.Label19, "Mask color"},
        {scroll.Command1, "Set Scroll color"},
        {scroll.Command2, "Set Scroll text color"},
        {shape.Label3, "BackColor"},
        {shape.Label4, "BorderColor"},
        {picture.StyleButton1, "Transpatent Color"},
        {gradient.Label1, "Star"},
        {gradient.Label2, "End"},
        {gradient.Label6, "Caption"},
        {gradient.Label14, "Caption Shadow "},
        {gradient.Label8, "Border"},
    };
    for (const auto &s : swatches)
        EXPECT_EQ(nameOf(s.swatch), QLatin1String(s.name)) << s.swatch->objectName().toStdString();
}

} // namespace
} // namespace plendra::test
