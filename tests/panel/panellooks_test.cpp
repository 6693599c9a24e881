// What the panel and its dialogs show: whole captions, and no control painted over another that the user
// needs.
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "settingstest.h"
#include "shell/form12.h"
#include "support/clicks.h"
#include "support/looks.h"
#include "system/desktopdialogs.h"
#include "toolkit/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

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

// The text frame's rows lie one under another, the last ending where the label extras and the text-box
// input begin (at 1560 twips): no row cuts the one above it, for every kind the frame serves.
TEST_F(PanelLooks, TheTextFramesRowsDoNotOverlap)
{
    panel.parentWidget()->show();
    const struct
    {
        const char *what;
        std::function<Control *()> place;
    } kinds[] = {
        {"label", [&] { return placeAt(form.Label1, 1); }},
        {"text box", [&] { return placeAt(form.txt, 1, 300, 3000); }},
        {"option button", [&] { return placeAt(form.o, 1, 3000, 300); }},
        {"link label", [&] { return placeAt(form.lnk, 1, 3000, 3000); }},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.what);
        press(*k.place());
        ASSERT_TRUE(panel.Frame4->isVisible());
        EXPECT_EQ(panel.Frame12->Top(), 1560);
        EXPECT_EQ(panel.Frame7->Top(), 1560);
        QStringList overlapping;
        const QList<QWidget *> rows = panel.Frame4->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < rows.size(); ++i)
            for (qsizetype j = i + 1; j < rows.size(); ++j)
                if (rows[i]->isVisible() && rows[j]->isVisible() && overlapOnScreen(*rows[i], *rows[j]))
                    overlapping << rows[i]->objectName() + QStringLiteral(" / ") + rows[j]->objectName();
        EXPECT_TRUE(overlapping.isEmpty()) << overlapping.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(cutCaptions(*panel.Frame4), QStringList());
    }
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

// The button frame is wider than the tab shows it: every field, list and picture button of a selected
// button lies wholly inside the tab, none cut at its right edge.
TEST_F(PanelLooks, TheButtonFramesControlsLieWhollyInsideTheTab)
{
    panel.parentWidget()->show();
    press(*placeAt(form.Command1, 1));
    ASSERT_TRUE(panel.Frame2->isVisible());
    QWidget *tab = panel.Appearance0->page(0);
    const QRect room = tab->rect();
    QStringList cut;
    for (QWidget *w : panel.Frame2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        const QRect shown(w->mapTo(tab, QPoint(0, 0)), w->size());
        if (!room.contains(shown))
            cut << w->objectName();
    }
    EXPECT_EQ(cut, QStringList());
    for (QWidget *w :
         std::initializer_list<QWidget *>{panel.Text1, panel.Combo9, panel.StyleButton16, panel.StyleButton17,
                                          panel.StyleButton5, panel.StyleButton8})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(cutCaptions(*panel.Frame2), QStringList());
}

