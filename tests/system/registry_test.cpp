#include "support/appfixture.h"
#include "system/freedesktop.h"
#include "system/iniclassesregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Gives each test its own temporary folder, removed with the fixture. The folders config/plendra
// and data are merely named here, not made, so a test can tell whether the registry made them.
class Registry : public ::testing::Test
{
protected:
    QString file() const { return m_dir.filePath(QStringLiteral("config/plendra/classes.ini")); }
    QString dataHome() const { return m_dir.filePath(QStringLiteral("data")); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
};

TEST_F(Registry, KeysAndValueNamesMatchWithoutRegardToCase)
{
    IniClassesRegistry reg(file(), dataHome());
    ASSERT_TRUE(reg.setValue(QStringLiteral(".esr"), QString(), QStringLiteral("plendra")));
    ASSERT_TRUE(
        reg.setValue(QStringLiteral(".ESR"), QStringLiteral("Content Type"), QStringLiteral("plendra")));
    ASSERT_TRUE(reg.setValue(QStringLiteral("Plendra\\Shell\\plendra\\Command"), QString(),
                             QStringLiteral("C:\\Tools\\plendra")));

    EXPECT_EQ(reg.value(QStringLiteral(".Esr"), QString()), QStringLiteral("plendra"));
    EXPECT_EQ(reg.value(QStringLiteral(".esr"), QStringLiteral("content type")), QStringLiteral("plendra"));
    EXPECT_EQ(reg.value(QStringLiteral("plendra\\shell\\PLENDRA\\command"), QString()),
              QStringLiteral("C:\\Tools\\plendra"));
    // Empty parts of a path count for nothing: the leading, doubled and trailing backslashes leave
    // plendra, shell, plendra and command.
    EXPECT_EQ(reg.value(QStringLiteral("\\plendra\\\\shell\\plendra\\command\\"), QString()),
              QStringLiteral("C:\\Tools\\plendra"));
    // Parents exist without values; a missing key or name reads as nothing.
    EXPECT_EQ(reg.value(QStringLiteral("plendra\\shell"), QString()), std::nullopt);
    EXPECT_EQ(reg.value(QStringLiteral(".esr"), QStringLiteral("Other")), std::nullopt);
    EXPECT_EQ(reg.value(QStringLiteral(".txt"), QString()), std::nullopt);

    ASSERT_TRUE(
        reg.setValue(QStringLiteral(".esr"), QStringLiteral("CONTENT TYPE"), QStringLiteral("again")));
    EXPECT_EQ(reg.value(QStringLiteral(".esr"), QStringLiteral("Content Type")), QStringLiteral("again"));

    // A key path needs at least one part that isn't empty: an empty path or one of backslashes
    // alone would name the root. A line break is refused since each key stands as a section header
    // on one line of the file.
    EXPECT_FALSE(reg.setValue(QString(), QString(), QStringLiteral("root")));
    EXPECT_FALSE(reg.setValue(QStringLiteral("\\\\"), QString(), QStringLiteral("root")));
    EXPECT_FALSE(reg.setValue(QStringLiteral("a\nb"), QString(), QStringLiteral("x")));
}

TEST_F(Registry, RemoveKeyTakesTheWholeSubtreeAndNothingElse)
{
    IniClassesRegistry reg(file(), dataHome());
    reg.setValue(QStringLiteral("plendra"), QString(), QStringLiteral("description"));
    reg.setValue(QStringLiteral("plendra\\DefaultIcon"), QString(), QStringLiteral("ico.ico"));
    reg.setValue(QStringLiteral("plendra\\Shell\\open\\Command"), QString(), QStringLiteral("cmd"));
    // Siblings that begin with the removed key's name. Blank and 2 come before the backslash in
    // character order, so both sort between plendra and plendra\DefaultIcon: a removal must
    // compare up to the separator, not just a plain prefix.
    reg.setValue(QStringLiteral("plendra2"), QString(), QStringLiteral("sibling"));
    reg.setValue(QStringLiteral("plendra x"), QString(), QStringLiteral("sibling with blank"));

    // Shell has no value of its own, just keys below it, and still counts as found.
    EXPECT_TRUE(reg.removeKey(QStringLiteral("PLENDRA\\shell")));
    EXPECT_EQ(reg.value(QStringLiteral("plendra\\Shell\\open\\Command"), QString()), std::nullopt);
    EXPECT_EQ(reg.value(QStringLiteral("plendra\\DefaultIcon"), QString()), QStringLiteral("ico.ico"));
    EXPECT_FALSE(reg.removeKey(QStringLiteral("plendra\\Shell")));

    EXPECT_TRUE(reg.removeKey(QStringLiteral("plendra")));
    EXPECT_EQ(reg.value(QStringLiteral("plendra"), QString()), std::nullopt);
    EXPECT_EQ(reg.value(QStringLiteral("plendra\\DefaultIcon"), QString()), std::nullopt);
    EXPECT_EQ(reg.value(QStringLiteral("plendra2"), QString()), QStringLiteral("sibling"));
    EXPECT_EQ(reg.value(QStringLiteral("plendra x"), QString()), QStringLiteral("sibling with blank"));

    EXPECT_EQ(IniClassesRegistry(file(), dataHome()).value(QStringLiteral("plendra\\DefaultIcon"), QString()),
              std::nullopt);
}

TEST_F(Registry, ValuesPersistAcrossInstancesWhateverTheyHold)
{
    // Values with characters that mean something in the file: backslash, quote, line break,
    // bracket and equals sign, also blanks at the ends and letters beyond ASCII. The empty string
    // must come back as an empty value, which differs from the std::nullopt of a missing one.
    const QString tricky[] = {"plain",
                              "C:\\Tools\\\\ico.ico",
                              "say \"hi\"",
                              "line\r\nbreak",
                              "  blanks  ",
                              "=[x]=",
                              "caf\u00e9 \u20ac",
                              ""};
    {
        IniClassesRegistry reg(file(), dataHome());
        // The key's brackets and the name's quotes must survive too, as the file puts keys in
        // brackets and names in quotes. The reading loop asks in lower case, so it checks escaping
        // and case matching together.
        for (int i = 0; i < int(std::size(tricky)); ++i)
            ASSERT_TRUE(reg.setValue(QStringLiteral("Key [%1]\\Sub").arg(i),
                                     QStringLiteral("Name \"%1\"").arg(i), tricky[i]));
        // The file writes the default value as a bare @, so a value really named @ has to stay
        // apart from it.
        reg.setValue(QStringLiteral("Mixed\\Case"), QStringLiteral("@"), QStringLiteral("at sign"));
        reg.setValue(QStringLiteral("Mixed\\Case"), QString(), QStringLiteral("default"));
    }
    IniClassesRegistry reg(file(), dataHome());
    for (int i = 0; i < int(std::size(tricky)); ++i)
        EXPECT_EQ(reg.value(QStringLiteral("key [%1]\\sub").arg(i), QStringLiteral("name \"%1\"").arg(i)),
                  tricky[i])
            << i;
    EXPECT_EQ(reg.value(QStringLiteral("mixed\\case"), QStringLiteral("@")), QStringLiteral("at sign"));
    EXPECT_EQ(reg.value(QStringLiteral("mixed\\case"), QString()), QStringLiteral("default"));
    // The key keeps the spelling it was created with.
    EXPECT_TRUE(readFile(file()).contains("[Mixed\\Case]"));
}

TEST_F(Registry, ADamagedFileReadsAsFarAsItMakesSense)
{
    // Damage of several kinds stands among good lines: text before any section, an unquoted value,
    // a broken name, headers that name no key, stray bytes and a header with no closing bracket.
    // None of it may keep .esr and a\b from being read, the latter with CRLF line ends.
    writeFile(file(),
              QByteArray("garbage without section\n[.esr]\n@=\"plendra\"\n\"Content Type\"=unquoted\n"
                         "\"open=\"x\n[]\n@=\"root\"\n[\\\\]\n\xff\xfe\x01\x02\n[a\\b]\r\n\"n\"=\"v\"\r\n"
                         "[unterminated\n@=\"no\""));
    IniClassesRegistry reg(file(), dataHome());
    EXPECT_EQ(reg.value(QStringLiteral(".esr"), QString()), QStringLiteral("plendra"));
    EXPECT_EQ(reg.value(QStringLiteral(".esr"), QStringLiteral("Content Type")), std::nullopt);
    EXPECT_EQ(reg.value(QStringLiteral("a\\b"), QStringLiteral("n")), QStringLiteral("v"));
    EXPECT_TRUE(reg.setValue(QStringLiteral(".esr"), QStringLiteral("x"), QStringLiteral("y")));
    EXPECT_EQ(IniClassesRegistry(file(), dataHome()).value(QStringLiteral(".esr"), QString()),
              QStringLiteral("plendra"));
}

TEST_F(Registry, RegisteringTwiceLeavesTheSameFile)
{
    const auto registerType = [&] {
        IniClassesRegistry reg(file(), dataHome());
        reg.setValue(QStringLiteral(".esr"), QString(), QStringLiteral("designer"));
        reg.setValue(QStringLiteral(".esr"), QStringLiteral("Content Type"), QStringLiteral("designer"));
        reg.setValue(QStringLiteral("designer\\DefaultIcon"), QString(),
                     QStringLiteral("C:\\Tools\\ico.ico"));
        reg.setValue(QStringLiteral("designer"), QString(), QStringLiteral("C:\\Tools\\designer"));
        reg.setValue(QStringLiteral("designer\\Shell\\designer\\Command"), QString(),
                     QStringLiteral("C:\\Tools\\designer"));
    };
    registerType();
    const QByteArray once = readFile(file());
    registerType();
    EXPECT_EQ(readFile(file()), once);
    // Backslashes between key parts stand single in the section header, while those inside a value
    // are doubled: C:\Tools\designer is stored as C:\\Tools\\designer.
    EXPECT_TRUE(once.contains("[designer\\Shell\\designer\\Command]\n@=\"C:\\\\Tools\\\\designer\"\n"));
}

TEST(DesktopExec, ArgumentsAreQuotedAsDesktopEntriesWant)
{
    // A blank or an apostrophe is enough to need quotes. Inside them a dollar sign, backquote,
    // double quote or backslash gets a backslash before it. A percent sign is doubled and needs no
    // quotes, since one alone starts a field code. An empty argument becomes a pair of quotes so
    // that it isn't lost.
    const std::pair<QString, QString> cases[] = {
        {"/opt/plendra/plendra", "/opt/plendra/plendra"},
        {"/home/a b/plendra", "\"/home/a b/plendra\""},
        {"/x/it's", "\"/x/it's\""},
        {"/x/$HOME`id`\"q\"\\", "\"/x/\\$HOME\\`id\\`\\\"q\\\"\\\\\""},
        {"/x/100%", "/x/100%%"},
        {"", "\"\""},
    };
    for (const auto &[argument, quoted] : cases)
        EXPECT_EQ(desktopExecArgument(argument), quoted) << argument.toStdString();
    // The second layer, for the entry file itself: it escapes backslashes and line breaks. A
    // quoted \$ from desktopExecArgument thus stands in the file as \\$.
    EXPECT_EQ(desktopStringValue(QStringLiteral("a\\b\nc")), QStringLiteral("a\\\\b\\nc"));
}

// Reads an Exec value as a desktop launcher does: string escapes, then quoting, then field codes.
QStringList launcherArguments(const QString &execValue, const QString &file)
{
    QString exec;
    // Undoes the file's layer first, so \\$ becomes \$ for the quoting pass. An unknown escape
    // gives its second character, and a lone backslash at the end is kept.
    for (qsizetype i = 0; i < execValue.size(); ++i) {
        if (execValue[i] == QLatin1Char('\\') && i + 1 < execValue.size()) {
            const QChar e = execValue[++i];
            exec += e == QLatin1Char('s')   ? QChar(u' ')
                    : e == QLatin1Char('n') ? QChar(u'\n')
                    : e == QLatin1Char('t') ? QChar(u'\t')
                    : e == QLatin1Char('r') ? QChar(u'\r')
                                            : e;
        } else {
            exec += execValue[i];
        }
    }
    QStringList args;
    QString current;
    // Kept apart from current, since a pair of quotes with nothing between is an argument too; a
    // run of blanks adds none.
    bool inArgument = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (c == QLatin1Char('"')) {
            inArgument = true;
            // Reads up to the closing quote, taking the character after a backslash as it stands.
            // The outer loop's ++i then steps over the quote. No argument ends here, so a"b c"d
            // becomes the one argument ab cd.
            for (++i; i < exec.size() && exec[i] != QLatin1Char('"'); ++i) {
                if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size())
                    ++i;
                current += exec[i];
            }
        } else if (c == QLatin1Char(' ')) {
            if (inArgument)
                args << current;
            current.clear();
            inArgument = false;
        } else {
            inArgument = true;
            current += c;
        }
    }
    if (inArgument)
        args << current;
    // Field codes come after the split, so blanks and quotes in the page file's path can't divide
    // it. The path isn't searched for %% either, as that is done in the other branch.
    for (QString &a : args) {
        if (a == QStringLiteral("%f"))
            a = file;
        else
            a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return args;
}

