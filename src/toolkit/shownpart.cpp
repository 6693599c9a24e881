#include "toolkit/shownpart.h"

#include <QStringView>
#include <algorithm>

namespace plendra {

QString shownTextPart(const QString &text, int width, int height, int lineSpacing)
{
    const qsizetype perLine = qsizetype(std::max(width, 0)) + 1;
    qsizetype lines = qsizetype(std::max(height, 0) / std::max(lineSpacing, 1)) + 3;
    if (text.size() <= perLine * lines)
        return text;
    const QStringView all(text);
    qsizetype pos = 0;
    while (lines > 0 && pos < all.size()) {
        // Only as far as the lines left can show is searched for the line's end.
        const qsizetype window = std::min(all.size(), pos + perLine * lines);
        const QStringView rest = all.sliced(pos, window - pos);
        const auto lineEnd = std::find_if(rest.begin(), rest.end(), [](QChar c) {
            return c == QLatin1Char('\r') || c == QLatin1Char('\n');
        });
        const qsizetype length = lineEnd - rest.begin();
        lines -= std::max<qsizetype>(1, (length + perLine - 1) / perLine);
        pos += length;
        if (lineEnd == rest.end())
            break;
        // The break itself belongs to the line, a CR LF as one.
        pos += (*lineEnd == QLatin1Char('\r') && pos + 1 < all.size() && all[pos + 1] == QLatin1Char('\n'))
                   ? 2
                   : 1;
    }
    return text.left(pos);
}

} // namespace plendra
