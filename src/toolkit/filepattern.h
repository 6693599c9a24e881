// A file pattern as a file list takes it: wildcards ("*" any run of characters, "?" one character),
// several patterns joined by ";" (blanks around each are ignored), letters matched without regard to
// case, and a pattern ending in ".*" also matching names without a dot ("*.*" matches "README").
#pragma once

#include <QRegularExpression>
#include <QString>
#include <vector>

namespace plendra {

class FilePattern
{
public:
    // An empty pattern matches every name.
    explicit FilePattern(const QString &pattern = QStringLiteral("*.*"));

    bool matches(const QString &name) const;

private:
    std::vector<QRegularExpression> m_parts;
    bool m_any = true; // no pattern given

};

} // namespace plendra
