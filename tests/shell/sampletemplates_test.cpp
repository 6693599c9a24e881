// The sample templates as installed: each folder a whole project that loads in the designer.
#include "actions/actionlist.h"
#include "designer/form1.h"
#include "shelltest.h"
#include "system/folderboundary.h"
#include "system/paths.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <set>

namespace plendra::test {
namespace {

// The first test compares this list sorted with the directory, so its order is free. A folder that
// joins or leaves the installation needs the same change here, and the second test then loads its
// pages too.
const QStringList kFolders = {
    QStringLiteral("trm v6"),      QStringLiteral("good"),     QStringLiteral("3D"),
    QStringLiteral("setup1"),      QStringLiteral("2k"),       QStringLiteral("setup2"),
    QStringLiteral("setup5"),      QStringLiteral("xpmenu"),   QStringLiteral("Newsletter"),
    QStringLiteral("sl"),          QStringLiteral("softcd"),   QStringLiteral("mlio"),
    QStringLiteral("mlti"),        QStringLiteral("controls"), QStringLiteral("setup6"),
    QStringLiteral("slideshowcd"), QStringLiteral("video1"),   QStringLiteral("install2"),
    QStringLiteral("install3"),    QStringLiteral("Multilan"), QStringLiteral("xp298"),
    QStringLiteral("mp3Album"),    QStringLiteral("video2")};

// Codes whose parameter names a file of the project, and those naming a folder of it.
const std::set<QString> kFileCodes = {"EXE", "mov", "movon", "pic", "picviw", "Activex", "Activexno"};
// Codes from both sets must resolve to something inside the project; those in this one must also
// turn out to be a folder.
const std::set<QString> kFolderCodes = {"sld", "copy"};

// Reads the environment on every call. With the variable unset the result is plain "/smp".
QString smp()
{
    return qEnvironmentVariable("PLENDRA_PROGRAM_DIR") + QStringLiteral("/smp");
}

// Copies a whole tree, hidden entries included. QFile::copy makes no folders and replaces no
// existing file. So the folders are made as the iterator reaches them, ahead of their contents,
// and a second copy to the same place, as mp3Album gets in the last test, leaves the files already
// there as they stand.
void copyTree(const QString &from, const QString &to)
{
    const QDir src(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path below the source is kept: with from = /a/good, the file /a/good/Data/bg1.bmp
        // lands in to + "/Data/bg1.bmp".
        const QString target = to + '/' + src.relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

// What one loaded page holds that the checks need.
struct Loaded
{
    QStringList actionLists;        // every owner's Tag that is an action list
    QStringList shownFiles;         // files that web, Flash and rich-text views show
    std::map<QString, int> objects; // kind -> number of objects
};

// Loads sample projects into the designer from copies of its own. Saving a page writes into its
// project, so the tests work below `copies` and the installed samples keep their bytes; each test
// has its own fixture object and so starts with an empty folder.
class SampleTemplatesTest : public ShellTest
{
protected:
    // Opens page n through the designer and reads the result off its object arrays. It gathers and
    // checks at once: a missing picture file is reported with EXPECT, so the caller still gets a
    // full Loaded to go on with.
    Loaded loadPage(const QString &project, int n)
    {
        Form1 &f = page();
        f.openProject(project);
        f.page.assign(QString::number(n));
        f.LoadOpen();
        Loaded l;
        l.actionLists << f.Tag() << f.mb->Tag();
        // Generic, since the arrays hold different control types. It suits just the arrays whose
        // Tag is an action list; Picture2, web and rt keep a shown file there and are read apart
        // below.
        const auto tags = [&](const auto &array, const char *kind) {
            for (int i : array.loadedIndexes())
                l.actionLists << array.find(i)->Tag();
            // Written even when the array is empty, so a kind without objects stands in the map as
            // 0 instead of being absent. The controls page check relies on that to name the kind
            // that is missing.
            l.objects[kind] = int(array.loadedIndexes().size());
        };
        tags(f.Command1, "button");
        tags(f.Label1, "label");
        tags(f.txt, "text box");
        tags(f.pic, "picture");
        tags(f.gif, "animation");
        tags(f.o, "option");
        tags(f.Picture3, "timer");
        tags(f.lnk, "link");
        tags(f.Shaper1, "shape");
        tags(f.imageover, "picture button");
        tags(f.GradientLabel1, "gradient label");
        // The Tags of these views go to shownFiles, which are checked as files of the project and
        // never split as action lists.
        for (const auto *views : {&f.Picture2, &f.web}) {
            for (int i : views->loadedIndexes())
                l.shownFiles << views->find(i)->Tag();
        }
        // With the eleven kinds counted through the lambda, these five make the sixteen entries
        // that the controls page test expects.
        l.objects["flash"] = int(f.Picture2.loadedIndexes().size());
        l.objects["web"] = int(f.web.loadedIndexes().size());
        for (int i : f.rt.loadedIndexes())
            l.shownFiles << f.rt.find(i)->Tag();
        l.objects["rich text"] = int(f.rt.loadedIndexes().size());
        l.objects["file list"] = int(f.File.loadedIndexes().size());
        l.objects["scroll"] = int(f.Scroll1.loadedIndexes().size());

        // No picture was quietly skipped: each object that shows one has its file and its picture.
        const QString data = project + QStringLiteral("/Data/");
        for (int i : f.pic.loadedIndexes()) {
            // The file name joins page and index: object 3 of page 2 needs Data/2P3.pic.
            EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("%1P%2.pic").arg(n).arg(i)));
            EXPECT_FALSE(f.pic.find(i)->Picture().isNull()) << "picture " << i;
        }
        for (int i : f.gif.loadedIndexes())
            EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("%1P%2.gif").arg(n).arg(i)));
        for (int i : f.imageover.loadedIndexes()) {
            // A picture button has three files: object 4 of page 1 needs 1P4Normal.pic,
            // 1P4Over.pic and 1P4Down.pic.
            for (const char *state : {"Normal", "Over", "Down"})
                EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("%1P%2%3.pic").arg(n).arg(i).arg(state)));
            EXPECT_FALSE(f.imageover.find(i)->PictureOnMouseLeave().isNull());
            EXPECT_FALSE(f.imageover.find(i)->PictureOnMouseMove().isNull());
            EXPECT_FALSE(f.imageover.find(i)->PictureOnMouseDown().isNull());
        }
        EXPECT_FALSE(f.Picture().isNull()) << "background of page " << n;
        return l;
    }

    // Counts upwards from page 1 and stops at the first gap: with pages 1, 2 and 4 on disk the
    // result is 2, and without page 1 it is 0. The blank before ".esr" belongs to the file name.
    static int pageCount(const QString &project)
    {
        int n = 0;
        while (QFileInfo::exists(project + QStringLiteral("/Data/sys%1 .esr").arg(n + 1)))
            ++n;
        return n;
    }

    QTemporaryDir copies;
};

