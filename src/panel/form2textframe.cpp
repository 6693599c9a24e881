// The text frame of the properties panel, shared by labels, hot spots, text boxes, option buttons,
// link labels and the comment label, with the label extras (Frame12) and the text-box input (Frame7).
#include "panel/form2.h"
#include "panel/panelcontrols.h"

namespace plendra {

using namespace panel;

// Fills Frame4 with the rows its kinds of object share, then adds two inner frames, Frame12 and
// Frame7, at one place below them. As children of Frame4 both vanish with it. Frame7 is made last,
// so it lies over Frame12 while both are visible.
void Form2::buildTextFrame(QWidget *tab)
{
    Frame4 = make<Frame>(tab, "Frame4", 50, 360, 3015, 4455);
    Frame4->setCaption(QStringLiteral(" Text Prpperties"));
    Frame4->setBorderStyle(0);
    QWidget *f = Frame4;

    // Six rows above the extras, which start at 1560: each row ends where the next begins.
    Label73 = makeLabel(f, "Label73", QStringLiteral("Text Properties"), 120, 0, 2775);
    Label73->setFontBold(true);
    Label2 = makeLabel(f, "Label2", QStringLiteral("Caption"), 60, 255, 1000);
    Text4 = make<TextBox>(f, "Text4", 1060, 255, 1560, 255);
    TolvekButton2 = iconButton(f, "TolvekButton2", 2640, 255, Glyph::Choose);
    TolvekButton2->setToolTipText(QStringLiteral("Advanced Text"));
    // The explicit height of 240 ends this row at 765, one pixel above the next at 780; the
    // Forecolor row does the same with 1020 and 1035.
    Label26 = makeLabel(f, "Label26", QStringLiteral("Backcolor"), 60, 525, 1000, 240);
    Label24 = makeSwatch(f, "Label24", 1060, 525, 600, 240);
    Label37 = makeLabel(f, "Label37", QStringLiteral("Default Color"), 1760, 525, 1200, 240);
    Label27 = makeLabel(f, "Label27", QStringLiteral("Forecolor"), 60, 780, 1000, 240);
    Label25 = makeSwatch(f, "Label25", 1060, 780, 600, 240);
    Label38 = makeLabel(f, "Label38", QStringLiteral("Defalut Color"), 1760, 780, 1200, 240);
    Label3 = makeLabel(f, "Label3", QStringLiteral("Font Size"), 60, 1035, 1000);
    Combo1 = make<ComboBox>(f, "Combo1", 1060, 1035, 700, 255);
    // Steps of 2 up to 22, of 5 from 25 to 100 with 72 put in, then of 10 up to 200. The list is
    // filled before its text is set, so 8 is already an entry by then.
    for (int size : {8,  10, 12, 14, 16, 18, 20,  22,  25,  30,  35,  40,  45,  50,  55,  60,  65, 70,
                     72, 75, 80, 85, 90, 95, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200})
        (void)Combo1->AddItem(QString::number(size));
    (void)Combo1->setText(QStringLiteral("8"));
    StyleButton21 = make<StyleButton>(f, "StyleButton21", 1800, 1035, 560, 255);
    StyleButton21->setCaption(QStringLiteral("Font"));
    // Under the row captions, beside the font style list it shows with: the size row has no room for its
    // whole caption.
    StyleButton22 = make<StyleButton>(f, "StyleButton22", 60, 1305, 960, 255);
    StyleButton22->setCaption(QStringLiteral("Alignment"));
    // This row closes the shared part: 1305 + 255 = 1560, the top of both inner frames, so a
    // taller row would run into them.
    Combo6 = make<ComboBox>(f, "Combo6", 1060, 1305, 1900, 255);
    Combo6->hide();

    // Ends at 1560 + 2895 = 4455, exactly Frame4's height, so another row at the bottom needs
    // Frame4 to grow as well.
    Frame12 = make<Frame>(f, "Frame12", 0, 1560, 2895, 2895);
    Frame12->setBorderStyle(0);
    QWidget *g = Frame12;
    Label55 = makeLabel(g, "Label55", QStringLiteral("Transparent"), 60, 0, 1100);
    Check1 = make<CheckBox>(g, "Check1", 1200, 0, 1500, 255);
    Check1->setCaption(QStringLiteral("Tarnsparent"));
    Label34 = makeLabel(g, "Label34", QStringLiteral("Text Comment"), 60, 270, 1100);
    Text8 = make<TextBox>(g, "Text8", 1200, 270, 1400, 255);
    TolvekButton3 = iconButton(g, "TolvekButton3", 2620, 270, Glyph::Choose);
    (void)makeLabel(g, nullptr, QStringLiteral("Gr. Comment"), 60, 540, 1100);
    // Narrower than Text8 to leave room for two buttons: 1200 + 1140 = 2340, just short of the
    // first at 2360.
    Text11 = make<TextBox>(g, "Text11", 1200, 540, 1140, 255);
    StyleButton14 = iconButton(g, "StyleButton14", 2360, 540, Glyph::Choose);
    StyleButton25 = iconButton(g, "StyleButton25", 2620, 540, Glyph::Clear);
    (void)makeLabel(g, nullptr, QStringLiteral("Index"), 60, 810, 1100);
    Label32 = makeLabel(g, "Label32", QString(), 1200, 810, 1400);
    // Each entry holds the addresses of two members, which the loop sets to the widgets it makes.
    // The tops carry on the 270 step of the rows above, from 810 to 1080. Height comes before
    // Width here.
    const struct
    {
        Label **caption;
        const char *captionName;
        const char *text;
        TextBox **field;
        const char *fieldName;
        float top;
    } rows[] = {
        {&Label70, "Label70", "Left", &Text28, "Text28", 1080},
        {&Label69, "Label69", "Top", &Text27, "Text27", 1350},
        {&Label68, "Label68", "Height", &Text26, "Text26", 1620},
        {&Label67, "Label67", "Width", &Text25, "Text25", 1890},
    };
    // The fields are 285 tall on a 270 step, so each reaches one pixel into the next, and the
    // later one lies on top.
    for (const auto &r : rows) {
        *r.caption = makeLabel(g, r.captionName, QString::fromLatin1(r.text), 0, r.top, 1100);
        *r.field = make<TextBox>(g, r.fieldName, 1200, r.top, 1700, 285);
    }
    Label56 = makeLabel(g, "Label56", QStringLiteral("Graphic Comment"), 60, 2300, 1100, 450);
    Label56->setWordWrap(true);
    Image3 = make<Image>(g, "Image3", 1200, 2160, 735, 735);
    Image3->setStretch(true);
    Image3->setPicture(previewPlaceholder());

    // Reaches 1560 + 3015 = 4575, beyond Frame4's 4455, and Qt clips a child to its parent. The
    // last row ends at 1600 + 600 = 2200, so no control is cut, but one placed below 2895 would
    // be.
    Frame7 = make<Frame>(f, "Frame7", 0, 1560, 2895, 3015);
    Frame7->setBorderStyle(0);
    x = make<CheckBox>(Frame7, "x", 120, 0, 2000, 255);
    x->setCaption(QStringLiteral("Input Text"));
    inpu = make<TextBox>(Frame7, "inpu", 120, 300, 2655, 1200);
    inpu->setMultiLine(true);
    inpu->setScrollBars(2);
    Label87 = makeLabel(
        Frame7, "Label87",
        QStringLiteral("If user enter text = this text (in text box)  Then do the action  selected>>"), 120,
        1600, 2655, 600);
    Label87->setWordWrap(true);
}

} // namespace plendra
