/*
 * Loading passes bytes through size and NUL checks, decoding and line-break normalisation; saving
 * encodes to UTF-8 and calls replaceFileContent.
 */
#include "system/textfile.h"

#include "system/codepage.h"
#include "system/fileops.h"
#include "system/userfile.h"

#include <QStringDecoder>

namespace plendra {

Result<QString> readTextFile(const QString &path)
{
    return textFromFile(readUserFile(path, kLargestTextFile));
}

Result<QString> textFromFile(const Result<QByteArray> &bytes)
{
    if (!bytes)
        return bytes.error();
    QByteArray data = bytes.value();
    // readUserFile stops one byte past the limit, so that single extra byte shows the file is too
    // large.
    if (data.size() > kLargestTextFile)
        return Error{7, QStringLiteral("Out of memory"), {}};
    if (data.contains('\0'))
        return Error{321, QStringLiteral("Invalid file format"), {}};
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // Stateless makes a sequence cut off at the end an error, so such data falls back to
    // Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = decodeCp1252(data);
    // CR LF must go first, or each one would turn into two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The break that ends the last line starts no further line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

Status writeTextFile(const QString &path, const QString &text)
{
    return replaceFileContent(path, textFileBytes(text));
}

QByteArray textFileBytes(const QString &text)
{
    return (text + QLatin1String("\r\n")).toUtf8();
}

} // namespace plendra
