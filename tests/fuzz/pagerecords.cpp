// fuzz-libs: plendra_windows
// Any bytes as a page file's records, below the widgets: the record reader and every conversion the
// object records make of a field or of a part of one, at many inputs a second. The full round trip
// through the designer's objects is the slower "pagefile" target.
#include "pagefile/pagereader.h"
#include "pagefile/recordfields.h"
#include "pagefile/recordformat.h"
#include "system/fieldreader.h"

#include <QSet>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace plendra;

namespace {

constexpr size_t kMaxInput = 1024;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Every conversion a record reader may make of one field's text.
void convert(const std::optional<QString> &text)
{
    (void)RecordFields::toDouble(text);
    (void)RecordFields::toInt32(text);
    (void)RecordFields::toInt16(text);
    (void)RecordFields::toFlag(text);
    (void)RecordFields::toSingle(text);
    if (const std::optional<float> points = fontPoints(text))
        check(*points > 0 && *points <= 2048);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A page's records are short: a kilobyte holds several of them, and inputs this size explore the
    // record reader faster than the full target's four (more edges in the same minute). CI passes the
    // same bound as -max_len, so no run is spent on inputs cut away here.
    if (size > kMaxInput)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool looksLikePage = PageReader::looksLikePageFile(bytes);
    check(!looksLikePage || !bytes.contains('\0'));

    FieldReader reader(bytes);
    bool knownTag = reader.atEnd();
    size_t records = 0;
    // Every check below depends on a field's or part's text alone: a text met again in the same input
    // (the many empty fields, a field a mutation copied) is checked once.
    QSet<QString> fieldsChecked, partsChecked;
    const auto firstTime = [](QSet<QString> &checked, const QString &text) {
        const qsizetype before = checked.size();
        checked.insert(text);
        return checked.size() != before;
    };
    while (std::optional<QStringList> fields = reader.readRecord(14)) {
        check(!fields->isEmpty() && fields->size() <= 14 && ++records <= size + 1);
        const RecordFields record(std::move(*fields));
        knownTag = knownTag || PageReader::knowsTag(record.tag()) || record.tag() == QLatin1String("text");
        // One field past the record's end too: a record cut off by the end of the file.
        for (int field = 1; field <= record.count() + 1; ++field) {
            const std::optional<QString> text = record.text(field);
            if (text && !firstTime(fieldsChecked, *text))
                continue;
            convert(text);
            if (const std::optional<float> place = positionField(record, field))
                check(std::isfinite(*place));
            if (const std::optional<float> length = sizeField(record, field))
                check(std::isfinite(*length) && *length >= 0);
            if (!text)
                continue;
            // Each part once; the record's own part() is checked at the first part and past the last.
            for (const QString &separator : {kSubSeparator, kFormSubSeparator}) {
                const QStringList parts = text->split(separator);
                check(record.part(field, 1, separator) == parts.first());
                check(!record.part(field, int(parts.size()) + 1, separator));
                // A field without the separator is its own single part, converted above already.
                if (parts.size() > 1) {
                    for (const QString &part : parts) {
                        if (firstTime(partsChecked, part))
                            convert(part);
                    }
                }
            }
        }
    }
    check(reader.atEnd());
    check(looksLikePage == (knownTag && !bytes.contains('\0')));
    return 0;
}
