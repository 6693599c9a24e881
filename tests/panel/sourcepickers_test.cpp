#include "dialogtest.h"

#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "panel/sources/sourcepickers.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "system/desktopdialogs.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "toolkit/listbox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace plendra::test {
namespace {

const QString kFlashFilter = QStringLiteral("Swf Files|*.swf");
const QString kRtfFilter = QStringLiteral("rtf Files|*.rtf");
const QString kWebFilter =
    QStringLiteral("All Support Files |*.htm;*.swf;*.gif;*.txt;*.png;*.cur;*.jpg|All Files (*.*)|*.*");

// One source list with the object it serves, as the user reaches it.
struct Source
{
    const char *name;
    ComboBox *Form2::*combo;
    QString filter;
    QString extension;
};

const Source kSources[] = {
    {"Flash movie", &Form2::Combo11, kFlashFilter, QStringLiteral("swf")},
    {"rich-text view", &Form2::Combo12, kRtfFilter, QStringLiteral("rtf")},
    {"web view", &Form2::Combo13, kWebFilter, QStringLiteral("htm")},
};

class SourcePickersTest : public DialogTest
{
protected:
    SourcePickersTest() : panel(app().form2()) {}

    // Two objects of the source's kind, the first selected with its list on show.
    Control &placeAndSelect(const Source &s)
    {
        Control *object = nullptr;
        if (s.combo == &Form2::Combo11) {
            object = placeAt(form.Picture2, 1);
            (void)placeAt(form.Picture2, 2, 4000);
        } else if (s.combo == &Form2::Combo12) {
            object = placeAt(form.rt, 1);
            (void)placeAt(form.rt, 2, 4000);
        } else {
            object = placeAt(form.web, 1);
            (void)placeAt(form.web, 2, 4000);
        }
        Control *second = s.combo == &Form2::Combo11   ? static_cast<Control *>(form.Picture2.find(2))
                          : s.combo == &Form2::Combo12 ? static_cast<Control *>(form.rt.find(2))
                                                       : static_cast<Control *>(form.web.find(2));
        second->setTag(QStringLiteral("second"));
        object->setTag(QStringLiteral("before"));
        object->setToolTipText(QStringLiteral("1"));
        press(*object);
        // A web view in internet-site mode shows the address; the html item shows its list.
        if (s.combo == &Form2::Combo13)
            clickOn(*panel.Option2);
        return *object;
    }

