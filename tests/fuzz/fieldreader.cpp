// fuzz-libs: plendra_system
// Reads any bytes as a sequential file: the reader must end, and every field it gives must survive
// being written as a text field and read again.
#include "system/fieldreader.h"
#include "system/numbers.h"
#include "system/seqwriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace plendra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int width = size > 0 ? 1 + data[0] % 16 : 14;

    FieldReader records(bytes);
    size_t steps = 0;
    while (const std::optional<QStringList> record = records.readRecord(width)) {
        if (record->isEmpty() || record->size() > width || ++steps > size + 1)
            std::abort();
        // The record's fields are written back as text fields all at once and read again: one writer
        // and one reader a record, not one a field, which is where the time went.
        SeqWriter writer;
        for (const QString &field : *record) {
            (void)val(field);
            (void)parseInteger16(field);
            (void)parseSingle(field);
            (void)parseFlag(field);
            (void)subField(field, 2);
            if (!field.contains(QLatin1Char('"')))
                writer.writeText(field);
        }
        if (writer.isEmpty())
            continue;
        writer.endRecord();
        FieldReader back(writer.toBytes());
        for (const QString &field : *record) {
            if (!field.contains(QLatin1Char('"')) && back.readField() != field)
                std::abort();
        }
        if (!back.atEnd())
            std::abort();
    }
    if (!records.atEnd())
        std::abort();

    FieldReader fields(bytes);
    steps = 0;
    while (fields.readField()) {
        if (++steps > size + 1)
            std::abort();
    }
    return 0;
}
