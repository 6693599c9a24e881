// The picture frame (pictures and animated pictures), the media player's frame and the frame of the
// shape and picture-button dialogs.
#include "panel/form2.h"
#include "panel/panelcontrols.h"

namespace plendra {

using namespace panel;

// The three frames share the corner 50, 360, so any two shown together overlap. Only the media
// player's frame is hidden here; the visibility of the other two is left to the rest of the form.
void Form2::buildPictureFrames(QWidget *tab)
{
    Frame5 = make<Frame>(tab, "Frame5", 50, 360, 3015, 4575);
    Frame5->setCaption(QStringLiteral("Picture Properties"));
    Frame5->setBorderStyle(0);
    QWidget *f = Frame5;
    Label71 = makeLabel(f, "Label71", QStringLiteral("Picture Image Properties"), 120, 0, 2775);
    Label71->setFontBold(true);
    (void)makeLabel(f, nullptr, QStringLiteral("Picture Image"), 60, 300, 1100);
    Text6 = make<TextBox>(f, "Text6", 1200, 300, 1400, 255);
    Command8 = iconButton(f, "Command8", 2620, 300, Glyph::Choose);
    Label52 = makeLabel(f, "Label52", QStringLiteral("Auto Size"), 60, 570, 1100);
    // "Auto Size" gets index 0 and "Stretch" index 1 in an unsorted list; none is selected here.
    Combo4 = make<ComboBox>(f, "Combo4", 1200, 570, 1700, 285);
    (void)Combo4->AddItem(QStringLiteral("Auto Size"));
    (void)Combo4->AddItem(QStringLiteral("Stretch"));
    Label53 = makeLabel(f, "Label53", QStringLiteral("Gr. Comment"), 60, 840, 1100);
    // Narrower than Text6 because two buttons follow: the field ends at 2340, "..." spans 2360 to
    // 2615 and the clear button starts at 2620.
    Text12 = make<TextBox>(f, "Text12", 1200, 840, 1140, 255);
    Command3 = makePushButton(f, "Command3", QStringLiteral("..."), 2360, 840, 255, 255);
    StyleButton24 = iconButton(f, "StyleButton24", 2620, 840, Glyph::Clear);
    // Height comes before Width here, while the geometry frame has them the other way round, so
    // don't match the two sets of fields by position.
    const struct
    {
        Label **caption;
        const char *captionName;
        const char *text;
        TextBox **field;
        const char *fieldName;
        float top;
    } rows[] = {
        {&Label57, "Label57", "Left", &Text17, "Text17", 1110},
        {&Label58, "Label58", "Top", &Text18, "Text18", 1400},
        {&Label59, "Label59", "Height", &Text19, "Text19", 1690},
        {&Label60, "Label60", "Width", &Text20, "Text20", 1980},
    };
    // The tops are 290 apart and the fields 285 high, leaving a gap of 5; the last field ends at
    // 2265, above the mask swatch at 2300.
    for (const auto &r : rows) {
        *r.caption = makeLabel(f, r.captionName, QString::fromLatin1(r.text), 0, r.top, 1100);
        *r.field = make<TextBox>(f, r.fieldName, 1200, r.top, 1700, 285);
    }
    // The swatch carries its own caption, so unlike the rows above it needs no label on its left.
    Label19 = makeSwatch(f, "Label19", 1200, 2300, 1200, 255);
    Label19->setCaption(QStringLiteral("Mask color"));
    Label54 = makeLabel(f, "Label54", QStringLiteral("Picture"), 240, 2640, 1000);
    // The two previews stand side by side at the same height, from 240 to 975 and from 1500 to
    // 2235.
    Image1 = make<Image>(f, "Image1", 240, 2900, 735, 735);
    Image1->setStretch(true);
    Image1->setPicture(previewPlaceholder());
    Label30 = makeLabel(f, "Label30", QStringLiteral("Graphic Comment"), 1500, 2640, 1400);
    Image4 = make<Image>(f, "Image4", 1500, 2900, 735, 735);
    Image4->setStretch(true);
    Image4->setPicture(previewPlaceholder());

    Frame9 = make<Frame>(tab, "Frame9", 50, 360, 3015, 4455);
    Frame9->setCaption(QStringLiteral("Media Player  Prpperties"));
    Frame9->setBorderStyle(0);
    Label36 = makeLabel(Frame9, "Label36", QStringLiteral(" Player Tool  "), 120, 0, 2775);
    Label36->setFontBold(true);
    Label41 = makeLabel(Frame9, "Label41",
                        QStringLiteral("This object appears in the runtime only on playing a movie file"),
                        120, 360, 2775, 600);
    // The sentence is too long for one line of 2775; wrapped, it has a height of 600 and ends at
    // 960, above the list at 1080.
    Label41->setWordWrap(true);
    Combo8 = make<ComboBox>(Frame9, "Combo8", 120, 1080, 2000, 285);
    for (const char *item : {"Stander Bar", "No Bar", "Skin Bar"})
        (void)Combo8->AddItem(QString::fromLatin1(item));
    // An explicit hide, so showing the tab does not bring this frame up with it.
    Frame9->hide();

    Frame17 = make<Frame>(tab, "Frame17", 50, 360, 3015, 4335);
    Frame17->setCaption(QStringLiteral("Shape Properties"));
    Frame17->setBorderStyle(0);
    // Both buttons have the same place and size, so only one may be shown at a time, or the later
    // one covers the other.
    StyleButton31 = make<StyleButton>(Frame17, "StyleButton31", 240, 600, 2535, 900);
    StyleButton31->setCaption(QStringLiteral("Shape Properties"));
    StyleButton32 = make<StyleButton>(Frame17, "StyleButton32", 240, 600, 2535, 900);
    StyleButton32->setCaption(QStringLiteral("advanced  Picture  Properties"));
    // Both start hidden, so showing the frame alone gives an empty one: the button that suits the
    // selection has to be shown as well.
    StyleButton31->hide();
    StyleButton32->hide();
}

} // namespace plendra