    // Picks an item from a list's pop-up, as the user does.
    void pick(ComboBox *list, int position)
    {
        EXPECT_TRUE(list->isVisible());
        list->showPopup();
        QAbstractItemView *view = list->view();
        const QModelIndex item = view->model()->index(position, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        if (view->isVisible())
            list->hidePopup();
    }

    QString projectFile(const QString &relative) const { return projectFolder() + "/" + relative; }

    Form2 &panel;
    QTemporaryDir elsewhere;
};

// Each choice, for each of the three lists: what the object, the data folder and the user see.
TEST_F(SourcePickersTest, EveryListStoresOnlyAFileThatIsWhereItsTagSays)
{
    enum class Choice { Cancel, InSubfolder, Outside, CopiedFromOutside, AlreadyInData, ReadOnlyData };
    const struct
    {
        const char *name;
        int position;
        Choice choice;
        const char *tag; // "%1" is the extension; null: the Tag stays
        bool message;    // the refusal or the copy's error shown
    } cases[] = {
        {"cancel, project item", 0, Choice::Cancel, nullptr, false},
        {"cancel, copy item", 1, Choice::Cancel, nullptr, false},
        {"a file in a project subfolder", 0, Choice::InSubfolder, "movies\\intro.%1", false},
        {"a file outside the project", 0, Choice::Outside, nullptr, true},
        {"a file copied from outside", 1, Choice::CopiedFromOutside, "data\\intro.%1", false},
        {"a file already in Data", 1, Choice::AlreadyInData, "data\\intro.%1", false},
        {"a copy into a read-only data folder", 1, Choice::ReadOnlyData, nullptr, true},
    };
    for (const Source &s : kSources) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            // Permissions do not hold back the superuser; the missing data folder below fails for all.
            if (c.choice == Choice::ReadOnlyData && geteuid() == 0)
                continue;
            const QString name = QStringLiteral("intro.") + s.extension;
            // Plain text in the rich-text file shows as plain text.
            const QByteArray outsideBytes = "outside words";
            const QByteArray dataBytes = "{\\rtf1 data words}";
            writeFile(elsewhere.path() + "/" + name, outsideBytes);
            writeFile(projectFile("movies/" + name), "{\\rtf1 movie words}");
            ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
            writeFile(dataFolder() + "/" + name, dataBytes);
            Control &object = placeAndSelect(s);
            const QString modeBefore = object.ToolTipText();
            auto *view = dynamic_cast<RichTextBox *>(&object);
            const QString textBefore = view ? view->Text() : QString();
            fakes.prompts->shown.clear();
            fakes.dialogs->asked.clear();
            fakes.dialogs->openedAt.clear();
            switch (c.choice) {
            case Choice::Cancel:
                fakes.dialogs->files.push_back(std::nullopt);
                break;
            case Choice::InSubfolder:
                fakes.dialogs->files.push_back(projectFile("movies/" + name));
                break;
            case Choice::Outside:
            case Choice::CopiedFromOutside:
            case Choice::ReadOnlyData:
                fakes.dialogs->files.push_back(elsewhere.path() + "/" + name);
                break;
            case Choice::AlreadyInData:
                fakes.dialogs->files.push_back(dataFolder() + "/" + name);
                break;
            }
            if (c.choice == Choice::ReadOnlyData)
                QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
            pick(panel.*s.combo, c.position);
            if (c.choice == Choice::ReadOnlyData)
                QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

            ASSERT_EQ(fakes.dialogs->asked, QStringList{"open:|" + s.filter});
            if (c.position == 0) {
                EXPECT_EQ(fakes.dialogs->openedAt, QStringList{projectFolder()});
            }
            const bool stored = c.tag != nullptr;
            EXPECT_EQ(object.Tag(), stored ? QString::fromLatin1(c.tag).arg(s.extension) : "before");
            if (s.combo == &Form2::Combo13) {
                EXPECT_EQ(object.ToolTipText(), stored ? QStringLiteral("0") : modeBefore);
            }
            if (view) {
                const QString shown = view->Text();
                if (c.choice == Choice::InSubfolder)
                    EXPECT_EQ(shown, "movie words");
                else if (c.choice == Choice::CopiedFromOutside)
                    EXPECT_EQ(shown, "outside words");
                else if (c.choice == Choice::AlreadyInData)
                    EXPECT_EQ(shown, "data words");
                else
                    EXPECT_EQ(shown, textBefore);
            }
            // Only the copy from outside replaces the data folder's file.
            EXPECT_EQ(readFile(dataFolder() + "/" + name),
                      c.choice == Choice::CopiedFromOutside ? outsideBytes : dataBytes);
            EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), QStringList{name});
            if (c.message) {
                ASSERT_EQ(fakes.prompts->shown.size(), 1u);
                EXPECT_EQ(fakes.prompts->shown[0].text, c.choice == Choice::Outside
                                                            ? SourcePickers::outsideProjectMessage()
                                                            : QStringLiteral("Path/File access error"));
                EXPECT_EQ(fakes.prompts->shown[0].title, "Plendra");
            } else {
                EXPECT_TRUE(fakes.prompts->shown.empty());
            }
            // The other object of the kind is never touched.
            Control *second = s.combo == &Form2::Combo11   ? static_cast<Control *>(form.Picture2.find(2))
                              : s.combo == &Form2::Combo12 ? static_cast<Control *>(form.rt.find(2))
                                                           : static_cast<Control *>(form.web.find(2));
            EXPECT_EQ(second->Tag(), "second");
            for (int i : {1, 2})
                (void)(s.combo == &Form2::Combo11   ? form.Picture2.unload(i)
                       : s.combo == &Form2::Combo12 ? form.rt.unload(i)
                                                    : form.web.unload(i));
            settle(0);
        }
    }
}

