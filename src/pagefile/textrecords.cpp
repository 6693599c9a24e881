/*
 * Writes and reads the records of labels, text boxes and option buttons, which share one layout of
 * 14 fields and differ in what field 9 holds. Writing puts out the leading fields, the place, the
 * middle fields and then the look. Reading finds or loads the element by its index, then applies
 * the same groups in that order through the shared templates. A field that is missing or does not
 * convert leaves its property as it was.
 */
#include "pagefile/textrecords.h"

#include "designer/form1.h"
#include "pagefile/recordformat.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/textbox.h"

namespace plendra {

namespace {

template <typename T> void writeLook(SeqWriter &w, const T &c)
{
    w.writeColor(c.BackColor())
        .writeInteger(fontStyleCode(c.FontBold(), c.FontItalic()))
        .writeJoined(kSubSeparator, colorToSigned(c.ForeColor()), c.Alignment())
        .writeJoined(kSubSeparator, wholePointsValue(c.FontSize()), c.FontName(),
                     booleanText(c.FontUnderline()))
        .endRecord();
}

// Fields 11 to 14, each step on its own.
template <typename T> void readLook(T &c, const RecordFields &r)
{
    if (const auto back = r.int32(11))
        c.setBackColor(colorFromSigned(*back));
    // Code "3" sets bold and clears italic; a text other than "1" to "4" leaves both as they are.
    if (const auto code = r.text(12))
        applyFontStyleCode(*code, *c.Font());
    if (const auto fore = RecordFields::toInt32(r.part(13, 1)))
        c.setForeColor(colorFromSigned(*fore));
    if (const auto alignment = RecordFields::toInt16(r.part(13, 2)))
        c.setAlignment(*alignment);
    // A size of 0 or less, or above 2048, is dropped and the font keeps the size it has.
    if (const auto size = fontPoints(r.part(14, 1)))
        c.setFontSize(*size);
    if (const auto name = r.part(14, 2))
        c.setFontName(*name);
    if (const auto underline = RecordFields::toFlag(r.part(14, 3)))
        c.setFontUnderline(*underline);
}

// Fields 3 to 8 and 10: the text, place and size, Tag, tool tip.
template <typename T>
void readCommon(const PageContext &page, T &c, const RecordFields &r, void (T::*setText)(const QString &))
{
    if (const auto text = r.text(3))
        (c.*setText)(*text);
    readPlace(page, c, r);
    if (const auto tag = r.text(8))
        c.setTag(*tag);
}

} // namespace

void TextRecords::writeLabel(SeqWriter &w, const Label &l)
{
    w.writeText(QStringLiteral("obj2")).writeInteger(l.Index()).writeText(l.Caption());
    writePlace(w, l);
    w.writeText(l.Tag()).writeInteger(l.BackStyle()).writeText(l.ToolTipText());
    writeLook(w, l);
}

void TextRecords::writeTextBox(SeqWriter &w, const TextBox &t)
{
    w.writeText(QStringLiteral("txt")).writeInteger(t.Index()).writeText(t.Text());
    writePlace(w, t);
    w.writeText(t.Tag()).writeText(t.ExpectedInputText()).writeText(t.ToolTipText());
    writeLook(w, t);
}

void TextRecords::writeOptionButton(SeqWriter &w, const OptionButton &o)
{
    w.writeText(QStringLiteral("opt")).writeInteger(o.Index()).writeText(o.Caption());
    writePlace(w, o);
    // Field 9 repeats the caption for the player.
    w.writeText(o.Tag()).writeText(o.Caption()).writeText(o.ToolTipText());
    writeLook(w, o);
}

void TextRecords::readLabel(const PageContext &page, RecordFields &r)
{
    Label *l = recordElement(page.form().Label1, r);
    if (!l)
        return;
    readCommon(page, *l, r, &Label::setCaption);
    if (const auto style = r.int16(9))
        l->setBackStyle(*style);
    if (const auto tip = r.text(10))
        l->setToolTipText(*tip);
    readLook(*l, r);
    l->ZOrder(0);
    // A label without caption is a hot spot, which shows a sunken frame.
    if (l->Caption().isEmpty()) {
        // The caption is tested after field 3 has been applied; if the record was cut off before
        // that field, the caption the element already had decides.
        l->setBorderStyle(1);
        l->setAppearance(1);
    }
}

void TextRecords::readTextBox(const PageContext &page, RecordFields &r)
{
    TextBox *t = recordElement(page.form().txt, r);
    if (!t)
        return;
    readCommon(page, *t, r, &TextBox::setText);
    if (const auto expected = r.text(9))
        t->setExpectedInputText(*expected);
    if (const auto tip = r.text(10))
        t->setToolTipText(*tip);
    readLook(*t, r);
}

void TextRecords::readOptionButton(const PageContext &page, RecordFields &r)
{
    OptionButton *o = recordElement(page.form().o, r);
    if (!o)
        return;
    readCommon(page, *o, r, &OptionButton::setCaption);
    // Field 9 is passed over here: the caption it repeats was already set from field 3.
    if (const auto tip = r.text(10))
        o->setToolTipText(*tip);
    readLook(*o, r);
    o->ZOrder(0);
}

} // namespace plendra
