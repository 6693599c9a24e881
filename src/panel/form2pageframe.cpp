// The page frame of the properties panel: project name, page size, background, icon, sounds and the
// page style.
#include "panel/form2.h"
#include "panel/panelcontrols.h"

namespace plendra {

using namespace panel;

// Fills the frame in three bands: seven rows of fields, the style frame at 2400, and the preview
// with the page colour below it. The captions of the rows are one picture, so rows and picture
// must be changed together.
void Form2::buildPageFrame(QWidget *tab)
{
    Frame6 = make<Frame>(tab, "Frame6", 50, 360, 3015, 4695);
    Frame6->setCaption(QStringLiteral("Page Prpperties"));
    Frame6->setBorderStyle(0);
    QWidget *f = Frame6;

    // The row captions are drawn behind the fields.
    Image8 = make<Image>(f, "Image8", 0, 240, 1215, 2085);
    Image8->setStretch(true);
    // The list order is the row order, and the last argument, 290, has to equal `step` below.
    // Caption 6, "Slide Sound", thus stands at 240 + 6 * 290 = 1980, level with Text31.
    Image8->setPicture(rowCaptions({QStringLiteral("Project Name"), QStringLiteral("Page Width"),
                                    QStringLiteral("Page Height"), QStringLiteral("Background"),
                                    QStringLiteral("Project Icon"), QStringLiteral("Back Sound"),
                                    QStringLiteral("Slide Sound")},
                                   1215, 2085, 0, 290));
    Label74 = makeLabel(f, "Label74", QStringLiteral("Page Properties"), 120, 0, 2775);
    Label74->setFontBold(true);

    // `row` equals the top of the caption picture, which keeps the first field beside the first
    // caption.
    constexpr float field = 1260, row = 240, step = 290;
    Text7 = make<TextBox>(f, "Text7", field, row, 1635, 255);
    Text7->setText(QStringLiteral("Project name"));
    Text14 = make<TextBox>(f, "Text14", field, row + step, 1000, 255);
    Text14->setText(QStringLiteral("640"));
    UpDown1 = make<UpDown>(f, "UpDown1", field + 1000, row + step, 255, 255);
    Text15 = make<TextBox>(f, "Text15", field, row + 2 * step, 1000, 255);
    Text15->setText(QStringLiteral("480"));
    UpDown2 = make<UpDown>(f, "UpDown2", field + 1000, row + 2 * step, 255, 255);
    // The limit is set before the values, so 640 and 480 are assigned with the maximum already at
    // 2000. One press is meant to move the size by 5.
    for (UpDown *spinner : {UpDown1, UpDown2}) {
        spinner->setMax(2000);
        spinner->setIncrement(5);
    }
    // The same numbers as the texts of Text14 and Text15 above; a new default has to be changed in
    // both places.
    UpDown1->setValue(640);
    UpDown2->setValue(480);

    // The table holds the addresses of the member pointers, so the loop below can make the
    // controls and store them in the form's own members.
    const struct
    {
        TextBox **text;
        const char *name;
        const char *tip;
        StyleButton **choose;
        const char *chooseName;
        const char *chooseTip;
        StyleButton **clear;
        const char *clearName;
        const char *clearTip;
    } files[] = {
        {&Text2, "Text2", "Select Background Picture", &StyleButton10, "StyleButton10",
         "Select Background Picture", &StyleButton1, "StyleButton1", "Delete Background Picture"},
        {&Text16, "Text16", "Select Project icon", &StyleButton9, "StyleButton9", "Select Project icon",
         &StyleButton2, "StyleButton2", "Delete Project icon"},
        {&Text10, "Text10", "select Background sound", &StyleButton11, "StyleButton11",
         "Select Background sound", &StyleButton3, "StyleButton3", "Delete Background sound"},
        {&Text31, "Text31", "Select Slide show sound", &StyleButton12, "StyleButton12", "", &StyleButton13,
         "StyleButton13", "Delete Slide show sound"},
    };
    // The first three rows are taken by name, width and height, so the files start at 240 + 3 *
    // 290 = 1110 and follow at 1400, 1690 and 1980.
    float top = row + 3 * step;
    // The tip also serves as the field's first text, so until it is replaced the box holds a
    // prompt, not a file path.
    for (const auto &r : files) {
        *r.text = make<TextBox>(f, r.name, field, top, 1100, 255);
        (*r.text)->setToolTipText(QString::fromLatin1(r.tip));
        (*r.text)->setText(QString::fromLatin1(r.tip));
        *r.choose =
            iconButton(f, r.chooseName, field + 1120, top, Glyph::Choose, QString::fromLatin1(r.chooseTip));
        *r.clear =
            iconButton(f, r.clearName, field + 1380, top, Glyph::Clear, QString::fromLatin1(r.clearTip));
        top += step;
    }

    // Starts below the last file row, which ends at 1980 + 255 = 2235, and reaches down to 2400 +
    // 1320 = 3720, where the preview begins.
    Frame14 = make<Frame>(f, "Frame14", 0, 2400, 2895, 1320);
    Frame14->setCaption(QStringLiteral(" Page style"));
    Check2 = make<CheckBox>(Frame14, "Check2", 120, 240, 1400, 255);
    Check2->setCaption(QStringLiteral("Show Title Bar"));
    Check3 = make<CheckBox>(Frame14, "Check3", 120, 520, 1400, 255);
    Check3->setCaption(QStringLiteral("Transparency"));
    ActiveButton1 = make<StyleButton>(Frame14, "ActiveButton1", 1560, 520, 255, 255);
    ActiveButton1->setPictureNormal(glyphPicture(Glyph::Choose));
    ActiveButton1->setToolTipText(QStringLiteral("Select Custom mask color"));
    // Disabled from the start, as the Transparency box beside it has not been ticked.
    ActiveButton1->setEnabled(false);
    Check4 = make<CheckBox>(Frame14, "Check4", 120, 800, 1340, 255);
    Check4->setCaption(QStringLiteral("Full Screen"));
    Check6 = make<CheckBox>(Frame14, "Check6", 1480, 800, 1395, 255);
    Check6->setCaption(QStringLiteral("Cover Desktop"));
    // The cover row lies at 1320, exactly the frame's starting height. Qt clips children to their
    // parent, so the row stays out of sight until the frame is made taller.
    Label28 = makeLabel(Frame14, "Label28", QStringLiteral("Cover Background"), 120, 1320, 1400);
    StyleButton29 = iconButton(Frame14, "StyleButton29", 1560, 1320, Glyph::Choose);
    StyleButton28 = iconButton(Frame14, "StyleButton28", 1840, 1320, Glyph::Clear);

    // Touches the bottom edge of the style frame at 3720. Once that frame reaches 3960 it covers
    // the top 240 of this picture.
    Image6 = make<Image>(f, "Image6", 120, 3720, 735, 735);
    Image6->setStretch(true);
    Image6->setPicture(previewPlaceholder());
    // Below the style frame grown for its cover row (to 3960), so the page colour can still be chosen.
    Label11 = makeSwatch(f, "Label11", 1000, 4020);
    Label33 = makeLabel(f, "Label33", QStringLiteral("Default Color"), 1700, 4020, 1200);
    // The grown style frame reaches over the top of the preview: like any framed control it lies above
    // those drawn straight on the page frame, so the cover row can be pressed.
    Frame14->raise();

    (void)Check2->setValue(1);
}

} // namespace plendra