TEST_F(SampleTemplatesTest, TheTwentyThreeFoldersAreInstalledSmallAndWithoutPlayerFiles)
{
    // Listing folders alone keeps the preview pictures beside them, such as good.png, out of the
    // comparison.
    QStringList folders = QDir(smp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected = kFolders;
    folders.sort();
    expected.sort();
    EXPECT_EQ(folders, expected);
    qint64 bytes = 0;
    QDirIterator it(smp(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    // The limit is 1,638,400 bytes for all samples together, previews included.
    EXPECT_LT(bytes, 1600 * 1024);
    for (const QString &folder : kFolders) {
        const QString root = smp() + '/' + folder;
        EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/autorun.ico"))) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Data/sound")).isDir()) << folder.toStdString();
        EXPECT_TRUE(QFileInfo::exists(smp() + '/' + folder + QStringLiteral(".png"))) << "preview";
        // These files come from the program folder when a template is copied into a project, as
        // the template tests check, so the samples are installed without them.
        for (const char *player :
             {"setup.exe", "AUTORUN.exe", "AUTORUN.INF", "MSVBVM60.DLL", "Data/enter.wav"})
            EXPECT_FALSE(QFileInfo::exists(root + '/' + player)) << folder.toStdString() << ' ' << player;
    }
}