// Reads an Exec value as a launcher that takes no quotes does (a generic xdg-open): the first word is the
// program, the rest is split at blanks, and %f becomes the file as one argument.
QStringList splitAtBlanks(const QString &execValue, const QString &file)
{
    // The file goes in after the split, so its blanks stay within one argument. Quotes,
    // backslashes and %% are left as they are, so a command that needs quoting comes apart here.
    QStringList args = execValue.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &a : args)
        if (a == QStringLiteral("%f"))
            a = file;
    return args;
}

// Lays out a program folder as the install does: the real start script beside a stand-in program that
// notes its working folder and its arguments in `note`. Gives the script's path, empty when it could not.
QString placeOpener(const QString &programFolder, const QString &note)
{
    QDir().mkpath(programFolder);
    const QString program = programFolder + QStringLiteral("/plendra");
    // Notes two lines: the working folder, which starts the note anew with >, then the number of
    // arguments, added with >>. Both %1 become the note's path, which stands in single quotes and
    // so must hold none itself.
    writeFile(program, QStringLiteral("#!/bin/sh\npwd > '%1'\necho \"$#\" >> '%1'\n").arg(note).toUtf8());
    const QString opener = programFolder + QStringLiteral("/plendra-open");
    // QFile::copy doesn't overwrite, and a test may lay out the same folder twice.
    QFile::remove(opener);
    if (!QFile::copy(qEnvironmentVariable("PLENDRA_SOURCE_DIR") +
                         QStringLiteral("/assets/desktop/plendra-open"),
                     opener))
        return {};
    for (const QString &f : {program, opener})
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return opener;
}