// A file copied into Data or chosen where it lies in the project is stored under the name the page
// keeps, and after a save and a load the Tag names a file that is there; a name the page's code page
// cannot hold is refused with the reason and nothing is copied.
TEST_F(SourcePickersTest, EveryListKeepsOnlyNamesThePageHolds)
{
    const struct
    {
        const char *name;
        const char *stem;
        int position;
        const char *tag; // "%1" the extension; null: refused
        const char *refusal;
    } cases[] = {
        {"copied, code page name", "caf\u00E9", 1, "data\\caf\u00E9.%1", nullptr},
        {"copied, double quote", "q\"uote", 1, "data\\q''uote.%1", nullptr},
        {"copied, outside the code page", "\u03A9mega", 1, nullptr, "Windows-1252"},
        {"in the project, double quote", "q\"uote", 0, nullptr, "two apostrophes"},
        {"in the project, outside the code page", "\u03A9mega", 0, nullptr, "Windows-1252"},
    };
    for (const Source &s : kSources) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            const QString name = QString::fromUtf8(c.stem) + "." + s.extension;
            const QString chosen =
                c.position == 1 ? elsewhere.path() + "/" + name : projectFile("movies/" + name);
            writeFile(chosen, "words");
            ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(dataFolder()));
            Control &object = placeAndSelect(s);
            fakes.prompts->shown.clear();
            fakes.dialogs->files.push_back(chosen);
            pick(panel.*s.combo, c.position);
            if (!c.tag) {
                EXPECT_EQ(object.Tag(), "before");
                ASSERT_EQ(fakes.prompts->shown.size(), 1u);
                EXPECT_TRUE(fakes.prompts->shown[0].text.contains(name));
                EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QString::fromUtf8(c.refusal)));
                EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), QStringList{}) << "nothing copied";
            } else {
                const QString tag = QString::fromUtf8(c.tag).arg(s.extension);
                EXPECT_TRUE(fakes.prompts->shown.empty());
                EXPECT_EQ(object.Tag(), tag);
                form.t.setText(QStringLiteral("3"));
                ASSERT_TRUE(form.lastSaveStatus().ok());
                form.LoadOpen();
                const Control *reloaded =
                    s.combo == &Form2::Combo11   ? static_cast<Control *>(form.Picture2.find(1))
                    : s.combo == &Form2::Combo12 ? static_cast<Control *>(form.rt.find(1))
                                                 : static_cast<Control *>(form.web.find(1));
                ASSERT_TRUE(reloaded);
                EXPECT_EQ(reloaded->Tag(), tag);
                const Result<QByteArray> file = form.project().readFile(tag, 100);
                ASSERT_TRUE(file.ok());
                EXPECT_EQ(file.value(), QByteArray("words")) << "the Tag names the file";
            }
            for (int i : {1, 2})
                (void)(s.combo == &Form2::Combo11   ? form.Picture2.unload(i)
                       : s.combo == &Form2::Combo12 ? form.rt.unload(i)
                                                    : form.web.unload(i));
            settle(0);
        }
    }
}

// A copy that fails tells why and leaves the object as it was.
TEST_F(SourcePickersTest, ACopyWithoutADataFolderChangesNothing)
{
    for (const Source &s : kSources) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        Control &object = placeAndSelect(s);
        const QString mode = object.ToolTipText();
        writeFile(elsewhere.path() + "/page." + s.extension, "words");
        fakes.prompts->shown.clear();
        fakes.dialogs->files.push_back(elsewhere.path() + "/page." + s.extension);
        pick(panel.*s.combo, 1);
        EXPECT_EQ(object.Tag(), "before");
        EXPECT_EQ(object.ToolTipText(), mode);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, "Path not found");
        EXPECT_FALSE(QFileInfo::exists(dataFolder()));
        (void)(s.combo == &Form2::Combo11   ? form.Picture2.unload(1)
               : s.combo == &Form2::Combo12 ? form.rt.unload(1)
                                            : form.web.unload(1));
        (void)(s.combo == &Form2::Combo11   ? form.Picture2.unload(2)
               : s.combo == &Form2::Combo12 ? form.rt.unload(2)
                                            : form.web.unload(2));
        settle(0);
    }
}

// A delete leaves the frame on show with nothing selected: a pick opens no dialog and writes nothing.
TEST_F(SourcePickersTest, AfterADeleteTheListsWriteNothing)
{
    for (const Source &s : kSources) {
        SCOPED_TRACE(s.name);
        Control &object = placeAndSelect(s);
        form.t.setText(QStringLiteral("5")); // delete: the second object moves into the first's slot
        ASSERT_TRUE(form.copy_id.text().isEmpty());
        ASSERT_EQ(object.Tag(), "second");
        ComboBox *list = panel.*s.combo;
        ASSERT_TRUE(list->isVisible());
        fakes.dialogs->asked.clear();
        fakes.dialogs->files.push_back(elsewhere.path() + "/x.swf");
        pick(list, 1);
        pick(list, 0);
        EXPECT_TRUE(fakes.dialogs->asked.isEmpty());
        EXPECT_EQ(object.Tag(), "second");
        EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), QStringList{});
        fakes.dialogs->files.clear();
        (void)(s.combo == &Form2::Combo11   ? form.Picture2.unload(1)
               : s.combo == &Form2::Combo12 ? form.rt.unload(1)
                                            : form.web.unload(1));
        settle(0);
    }
}

