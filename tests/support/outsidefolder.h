// A folder beside the one a test writes into, holding the files a writer might reach through a link, and
// the links that lead a folder of the test there, nowhere or to itself.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace plendra::test {

// Every file and link below `root`: a file by a checksum of its bytes, a link by what it names.
QMap<QString, QByteArray> folderChecksums(const QString &root);

class OutsideFolder
{
public:
    // Where a planted link leads.
    enum class Leads { Outside, Nowhere, ToItself };

    // Holds the player's and the wizard's names ("cross.wav", "enter.wav", "sys1 .esr", "AUTORUN.exe",
    // "autorun.ico", "11.pic", "sphe.pic") and "slides/slide1.bmp", each with bytes of its own.
    OutsideFolder();
    QString path(const QString &relative = {}) const;
    // Puts a link at `at` (its folder made first) leading out here (to `to` here), to nothing, or to
    // itself.
    void plant(const QString &at, Leads leads, const QString &to = {}) const;
    // Whether every file and link here is as it was made.
    bool unchanged() const { return folderChecksums(path()) == m_made; }
    // Makes every file as it was made again, and takes away what was added.
    void remake();

private:
    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_made;
};

} // namespace plendra::test