// Runs an Exec value for a page file from another folder, read as `read` reads it. Gives what the
// stand-in program noted.
QString ranIn(const QString &execValue, const QString &pageFile, const QString &elsewhere,
              const QString &note, QStringList (*read)(const QString &, const QString &))
{
    // An earlier run's note would otherwise pass for this run's result.
    QFile::remove(note);
    const QStringList args = read(execValue, pageFile);
    if (args.isEmpty())
        return QStringLiteral("(no command)");
    QProcess process;
    process.setWorkingDirectory(elsewhere);
    process.start(args.first(), args.mid(1));
    // Covers a program that can't start, one that takes over ten seconds and one that ends with an
    // error. The text in brackets can't be taken for a noted folder and shows up in the failed
    // comparison.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QStringLiteral("(failed: %1)").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(readFile(note)).trimmed();
}

// Runs the desktop entry's command for a page file, from another folder, with the real start script beside
// a stand-in program. Gives what the program noted.
QString startedIn(const QString &programFolder, const QString &pageFile, const QString &elsewhere,
                  QStringList (*read)(const QString &, const QString &))
{
    const QString note = elsewhere + QStringLiteral("/noted.txt");
    const QString opener = placeOpener(programFolder, note);
    if (opener.isEmpty())
        return QStringLiteral("(no start script)");
    return ranIn(desktopStringValue(desktopExecLine(opener)), pageFile, elsewhere, note, read);
}