// While the Open dialog is up the page behind it may change (a reader reaches it, a step of the program
// runs): the object the choice began with deleted (the second object moves into its slot) or another
// object selected. The file chosen then goes to no object.
TEST_F(SourcePickersTest, AChoiceWhoseObjectWentWhileTheDialogWasUpChangesNoObject)
{
    const struct
    {
        const char *what;
        bool deleted;
    } cases[] = {{"deleted", true}, {"another selected", false}};
    for (const Source &s : kSources) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.what);
            Control &object = placeAndSelect(s);
            Control &second = *(s.combo == &Form2::Combo11   ? static_cast<Control *>(form.Picture2.find(2))
                                : s.combo == &Form2::Combo12 ? static_cast<Control *>(form.rt.find(2))
                                                             : static_cast<Control *>(form.web.find(2)));
            const QString name = QStringLiteral("intro.") + s.extension;
            writeFile(projectFile("movies/" + name), "{\\rtf1 movie words}");
            fakes.dialogs->files.push_back(projectFile("movies/" + name));
            fakes.dialogs->whileOpen = [&](const QString &) {
                if (c.deleted)
                    form.t.setText(QStringLiteral("5"));
                else
                    press(second);
            };
            pick(panel.*s.combo, 0);
            fakes.dialogs->whileOpen = nullptr;
            EXPECT_EQ(fakes.dialogs->asked.size(), 1);
            fakes.dialogs->asked.clear();
            if (c.deleted) {
                EXPECT_EQ(object.Tag(), "second"); // the object now in the slot
            } else {
                EXPECT_EQ(object.Tag(), "before");
                EXPECT_EQ(second.Tag(), "second");
            }
            for (int i : {1, 2})
                (void)(s.combo == &Form2::Combo11   ? form.Picture2.unload(i)
                       : s.combo == &Form2::Combo12 ? form.rt.unload(i)
                                                    : form.web.unload(i));
            settle(0);
        }
    }
}

// The Flash list's frame shows for a timer too; it then belongs to no Flash movie.
// With a timer selected its seconds box takes the Flash list's place; the list, changed all the same
// (by code), changes no Flash movie.
TEST_F(SourcePickersTest, FlashListWithATimerSelectedChangesNoFlashMovie)
{
    PictureBox *movie = placeAt(form.Picture2, 1);
    movie->setTag(QStringLiteral("data\\old.swf"));
    press(*movie);
    PictureBox *timer = placeAt(form.Picture3, 1, 4000);
    press(*timer);
    ASSERT_EQ(form.copy_id.text(), kind::Timer);
    ASSERT_EQ(form.fas.text(), "1");
    writeFile(elsewhere.path() + "/new.swf", "movie");
    fakes.dialogs->files.push_back(elsewhere.path() + "/new.swf");
    EXPECT_FALSE(panel.Combo11->isVisible());
    (void)panel.Combo11->setListIndex(1);
    EXPECT_TRUE(fakes.dialogs->asked.isEmpty());
    EXPECT_EQ(movie->Tag(), "data\\old.swf");
    EXPECT_FALSE(QFile::exists(dataFolder() + "/new.swf"));

    // With the movie selected again the same pick stores it.
    press(*movie);
    pick(panel.Combo11, 1);
    EXPECT_EQ(movie->Tag(), "data\\new.swf");
    EXPECT_EQ(readFile(dataFolder() + "/new.swf"), "movie");
}

// A rich-text view shows its own frame and the Flash frame in the same place: its file list and its
// back-colour swatch must be the ones on top, where the user presses, and a pick there stores the file.
TEST_F(SourcePickersTest, ARichTextViewsOwnListAndSwatchLieOnTop)
{
    Control &view = placeAndSelect(kSources[1]);
    ASSERT_EQ(form.copy_id.text(), kind::RichText);
    ASSERT_TRUE(panel.Frame40->isVisible());
    QWidget *tab = panel.Frame3->parentWidget();
    for (QWidget *control : {static_cast<QWidget *>(panel.Combo12), static_cast<QWidget *>(panel.Label86)}) {
        QWidget *hit = tab->childAt(control->mapTo(tab, control->rect().center()));
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << control->objectName().toStdString() << " is under "
            << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    }
    writeFile(elsewhere.path() + "/news.rtf", "{\\rtf1 news}");
    fakes.dialogs->files.push_back(elsewhere.path() + "/news.rtf");
    pick(panel.Combo12, 1);
    EXPECT_EQ(view.Tag(), "data\\news.rtf");
}

