// Windows-1252, the 8-bit code page of page files, menu files and the other text files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace plendra {

// Every byte decodes to one character. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) decode to the control characters of the same number and encode back to them.
QString decodeCp1252(QByteArrayView bytes);

// Characters the code page lacks become "?" (a surrogate pair gives a single "?").
QByteArray encodeCp1252(QStringView text);
// The same written to `out`, which has room for text.size() bytes; returns the end of what was
// written. `exact` becomes false when some character became "?".
char *writeCp1252(QStringView text, char *out, bool &exact);

// True when every character of the text survives an encode and decode.
bool fitsCp1252(QStringView text);

} // namespace plendra
