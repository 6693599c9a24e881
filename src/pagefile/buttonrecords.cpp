/*
 * Writes three kinds of page object as records of numbered fields and reads them back into the
 * form's control arrays. A record opens with a keyword, the element's index and its caption, then
 * its place in fields 4 to 7 and its tag in field 8; the rest differs by kind. A value's position
 * in the write chain is its field number, so a writer and its reader have to change together. The
 * readers skip a field that yields no value, which leaves that setting as it was. Button pictures
 * are loaded from files found by the element's index.
 */
#include "pagefile/buttonrecords.h"

#include "controls/gradientlabel.h"
#include "controls/shapedbutton.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "pagefile/recordformat.h"

namespace plendra {

namespace {

// Builds field 11 for picture buttons and gradient labels, size first, as readFontField expects
// it.
void writeFontField(SeqWriter &w, const FontRef &font)
{
    w.writeJoined(kSubSeparator, wholePointsValue(font->size()), font->name());
}

// Sub-field 1 of field 11 is the size (the whole field when it has no separator), sub-field 2 the name.
void readFontField(SharedFont &font, const RecordFields &record)
{
    // Size and name are applied separately, so a field holding just 12 sets the size and keeps the
    // font name.
    if (const auto size = fontPoints(record.part(11, 1)))
        font.setSize(*size);
    if (const auto name = record.part(11, 2))
        font.setName(*name);
}

} // namespace

// Fields 9 to 14 are back colour, type, font, back colour under the mouse, tool tip and caption
// colour. The font is joined here and not by writeFontField because its name comes from the
// button's own FontName, the counterpart of setFontName in readButton.
void ButtonRecords::writeButton(SeqWriter &w, const StyleButton &b)
{
    w.writeText(QStringLiteral("obj1")).writeInteger(b.Index()).writeText(b.Caption());
    writePlace(w, b);
    w.writeText(b.Tag())
        .writeColor(b.BackColor())
        .writeInteger(b.ButtonType())
        .writeJoined(kSubSeparator, wholePointsValue(b.Font()->size()), b.FontName())
        .writeColor(b.BackOver())
        .writeText(b.ToolTipText())
        .writeColor(b.ForeColor())
        .endRecord();
}

void ButtonRecords::writePictureButton(SeqWriter &w, const ShapedButton &b)
{
    w.writeText(QStringLiteral("imageover")).writeInteger(b.Index()).writeText(b.Caption());
    writePlace(w, b);
    // Fields 12 and 14 repeat the caption colour; the player expects them filled.
    w.writeText(b.Tag()).writeColor(b.ForeColor()).writeColor(b.MaskColor());
    writeFontField(w, b.Font());
    w.writeColor(b.ForeColor()).writeText(b.ToolTipText()).writeColor(b.ForeColor()).endRecord();
}

void ButtonRecords::writeGradientLabel(SeqWriter &w, const GradientLabel &g)
{
    w.writeText(QStringLiteral("GradientLabel1")).writeInteger(g.Index()).writeText(g.Caption());
    writePlace(w, g);
    w.writeText(g.Tag()).writeColor(g.Colour1()).writeColor(g.Colour2());
    writeFontField(w, g.Fount());
    // Fields 12 and 13, then five values packed into field 14 in the order readGradientLabel takes
    // them by number. A value inserted between them would shift the later ones for pages already
    // saved.
    w.writeInteger(g.BorderStyle())
        .writeInteger(g.LabelType())
        .writeJoined(kSubSeparator, g.GradientType(), colorToSigned(g.CaptionColour()),
                     colorToSigned(g.ShadowColour()), colorToSigned(g.TextShadowColour()),
                     g.CaptionAlignment())
        .endRecord();
}

void ButtonRecords::readButton(const PageContext &page, RecordFields &r)
{
    StyleButton *b = recordElement(page.form().Command1, r);
    // Without an element there is nothing to fill, and the rest of the record is left unread.
    if (!b)
        return;
    if (const auto caption = r.text(3))
        b->setCaption(*caption);
    readPlace(page, *b, r);
    if (const auto tag = r.text(8))
        b->setTag(*tag);
    // Colours are read as signed 32-bit numbers, so one with the top bit set, such as 0x80000005,
    // stands in the record as -2147483643 and has to go through colorFromSigned.
    if (const auto back = r.int32(9))
        b->setBackColor(colorFromSigned(*back));
    if (const auto type = r.int32(10))
        b->setButtonType(*type);
    if (const auto size = fontPoints(r.part(11, 1)))
        b->Font()->setSize(*size);
    if (const auto name = r.part(11, 2))
        b->setFontName(*name);
    if (const auto over = r.int32(12))
        b->setBackOver(colorFromSigned(*over));
    if (const auto tip = r.text(13))
        b->setToolTipText(*tip);
    // The caption colour under the mouse is not kept: it follows the caption colour.
    if (const auto fore = r.int32(14)) {
        b->setForeColor(colorFromSigned(*fore));
        b->setForeOver(colorFromSigned(*fore));
    }
    // Each button ends with its own files' pictures or none, never the previous button's.
    b->setPictureNormal(page.loadObjectPicture(b->Index(), QStringLiteral("but")).valueOr(Picture()));
    b->Refresh();
    b->setPictureOver(page.loadObjectPicture(b->Index(), QStringLiteral("ovr")).valueOr(Picture()));
    b->Refresh();
}

void ButtonRecords::readPictureButton(const PageContext &page, RecordFields &r)
{
    ShapedButton *b = recordElement(page.form().imageover, r);
    if (!b)
        return;
    if (const auto caption = r.text(3))
        b->setCaption(*caption);
    readPosition(*b, r);
    // Hidden until its pictures are in, which it scales to its size and shapes by the mask colour.
    page.setObjectShown(*b, false);
    readSize(*b, r);
    if (const auto tag = r.text(8))
        b->setTag(*tag);
    if (const auto fore = r.int32(9))
        b->setForeColor(colorFromSigned(*fore));
    if (const auto mask = r.int32(10))
        b->setMaskColor(colorFromSigned(*mask));
    readFontField(*b->Font(), r);
    // Fields 12 and 14 are not read back, as field 9 has already given the caption colour.
    if (const auto tip = r.text(13))
        b->setToolTipText(*tip);
    // Pairs a file suffix with the setter for its mouse state; Normal, the picture at rest, goes
    // to the one for the mouse leaving.
    const struct
    {
        const char *suffix;
        void (ShapedButton::*set)(const Picture &);
    } pictures[] = {{"Normal", &ShapedButton::setPictureOnMouseLeave},
                    {"Down", &ShapedButton::setPictureOnMouseDown},
                    {"Over", &ShapedButton::setPictureOnMouseMove}};
    for (const auto &p : pictures) {
        const QString suffix = QString::fromLatin1(p.suffix);
        // A missing file leaves the picture the element already has, whereas readButton clears it.
        // A file that exists but fails to load still sets an empty picture.
        if (page.objectFileExists(b->Index(), suffix))
            (b->*p.set)(page.loadObjectPicture(b->Index(), suffix).valueOr(Picture()));
    }
    // Ends the hiding begun before the size was read; a return added in between would leave the
    // button invisible.
    page.setObjectShown(*b, true);
}

void ButtonRecords::readGradientLabel(const PageContext &page, RecordFields &r)
{
    GradientLabel *g = recordElement(page.form().GradientLabel1, r);
    if (!g)
        return;
    if (const auto caption = r.text(3))
        g->setCaption(*caption);
    readPosition(*g, r);
    // Shown at once, unlike the picture button, while the size and most settings are still to
    // come.
    page.setObjectShown(*g, true);
    if (const auto tag = r.text(8))
        g->setTag(*tag);
    if (const auto c = r.int32(9))
        g->setColour1(colorFromSigned(*c));
    if (const auto c = r.int32(10))
        g->setColour2(colorFromSigned(*c));
    readFontField(*g->Fount(), r);
    if (const auto style = r.int32(12))
        g->setBorderStyle(*style);
    if (const auto type = r.int32(13))
        g->setLabelType(*type);
    // The sub-fields are converted one by one, so a bad or absent value leaves its own setting
    // alone and does not stop the ones after it.
    if (const auto v = RecordFields::toInt32(r.part(14, 1)))
        g->setGradientType(*v);
    if (const auto v = RecordFields::toInt32(r.part(14, 2)))
        g->setCaptionColour(colorFromSigned(*v));
    if (const auto v = RecordFields::toInt32(r.part(14, 3)))
        g->setShadowColour(colorFromSigned(*v));
    if (const auto v = RecordFields::toInt32(r.part(14, 4)))
        g->setTextShadowColour(colorFromSigned(*v));
    if (const auto v = RecordFields::toInt32(r.part(14, 5)))
        g->setCaptionAlignment(*v);
    // The size comes last, once the label type is known.
    if (const auto width = sizeField(r, 7))
        (void)g->setWidth(*width);
    // The height is field 6 and the width field 7, so the two are applied in the reverse of their
    // stored order.
    if (const auto height = sizeField(r, 6))
        (void)g->setHeight(*height);
}

} // namespace plendra
