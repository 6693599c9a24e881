// fuzz-libs: plendra_toolkit
// Reads any bytes as rich text: the reader must end, and what it gives back can never hold more
// characters than the input has bytes (every character comes from at least one byte of it).
#include "toolkit/rtfreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace plendra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)RtfReader::looksLikeRtf(bytes);
    qsizetype characters = 0;
    for (const RtfReader::Run &run : RtfReader::read(bytes)) {
        if (run.points < 0 || run.points > 1638)
            std::abort();
        characters += run.text.size();
    }
    if (characters > qsizetype(size))
        std::abort();
    return 0;
}