// The entry runs the start script, which starts the program in the page file's folder with no argument.
// The script's path is quoted only where it must be, so a launcher that splits at blanks and takes no
// quotes starts it too; the page file's path may hold blanks, quotes and letters beyond ASCII.
TEST_F(Registry, TheDesktopEntryStartsTheProgramInThePageFilesFolder)
{
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    const QString pageFile = path(QStringLiteral("Mein Büro's \"Disc\" 1/Data/sys1 .esr"));
    writeFile(pageFile, "page\r\n");
    const QString expected = QFileInfo(pageFile).absolutePath() + QStringLiteral("\n0");

    const QString plain = path(QStringLiteral("opt/plendra"));
    EXPECT_EQ(desktopExecLine(plain + QStringLiteral("/plendra-open")),
              plain + QStringLiteral("/plendra-open %f"));
    EXPECT_EQ(startedIn(plain, pageFile, elsewhere, &launcherArguments), expected);
    EXPECT_EQ(startedIn(plain, pageFile, elsewhere, &splitAtBlanks), expected);
    // A program folder whose name needs every kind of quoting: launchers that follow the desktop entries'
    // quoting start it.
    const QString awkward = path(QStringLiteral("it's a $HOME `x` \"folder\" 100%"));
    EXPECT_EQ(startedIn(awkward, pageFile, elsewhere, &launcherArguments), expected);
}

