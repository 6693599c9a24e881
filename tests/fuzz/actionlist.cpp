// fuzz-libs: plendra_windows
// Any text as an action list: it splits and joins back byte for byte, both renderers describe it
// without a crash or a hang, one line per entry, and an append either reads back or is refused.
#include "actions/actionlist.h"
#include "actions/actiondescriptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace plendra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first half is a list, the rest an entry to append to it.
    const qsizetype cut = text.size() / 2;
    const QString list = text.left(cut);
    const QString entry = text.mid(cut);

    for (const QString &t : {text, list}) {
        const QStringList entries = splitActionList(t);
        if (joinActionList(entries) != t)
            std::abort();
        if (t.isEmpty() != entries.isEmpty())
            std::abort();
        int number = 0;
        for (const QString &e : entries) {
            ++number;
            const QString line = actionListLine(number, e);
            if (!line.startsWith(QStringLiteral("Action NO: %1 :- ").arg(number)))
                std::abort();
        }
        const std::optional<QString> caption = panelActionCaption(t);
        if (caption.has_value() == splitActionEntry(firstActionEntry(t)).code.isEmpty())
            std::abort();
    }

    if (const std::optional<QString> appended = appendActionEntry(list, entry)) {
        QStringList expected = splitActionList(list);
        expected << entry;
        if (splitActionList(*appended) != expected)
            std::abort();
        // And it still reads back once another entry follows.
        if (splitActionList(*appended + kActionSeparator) != expected + QStringList{QString()})
            std::abort();
    }
    return 0;
}
