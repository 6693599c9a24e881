// One record of a page file as read: its fields as text, counted from 1, and the conversions each
// reading step makes. A field that is missing (a record cut off by the end of the file) or that does
// not convert gives nothing, so only the step that needs it is skipped.
#pragma once

#include "system/fieldseparators.h"
#include "system/numbers.h"
#include "toolkit/controlarray.h"

#include <QStringList>
#include <optional>

namespace plendra {

// The separator of the values one text field carries, and the one of the page record's field 11.
inline const QString kSubSeparator = separator::kSubField;
inline const QString kFormSubSeparator = separator::kFormSubField;

class RecordFields
{
public:
    explicit RecordFields(QStringList fields) : m_fields(std::move(fields)) {}

    int count() const { return int(m_fields.size()); }
    // Field 1, the record's tag; empty for an empty record.
    QString tag() const { return m_fields.value(0); }

    std::optional<QString> text(int field) const;
    // Part `position` (from 1) of a field that joins several values with `separator`.
    std::optional<QString> part(int field, int position, const QString &separator = kSubSeparator) const;
    // The same part taken out of the record, which keeps the field empty: the part is cut from the
    // field in place, so a long text in a field of several values is not copied.
    std::optional<QString> takePart(int field, int position, const QString &separator = kSubSeparator);

    std::optional<double> number(int field) const { return toDouble(text(field)); }
    std::optional<float> single(int field) const { return toSingle(text(field)); }
    std::optional<qint32> int32(int field) const { return toInt32(text(field)); }
    std::optional<qint16> int16(int field) const { return toInt16(text(field)); }
    std::optional<bool> flag(int field) const { return toFlag(text(field)); }

    static std::optional<double> toDouble(const std::optional<QString> &text);
    static std::optional<float> toSingle(const std::optional<QString> &text);
    static std::optional<qint32> toInt32(const std::optional<QString> &text);
    static std::optional<qint16> toInt16(const std::optional<QString> &text);
    static std::optional<bool> toFlag(const std::optional<QString> &text);

private:
    QStringList m_fields;
};

// The element an object record addresses. Field 2 read as a number names it; when that number is not
// 0 the element is loaded first, and an element that exists already is reused. Null when field 2 is
// no number or names no element, so the record changes nothing.
template <typename T> T *recordElement(ControlArray<T> &array, const RecordFields &record)
{
    const std::optional<double> number = record.number(2);
    if (!number)
        return nullptr;
    const Result<qint16> index = toInteger16(*number);
    if (!index.ok())
        return nullptr;
    if (*number != 0)
        (void)array.load(index.value());
    return array.find(index.value());
}

} // namespace plendra
