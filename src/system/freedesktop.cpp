/*
 * Registers a file type with a freedesktop desktop by writing icons, a MIME package and a desktop
 * entry below a data folder. The writing function at the end drives the rest: it checks the type,
 * has the helpers build the bytes, and stores them through a writer that leaves equal files alone.
 * The icon is made first, because the package and the entry both name it. The tools that index the
 * folders run last, once the files they read are in place, and only when a file changed or an
 * index is absent.
 */
#include "system/freedesktop.h"

#include "system/fileops.h"
#include "system/openfilelimit.h"
#include "system/picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <cstdio>
#include <unistd.h>

namespace plendra {

namespace {

// Both the size drawn and the size in the icon folder's name, which have to agree.
constexpr int iconSize = 48;

// Writes `bytes` unless the file already holds them. Sets *changed when it wrote.
bool writeIfChanged(const QString &path, const QByteArray &bytes, bool *changed)
{
    // A file that is missing or cannot be read fails this comparison and is written anew.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    old.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, so when opening or writing fails before the commit,
    // the old file keeps its contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitReplacement(file))
        return false;
    *changed = true;
    return true;
}

// The tools are optional: when one is not found nothing happens, and no result is reported, so
// registration does not depend on them.
void runIfInstalled(const QString &tool, const QString &folder)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // A tool still running after 20 seconds is killed, so a hung one cannot hold the caller for
    // good. One that never started is not waited for.
    if (startingAProgram([&] {
            process.start(path, {folder});
            return process.waitForStarted();
        }) &&
        !process.waitForFinished(20000))
        process.kill();
}

// The id becomes the name of files and of a folder below the data folder, and the MIME type
// becomes an icon's file name, so both are held to a narrow set of characters. The extension may
// come with or without its dot; a lone "." leaves nothing and is refused.
bool isUsable(const DesktopFileType &type)
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9._-]+$"));
    static const QRegularExpression mime(QStringLiteral("^[A-Za-z0-9.+_-]+/[A-Za-z0-9.+_-]+$"));
    QString ext = type.extension;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return id.match(type.id).hasMatch() && mime.match(type.mimeType).hasMatch() && !ext.isEmpty() &&
           !ext.contains(QLatin1Char('/')) && !ext.contains(QLatin1Char('\n')) &&
           QFileInfo(type.program).isAbsolute() && QFileInfo(type.opener).isAbsolute();
}

} // namespace

