/*
 * Holds a tree of keys with named text values in memory and mirrors it in a text file. The
 * constructor reads the file once; after that, lookups are answered from m_keys alone, and a
 * change to the map is followed by a rewrite of the whole file. Paths and names are looked up
 * case-folded, with the spelling to write kept beside them. The quoting and unquoting helpers are
 * a pair and must change together, or saved values no longer load as they were.
 */
#include "system/iniclassesregistry.h"

#include "system/fileops.h"
#include "system/freedesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace plendra {

namespace {

// "a\\b\" and "\a\b" name the key "a\b"; nothing names the root.
QString normalizedPath(const QString &keyPath)
{
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

QString folded(const QString &text)
{
    return text.toCaseFolded();
}

// A path goes into its [...] line unescaped, so a break in it would split that line in two when
// the file is loaded.
bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // Line breaks become \n and \r because load() splits the text into lines before it
        // unquotes anything; a value must stay on one line.
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out + QLatin1Char('"');
}

// Reads a quoted string starting at `pos`; on success moves `pos` past its closing quote.
std::optional<QString> unquoted(const QString &line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            pos = i + 1;
            return out;
        }
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            const QChar e = line[++i];
            out += e == QLatin1Char('n') ? QChar(u'\n') : e == QLatin1Char('r') ? QChar(u'\r') : e;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

} // namespace

IniClassesRegistry::IniClassesRegistry(const QString &file, const QString &dataHome)
    : m_file(file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                  QStringLiteral("/plendra/classes.ini")
                            : file),
      m_dataHome(dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                    : dataHome)
{
    load();
}

bool IniClassesRegistry::setValue(const QString &keyPath, const QString &name, const QString &value)
{
    const QString path = normalizedPath(keyPath);
    if (path.isEmpty() || hasLineBreak(path) || hasLineBreak(name))
        return false;
    // The insert replaces the whole entry, so a name takes its latest spelling while the path
    // keeps its first. An empty name is the key's default value, saved as "@".
    addKey(path).values.insert(folded(name), Value{name, value});
    return save();
}

std::optional<QString> IniClassesRegistry::value(const QString &keyPath, const QString &name) const
{
    const auto key = m_keys.constFind(folded(normalizedPath(keyPath)));
    if (key == m_keys.cend())
        return std::nullopt;
    const auto v = key->values.constFind(folded(name));
    if (v == key->values.cend())
        return std::nullopt;
    return v->data;
}

bool IniClassesRegistry::removeKey(const QString &keyPath)
{
    const QString path = folded(normalizedPath(keyPath));
    if (path.isEmpty() || !m_keys.contains(path))
        return false;
    // The trailing backslash keeps siblings out: removing "a\b" takes "a\b\c" along but leaves
    // "a\bc".
    const QString childPrefix = path + QLatin1Char('\\');
    // The whole map is walked because a subtree need not lie together in it: "a\b-x" sorts between
    // "a\b" and "a\b\c".
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (it.key() == path || it.key().startsWith(childPrefix))
            it = m_keys.erase(it);
        else
            ++it;
    }
    return save();
}

IniClassesRegistry::Key &IniClassesRegistry::addKey(const QString &path)
{
    // A key's parents exist with it, as in the registry.
    const QStringList parts = path.split(QLatin1Char('\\'));
    Key *key = nullptr;
    for (qsizetype n = 1; n <= parts.size(); ++n) {
        const QString sub = parts.mid(0, n).join(QLatin1Char('\\'));
        // The lookup creates a missing key with an empty path, which is how the next line tells a
        // new key from one whose spelling must stay.
        key = &m_keys[folded(sub)];
        if (key->path.isEmpty())
            key->path = sub;
    }
    return *key;
}

bool IniClassesRegistry::projectFileType(const DesktopFileType &type)
{
    return writeFreedesktopFileType(type, m_dataHome);
}

// A file that cannot be opened leaves the tree empty. Lines that do not parse are skipped, and
// neither they nor comments are remembered, so the next save writes the file without them.
void IniClassesRegistry::load()
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QString current;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // An empty header such as "[]" leaves no current key, and the values under it are
            // skipped up to the next header.
            current = normalizedPath(line.mid(1, line.size() - 2));
            if (!current.isEmpty())
                addKey(current);
            continue;
        }
        if (current.isEmpty())
            continue;
        qsizetype pos = 0;
        QString name;
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else {
            const std::optional<QString> n = unquoted(line, pos);
            if (!n)
                continue;
            name = *n;
        }
        if (pos >= line.size() || line[pos] != QLatin1Char('='))
            continue;
        ++pos;
        const std::optional<QString> data = unquoted(line, pos);
        if (!data)
            continue;
        // addKey has already made this key and its parents; a repeated name overwrites the earlier
        // one.
        m_keys[folded(current)].values.insert(folded(name), Value{name, *data});
    }
}

bool IniClassesRegistry::save() const
{
    QString text = QStringLiteral("; Plendra file classes\n");
    // The map's order puts a parent before its children, and a key without values still gets its
    // header, so it survives a reload.
    for (const Key &key : m_keys) {
        text += QStringLiteral("\n[%1]\n").arg(key.path);
        for (const Value &v : key.values)
            text += (v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name)) + QLatin1Char('=') +
                    quoted(v.data) + QLatin1Char('\n');
    }
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    QSaveFile file(m_file);
    const QByteArray bytes = text.toUtf8();
    // A failed open or short write stops before the commit, and the QSaveFile then leaves the old
    // file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           commitReplacement(file).ok();
}

} // namespace plendra
