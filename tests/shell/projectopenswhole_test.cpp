// Another project opens whole: whichever way it opens after a project whose page has every setting of its
// own, the page it shows and saves holds the new project's settings or the page's start values, never the
// last project's. What it saves is compared with what the same steps save in a program that never had
// the last project open.
#include "mainwindowtest.h"
#include "panel/form2.h"
#include "shell/form17.h"
#include "shell/passwordtransform.h"
#include "support/fakeservices.h"
#include "toolkit/checkbox.h"
#include "toolkit/textbox.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

enum class Route { OpenProject, NewProject, Template, StartFolder };

struct OpenCase
{
    const char *what;
    Route route;
    MsgResult saveChanges; // the answer to "Save changes", where the route asks it
    bool unreadablePage;   // B's page 1 cannot be read: the user adds page 2 and that one is compared
};

const OpenCase kCases[] = {
    {"Open Project, not saved", Route::OpenProject, MsgResult::No, false},
    {"Open Project, saved", Route::OpenProject, MsgResult::Yes, false},
    {"Open Project of an unreadable page", Route::OpenProject, MsgResult::No, true},
    {"New Project", Route::NewProject, MsgResult::No, false},
    {"a template", Route::Template, MsgResult::No, false},
    {"a folder given at start", Route::StartFolder, MsgResult::No, false},
};

// What of project A must never reach another project's page file.
const char *const kValuesOfA[] = {"Project A",    "msg***Sepa***hi",
                                  "on load of A", "intro.avi",
                                  "7770",         "5550",
                                  "1110",         "2220",
                                  "3330",         "1234",
                                  "4321",         "2468",
                                  "36604413"};

// The records that end a page file, which hold the page's own settings.
QByteArray pageRecords(const QByteArray &file)
{
    const qsizetype at = file.lastIndexOf("\"Label3\"");
    return at < 0 ? QByteArray() : file.mid(at);
}

void trigger(App &app, const char *item)
{
    QAction *action = app.mdiForm1().item(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Opens project B by `c`'s way in `app`, inside `where`, as the user does, then saves the page shown
// (Ctrl+S; for an unreadable page, Add New Page). The page file then saved.
QString openAndSave(App &app, FakeServices &fakes, const OpenCase &c, const QString &where)
{
    QString project = where + QStringLiteral("/B");
    if (c.route == Route::OpenProject || c.route == Route::StartFolder)
        writeFile(project + QStringLiteral("/Data/sys1 .esr"),
                  c.unreadablePage ? QByteArray("no page file at all") : QByteArray("\"Form\"\r\n"));
    fakes.prompts->answers = {c.saveChanges};
    switch (c.route) {
    case Route::OpenProject:
        trigger(app, "Openn");
        fakes.dialogs->files.push_back(project + QStringLiteral("/Data/sys1 .esr"));
        click(app.form4().StyleButton8);
        break;
    case Route::NewProject:
        trigger(app, "neww");
        app.form4().Text1->setText(QStringLiteral("Trip"));
        fakes.dialogs->folders.push_back(where);
        click(app.form4().StyleButton5);
        project = where + QStringLiteral("/Trip");
        break;
    case Route::Template:
        trigger(app, "Openn");
        fakes.dialogs->folders.push_back(where);
        click(app.form4().StyleButton11);
        project = where + QStringLiteral("/good");
        break;
    case Route::StartFolder:
        EXPECT_TRUE(QDir::setCurrent(project + QStringLiteral("/Data")));
        EXPECT_FALSE(app.showStartScreen()); // opened at once
        break;
    }
    EXPECT_EQ(app.form1().Pat.text(), project) << c.what;
    if (c.unreadablePage) {
        trigger(app, "new_page");
        return project + QStringLiteral("/Data/sys2 .esr");
    }
    trigger(app, "savee");
    EXPECT_TRUE(app.form1().lastSaveStatus().ok()) << c.what;
    return project + QStringLiteral("/Data/sys1 .esr");
}

class ProjectOpensWholeTest : public MainWindowTest, public ::testing::WithParamInterface<OpenCase>
{
protected:
    ProjectOpensWholeTest() { copyTemplates(); }

    // Project A open, its page 1 read from its file with every setting of the page away from its start
    // value, and unlocked with its password as the user does.
    void openA()
    {
        const QByteArray stored = password::stored(QStringLiteral("4242")).toLatin1();
        writeFile(dataFolder() + QStringLiteral("/sys1 .esr"),
                  "\"Label3\",900,1800,1110,2220,1234,3330,2400,\"msg***Sepa***on load of A\",300,450,1800,"
                  "4474214,\"1**wa**14\"\r\n"
                  "\"Form\",\"Project A**wa****wa****wa**\",1193046,4321,2468,5550,7770,1200,900,\"6\","
                  "\"msg***Sepa***hi##wa##" +
                      stored + "\",\"intro.avi\",\"37\",,");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(dataFolder() + QStringLiteral("/bg1.bmp")));
        openProject();
        Form17 &password = app().form17();
        ASSERT_TRUE(password.isVisible());
        QTest::keyClicks(password.Text1->editor(), QStringLiteral("4242"));
        click(password.StyleButton2);
        ASSERT_EQ(page().mb->Tag(), QStringLiteral("msg***Sepa***hi"));
        ASSERT_EQ(page().Tag(), QStringLiteral("msg***Sepa***on load of A"));
        ASSERT_EQ(page().Caption(), QStringLiteral("Project A"));
        ASSERT_EQ(page().Width(), 7770);
        ASSERT_EQ(page().BackColor(), 0x00123456u);
        ASSERT_EQ(page().Label3->FontSize(), 14);
        ASSERT_EQ(page().gr->Left(), 2468);
        ASSERT_EQ(page().Text2.text(), QStringLiteral("3"));
        ASSERT_EQ(page().chb.text(), QStringLiteral("1"));
        ASSERT_FALSE(page().Picture().isNull());
        ASSERT_EQ(app().form2().Check4->Value(), 1);
    }
};

TEST_P(ProjectOpensWholeTest, StartsFromItsOwnFileAndTheDefaults)
{
    const OpenCase &c = GetParam();
    // What the same steps save in a program that never had project A open.
    QTemporaryDir freshWhere;
    FakeServices freshFakes{};
    QByteArray expected;
    bool freshPicture = false;
    int freshFullScreen = -1;
    QString freshTitle;
    {
        App fresh(makeFakeServices(freshFakes, programFolder()));
        freshFakes.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
        expected = pageRecords(readFile(openAndSave(fresh, freshFakes, c, freshWhere.path())));
        freshPicture = !fresh.form1().Picture().isNull();
        freshFullScreen = fresh.form2().Check4->Value();
        freshTitle = fresh.form2().Text7->Text();
        fresh.form1().Pat.setText(QString()); // lets the project go
        QDir::setCurrent(m_oldCurrent);
    }
    ASSERT_FALSE(expected.isEmpty());

    openA();
    QTemporaryDir where;
    const QByteArray saved = pageRecords(readFile(openAndSave(app(), fakes, c, where.path())));
    EXPECT_EQ(saved.toStdString(), expected.toStdString());
    for (const char *value : kValuesOfA)
        EXPECT_FALSE(saved.contains(value)) << value << "\n" << saved.toStdString();
    EXPECT_EQ(!page().Picture().isNull(), freshPicture);
    EXPECT_EQ(app().form2().Check4->Value(), freshFullScreen);
    EXPECT_EQ(app().form2().Text7->Text().toStdString(), freshTitle.toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ProjectOpensWholeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OpenCase> &info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
                             return name.toStdString();
                         });

} // namespace
} // namespace plendra::test
