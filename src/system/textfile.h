// Plain text files a user loads into or saves from a text box. Lines end in CR, LF or CR LF on
// reading and are joined with CR LF, the program's own line break.
#pragma once

#include "system/result.h"

#include <QString>

namespace plendra {

// The most a text file may hold to be loaded.
inline constexpr qint64 kLargestTextFile = qint64(16) << 20;

// The file's lines joined with CR LF, without a break after the last line. UTF-8 when the bytes are
// valid UTF-8 (a leading byte-order mark dropped), otherwise Windows-1252, the code page of the
// program's own files. Errors: those of readUserFile; 321 "Invalid file format" for a file that holds
// NUL bytes (no text file); 7 "Out of memory" for one larger than kLargestTextFile.
Result<QString> readTextFile(const QString &path);
// The same from the first kLargestTextFile + 1 bytes of a file already read (one of the open project).
Result<QString> textFromFile(const Result<QByteArray> &bytes);

// Replaces the file with the text followed by CR LF, in UTF-8 (plain ASCII where the text is), through
// a temporary file renamed over it. Errors as replaceFileContent.
Status writeTextFile(const QString &path, const QString &text);
// The bytes writeTextFile writes.
QByteArray textFileBytes(const QString &text);

} // namespace plendra
