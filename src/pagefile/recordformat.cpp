#include "pagefile/recordformat.h"

#include "pagefile/pagecontext.h"
#include "system/numbers.h"
#include "toolkit/control.h"
#include "toolkit/sharedfont.h"

#include <QWidget>
#include <cmath>

namespace plendra {

int wholePointsValue(double points)
{
    return toInteger32(points).valueOr(0);
}

QStringView booleanText(bool on)
{
    return on ? QStringView(u"True") : QStringView(u"False");
}

int fontStyleCode(bool bold, bool italic)
{
    return 1 + (italic ? 1 : 0) + (bold ? 2 : 0);
}

bool applyFontStyleCode(const QString &code, SharedFont &font)
{
    static const QString codes[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4")};
    for (int i = 0; i < 4; ++i) {
        if (code != codes[i])
            continue;
        font.setBold(i >= 2);
        font.setItalic(i % 2 == 1);
        return true;
    }
    return false;
}

// Any finite place and any finite size that is not negative are taken as written: the panel's fields
// have no upper limit, and a value the reader dropped would be replaced by the template's at the next
// save. What is drawn is bounded by the controls themselves (their widgets held at the window
// system's limit, their faces only of the part that shows).
std::optional<float> positionField(const RecordFields &record, int field)
{
    const std::optional<float> v = record.single(field);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::optional<float> sizeField(const RecordFields &record, int field)
{
    const std::optional<float> v = record.single(field);
    if (!v || !std::isfinite(*v) || !(*v >= 0))
        return std::nullopt;
    return v;
}

std::optional<float> fontPoints(const std::optional<QString> &text)
{
    const std::optional<float> v = RecordFields::toSingle(text);
    if (!v || !(*v > 0 && *v <= 2048))
        return std::nullopt;
    return v;
}

void writePlace(SeqWriter &writer, const Control &control)
{
    writer.writeNumber(control.Left())
        .writeNumber(control.Top())
        .writeNumber(control.Height())
        .writeNumber(control.Width());
}

void readPosition(Control &control, const RecordFields &record)
{
    if (const auto left = positionField(record, 4))
        control.setLeft(*left);
    if (const auto top = positionField(record, 5))
        control.setTop(*top);
}

void readSize(Control &control, const RecordFields &record)
{
    if (const auto height = sizeField(record, 6))
        (void)control.setHeight(*height);
    if (const auto width = sizeField(record, 7))
        (void)control.setWidth(*width);
}

void readPlace(const PageContext &page, Control &control, const RecordFields &record)
{
    readPosition(control, record);
    page.setObjectShown(*control.widget(), true);
    readSize(control, record);
}

} // namespace plendra
