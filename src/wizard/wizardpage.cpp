/*
 * Turns plain row, title and colour values into the text of a menu page, without touching the
 * wizard's window. composeWizardPage writes the button rows first, then the banner, title and
 * picture records the style asks for, then the text record and last the form record. The rows come
 * from rowRecord, while the other records are joined from template boxes, which defaultBoxes fills
 * and the caller may replace by name. The composed text has no final line end; wizardPageBytes
 * adds it when the text becomes file bytes.
 */
#include "wizard/wizardpage.h"

#include "system/codepage.h"
#include "wizard/wizardtemplates.h"

namespace plendra {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Only wraps the text: quotes inside it pass through unchanged.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Colours are written as the signed 32-bit number, so system colours come out negative.
QString colour(OleColor value)
{
    // For example 0x80000005, which is 2147483653 unsigned, is written as -2147483643.
    return QString::number(qint32(value));
}

// Gives the record of row `k`, counted from 1, without a line end. A link record stops after the
// action entry, because the caller appends its remaining fields from box "v"; an "obj1" record is
// complete with its 14 fields.
QString rowRecord(const MenuStyle &style, int k, const WizardRowValues &row)
{
    const auto &place = style.rowGeometry.at(std::size_t(k - 1));
    QStringList fields;
    if (style.rowKind == RowRecordKind::Link) {
        fields << QStringLiteral("\"lnk\"") << QString::number(k) << quoted(row.caption)
               << QLatin1String(place[0]) << QLatin1String(place[1]) << QLatin1String(style.rowHeight)
               << QLatin1String(style.rowWidth) << quoted(row.entry);
        return fields.join(QLatin1Char(','));
    }
    // A style with swatch colours uses the row's one colour for both colour fields; other styles
    // ignore the swatch and take their two fixed texts.
    const QString back = style.swatchColours ? colour(row.colour) : QLatin1String(style.fixedBack);
    const QString over = style.swatchColours ? colour(row.colour) : QLatin1String(style.fixedOver);
    fields << QStringLiteral("\"obj1\"") << QString::number(k) << quoted(row.caption)
           << QLatin1String(place[0]) << QLatin1String(place[1]) << QLatin1String(style.rowHeight)
           << QLatin1String(style.rowWidth) << quoted(row.entry) << back << QLatin1String(style.buttonType)
           << QStringLiteral("9.75**wa**Arial") << over << quoted(style.toolTips ? row.toolTip : QString())
           << QStringLiteral("0");
    return fields.join(QLatin1Char(','));
}

} // namespace

QMap<QString, QString> WizardPageValues::defaultBoxes()
{
    using namespace wizardtemplate;
    return {{QStringLiteral("t7"), t7},   {QStringLiteral("t8"), t8},   {QStringLiteral("t9"), t9},
            {QStringLiteral("tk1"), tk1}, {QStringLiteral("tk2"), tk2}, {QStringLiteral("tk3"), tk3},
            {QStringLiteral("tk4"), tk4}, {QStringLiteral("kl5"), kl5}, {QStringLiteral("p1"), p1},
            {QStringLiteral("p2"), p2},   {QStringLiteral("p3"), p3},   {QStringLiteral("p6"), p6},
            {QStringLiteral("kls"), kls}, {QStringLiteral("v"), v},     {QStringLiteral("Text19"), Text19}};
}

WizardPageValues WizardPageValues::startState()
{
    WizardPageValues values;
    values.rows[0].caption = QStringLiteral("Button(1)");
    values.title = QStringLiteral("Plendra  wizard 2");
    return values;
}

QString composeWizardPage(const MenuStyle &style, const WizardPageValues &values)
{
    // A name missing from the map gives an empty text, so its piece silently drops out of the
    // page.
    const auto box = [&values](const char *name) { return values.boxes.value(QLatin1String(name)); };
    QString text;
    for (int k = 1; k <= 8; ++k) {
        const WizardRowValues &row = values.rows.at(std::size_t(k - 1));
        // Row 1 is always written; a caption of blanks is a caption.
        if (k > 1 && row.caption.isEmpty())
            continue;
        text += rowRecord(style, k, row);
        // Box "v" starts with a comma and continues the link record, so it must come before the
        // line end.
        if (style.rowKind == RowRecordKind::Link)
            text += box("v");
        text += kLineEnd;
    }
    if (style.banner)
        text += box(style.banner) + kLineEnd;
    // The head ends with the opening quote of the caption and the tail begins with the closing
    // one, so the title goes in bare. With t8, tk1 and the title Demo the record starts "obj2",2,"
    // Demo",-15,0.
    if (style.titleHead)
        text += box(style.titleHead) + QLatin1Char(' ') + values.title + box(style.titleTail) + kLineEnd;
    if (style.picture)
        text += box(style.picture) + kLineEnd;
    // This text brings its own CR LF, so none is added, unlike after the records above.
    text += box("Text19");
    QStringList form;
    form << QStringLiteral("\"Form\"") << quoted(values.title) << colour(values.pageColour);
    for (const char *number : style.pageGeometry)
        form << QLatin1String(number);
    // The two empty strings at the end are fields too: the joined record ends in two commas.
    form << QStringLiteral("\"0\"") << QStringLiteral("\"1\"") << QStringLiteral("\"0\"")
         << QStringLiteral("\"1\"") << QString() << QString();
    text += form.join(QLatin1Char(','));
    return text;
}

QByteArray wizardPageBytes(const QString &pageText)
{
    return encodeCp1252(pageText + kLineEnd);
}

} // namespace plendra
