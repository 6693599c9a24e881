// A project whose folder holds its data folder twice, in two letter cases, one of them empty: however it
// is opened, the designer shows the pages of the one it was reached through (or the one holding pages),
// reads their pictures from it and saves into it, and never shows an empty project over the full one.
#include "designer/form1.h"
#include "shell/mdiform1.h"
#include "startscreentest.h"
#include "support/fakeservices.h"
#include "toolkit/combobox.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

enum class Way { PageFileChosen, StartedInIt, FolderGiven };

struct TwoFoldersCase
{
    const char *what;
    const char *full;  // the data folder holding the pages
    const char *empty; // the other, empty one
    Way way;
};

const TwoFoldersCase kCases[] = {
    {"Open Project through Data", "Data", "data", Way::PageFileChosen},
    {"started in Data", "Data", "data", Way::StartedInIt},
    {"a folder given, pages in Data", "Data", "data", Way::FolderGiven},
    {"Open Project through data", "data", "Data", Way::PageFileChosen},
    {"started in DATA beside data", "DATA", "data", Way::StartedInIt},
};

void trigger(App &app, const char *item)
{
    QAction *action = app.mdiForm1().item(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

class TwoDataFoldersTest : public StartScreenTest, public ::testing::WithParamInterface<TwoFoldersCase>
{
protected:
    // Three pages, each with a label naming its page, and the first page's picture, written by the
    // program into `full`; then the other folder made, empty.
    void makeProject(const QString &full, const QString &empty)
    {
        {
            FakeServices makerFakes{};
            App maker(makeFakeServices(makerFakes, programFolder()));
            makerFakes.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
            ASSERT_TRUE(QDir().mkpath(at(full)));
            maker.form1().Pat.setText(project());
            ASSERT_TRUE(maker.form1().lastOpenStatus().ok());
            for (int n = 1; n <= 3; ++n) {
                maker.form1().page.setText(QString::number(n));
                trigger(maker, "Labell");
                ASSERT_NE(maker.form1().Label1.find(1), nullptr);
                maker.form1().Label1.find(1)->setCaption(QStringLiteral("on page %1").arg(n));
                ASSERT_TRUE(maker.form1().Save().ok());
            }
            maker.form1().Pat.setText(QString());
        }
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(at(full + QStringLiteral("/bg1.bmp"))));
        ASSERT_TRUE(QDir().mkpath(at(empty)));
    }

    QString project() const { return root.path() + QStringLiteral("/Tour"); }
    QString at(const QString &relative) const { return project() + '/' + relative; }

    QTemporaryDir root;
};

TEST_P(TwoDataFoldersTest, ItsPagesShowAndSaveIntoTheirFolder)
{
    const TwoFoldersCase &c = GetParam();
    const QString full = QString::fromLatin1(c.full);
    const QString empty = QString::fromLatin1(c.empty);
    makeProject(full, empty);
    ASSERT_TRUE(QFileInfo::exists(at(full + QStringLiteral("/sys3 .esr"))));

    Form1 &page = app().form1();
    switch (c.way) {
    case Way::PageFileChosen: {
        Form4 &screen = shownStartScreen();
        fakes.dialogs->files.push_back(at(full + QStringLiteral("/sys1 .esr")));
        click(screen.StyleButton8);
        break;
    }
    case Way::StartedInIt:
        ASSERT_TRUE(QDir::setCurrent(at(full)));
        EXPECT_FALSE(app().showStartScreen()); // opened at once
        break;
    case Way::FolderGiven:
        page.Pat.setText(project());
        break;
    }
    ASSERT_EQ(page.Pat.text(), project());
    EXPECT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown.front().text.toStdString();

    // The three pages, page 1's label and picture.
    EXPECT_EQ(page.maxp.text(), QStringLiteral("3"));
    EXPECT_EQ(app().mdiForm1().page->ListCount(), 3);
    ASSERT_NE(page.Label1.find(1), nullptr);
    EXPECT_EQ(page.Label1.find(1)->Caption(), QStringLiteral("on page 1"));
    EXPECT_FALSE(page.Picture().isNull());

    // Page 2 chosen in the main window's page list, as the user turns to it.
    app().mdiForm1().show();
    ComboBox &pages = *app().mdiForm1().page;
    QTest::keyClick(&pages, Qt::Key_Down);
    ASSERT_EQ(page.page.text(), QStringLiteral("2"));
    ASSERT_NE(page.Label1.find(1), nullptr);
    EXPECT_EQ(page.Label1.find(1)->Caption(), QStringLiteral("on page 2"));

    // What is added is saved into the folder of the pages; the other stays empty.
    trigger(app(), "Labell");
    ASSERT_NE(page.Label1.find(2), nullptr);
    page.Label1.find(2)->setCaption(QStringLiteral("added to page 2"));
    trigger(app(), "savee");
    EXPECT_TRUE(page.lastSaveStatus().ok());
    EXPECT_TRUE(readFile(at(full + QStringLiteral("/sys2 .esr"))).contains("added to page 2"));
    EXPECT_TRUE(QDir(at(empty)).isEmpty()) << QDir(at(empty)).entryList().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, TwoDataFoldersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TwoFoldersCase> &info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
                             return name.toStdString();
                         });

} // namespace
} // namespace plendra::test