// Empty bytes mean there is no usable icon, which the caller takes as a reason to register the
// type without one.
QByteArray desktopIconPng(const QString &iconFile)
{
    if (iconFile.isEmpty())
        return {};
    const Result<Picture> picture = Picture::load(iconFile);
    if (!picture || picture.value().isNull())
        return {};
    QImage image = picture.value().image().convertToFormat(QImage::Format_ARGB32);
    if (image.width() != iconSize || image.height() != iconSize) {
        // The picture keeps its proportions and is centred: one of 96 by 64 shrinks to 48 by 32
        // and is drawn at (0, 8).
        const QImage scaled = image.scaled(iconSize, iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image = QImage(iconSize, iconSize, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the margins must be cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawImage((iconSize - scaled.width()) / 2, (iconSize - scaled.height()) / 2, scaled);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return png;
}

QString desktopExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString arg = argument;
    // In an Exec line a percent sign starts a field code, so a literal one is doubled: "50% off"
    // becomes "50%% off", and then gets its quotes for the space.
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument needs quotes too, or it would vanish from the command line.
    const bool needsQuotes =
        arg.isEmpty() || std::any_of(arg.cbegin(), arg.cend(), [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return arg;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : std::as_const(arg)) {
        // Inside double quotes only these four still need a backslash; the quotes alone cover the
        // other reserved characters.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// The escaping of the file format itself, applied after any Exec quoting because a reader undoes
// it first. A dollar sign in a path is \$ after the quoting and \\$ in the file. Going character
// by character keeps the backslashes added here from being escaped again.
QString desktopStringValue(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            out += c;
        }
    }
    // Readers ignore blanks after the equals sign, so a leading space must be spelled out. The
    // first is enough: whatever follows it is no longer leading.
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

QString desktopExecLine(const QString &opener)
{
    // The field code is added after the quoting, which would otherwise double its percent sign and
    // make it plain text.
    return desktopExecArgument(opener) + QStringLiteral(" %f");
}

// Gives "image-png" for "image/png". The icon file and the package's icon element both use this
// name, which is how one finds the other.
QString mimeIconName(const QString &mimeType)
{
    QString name = mimeType;
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

QByteArray mimePackageXml(const DesktopFileType &type, const QString &iconName)
{
    QString ext = type.extension;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    // Written before any element is open, the declaration goes to the next one started, the root.
    w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    w.writeStartElement(QStringLiteral("mime-info"));
    w.writeStartElement(QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), type.mimeType);
    if (!type.comment.isEmpty())
        w.writeTextElement(QStringLiteral("comment"), type.comment);
    if (!iconName.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("icon"));
        w.writeAttribute(QStringLiteral("name"), iconName);
    }
    w.writeEmptyElement(QStringLiteral("glob"));
    // The dot was stripped above, so ".abc" and "abc" both give "*.abc".
    w.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + ext);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Chooses the shortest lasting way to name the opener: its bare name, else a link in the data
// folder, else the path as given. Each failure on the way falls back to that path, so the caller
// always has a command to write.
QString desktopOpenerCommand(const DesktopFileType &type, const QString &dataHome)
{
    const QFileInfo opener(type.opener);
    const QString target = opener.canonicalFilePath();
    if (target.isEmpty())
        return type.opener; // nothing there yet to name or link to
    const QString name = opener.fileName();
    const QString onPath = QStandardPaths::findExecutable(name);
    // The bare name will do only if the search path leads to this very file. Comparing canonical
    // paths lets a link on the search path count, and keeps out another program of the same name.
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == target)
        return name;
    const QString folder = dataHome + QLatin1Char('/') + type.id;
    const QString link = folder + QLatin1Char('/') + name;
    // A link that already points to the right place is kept, so a repeated run changes nothing
    // here.
    if (QFileInfo(link).symLinkTarget() == target)
        return link;
    if (!QDir().mkpath(folder))
        return type.opener;
    // Made beside the name and renamed over it, so the name never stands empty and nothing is written
    // through whatever stood there (an older install's link).
    const QByteArray made = QFile::encodeName(
        folder + QStringLiteral("/.%1.%2").arg(name).arg(QCoreApplication::applicationPid()));
    ::unlink(made.constData());
    // symlink() fails if the name is taken, which is why a leftover with the same process id is
    // removed just before.
    if (::symlink(QFile::encodeName(target).constData(), made.constData()) != 0)
        return type.opener;
    if (::rename(made.constData(), QFile::encodeName(link).constData()) != 0) {
        ::unlink(made.constData());
        return type.opener;
    }
    return link;
}

QByteArray desktopEntryText(const DesktopFileType &type, const QString &command, const QString &iconPath)
{
    QStringList lines{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                      QStringLiteral("Name=") +
                          desktopStringValue(type.appName.isEmpty() ? type.id : type.appName)};
    if (!type.comment.isEmpty())
        lines << QStringLiteral("Comment=") + desktopStringValue(type.comment);
    // Exec is a command line and gets both layers of escaping; TryExec names just the program and
    // gets only the string layer.
    lines << QStringLiteral("Exec=") + desktopStringValue(desktopExecLine(command))
          << QStringLiteral("TryExec=") + desktopStringValue(command);
    if (!iconPath.isEmpty())
        lines << QStringLiteral("Icon=") + desktopStringValue(iconPath);
    // Only for opening page files, as the association does; the program has no menu entry of its own.
    lines << QStringLiteral("MimeType=") + type.mimeType + QLatin1Char(';')
          << QStringLiteral("NoDisplay=true") << QStringLiteral("Terminal=false");
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Stops at the first file that cannot be written and returns false; files written before it stay.
// A later call with the same type finds those equal and goes on to the rest.
bool writeFreedesktopFileType(const DesktopFileType &type, const QString &dataHome)
{
    if (!isUsable(type) || dataHome.isEmpty())
        return false;
    const QString iconsFolder = dataHome + QStringLiteral("/icons/hicolor/%1x%1").arg(iconSize);
    const QByteArray png = desktopIconPng(type.iconFile);
    bool iconWritten = false;
    QString appIcon;
    QString typeIcon;
    // Without a picture both icon names stay empty, and the package and the entry then leave their
    // icon lines out.
    if (!png.isEmpty()) {
        typeIcon = mimeIconName(type.mimeType);
        appIcon = iconsFolder + QStringLiteral("/apps/") + type.id + QStringLiteral(".png");
        if (!writeIfChanged(iconsFolder + QStringLiteral("/mimetypes/") + typeIcon + QStringLiteral(".png"),
                            png, &iconWritten) ||
            !writeIfChanged(appIcon, png, &iconWritten))
            return false;
    }
    bool mimeChanged = false;
    bool desktopChanged = false;
    const QString mimeFolder = dataHome + QStringLiteral("/mime");
    const QString appsFolder = dataHome + QStringLiteral("/applications");
    // The package is written first; if that fails, the opener's link is not made and the entry is
    // not touched.
    if (!writeIfChanged(mimeFolder + QStringLiteral("/packages/") + type.id + QStringLiteral(".xml"),
                        mimePackageXml(type, typeIcon), &mimeChanged) ||
        !writeIfChanged(appsFolder + QLatin1Char('/') + type.id + QStringLiteral(".desktop"),
                        desktopEntryText(type, desktopOpenerCommand(type, dataHome), appIcon),
                        &desktopChanged))
        return false;
    // A missing cache also calls for the tool, so an index that was never built is caught up on
    // even when the package is unchanged.
    if (mimeChanged || !QFileInfo::exists(mimeFolder + QStringLiteral("/mime.cache")))
        runIfInstalled(QStringLiteral("update-mime-database"), mimeFolder);
    // Also where an earlier run ended between writing the entry and indexing it.
    if (desktopChanged || !QFileInfo::exists(appsFolder + QStringLiteral("/mimeinfo.cache")))
        runIfInstalled(QStringLiteral("update-desktop-database"), appsFolder);
    return true;
}

} // namespace plendra
