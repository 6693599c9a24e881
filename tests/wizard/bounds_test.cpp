#include "support/outsidefolder.h"
#include "wizardtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plendra::test {
namespace {

using Leads = OutsideFolder::Leads;

class WizardBounds : public WizardTest
{
protected:
    // The CD folder as the user reaches it: through a link of their own, which is followed.
    QString way() const { return folder(QStringLiteral("way"), false); }
    QString cd() const { return folder(QStringLiteral("CD")); }
    void linkTheWay() const { ASSERT_TRUE(QFile::link(cd(), way())); }
    void removeData() const
    {
        const QString data = cd() + QStringLiteral("/Data");
        if (QFileInfo(data).isSymLink())
            ASSERT_TRUE(QFile::remove(data));
        else
            ASSERT_TRUE(QDir(data).removeRecursively());
    }

    OutsideFolder outside;
};

// Step 2 on a CD folder whose Data is a link leading out of it, nowhere or to itself: the wizard writes
// nothing, says which link and what it does, and stays at step 2. Once Data is a folder, step 2 makes the
// project through the user's link to the CD folder.
TEST_F(WizardBounds, ACdFolderWhoseDataLeadsOutIsNotWrittenPast)
{
    Form9 &w = wizard();
    linkTheWay();
    walkTo(2, QString());
    const struct
    {
        Leads leads;
        const char *does;
    } links[] = {{Leads::Outside, "leads outside the CD folder"},
                 {Leads::Nowhere, "leads nowhere"},
                 {Leads::ToItself, "leads to itself"}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.does);
        outside.plant(cd() + QStringLiteral("/Data"), link.leads);
        const auto before = folderChecksums(cd());
        w.t->setValue(way());
        fakes.prompts->shown.clear();
        click(w.StyleButton1);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text,
                  QStringLiteral("The folder %1 cannot be used: the link \"Data\" %2.")
                      .arg(QDir::toNativeSeparators(way() + QStringLiteral("/Data")), link.does));
        EXPECT_EQ(fakes.prompts->shown[0].title, "CD Folder");
        EXPECT_EQ(w.Text1.text(), "2");
        EXPECT_EQ(w.Pat.text(), "Text2");
        EXPECT_TRUE(outside.unchanged());
        EXPECT_EQ(folderChecksums(cd()), before);
        removeData();
    }
    fakes.prompts->shown.clear();
    click(w.StyleButton1);
    EXPECT_TRUE(fakes.prompts->shown.empty()) << messages().join('|').toStdString();
    EXPECT_EQ(w.Text1.text(), "3");
    EXPECT_TRUE(QFileInfo::exists(cd() + QStringLiteral("/Data/sys1 .esr")));
    EXPECT_TRUE(QFileInfo::exists(cd() + QStringLiteral("/AUTORUN.exe")));
    EXPECT_TRUE(outside.unchanged());
}

// Data becomes a link leading out after step 2: the style writer, the choosers and the deletes write
// nothing past it, and the two that speak say why.
TEST_F(WizardBounds, NoStyleNorChooserWritesPastADataThatNowLeadsOut)
{
    Form9 &w = wizard();
    walkTo(4, cd());
    ASSERT_EQ(w.Text1.text(), "4");
    removeData();
    outside.plant(cd() + QStringLiteral("/Data"), Leads::Outside);

    fakes.prompts->shown.clear();
    click(w.Command3);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text,
              QStringLiteral("The menu page %1 cannot be written: Path/File access error (the link \"Data\" "
                             "leads outside the CD folder).")
                  .arg(QDir::toNativeSeparators(cd() + QStringLiteral("/Data/sys1 .esr"))));
    EXPECT_FALSE(w.StyleButton1->Enabled());
    EXPECT_TRUE(fakes.shell->opened.isEmpty());

    w.StyleButton1->setEnabled(true);
    click(w.StyleButton1);
    ASSERT_EQ(w.Text1.text(), "5");
    const QString picture = folder(QStringLiteral("files")) + QStringLiteral("/back.gif");
    writeFile(picture, pictureBytes("gif"));
    fakes.prompts->shown.clear();
    fakes.dialogs->files = {picture};
    click(w.StyleButton10);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text,
              QStringLiteral("Data\\11.pic was not stored in the CD Folder: the link \"Data\" leads outside "
                             "the CD folder."));
    fakes.prompts->shown.clear();
    click(w.TolvekButton1); // delete the splash: silent, and nothing outside goes
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_TRUE(outside.unchanged());
}

} // namespace
} // namespace plendra::test
