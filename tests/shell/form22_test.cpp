/*
 * Clicks through the window that copies a chosen icon file into the project's data folder, under
 * one name for the selected object or another for the page, and deletes those copies again. A test
 * queues a path in fakes.dialogs->files, clicks a button, and then reads the outcome from the
 * folder's listing, the preview in Picture1 and the recorded messages. The path has to be queued
 * before the click, since the dialog takes its answer from that queue. The fixture supplies one
 * real icon and one text file as sources, both outside the data folder.
 */
#include "designer/kindcodes.h"
#include "shell/form22.h"
#include "shell/mdiform1.h"
#include "shelltest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <unistd.h>

namespace plendra::test {
namespace {

class Form22Test : public ShellTest
{
protected:
    Form22Test()
    {
        // The 2 set here and the index 3 set in select() make up the file names expected later, as
        // in 2p3btcur.ico.
        page().page.setText(QStringLiteral("2"));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(icon(), "ICO"));
        writeFile(m_sources.path() + QStringLiteral("/notes.txt"), "not a picture");
    }
    QString icon() const { return m_sources.path() + QStringLiteral("/arrow.ico"); }
    QString notIcon() const { return m_sources.path() + QStringLiteral("/notes.txt"); }
    Form22 &window()
    {
        Form22 &w = app().form22();
        showWindow(w);
        return w;
    }
    // An empty kind with a null index stands for the page itself: FRAMES() is skipped and no index
    // box is touched.
    void select(const QString &kind, HiddenBox *index)
    {
        // An object's selection resets the panel, which enables the cursor buttons; the page switch
        // above ended the selection and disabled them.
        if (!kind.isEmpty())
            page().FRAMES();
        page().copy_id.setText(kind);
        if (index)
            index->setText(QStringLiteral("3"));
    }
    // The files in the data folder besides the page files.
    QStringList dataFiles() const { return QDir(dataFolder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_sources;
};

TEST_F(Form22Test, EachKindHasItsCursorFileAndThePageOneForAll)
{
    const struct
    {
        const char *name;
        QString kind;
        HiddenBox *index;
        QString file; // empty: the kind has none
    } rows[] = {
        {"button", kind::Button, &page().tagg, "2p3btcur.ico"},
        {"picture button", kind::PictureButton, &page().Text7, "2p3cucur.ico"},
        {"label", kind::Label, &page().lb, "2p3lecur.ico"},
        {"picture", kind::Picture, &page().picc, "2p3pccur.ico"},
        {"text box", kind::TextBox, &page().txtt, {}},
        {"the page", QString(), nullptr, {}},
    };
    Form22 &w = window();
    EXPECT_EQ(w.windowTitle(), "Change Control Cursor");
    EXPECT_EQ(w.Command3->Caption(), "Change  Page Cursor");
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        select(r.kind, r.index);
        fakes.dialogs->asked.clear();
        fakes.dialogs->files.push_back(icon());
        click(w.Command1);
        if (r.file.isEmpty()) {
            EXPECT_TRUE(fakes.dialogs->asked.isEmpty());
            EXPECT_TRUE(dataFiles().isEmpty());
            // No dialog opened, so the queued path is still waiting; left there, it would answer a
            // later dialog meant for another path.
            fakes.dialogs->files.clear();
        } else {
            EXPECT_EQ(fakes.dialogs->asked, QStringList{"open:|Icon Files|*.ico|All Files (*.*)|*.*"});
            EXPECT_EQ(dataFiles(), QStringList{r.file});
            EXPECT_EQ(readFile(dataPath(r.file)), readFile(icon()));
            EXPECT_EQ(w.Picture1->Picture().width(), 16);
        }

        fakes.dialogs->files.push_back(icon());
        click(w.Command3);
        EXPECT_TRUE(QFileInfo::exists(dataPath(QStringLiteral("pagecur.ico"))));

        // Command2 deletes only the selected object's file, so pagecur.ico remains until Command4
        // deletes it.
        click(w.Command2);
        EXPECT_EQ(dataFiles(), QStringList{QStringLiteral("pagecur.ico")});
        // Once more, with nothing to remove.
        click(w.Command2);
        click(w.Command4);
        EXPECT_TRUE(dataFiles().isEmpty());
        click(w.Command4);
        EXPECT_TRUE(fakes.prompts->shown.empty());
        // Empties the preview, so that a width of 16 in the next row proves a new load.
        w.Picture1->setPicture(Picture());
    }
}

TEST_F(Form22Test, APictureThatCannotBeReadLeavesTheOldCursor)
{
    Form22 &w = window();
    select(kind::Button, &page().tagg);
    fakes.dialogs->files.push_back(icon());
    click(w.Command1);
    const QByteArray old = readFile(dataPath(QStringLiteral("2p3btcur.ico")));
    // Guards the comparison below: without it, two empty reads of a file that was not there would
    // count as equal.
    ASSERT_FALSE(old.isEmpty());

    for (StyleButton *button : {w.Command1, w.Command3}) {
        fakes.prompts->shown.clear();
        fakes.dialogs->files.push_back(notIcon());
        click(button);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Invalid picture")});
    }
    EXPECT_EQ(readFile(dataPath(QStringLiteral("2p3btcur.ico"))), old);
    EXPECT_FALSE(QFileInfo::exists(dataPath(QStringLiteral("pagecur.ico"))));
    EXPECT_EQ(w.Picture1->Picture().width(), 16);

    // A cancelled dialog does nothing.
    fakes.prompts->shown.clear();
    fakes.dialogs->files.push_back(std::nullopt);
    click(w.Command3);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Form22Test, AFailedCopyShowsItsDescriptionAndNoPreview)
{
    Form22 &w = window();
    QDir(dataFolder()).mkdir(QStringLiteral("pagecur.ico")); // a folder where the file would go
    fakes.dialogs->files.push_back(icon());
    click(w.Command3);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Path/File access error")});
    EXPECT_TRUE(w.Picture1->Picture().isNull());

    // With the folder itself gone the copy fails for another reason, and the message changes with
    // it.
    QDir(dataFolder()).removeRecursively();
    fakes.prompts->shown.clear();
    fakes.dialogs->files.push_back(icon());
    click(w.Command3);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Path not found")});
}

TEST_F(Form22Test, AReadOnlyDataFolderShowsTheMessage)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    Form22 &w = window();
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    fakes.dialogs->files.push_back(icon());
    click(w.Command3);
    // Write access comes back before the checks, as nothing can be deleted from the folder without
    // it.
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Path/File access error")});
    EXPECT_TRUE(dataFiles().isEmpty());
}

TEST_F(Form22Test, OkAndTheCloseBoxUnloadAndEnableTheMainWindow)
{
    for (bool byOk : {true, false}) {
        // Disabled first, since a main window that was enabled all along would prove nothing about
        // the closing.
        app().mdiForm1().setEnabled(false);
        // The second pass gets a new window, as the first ended with hasForm22() false.
        Form22 &w = window();
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
        if (byOk)
            click(w.l);
        else
            w.close();
        settle();
        EXPECT_FALSE(app().hasForm22());
        EXPECT_TRUE(app().mdiForm1().isEnabled());
    }
}

} // namespace
} // namespace plendra::test
