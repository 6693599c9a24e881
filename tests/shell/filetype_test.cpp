/*
 * Checks what registering a file type leaves behind, at three levels. The first tests build a
 * record from a folder and a program name, pass it to RegisterFileType and compare the fake
 * registry's whole map, so an extra key fails as surely as a missing one. Another runs the same
 * record through an ini file on disk. The last lets the application's start screen do the
 * registering and also inspects the desktop file type projected from it.
 */
#include "shell/filetyperecord.h"
#include "shell/form4.h"
#include "support/appfixture.h"
#include "system/iniclassesregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

using Keys = QMap<QString, QString>;

// Key paths and value names as the fake registry keeps them: lower case, "path|name".
const Keys kToolsDesignerKeys = {
    {".esr|", "designer"},
    {".esr|content type", "designer"},
    {"designer\\defaulticon|", "C:\\Tools\\ico.ico"},
    {"designer|", "C:\\Tools\\designer"},
    {"designer\\shell\\designer\\command|", "C:\\Tools\\designer"},
};

TEST(FileTypeRecordTest, ProgramInAFolderGivesTheKeysOfItsNameTwiceOverAlike)
{
    FakeRegistry registry;
    const FileTypeRecord record =
        startScreenFileType(QStringLiteral("C:\\Tools"), QStringLiteral("designer"));
    RegisterFileType(registry, record);
    EXPECT_EQ(registry.values, kToolsDesignerKeys);
    // Registering over existing keys must leave the map equal to the same five entries, with
    // nothing added or altered.
    RegisterFileType(registry, record);
    EXPECT_EQ(registry.values, kToolsDesignerKeys);
}

TEST(FileTypeRecordTest, ExtensionWithItsDotAndEmptyContentTypeKeepWhatIsThere)
{
    FakeRegistry registry;
    // Seeded before the registration, in mixed case; the fake files it under ".esr|content type",
    // the key checked below.
    registry.setValue(QStringLiteral(".esr"), QStringLiteral("Content Type"), QStringLiteral("older"));
    FileTypeRecord record = startScreenFileType(QStringLiteral("C:\\Tools"), QStringLiteral("designer"));
    record.Extension = QStringLiteral(".esr");
    // An empty content type means no value is written, so the seeded "older" has to survive while
    // the other four entries appear as usual.
    record.ContentType.clear();
    RegisterFileType(registry, record);
    Keys expected = kToolsDesignerKeys;
    expected[".esr|content type"] = "older";
    EXPECT_EQ(registry.values, expected);
    EXPECT_FALSE(registry.values.contains("..esr|"));
}

TEST(FileTypeRecordTest, DriveRootDoublesTheBackslashAsTheFolderIsGiven)
{
    const FileTypeRecord record = startScreenFileType(QStringLiteral("C:\\"), QStringLiteral("designer"));
    EXPECT_EQ(record.Commands, QStringList{"C:\\\\designer"});
    EXPECT_EQ(record.IconFile, "C:\\\\ico.ico");
}

TEST(FileTypeRecordTest, TheKeyTreeFileIsTheSameAfterASecondRegistration)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("classes.ini"));
    const FileTypeRecord record =
        startScreenFileType(QStringLiteral("C:\\Tools"), QStringLiteral("designer"));
    {
        // The inner scope ends this registry before the file is read, so the second one starts
        // from what is on disk.
        IniClassesRegistry registry(file, dir.filePath(QStringLiteral("share")));
        RegisterFileType(registry, record);
    }
    const QByteArray once = readFile(file);
    IniClassesRegistry again(file, dir.filePath(QStringLiteral("share")));
    RegisterFileType(again, record);
    EXPECT_EQ(readFile(file), once);
    // Looked up in a different letter case from the record's "designer", so the match must ignore
    // case; the empty name reads the key's unnamed value.
    EXPECT_EQ(again.value(QStringLiteral("DESIGNER\\Shell\\designer\\Command"), {}), "C:\\Tools\\designer");
    EXPECT_EQ(again.value(QStringLiteral(".esr"), QStringLiteral("Content Type")), "designer");
}

using StartScreenRegistrationTest = AppFixture;

TEST_F(StartScreenRegistrationTest, EveryLoadRegistersFromTheProgramFolderAndProjectsTheType)
{
    (void)app().form4();
    // Registry values join with a backslash on every platform, whereas the projected icon path
    // below uses a forward slash.
    const QString folder = programFolder() + QStringLiteral("\\");
    EXPECT_EQ(fakes.registry->values.value(".esr|"), "plendra");
    EXPECT_EQ(fakes.registry->values.value(".esr|content type"), "plendra");
    EXPECT_EQ(fakes.registry->values.value("plendra\\defaulticon|"), folder + "ico.ico");
    EXPECT_EQ(fakes.registry->values.value("plendra|"), folder + "plendra");
    EXPECT_EQ(fakes.registry->values.value("plendra\\shell\\plendra\\command|"), folder + "plendra");
    // Asserted rather than expected, because the next line indexes the first element.
    ASSERT_EQ(fakes.registry->projected.size(), 1u);
    const DesktopFileType &type = fakes.registry->projected[0];
    EXPECT_EQ(type.id, "plendra");
    EXPECT_EQ(type.extension, "esr");
    EXPECT_EQ(type.mimeType, "application/x-plendra");
    EXPECT_EQ(type.program, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    // The start script beside the program opens the page files.
    EXPECT_EQ(type.opener, QFileInfo(type.program).absolutePath() + "/plendra-open");
    EXPECT_EQ(type.iconFile, programFolder() + "/ico.ico");

    // A start screen made afresh registers again.
    app().unloadForm4();
    (void)app().form4();
    // One projection per load: the first form4() made one, and the load after unloading adds the
    // second.
    EXPECT_EQ(fakes.registry->projected.size(), 2u);
}

} // namespace
} // namespace plendra::test
