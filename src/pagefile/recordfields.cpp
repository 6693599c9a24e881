/*
 * Hands out a record's fields by number, whole or in parts, and converts their text to numbers and
 * flags. A missing field and a text that does not parse both come out as nothing, so callers can
 * chain a lookup and a conversion without a check in between.
 */
#include "pagefile/recordfields.h"

#include "system/fieldreader.h"

#include <utility>

namespace plendra {

std::optional<QString> RecordFields::text(int field) const
{
    if (field < 1 || field > m_fields.size())
        return std::nullopt;
    return m_fields.at(field - 1);
}

std::optional<QString> RecordFields::part(int field, int position, const QString &separator) const
{
    const std::optional<QString> whole = text(field);
    if (!whole)
        return std::nullopt;
    return subField(*whole, position, separator);
}

std::optional<QString> RecordFields::takePart(int field, int position, const QString &separator)
{
    if (field < 1 || field > m_fields.size())
        return std::nullopt;
    // The field is empty from here on, even if the part is not found, so its other parts must be
    // read first: `readForm` reads part 2 of field 11 before it takes part 1.
    return subField(std::exchange(m_fields[field - 1], QString()), position, separator);
}

std::optional<double> RecordFields::toDouble(const std::optional<QString> &text)
{
    return text ? parseDouble(*text).toOptional() : std::nullopt;
}

std::optional<float> RecordFields::toSingle(const std::optional<QString> &text)
{
    return text ? parseSingle(*text).toOptional() : std::nullopt;
}

std::optional<qint32> RecordFields::toInt32(const std::optional<QString> &text)
{
    return text ? parseInteger32(*text).toOptional() : std::nullopt;
}

std::optional<qint16> RecordFields::toInt16(const std::optional<QString> &text)
{
    return text ? parseInteger16(*text).toOptional() : std::nullopt;
}

std::optional<bool> RecordFields::toFlag(const std::optional<QString> &text)
{
    return text ? parseFlag(*text).toOptional() : std::nullopt;
}

} // namespace plendra