// Every entry the program writes runs its opener by one word without a blank, so a launcher that takes
// Exec's first word as the program (a generic xdg-open) starts it from an install folder whose path holds
// blanks: the bare name where PATH leads to this very opener, else a link in the user's data folder,
// made anew where an older install's link stands.
TEST_F(Registry, TheEntryRunsItsOpenerByAWordWithoutABlank)
{
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    const QString note = elsewhere + QStringLiteral("/noted.txt");
    const QString pageFile = path(QStringLiteral("Mein Büro/Trip 1/Data/sys1 .esr"));
    writeFile(pageFile, "page\r\n");
    const QString expected = QFileInfo(pageFile).absolutePath() + QStringLiteral("\n0");
    const QString opener = placeOpener(path(QStringLiteral("Program Files/plendra")), note);
    const QString older = placeOpener(path(QStringLiteral("Old Install/plendra")), note);
    ASSERT_FALSE(opener.isEmpty());
    ASSERT_FALSE(older.isEmpty());
    const QString link = dataHome() + QStringLiteral("/plendra/plendra-open");
    QDir().mkpath(dataHome() + QStringLiteral("/plendra"));
    // The first case has to turn this link to the current opener; the later ones find it turned
    // already.
    ASSERT_TRUE(QFile::link(older, link));
    const QString bin = path(QStringLiteral("bin"));
    QDir().mkpath(bin);
    DesktopFileType type{QStringLiteral("plendra"),
                         QStringLiteral("esr"),
                         QStringLiteral("application/x-plendra"),
                         {},
                         QStringLiteral("Plendra"),
                         path(QStringLiteral("Program Files/plendra/plendra")),
                         opener,
                         {}};
    const QString entryFile = dataHome() + QStringLiteral("/applications/plendra.desktop");
    const auto value = [&](const QString &key) {
        for (const QString &line : QString::fromUtf8(readFile(entryFile)).split(QLatin1Char('\n')))
            if (line.startsWith(key + QLatin1Char('=')))
                return line.mid(key.size() + 1);
        return QStringLiteral("(none)");
    };

    const QByteArray oldPath = qgetenv("PATH");
    const struct
    {
        const char *what;
        QString onPath; // what bin/plendra-open leads to; none leaves bin off PATH
        QString command;
    } cases[] = {
        {"no opener on PATH, an older install's link in the data folder", {}, link},
        {"an older install's opener on PATH", older, link},
        {"this opener on PATH", opener, QStringLiteral("plendra-open")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link, not the script it leads to; QFile::link would fail while the name is
        // taken.
        QFile::remove(bin + QStringLiteral("/plendra-open"));
        if (!c.onPath.isEmpty()) {
            ASSERT_TRUE(QFile::link(c.onPath, bin + QStringLiteral("/plendra-open")));
        }
        qputenv("PATH", c.onPath.isEmpty() ? oldPath : bin.toUtf8() + ':' + oldPath);
        const bool projected = IniClassesRegistry(file(), dataHome()).projectFileType(type);
        const QString exec = value(QStringLiteral("Exec"));
        // Runs while PATH is still changed, as the bare name plendra-open is found through it.
        // PATH is put back before the assertions, since a failed ASSERT leaves the test at once.
        const QString started = ranIn(exec, pageFile, elsewhere, note, &splitAtBlanks);
        qputenv("PATH", oldPath);
        ASSERT_TRUE(projected);
        EXPECT_EQ(exec, c.command + QStringLiteral(" %f"));
        EXPECT_EQ(value(QStringLiteral("TryExec")), c.command);
        EXPECT_FALSE(c.command.contains(QLatin1Char(' ')));
        EXPECT_EQ(started, expected);
        // The link must lead to this opener in all three cases, also where Exec uses the bare
        // name. The canonical path is compared because the temporary folder may itself be reached
        // through a link.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(opener).canonicalFilePath());
    }
}

TEST_F(Registry, ProjectionWritesTheMimeTypeTheDesktopEntryAndTheIcon)
{
    const QString iconFile = path(QStringLiteral("ico.ico"));
    QImage icon(32, 32, QImage::Format_ARGB32);
    // One colour throughout, so scaling from 32 to 48 pixels leaves the middle pixel as it was and
    // the check below can compare it exactly.
    icon.fill(qRgb(200, 20, 20));
    ASSERT_TRUE(icon.save(iconFile, "ICO"));
    const DesktopFileType type{QStringLiteral("plendra"),
                               QStringLiteral(".esr"),
                               QStringLiteral("application/x-plendra"),
                               QStringLiteral("Plendra page & <menu>"),
                               QStringLiteral("Plendra"),
                               path(QStringLiteral("install dir/plendra")),
                               path(QStringLiteral("install dir/plendra-open")),
                               iconFile};

    // The default data home is $XDG_DATA_HOME.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    // Set while both the constructor and the projection run, and put back before the ASSERT can
    // leave the test.
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    IniClassesRegistry reg(file());
    const bool projected = reg.projectFileType(type);
    qputenv("XDG_DATA_HOME", oldDataHome);
    ASSERT_TRUE(projected);

    const QString mimeXml =
        QString::fromUtf8(readFile(dataHome() + QStringLiteral("/mime/packages/plendra.xml")));
    EXPECT_TRUE(mimeXml.contains(QStringLiteral("<mime-type type=\"application/x-plendra\">")));
    EXPECT_TRUE(mimeXml.contains(QStringLiteral("<glob pattern=\"*.esr\"/>")));
    EXPECT_TRUE(mimeXml.contains(QStringLiteral("<comment>Plendra page &amp; &lt;menu&gt;</comment>")));
    // The icon is named after the type with the slash turned into a dash, and the PNG under
    // mimetypes has to carry the same name.
    EXPECT_TRUE(mimeXml.contains(QStringLiteral("<icon name=\"application-x-plendra\"/>")));

    const QString entryFile = dataHome() + QStringLiteral("/applications/plendra.desktop");
    const QStringList entry = QString::fromUtf8(readFile(entryFile)).split(QLatin1Char('\n'));
    const QString pngPath = dataHome() + QStringLiteral("/icons/hicolor/48x48/apps/plendra.png");
    EXPECT_EQ(entry.first(), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(entry.contains(QStringLiteral("Type=Application")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Name=Plendra")));
    EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=application/x-plendra;")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Icon=") + pngPath));
    // No script exists at this opener's path, and the entry keeps the full path, blank included.
    // TryExec takes it without quotes, while Exec has it quoted and followed by %f.
    EXPECT_TRUE(entry.contains(QStringLiteral("TryExec=") + type.opener));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=") + desktopStringValue(desktopExecLine(type.opener))));

    const QImage png(pngPath);
    EXPECT_EQ(png.size(), QSize(48, 48));
    EXPECT_EQ(png.pixel(24, 24), qRgb(200, 20, 20));
    EXPECT_TRUE(QFileInfo::exists(
        dataHome() + QStringLiteral("/icons/hicolor/48x48/mimetypes/application-x-plendra.png")));

    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validate.isEmpty()) {
        QProcess p;
        p.start(validate, {entryFile});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }
    // The globs2 file comes from update-mime-database, so the projection must have run that tool
    // where it is installed. The weight before the type is left out of the comparison.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        EXPECT_TRUE(
            readFile(dataHome() + QStringLiteral("/mime/globs2")).contains("application/x-plendra:*.esr"));
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        EXPECT_TRUE(readFile(dataHome() + QStringLiteral("/applications/mimeinfo.cache"))
                        .contains("application/x-plendra=plendra.desktop"));
    }

    // Projecting the same type again rewrites nothing.
    const QDateTime written = QFileInfo(entryFile).lastModified();
    // A rewrite with the same bytes would show in the modification time alone, so both are
    // compared. The second instance gets the data home as an argument and must arrive at the same
    // files.
    const QByteArray before = readFile(entryFile);
    ASSERT_TRUE(IniClassesRegistry(file(), dataHome()).projectFileType(type));
    EXPECT_EQ(readFile(entryFile), before);
    EXPECT_EQ(QFileInfo(entryFile).lastModified(), written);
}

