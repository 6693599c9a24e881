// The button frame of the properties panel: caption, colours, pictures, font, graphic comment, tool
// tip and style of the selected button.
#include "panel/form2.h"
#include "panel/panelcontrols.h"

namespace plendra {

using namespace panel;

namespace {
// Appends in the order given, so in an empty, unsorted list an item's index is its place in
// `items`.
void addItems(ComboBox *list, const QStringList &items)
{
    for (const QString &item : items)
        (void)list->AddItem(item);
}
} // namespace

// Lays the rows out downwards by moving `top` one step after each, so a row can be added or taken
// out without renumbering the ones below. The members set here are valid only after this call.
void Form2::buildButtonFrame(QWidget *tab)
{
    Frame2 = make<Frame>(tab, "Frame2", 100, 360, 3015, 4575);
    Frame2->setCaption(QStringLiteral("Button Properties"));
    Frame2->setBorderStyle(0);
    QWidget *f = Frame2;

    Label72 = makeLabel(f, "Label72", QStringLiteral("Button  Properties"), 120, 0, 2775);
    Label72->setFontBold(true);
    // The fields end where the page frame's do, inside the tab: the frame itself is wider than the tab shows.
    constexpr float caption = 60, field = 1200, width = 1635, step = 300;
    // Eleven rows follow, from 300 to 3300. The last ends at 3300 + 285 = 3585, which leaves 135
    // before the preview at 3720; one more row of 300 would run into it.
    float top = 300;
    // Captures `top` by reference, so a caption lands on the row current at the call, not where
    // the lambda was made. Its width is 1200 - 60 - 40 = 1100, which stops 40 short of the field.
    const auto rowCaption = [&](const char *name, const char *text) {
        return makeLabel(f, name, QString::fromLatin1(text), caption, top, field - caption - 40);
    };

    Label1 = rowCaption("Label1", "Caption");
    Text1 = make<TextBox>(f, "Text1", field, top, width, 255);
    top += step;
    Label16 = rowCaption("Label16", "Backcolor");
    Label14 = makeSwatch(f, "Label14", field, top);
    top += step;
    Label17 = rowCaption("Label17", "Forecolor");
    Label15 = makeSwatch(f, "Label15", field, top);
    top += step;
    Label81 = rowCaption("Label81", "Overcolor");
    Label79 = makeSwatch(f, "Label79", field, top);
    top += step;
    Label90 = rowCaption("Label90", "Normal Picture");
    // The field is cut to 1100 to make room for two icons: it ends at 2300, and the buttons start
    // at 2320 and 2580. The other rows with a clear and a choose button use the same offsets.
    Text33 = make<TextBox>(f, "Text33", field, top, 1100, 255);
    StyleButton4 = iconButton(f, "StyleButton4", field + 1120, top, Glyph::Clear);
    StyleButton16 = iconButton(f, "StyleButton16", field + 1380, top, Glyph::Choose);
    top += step;
    Label93 = rowCaption("Label93", "Over Picture");
    Text34 = make<TextBox>(f, "Text34", field, top, 1100, 255);
    StyleButton6 = iconButton(f, "StyleButton6", field + 1120, top, Glyph::Clear);
    StyleButton17 = iconButton(f, "StyleButton17", field + 1380, top, Glyph::Choose);
    top += step;
    // Here the button itself takes the caption's column, so this row has no rowCaption call.
    StyleButton20 = make<StyleButton>(f, "StyleButton20", caption, top, 1000, 285);
    StyleButton20->setCaption(QStringLiteral("FONT"));
    Combo10 = make<ComboBox>(f, "Combo10", field, top, 900, 285);
    addItems(Combo10, {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
                       QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"),
                       QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40"),
                       QStringLiteral("45"), QStringLiteral("50"), QStringLiteral("55"), QStringLiteral("60"),
                       QStringLiteral("65"), QStringLiteral("70"), QStringLiteral("72")});
    (void)Combo10->setText(QStringLiteral("8"));
    top += step;
    Label31 = rowCaption("Label31", "Name");
    // A label rather than a text box: the name is shown but can't be typed over. It starts empty.
    buttonindex = makeLabel(f, "buttonindex", QString(), field, top, width);
    top += step;
    Label65 = rowCaption("Label65", "Gr. Comment");
    Text13 = make<TextBox>(f, "Text13", field, top, 1100, 255);
    StyleButton23 = iconButton(f, "StyleButton23", field + 1120, top, Glyph::Clear);
    StyleButton5 = iconButton(f, "StyleButton5", field + 1380, top, Glyph::Choose);
    top += step;
    Label5 = rowCaption("Label5", "Text Comment");
    // With one button instead of two the field can be 1360 wide, ending at 2560, just before the
    // button at 2580.
    Text5 = make<TextBox>(f, "Text5", field, top, 1360, 255);
    Text5->setMultiLine(true);
    StyleButton8 = iconButton(f, "StyleButton8", field + 1380, top, Glyph::Choose);
    top += step;
    Label66 = rowCaption("Label66", "Button Style");
    Combo9 = make<ComboBox>(f, "Combo9", field, top, width, 285);
    Combo9->setStyle(2);
    // The order fixes each style's list index, from 0 for "Windows 3.1 Button" to 8 for "KDE 2";
    // inserting an item shifts the indexes after it.
    addItems(Combo9,
             {QStringLiteral("Windows 3.1 Button"), QStringLiteral("Windows 98 Button"),
              QStringLiteral("Windows XP Button"), QStringLiteral("Mac Button"),
              QStringLiteral("Netscape 6 Button"), QStringLiteral("Flat Button"), QStringLiteral("Office XP"),
              QStringLiteral("Flat to 3D Mouse over"), QStringLiteral("KDE 2")});

    Image5 = make<Image>(f, "Image5", 240, 3720, 615, 615);
    Image5->setStretch(true);
    Image5->setPicture(previewPlaceholder());

    // Kept in the frame but hidden from the start.
    Combo5 = make<ComboBox>(f, "Combo5", 1200, 3720, 1000, 285);
    addItems(Combo5, {QStringLiteral("True"), QStringLiteral("False")});
    Label6 = makeLabel(f, "Label6", QStringLiteral("Visbale"), 1200, 4020, 800);
    Label80 = makeLabel(f, "Label80", QString(), 2000, 4020, 800);
    Text3 = make<TextBox>(f, "Text3", 1200, 4300, 1000, 255);
    // Qt shows a child along with its parent unless the child was hidden explicitly, so without
    // these calls the four would appear with the frame.
    for (QWidget *w : std::initializer_list<QWidget *>{Combo5, Label6, Label80, Text3})
        w->hide();
    // Owned by the form, not by the frame, and switched off at once, so it stays idle until
    // something enables it.
    Timer1 = new Timer(this, 5000);
    Timer1->setEnabled(false);
}

} // namespace plendra
