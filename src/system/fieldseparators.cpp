#include "system/fieldseparators.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace plendra {

const FieldSeparators &FieldSeparators::wholeText()
{
    static const FieldSeparators field({});
    return field;
}

const FieldSeparators &FieldSeparators::pageSubField()
{
    static const FieldSeparators field({{separator::kSubField, QString(), separator::kSubField}});
    return field;
}

const FieldSeparators &FieldSeparators::lonePageSubField()
{
    static const FieldSeparators field({{separator::kSubField, QString(), QString()}});
    return field;
}

const FieldSeparators &FieldSeparators::movieEndActions()
{
    static const FieldSeparators field({{separator::kFormSubField, QString(), separator::kFormSubField}});
    return field;
}

const FieldSeparators &FieldSeparators::actionParameter()
{
    // The list is cut at "***code***" from the entry's start, so one may begin in "***Sepa***" and end
    // in the parameter ("code***" typed first); the parameter ends at a second "***Sepa***".
    static const FieldSeparators field({{separator::kAction, separator::kEntry, separator::kAction},
                                        {separator::kEntry, separator::kEntry, separator::kAction}});
    return field;
}

std::pair<qsizetype, qsizetype> FieldSeparators::found(const QString &value, Reach reach) const
{
    for (const Separator &s : m_separators) {
        const QString composed = s.before + value + s.after;
        const qsizetype start = s.before.size(), end = start + value.size();
        qsizetype from = 0;
        for (qsizetype at = composed.indexOf(s.text, from); at >= 0 && at < end;
             at = composed.indexOf(s.text, from)) {
            const qsizetype over = at + s.text.size();
            if (over <= start) {
                from = over; // the field's own separator before the value
                continue;
            }
            if (reach == Reach::Typed && over > end)
                break; // left to the next keys, and to whoever stores the value
            return {std::max(at, start) - start, std::min(over, end) - start};
        }
    }
    return {0, 0};
}

bool FieldSeparators::heldIn(const QString &value, Reach reach) const
{
    const auto [start, end] = found(value, reach);
    return end > start;
}

QString FieldSeparators::kept(const QString &value, int *caret, Reach reach) const
{
    QString result = value;
    for (auto [start, end] = found(result, reach); end > start; std::tie(start, end) = found(result, reach)) {
        result.remove(start, end - start);
        if (caret && *caret > start)
            *caret -= int(std::min(end, qsizetype(*caret)) - start);
    }
    return result;
}

} // namespace plendra