TEST_F(Registry, AnUnusableFileTypeIsRefusedAndAMissingIconLeftOut)
{
    IniClassesRegistry reg(file(), dataHome());
    DesktopFileType good{QStringLiteral("plendra"),
                         QStringLiteral("esr"),
                         QStringLiteral("application/x-plendra"),
                         {},
                         QStringLiteral("Plendra"),
                         QStringLiteral("/opt/plendra/plendra"),
                         QStringLiteral("/opt/plendra/plendra-open"),
                         path(QStringLiteral("none.ico"))};
    // Each function gets a copy of good, spoils one field and is called at once, so good itself
    // stays usable below. Refused are an id that would lead out of the folder as a file name, a
    // MIME type without a slash, an extension of a dot alone, and a program or opener whose path
    // isn't absolute.
    for (const auto &bad : {[](DesktopFileType t) {
                                t.id = QStringLiteral("../evil");
                                return t;
                            }(good),
                            [](DesktopFileType t) {
                                t.mimeType = QStringLiteral("plendra");
                                return t;
                            }(good),
                            [](DesktopFileType t) {
                                t.extension = QStringLiteral(".");
                                return t;
                            }(good),
                            [](DesktopFileType t) {
                                t.program = QStringLiteral("plendra");
                                return t;
                            }(good),
                            [](DesktopFileType t) {
                                t.opener = QStringLiteral("plendra-open");
                                return t;
                            }(good)}) {
        EXPECT_FALSE(reg.projectFileType(bad));
    }
    // No test step has made the data home, so its absence shows that each refusal came before
    // anything was written.
    EXPECT_FALSE(QFileInfo::exists(dataHome()));

    // The icon file doesn't exist. That doesn't stop the projection; the entry just goes without
    // its Icon line.
    ASSERT_TRUE(reg.projectFileType(good));
    const QByteArray entry = readFile(dataHome() + QStringLiteral("/applications/plendra.desktop"));
    EXPECT_FALSE(entry.contains("Icon="));
    EXPECT_TRUE(readFile(dataHome() + QStringLiteral("/mime/packages/plendra.xml"))
                    .contains("<glob pattern=\"*.esr\"/>"));
}

} // namespace
} // namespace plendra::test
