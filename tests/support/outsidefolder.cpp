/*
 * Fills a temporary folder with known files and records a checksum map of it, so that a later map
 * shows a write, removal or addition that reached the folder through a link. The constructor fills
 * before it records, and remake() writes the same contents again, so the first record stays valid.
 */
#include "support/outsidefolder.h"

#include "support/appfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace plendra::test {

QMap<QString, QByteArray> folderChecksums(const QString &root)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString key = QDir(root).relativeFilePath(path);
        // Links are tested first because isFile() follows them: a link to a file would otherwise
        // be recorded by its target's bytes.
        if (info.isSymLink()) {
            all.insert(key, "link to " + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isFile()) {
            QFile file(path);
            all.insert(key, file.open(QIODevice::ReadOnly)
                                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                : QByteArray("unreadable"));
        } else {
            all.insert(key, "folder");
        }
    }
    return all;
}

OutsideFolder::OutsideFolder()
{
    remake();
    m_made = folderChecksums(path());
}

void OutsideFolder::remake()
{
    const QDir dir(path());
    for (const QString &entry :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString at = dir.filePath(entry);
        // isDir() follows links too, so a link to a folder is removed as a link, and the folder it
        // leads to keeps its contents.
        if (QFileInfo(at).isDir() && !QFileInfo(at).isSymLink())
            QDir(at).removeRecursively();
        else
            QFile::remove(at);
    }
    for (const char *name : {"cross.wav", "enter.wav", "sys1 .esr", "AUTORUN.exe", "autorun.ico", "11.pic",
                             "sphe.pic", "slides/slide1.bmp"})
        writeFile(path(QString::fromLatin1(name)), QByteArray("outside, keep me: ") + name);
}

QString OutsideFolder::path(const QString &relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

void OutsideFolder::plant(const QString &at, Leads leads, const QString &to) const
{
    QDir().mkpath(QFileInfo(at).absolutePath());
    // A link to itself names its bare file name, resolved in its own folder: one at /t/Data names
    // "Data".
    const QString target = leads == Leads::Outside   ? path(to)
                           : leads == Leads::Nowhere ? path(QStringLiteral("gone"))
                                                     : QFileInfo(at).fileName();
    QFile::link(target, at);
}

} // namespace plendra::test
