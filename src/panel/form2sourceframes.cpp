// The frames of the file list, the web view, the rich-text view and the Flash movie and timer.
#include "objects/defaultwebaddress.h"
#include "panel/form2.h"
#include "panel/panelcontrols.h"

namespace plendra {

using namespace panel;

// Creates four frames on the same tab and stores the named widgets in members, so it must run
// before other code uses them. Three of the frames are hidden as soon as they are filled.
// Positions are in twips, 15 to a pixel, counted from the frame a control sits in.
void Form2::buildSourceFrames(QWidget *tab)
{
    Frame1 = make<Frame>(tab, "Frame1", -40, 360, 3135, 4575);
    Frame1->setCaption(QStringLiteral("Frame1"));
    Frame1->setBorderStyle(0);
    // Made before the swatches and fields, because Qt stacks later siblings on top: the picture
    // spans their area and would cover them if it came last.
    Image9 = make<Image>(Frame1, "Image9", 160, 270, 2895, 4095);
    Image9->setStretch(true);
    // The captions are part of the picture, so their offsets must match the controls' tops: 270 +
    // 60 = 330 for the first row, then steps of 300 give 630, 930 and 1230.
    Image9->setPicture(rowCaptions({QStringLiteral("Backcolor"), QStringLiteral("Forecolor"),
                                    QStringLiteral("Folder"), QStringLiteral("Pattern")},
                                   2895, 4095, 60, 300));
    Label75 = makeLabel(Frame1, "Label75", QStringLiteral("File Tool  Properties"), 160, 0, 2775);
    Label75->setFontBold(true);
    Label23 = makeSwatch(Frame1, "Label23", 1400, 330);
    Label8 = makeSwatch(Frame1, "Label8", 1400, 630);
    Text30 = make<TextBox>(Frame1, "Text30", 1400, 930, 1300, 255);
    // Ends the Folder row on the right edge of the Pattern field: 2720 + 255 = 1400 + 1575 = 2975.
    StyleButton7 = make<StyleButton>(Frame1, "StyleButton7", 2720, 930, 255, 255);
    StyleButton7->setPictureNormal(glyphPicture(Glyph::Choose));
    StyleButton7->setButtonType(3);
    Text29 = make<TextBox>(Frame1, "Text29", 1400, 1230, 1575, 255);
    Text29->setText(QStringLiteral("*.*"));
    Frame1->hide();

    Frame3 = make<Frame>(tab, "Frame3", 50, 360, 3015, 4575);
    Frame3->setCaption(QStringLiteral("Frame3"));
    Frame3->setBorderStyle(0);
    Label83 = makeLabel(Frame3, "Label83", QStringLiteral("rtf Tool Select rtf File (.rtf)"), 120, 0, 2775);
    Label83->setFontBold(true);
    Combo12 = make<ComboBox>(Frame3, "Combo12", 120, 300, 2775, 285);
    (void)makeLabel(Frame3, nullptr, QStringLiteral("Backcolor"), 120, 660, 1000);
    Label86 = makeSwatch(Frame3, "Label86", 1200, 660);
    Frame3->hide();

    Frame40 = make<Frame>(tab, "Frame40", 50, 360, 3015, 4575);
    Frame40->setCaption(QStringLiteral("Frame3"));
    Frame40->setBorderStyle(0);
    // Below the rich-text rows, since the two frames show together for a rich-text view.
    Label18 = makeLabel(Frame40, "Label18", QString(), 120, 1200, 2775);
    Combo11 = make<ComboBox>(Frame40, "Combo11", 120, 1500, 2775, 285);
    // Shares the top left corner of Combo11 and is made after it, so unless hidden it would cover
    // the left 1000 twips of the list.
    Text41 = make<TextBox>(Frame40, "Text41", 120, 1500, 1000, 255);
    Text41->setText(QStringLiteral("0"));
    Text41->hide();
    // A rich-text view shows both frames in one place: its own file list and back colour lie on top,
    // since the Flash list below serves only a Flash movie.
    Frame3->raise();

    // Same rectangle as Frame3 and Frame40, and made after the raise() above, so it lies over both
    // while visible.
    Frame15 = make<Frame>(tab, "Frame15", 50, 360, 3015, 4575);
    Frame15->setCaption(QStringLiteral("Frame3"));
    Frame15->setBorderStyle(0);
    Label91 = makeLabel(Frame15, "Label91", QStringLiteral("Web Tool"), 120, 0, 2775);
    Label91->setFontBold(true);
    Label89 =
        makeLabel(Frame15, "Label89", QStringLiteral("Select Your HTML file or write Url"), 120, 300, 2775);
    Option3 = make<OptionButton>(Frame15, "Option3", 120, 600, 2775, 255);
    Option3->setCaption(QStringLiteral("Open internet Site"));
    Option2 = make<OptionButton>(Frame15, "Option2", 120, 900, 2775, 255);
    Option2->setCaption(QStringLiteral("Open Html file"));
    Option4 = make<OptionButton>(Frame15, "Option4", 120, 1200, 2775, 255);
    Option4->setCaption(QStringLiteral("Display files in a folder"));
    Text32 = make<TextBox>(Frame15, "Text32", 120, 1560, 2775, 255);
    Text32->setText(defaultWebViewAddress());
    // Takes the place of Text32 and lies above it, so the address field can be reached only while
    // this list is hidden.
    Combo13 = make<ComboBox>(Frame15, "Combo13", 120, 1560, 2775, 285);
    Image7 = make<Image>(Frame15, "Image7", 30, 2040, 2940, 315);
    Image7->setStretch(true);
    Image7->setPicture(rowCaptions({QStringLiteral("Web Tool")}, 2940, 315, 30, 0));
    Check5 = make<CheckBox>(Frame15, "Check5", 120, 2520, 2775, 255);
    Check5->setCaption(QStringLiteral("Show Adderss Bar"));
    (void)Check5->setValue(1);
    Frame15->hide();

    // Filled last, when all three lists exist. Combo11 keeps the same order, on the CD first and
    // copied second, so an index means the same choice in each list.
    const QString fromProject[] = {QStringLiteral("File on CD (Project folder)"),
                                   QStringLiteral("Copy File From H.D To (Project Folder)")};
    for (const QString &item : fromProject) {
        (void)Combo12->AddItem(item);
        (void)Combo13->AddItem(item);
    }
    (void)Combo11->AddItem(QStringLiteral("File on CD (Work folder)"));
    (void)Combo11->AddItem(QStringLiteral("Copy File From H.D To (Work Folder)"));
}

} // namespace plendra
