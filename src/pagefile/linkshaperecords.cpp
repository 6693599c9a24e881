/*
 * Turns four kinds of page object into records and back, one write and one read method for each
 * kind. A writer puts out its fields in a fixed order and closes the record; the matching reader
 * fetches them by number, so an added, dropped or moved field must change in both. All four share
 * the start: kind name, index, one field of the kind's own, then the place in fields 4 to 7. The
 * readers get their element from the form through the record and do nothing without one. A field
 * that yields no value leaves that setting of the element as it was.
 */
#include "pagefile/linkshaperecords.h"

#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shaper.h"
#include "designer/form1.h"
#include "pagefile/recordformat.h"
#include "toolkit/picturebox.h"

namespace plendra {

void LinkShapeRecords::writeLinkLabel(SeqWriter &w, const LinkLabel &l)
{
    const FontRef font = l.Font();
    w.writeText(QStringLiteral("lnk")).writeInteger(l.Index()).writeText(l.Caption());
    writePlace(w, l);
    // The tool tip holds the font style code; the player reads it from field 12, field 9 is always 0.
    const QString styleCode = l.ToolTipText();
    // Counting on from the place, the tag is field 8, the link colour 11, the text colour 13, and
    // the joined size, name and underline are parts 1 to 3 of field 14.
    w.writeText(l.Tag())
        .writeInteger(0)
        .writeText(styleCode)
        .writeColor(l.LinkColor())
        .writeText(styleCode)
        .writeColor(l.ForeColor())
        .writeJoined(kSubSeparator, wholePointsValue(font->size()), font->name(),
                     booleanText(font->underline()))
        .endRecord();
}

void LinkShapeRecords::writeScroll(SeqWriter &w, const Scroll &s)
{
    const FontRef font = s.Font();
    w.writeText(QStringLiteral("Scroll1")).writeInteger(s.Index()).writeText(s.Caption());
    writePlace(w, s);
    // The text colour and Text() share field 13 as parts 1 and 2, which keeps the font size and
    // name in field 14.
    w.writeText(s.Tag())
        .writeInteger(s.Interval())
        .writeText(s.ToolTipText())
        .writeColor(s.BackColor())
        .writeFlag(font->bold())
        .writeJoined(kSubSeparator, colorToSigned(s.ForeColor()), s.Text())
        .writeJoined(kSubSeparator, wholePointsValue(font->size()), font->name())
        .endRecord();
}

void LinkShapeRecords::writeShape(SeqWriter &w, const Shaper &s)
{
    // Field 3 holds the shape's number here, where link labels and scrolling texts have their
    // caption.
    w.writeText(QStringLiteral("Shaper1")).writeInteger(s.Index()).writeInteger(s.Shape());
    writePlace(w, s);
    // The border width goes out three times: alone as field 13, the one readShape uses, and as
    // both parts of field 14.
    w.writeText(s.Tag())
        .writeInteger(s.BackStyle())
        .writeText(s.ToolTipText())
        .writeColor(s.BackColor())
        .writeColor(s.BorderColor())
        .writeInteger(s.BorderWidth())
        .writeJoined(kSubSeparator, s.BorderWidth(), s.BorderWidth())
        .endRecord();
}

void LinkShapeRecords::writeAnimatedPicture(SeqWriter &w, PictureBox &b)
{
    if (b.ToolTipText().isEmpty())
        b.setToolTipText(QStringLiteral("gif.ico"));
    w.writeText(QStringLiteral("gif")).writeInteger(b.Index()).writeText(b.ToolTipText());
    writePlace(w, b);
    // The colour takes field 8, where the other kinds have their tag. The three empty fields fill
    // 9 to 11, so that the visible flag lands on 12, the tag on 13 and the border style on 14,
    // where readAnimatedPicture looks for them.
    w.writeColor(b.BackColor())
        .writeEmpty()
        .writeEmpty()
        .writeEmpty()
        .writeFlag(b.Visible())
        .writeText(b.Tag())
        .writeInteger(b.BorderStyle())
        .endRecord();
}

void LinkShapeRecords::readLinkLabel(const PageContext &page, RecordFields &r)
{
    LinkLabel *l = recordElement(page.form().lnk, r);
    if (!l)
        return;
    if (const auto caption = r.text(3))
        l->setCaption(*caption);
    readPlace(page, *l, r);
    if (const auto tag = r.text(8))
        l->setTag(*tag);
    if (const auto color = r.int32(11))
        l->setLinkColor(colorFromSigned(*color));
    const FontRef font = l->Font();
    // The tool tip takes the code only when it could be applied to the font, so a refused code
    // leaves both the tool tip and the later fields' work undisturbed.
    if (const auto code = r.text(12); code && applyFontStyleCode(*code, *font))
        l->setToolTipText(*code);
    if (const auto color = r.int32(13))
        l->setForeColor(colorFromSigned(*color));
    if (const auto size = fontPoints(r.part(14, 1)))
        font->setSize(*size);
    if (const auto name = r.part(14, 2))
        font->setName(*name);
    // Set after the style code, so the underline stored in field 14 has the last word.
    if (const auto underline = RecordFields::toFlag(r.part(14, 3)))
        font->setUnderline(*underline);
    // The text area is laid out again for the new font by a resize; the height comes back to the
    // stored one, so a link label does not grow by a twip on every load and save.
    const float height = l->Height();
    (void)l->setHeight(height + 1);
    (void)l->setHeight(height);
    l->ZOrder(0);
}

void LinkShapeRecords::readScroll(const PageContext &page, RecordFields &r)
{
    Scroll *s = recordElement(page.form().Scroll1, r);
    if (!s)
        return;
    if (const auto caption = r.text(3))
        s->setCaption(*caption);
    readPlace(page, *s, r);
    if (const auto tag = r.text(8))
        s->setTag(*tag);
    // The result is dropped: whatever setInterval answers, the rest of the record is still read.
    if (const auto interval = r.int32(9))
        (void)s->setInterval(*interval);
    if (const auto tip = r.text(10))
        s->setToolTipText(*tip);
    if (const auto back = r.int32(11))
        s->setBackColor(colorFromSigned(*back));
    if (const auto bold = r.flag(12))
        s->setFontBold(*bold);
    if (const auto fore = RecordFields::toInt32(r.part(13, 1)))
        s->setForeColor(colorFromSigned(*fore));
    if (const auto direction = r.part(13, 2))
        s->setText(*direction);
    if (const auto size = fontPoints(r.part(14, 1)))
        (void)s->setFontSize(*size);
    if (const auto name = r.part(14, 2))
        s->setFontName(*name);
    s->ZOrder(0);
    // On page 3, the element with index 2 reads "Data\3P2scro.pic". On any error an empty picture
    // is set, so no earlier picture stays behind.
    s->setPicture(page.loadObjectPicture(s->Index(), QStringLiteral("scro")).valueOr(Picture()));
}

void LinkShapeRecords::readShape(const PageContext &page, RecordFields &r)
{
    Shaper *s = recordElement(page.form().Shaper1, r);
    if (!s)
        return;
    if (const auto shape = r.int16(3))
        (void)s->setShape(*shape);
    readPlace(page, *s, r);
    if (const auto tag = r.text(8))
        s->setTag(*tag);
    if (const auto style = r.int16(9))
        (void)s->setBackStyle(*style);
    if (const auto tip = r.text(10))
        s->setToolTipText(*tip);
    if (const auto back = r.int32(11))
        s->setBackColor(colorFromSigned(*back));
    if (const auto border = r.int32(12))
        s->setBorderColor(colorFromSigned(*border));
    if (const auto width = r.int16(13))
        (void)s->setBorderWidth(*width);
}

void LinkShapeRecords::readAnimatedPicture(const PageContext &page, RecordFields &r)
{
    PictureBox *b = recordElement(page.form().gif, r);
    if (!b)
        return;
    readPlace(page, *b, r);
    if (const auto mask = r.int32(8))
        b->setBackColor(colorFromSigned(*mask));
    // Goes through the page context like any object's showing; during a page load the form itself
    // is hidden, so the box is not painted on its own here.
    if (const auto visible = r.flag(12))
        page.setObjectShown(*b, *visible);
    if (const auto tag = r.text(13))
        b->setTag(*tag);
    if (const auto style = r.int16(14))
        b->setBorderStyle(*style);
    // The suffix is empty and the extension replaces the default ".pic": index 2 on page 3 gives
    // "Data\3P2.gif". Unlike in readScroll, a failed load leaves the box's picture untouched.
    const Result<Picture> picture = page.loadObjectPicture(b->Index(), QString(), QStringLiteral(".gif"));
    if (picture.ok())
        b->setPicture(picture.value());
}

} // namespace plendra