// A screen reader names the panel's text boxes by their row captions and its picture-only buttons by what
// they do, and can press a colour swatch as a click does.
TEST_F(PanelLooks, AScreenReaderNamesTheFieldsAndPictureButtonsAndPressesTheSwatches)
{
    installAccessibleFactory(); // as the program does
    panel.parentWidget()->show();
    const auto nameOf = [](QWidget *w) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    const struct
    {
        TextBox *box;
        const char *name;
    } boxes[] = {
        {panel.Text7, "Project Name"},  {panel.Text14, "Page Width"},   {panel.Text15, "Page Height"},
        {panel.Text2, "Background"},    {panel.Text16, "Project Icon"}, {panel.Text10, "Back Sound"},
        {panel.Text31, "Slide Sound"},  {panel.Text1, "Caption"},       {panel.Text33, "Normal Picture"},
        {panel.Text34, "Over Picture"}, {panel.Text13, "Gr. Comment"},  {panel.Text5, "Text Comment"},
        {panel.Text4, "Caption"},       {panel.Text8, "Text Comment"},  {panel.Text30, "Folder"},
        {panel.Text29, "Pattern"},      {panel.Text43, "Left"},         {panel.Text44, "Top"},
        {panel.Text45, "Width"},        {panel.Text46, "Height"},       {panel.Text6, "Picture Image"},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        // The editor inside the box is what takes the focus and what the reader announces.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(b.box->editor());
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::EditableText);
        EXPECT_EQ(face->text(QAccessible::Name), QLatin1String(b.name));
    }

    Form12 &manager = app().form12();
    const struct
    {
        QWidget *button;
        const char *name;
    } buttons[] = {
        {manager.ActiveButton14, "Previous Page"},
        {manager.ActiveButton13, "Next Page"},
        {panel.StyleButton16, "Select Normal Picture"},
        {panel.StyleButton4, "Delete Normal Picture"},
        {panel.StyleButton17, "Select Over Picture"},
        {panel.StyleButton6, "Delete Over Picture"},
        {panel.StyleButton5, "Select Graphic Comment"},
        {panel.StyleButton23, "Delete Graphic Comment"},
        {panel.StyleButton12, "Select Slide show sound"},
        {panel.StyleButton13, "Delete Slide show sound"}, // its tool tip's words
        {panel.StyleButton10, "Select Background Picture"},
        {panel.StyleButton29, "Select Cover Background"},
        {panel.StyleButton28, "Delete Cover Background"},
    };
    for (const auto &b : buttons)
        EXPECT_EQ(nameOf(b.button), QLatin1String(b.name)) << b.button->objectName().toStdString();
    // No picture-only button of the panel or the page manager is left without a name.
    QStringList unnamed;
    for (QWidget *window : std::initializer_list<QWidget *>{&panel, &manager})
        for (StyleButton *b : window->findChildren<StyleButton *>())
            if (nameOf(b).trimmed().isEmpty())
                unnamed << b->objectName();
    EXPECT_EQ(unnamed, QStringList());

    // The page colour swatch pressed through its accessible face: the colour dialog, then the page's colour.
    QAccessibleInterface *swatch = QAccessible::queryAccessibleInterface(panel.Label11);
    ASSERT_NE(swatch, nullptr);
    ASSERT_NE(swatch->actionInterface(), nullptr);
    EXPECT_EQ(swatch->text(QAccessible::Name), "Page Color");
    ASSERT_TRUE(swatch->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    fakes.dialogs->colors = {0x00336699u};
    swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents(); // the press runs after the call
    EXPECT_EQ(form.BackColor(), 0x00336699u);
    EXPECT_EQ(panel.Label11->BackColor(), 0x00336699u);
    // Every swatch of the panel and of the dialogs that are labels can be pressed.
    for (Label *l : std::initializer_list<Label *>{
             panel.Label14, panel.Label15, panel.Label79, panel.Label24, panel.Label25, panel.Label23,
             panel.Label8, panel.Label86, panel.Label19, app().form26().Label3, app().form30().Label1}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(l);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr) << l->objectName().toStdString();
        EXPECT_TRUE(
            face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << l->objectName().toStdString();
    }
}

// A screen reader that presses a swatch, "Page Color" or "FONT" gets its call back before the dialog the
// press opens is closed, as with Qt's own buttons: the dialog then shows, and the reader can read it.
TEST_F(PanelLooks, AScreenReadersPressReturnsBeforeTheDialogItOpens)
{
    installAccessibleFactory(); // as the program does
    DesktopDialogs desktop;
    fakes.dialogs->realColorChooser = &desktop;
    fakes.dialogs->realFontChooser = &desktop;
    panel.parentWidget()->show();
    const struct
    {
        const char *what;
        std::function<QWidget *()> control; // shown for the press
        const char *dialog;                 // the class of the modal dialog it opens
    } presses[] = {
        {"Page Color", [&] { return panel.Label11; }, "QColorDialog"},
        {"a button's back colour swatch",
         [&] {
             press(*placeAt(form.Command1, 1));
             return panel.Label14;
         },
         "QColorDialog"},
        {"FONT", [&] { return panel.StyleButton20; }, "QFontDialog"},
    };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.what);
        QWidget *control = p.control();
        ASSERT_TRUE(control->isVisible());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        bool returned = false;
        QString shown;
        bool returnedWhenShown = false;
        auto *watch = new QTimer(&form);
        watch->setInterval(5);
        QObject::connect(watch, &QTimer::timeout, watch, [&, watch] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            watch->stop();
            watch->deleteLater();
            shown = QString::fromLatin1(modal->metaObject()->className());
            returnedWhenShown = returned;
            modal->close();
        });
        watch->start();
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        returned = true;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
        EXPECT_EQ(shown, QLatin1String(p.dialog));
        EXPECT_TRUE(returnedWhenShown);
        settle();
        if (app().hasForm18())
            app().unloadForm18();
        settle();
    }
}

} // namespace
} // namespace plendra::test