TEST_F(SampleTemplatesTest, EveryPageLoadsWholeAndEveryActionNamesWhatTheTemplateHolds)
{
    for (const QString &folder : kFolders) {
        SCOPED_TRACE(folder.toStdString());
        const QString project = copies.filePath(folder);
        copyTree(smp() + '/' + folder, project);
        const int pages = pageCount(project);
        // Without a first page the loop below would pass having checked nothing. A failure here
        // ends the whole test, so the folders after this one are not tried.
        ASSERT_GE(pages, 1);
        for (int n = 1; n <= pages; ++n) {
            SCOPED_TRACE(n);
            const QString file = project + QStringLiteral("/Data/sys%1 .esr").arg(n);
            // Read before the page is loaded, because Save() further down writes the page again
            // and the two states are compared.
            const QByteArray stored = readFile(file);
            const Loaded l = loadPage(project, n);
            EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
            EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral("/Data/bg%1.bmp").arg(n)));
            // From here to the end of the loop body `folder` is the project's boundary and hides
            // the folder name of the outer loop.
            const FolderBoundary folder(project);
            // Turns a failed lookup into Missing, so a path the boundary refuses fails the checks
            // below just like a file that is not there.
            const auto kindOf = [&folder](const QString &stored) {
                const Result<FolderBoundary::Item> item = folder.item(stored);
                return item ? item.value().kind : FolderBoundary::Kind::Missing;
            };
            for (const QString &shown : l.shownFiles)
                EXPECT_EQ(kindOf(shown), FolderBoundary::Kind::File) << shown.toStdString();
            for (const QString &list : l.actionLists) {
                for (const QString &entry : splitActionList(list)) {
                    // An entry such as "jump***Sepa***2" splits into the code "jump" and the
                    // parameter "2". An entry without the separator is all code, with an empty
                    // parameter.
                    const QString code = entry.section(QStringLiteral("***Sepa***"), 0, 0);
                    const QString parameter = entry.section(QStringLiteral("***Sepa***"), 1, 1);
                    if (code == QLatin1String("jump")) {
                        // toInt() gives 0 for text that is no number, which is below the first
                        // page and so fails the range check as well.
                        const int target = parameter.toInt();
                        EXPECT_TRUE(target >= 1 && target <= pages) << entry.toStdString();
                    } else if (kFileCodes.count(code) || kFolderCodes.count(code)) {
                        const FolderBoundary::Kind kind = kindOf(parameter);
                        EXPECT_NE(kind, FolderBoundary::Kind::Missing) << entry.toStdString();
                        if (kFolderCodes.count(code))
                            EXPECT_EQ(kind, FolderBoundary::Kind::Folder) << entry.toStdString();
                    }
                }
            }
            // The page read back and saved again is the same file.
            ASSERT_TRUE(page().Save());
            // Compared byte for byte, so a value lost, reordered or written in another form on the
            // way through the designer shows up here.
            EXPECT_EQ(readFile(file), stored);
        }
    }
}

TEST_F(SampleTemplatesTest, EachTemplateHoldsWhatItsLabelPromises)
{
    // Loads the pages in order and leaves the last one in the designer, which the title bar check
    // further down depends on.
    const auto loadAll = [&](const QString &folder) {
        const QString project = copies.filePath(folder);
        copyTree(smp() + '/' + folder, project);
        std::vector<Loaded> pages;
        for (int n = 1; n <= pageCount(project); ++n)
            pages.push_back(loadPage(project, n));
        return pages;
    };
    const auto codesOf = [](const std::vector<Loaded> &pages) {
        std::set<QString> codes;
        for (const Loaded &l : pages)
            for (const QString &list : l.actionLists)
                for (const QString &entry : splitActionList(list))
                    codes.insert(entry.section(QStringLiteral("***Sepa***"), 0, 0));
        return codes;
    };

    // One of each kind of object on the controls page.
    const std::vector<Loaded> controls = loadAll(QStringLiteral("controls"));
    // Has to stop the test on failure, since controls[0] is read straight after.
    ASSERT_EQ(controls.size(), 1u);
    for (const auto &[kind, count] : controls[0].objects)
        EXPECT_GE(count, 1) << kind.toStdString();
    EXPECT_EQ(controls[0].objects.size(), 16u);
    EXPECT_GE(controls[0].objects.at("label"), 2); // the label and the hot spot

    // Several pages joined by page actions.
    for (const char *folder : {"mlti", "mlio", "Multilan"}) {
        const std::vector<Loaded> pages = loadAll(QString::fromLatin1(folder));
        EXPECT_GE(pages.size(), 3u) << folder;
        const std::set<QString> codes = codesOf(pages);
        // Either code will do; one entry on one page is enough.
        EXPECT_TRUE(codes.count("jump") || codes.count("n_page")) << folder;
    }

    // No title bar.
    loadAll(QStringLiteral("setup6"));
    // Read from the designer itself, which still holds the last page loadAll brought up.
    EXPECT_EQ(page().Text2.text(), "0");

    // Background play lists of generated sounds.
    for (const char *folder : {"mp3Album", "sl", "slideshowcd"}) {
        const QStringList sounds =
            QDir(smp() + '/' + folder + QStringLiteral("/Data/sound")).entryList({QStringLiteral("*.wav")});
        // Counted in the installed sample rather than in the copy.
        EXPECT_GE(sounds.size(), 2) << folder;
        EXPECT_TRUE(codesOf(loadAll(QString::fromLatin1(folder))).count("sunPlay")) << folder;
    }

    // Player templates play something in the page's player.
    for (const char *folder : {"3D", "video1", "video2", "mp3Album"})
        EXPECT_TRUE(codesOf(loadAll(QString::fromLatin1(folder))).count("movon")) << folder;
}

} // namespace
} // namespace plendra::test