// The project renamed while open, another folder put at its old path: a rich text file picked inside the
// project where it is now is in it, and the view shows the project's file; one picked at the old path
// is outside, and the view stays as it was.
TEST_F(SourcePickersTest, ARichTextPickedInsideAMovedProjectIsInsideAndShown)
{
    writeFile(projectFile("Texts/news.rtf"), "{\\rtf1 the project's news}");
    const QString moved = projectFolder() + " renamed";
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    writeFile(projectFile("Texts/news.rtf"), "{\\rtf1 another folder's news}");
    auto &view = static_cast<RichTextBox &>(placeAndSelect(kSources[1]));
    fakes.dialogs->files.push_back(moved + "/Texts/NEWS.rtf");
    pick(panel.Combo12, 0);
    EXPECT_EQ(fakes.dialogs->openedAt.last(), moved);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(view.Tag(), "Texts\\news.rtf");
    EXPECT_EQ(view.toPlainText(), "the project's news");

    fakes.dialogs->files.push_back(projectFile("Texts/news.rtf"));
    (void)panel.Combo12->setListIndex(-1);
    pick(panel.Combo12, 0);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, SourcePickers::outsideProjectMessage());
    EXPECT_EQ(view.Tag(), "Texts\\news.rtf");
    EXPECT_EQ(view.toPlainText(), "the project's news");
    QDir(moved).removeRecursively();
}

// The user's sequence: a project of two pages with "a.rtf" in it, a rich-text view put on page 1 with its
// tool and selected, and its list's "File on CD (Project folder)", which opens the real Open dialog. A
// screen reader then selects the row "Page2" of the page manager: behind the dialog nothing happens, the
// page stays 1, and the file chosen in the dialog goes to page 1's view.
TEST_F(SourcePickersTest, APageAReaderChoosesUnderTheOpenDialogStaysUnchosenAndPageOnesViewTakesTheFile)
{
    writeFile(projectFile("a.rtf"), "{\\rtf1 the chosen words}");
    form.t.setText(QStringLiteral("3"));  // page 1 saved
    form.t.setText(QStringLiteral("12")); // Add New Page
    ASSERT_EQ(form.page.text(), "2");
    Form12 &pages = app().form12();
    if (auto *frame = qobject_cast<QMdiSubWindow *>(pages.parentWidget()))
        frame->show();
    pages.show();
    ASSERT_EQ(pages.l->ListCount(), 2);
    ListBox &rows = *pages.l;
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(rows.item(0)).center());
    ASSERT_EQ(form.page.text(), "1");

    MDIForm1 &main = app().mdiForm1();
    main.Picture1->show();
    clickOn(*main.button(QStringLiteral("StyleButton9"))); // Insert RTF Tool
    RichTextBox *view = form.rt.find(1);
    ASSERT_NE(view, nullptr);
    press(*view);
    ASSERT_EQ(form.copy_id.text(), kind::RichText);

    DesktopDialogs desktop;
    fakes.dialogs->realFileChooser = &desktop;
    bool readerAsked = false;
    QString pageUnderDialog;
    auto *timer = new QTimer(&panel);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&rows);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->tableInterface(), nullptr);
        readerAsked = true;
        (void)list->tableInterface()->selectRow(1);
        // What the reader's call queued has run, and the event loop has turned.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(20);
        pageUnderDialog = form.page.text();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->insert(QStringLiteral("a.rtf"));
        QTest::keyClick(name, Qt::Key_Return);
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
    });
    timer->start();
    pick(panel.Combo12, 0); // File on CD (Project folder)
    fakes.dialogs->realFileChooser = nullptr;

    ASSERT_TRUE(readerAsked);
    EXPECT_EQ(pageUnderDialog, "1");
    EXPECT_EQ(form.page.text(), "1");
    EXPECT_EQ(rows.ListIndex(), 0);
    ASSERT_EQ(form.rt.find(1), view);
    EXPECT_EQ(view->Tag(), "a.rtf");
    EXPECT_EQ(view->toPlainText(), "the chosen words");
    EXPECT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown[0].text.toStdString();
}

} // namespace
} // namespace plendra::test
