// The sub-editors of the Action tab along the user's path: each item or option to its code and
// parameter, the window size, button numbers, the file list inside and outside the project, the copy
// into the Data folder, and the double quotes of the typed fields.
#include "actionstest.h"

#include "designer/kindcodes.h"

#include "system/desktopdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace plendra::test {
namespace {

class SubEditors : public ActionsTest
{
protected:
    SubEditors() { select(*button(1, QString())); }
    // Answers the next real file dialog as the user does once it is open: the name typed into its name
    // box, then Return. A name it does not take leaves it open: then it is cancelled. Where it opened
    // goes into `openedIn`.
    void answerNextFileDialog(const QString &typed, QString *openedIn)
    {
        auto *timer = new QTimer(&panel);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, typed, openedIn] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            *openedIn = dialog->directory().absolutePath();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            // Pasted whole, as a path is: typed, a "/" would already move the dialog into the folder.
            name->setFocus();
            name->insert(typed);
            QTest::keyClick(name, Qt::Key_Return);
            QTimer::singleShot(0, dialog, [dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
        });
        timer->start();
    }
    void layOut(int type)
    {
        pick(panel.Combo2, type == 0 ? 1 : 0);
        pick(panel.Combo2, type);
    }
};

TEST_F(SubEditors, ItemsAndOptionsGiveTheirCodes)
{
    const struct
    {
        int type;
        const char *list; // the sub-editor's list, or nullptr for an option
        int item;
        const char *code;
        const char *prompt; // shown with the parameter box, or nullptr
    } cases[] = {
        {14, "Combo7", 0, "button***Sepa***", nullptr},
        {14, "Combo7", 1, "label***Sepa***", nullptr},
        {15, "Frame10", 0, "play***Sepa***", nullptr},
        {15, "Frame10", 1, "puse***Sepa***", nullptr},
        {15, "Frame10", 2, "stop***Sepa***", nullptr},
        {15, "Frame10", 3, "inc***Sepa***", "Please Enter Value of Increase (Value From 0 to 1000)"},
        {15, "Frame10", 4, "dec***Sepa***", "Please Enter Value of Decrease (Value From 0 to 1000)"},
        {15, "Frame10", 5, "bac***Sepa***", "Please Enter Number of second to seek back"},
        {15, "Frame10", 6, "forw***Sepa***", "Please Enter Number of second to seek Forwared"},
        {15, "Frame10", 7, "max***Sepa***", nullptr},
        {15, "Frame10", 8, "opcd***Sepa***", nullptr},
        {15, "Frame10", 9, "clcd***Sepa***", nullptr},
        {15, "Frame10", 10, "opmedf***Sepa***", nullptr},
        {8, "Combo14", 0, "n_page***Sepa***", nullptr},
        {8, "Combo14", 1, "b_page***Sepa***", nullptr},
        {8, "Combo14", 2, "jump***Sepa***", nullptr},
        {8, "Combo14", 3, "f_page***Sepa***", nullptr},
        {8, "Combo14", 4, "l_page***Sepa***", nullptr},
        {29, "pro", 0, "ButtonHide***Sepa***", nullptr},
        {29, "pro", 1, "ButtonShow***Sepa***", nullptr},
        {29, "pro", 2, "ButtonDisabled***Sepa***", nullptr},
        {29, "pro", 3, "ButtonEnabled***Sepa***", nullptr},
        {6, "Option1", 0, "EXE***Sepa***", nullptr},
        {7, "Option14", 0, "mov***Sepa***", nullptr},
        {6, "Option15", 0, "movon***Sepa***", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.item));
        layOut(c.type);
        QWidget *w = panel.findChild<QWidget *>(QLatin1String(c.list));
        ASSERT_TRUE(w);
        if (auto *list = qobject_cast<ComboBox *>(w)) {
            pick(list, c.item);
        } else {
            clickOn(w);
            // The player mode frame hides itself, the file list and its prompt show.
            EXPECT_FALSE(panel.Frame8->isVisibleTo(&panel));
            EXPECT_TRUE(panel.Combo3->isVisibleTo(&panel));
            EXPECT_TRUE(panel.Label13->isVisibleTo(&panel));
            EXPECT_EQ(panel.Label13->Caption(), QStringLiteral("Select Path"));
            EXPECT_TRUE(panel.Option16->Value());
            EXPECT_FALSE(panel.Option1->Value() || panel.Option14->Value() || panel.Option15->Value());
            EXPECT_FALSE(panel.Option16->isVisible());
        }
        EXPECT_EQ(panel.act.text(), QString::fromLatin1(c.code));
        EXPECT_EQ(panel.tot->isVisibleTo(&panel), c.prompt != nullptr);
        if (c.prompt) {
            EXPECT_EQ(panel.Label7->Caption(), QString::fromLatin1(c.prompt));
        }
        if (c.type == 15) {
            EXPECT_FALSE(panel.Frame10->isVisibleTo(&panel));
        }
    }
}

TEST_F(SubEditors, JumpPagesAndExit)
{
    for (const char *p : {"Page1", "Page2", "Page3"})
        (void)panel.page->AddItem(QString::fromLatin1(p));
    layOut(8);
    pick(panel.Combo14, 2);
    EXPECT_TRUE(panel.page->isVisibleTo(&panel));
    pick(panel.page, 2);
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("3"));
    pick(panel.Combo14, 0);
    EXPECT_EQ(panel.act.text(), QStringLiteral("n_page***Sepa***"));
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("3"));
    EXPECT_FALSE(panel.page->isVisibleTo(&panel));

    layOut(9);
    clickOn(panel.StyleButton27); // neither option: nothing
    EXPECT_TRUE(panel.Frame11->isVisibleTo(&panel));
    EXPECT_EQ(panel.act.text(), QString());
    clickOn(panel.o6);
    clickOn(panel.StyleButton27);
    EXPECT_EQ(panel.act.text(), QStringLiteral("endco***Sepa***"));
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("Are you sure to exit ?\r\n"));
    EXPECT_FALSE(panel.Frame11->isVisibleTo(&panel));
    layOut(9);
    clickOn(panel.o5);
    clickOn(panel.StyleButton27);
    EXPECT_EQ(panel.act.text(), QStringLiteral("end***Sepa***"));
}

TEST_F(SubEditors, WindowSizeTakesOneToFourDigitsPerBox)
{
    const struct
    {
        QString width, height;
        QString parameter; // empty: refused
    } cases[] = {
        {QStringLiteral("1024"), QStringLiteral("768"), QStringLiteral("10240768")},
        {QStringLiteral("800"), QStringLiteral("600"), QStringLiteral("08000600")},
        {QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("00080006")},
        {QString(), QStringLiteral("6"), QString()},
        {QStringLiteral("12345"), QStringLiteral("600"), QString()},
        {QStringLiteral("8x0"), QStringLiteral("600"), QString()},
        {QStringLiteral("800"), QStringLiteral(" 60"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.width + "*" + c.height).toStdString());
        layOut(22);
        fakes.prompts->shown.clear();
        // Pasted text is not filtered by the keys.
        panel.Text35->setText(c.width);
        panel.Text36->setText(c.height);
        clickOn(panel.StyleButton18);
        if (c.parameter.isEmpty()) {
            EXPECT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_TRUE(panel.Frame16->isVisibleTo(&panel));
            EXPECT_EQ(panel.tot->Text(), QString());
            continue;
        }
        EXPECT_TRUE(fakes.prompts->shown.empty());
        EXPECT_EQ(panel.tot->Text(), c.parameter);
        EXPECT_TRUE(panel.tot->isVisibleTo(&panel));
        EXPECT_FALSE(panel.Frame16->isVisibleTo(&panel));
        EXPECT_EQ(panel.Text35->Text(), QStringLiteral("600"));
        EXPECT_EQ(panel.Text36->Text(), QStringLiteral("480"));
    }
    // Typed keys: digits and Backspace pass, others are dropped.
    layOut(22);
    panel.Text35->setText(QString());
    typeInto(panel.Text35, QStringLiteral("1a2"));
    QTest::keyClick(panel.Text35->editor(), Qt::Key_Backspace);
    typeInto(panel.Text35, QStringLiteral("3"));
    EXPECT_EQ(panel.Text35->Text(), QStringLiteral("13"));
}

TEST_F(SubEditors, ButtonNumbersAreTheButtonsOwnIndexes)
{
    button(2, QString());
    button(5, QString()); // a wizard page has gaps
    layOut(29);
    pick(panel.pro, 0);
    EXPECT_TRUE(panel.butno->isVisibleTo(&panel));
    EXPECT_FALSE(panel.pro->isVisibleTo(&panel));
    ASSERT_EQ(panel.butno->ListCount(), 3);
    EXPECT_EQ(panel.butno->List(2), QStringLiteral("Button 5"));
    EXPECT_EQ(panel.butno->Text(), QStringLiteral("Set Button No."));
    pick(panel.butno, 2);
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("5"));
    EXPECT_FALSE(panel.butno->isVisibleTo(&panel));
    EXPECT_EQ(panel.act.text(), QStringLiteral("ButtonHide***Sepa***"));
}

TEST_F(SubEditors, FileListInsideTheProjectAndOutside)
{
    QTemporaryDir elsewhere;
    const QString inside = projectFolder() + QStringLiteral("/Media/Intro.AVI");
    writeFile(inside, "movie");
    const QString outside = elsewhere.path() + QStringLiteral("/clip.avi");
    writeFile(outside, "movie");
    // A folder whose name only begins like the project's is outside it.
    const QString sibling = projectFolder() + QStringLiteral("x/a.avi");
    writeFile(sibling, "x");
    layOut(1);
    fakes.dialogs->files = {inside};
    pick(panel.Combo3, 0);
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("Media\\Intro.AVI"));
    EXPECT_TRUE(panel.Shape1->isVisibleTo(&panel));
    for (const QString &chosen : {outside, sibling}) {
        SCOPED_TRACE(chosen.toStdString());
        fakes.prompts->shown.clear();
        fakes.dialogs->files = {chosen};
        (void)panel.Combo3->setListIndex(-1);
        pick(panel.Combo3, 0);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_TRUE(
            fakes.prompts->shown[0].text.contains(QStringLiteral("Copy File From H.D To (Project Folder)")));
        EXPECT_EQ(panel.tot->Text(), QStringLiteral("Media\\Intro.AVI"));
    }
    QDir(projectFolder() + QStringLiteral("x")).removeRecursively();
}

TEST_F(SubEditors, CopyIntoTheDataFolder)
{
    QTemporaryDir elsewhere;
    const QString source = elsewhere.path() + QStringLiteral("/song.mp3");
    writeFile(source, "new");
    layOut(1);
    panel.com.InitDir = elsewhere.path();
    fakes.dialogs->files = {source};
    pick(panel.Combo3, 1);
    EXPECT_EQ(fakes.dialogs->openedAt.last(), elsewhere.path()); // where the last dialog left off
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("data\\song.mp3"));
    EXPECT_EQ(readFile(dataFolder() + QStringLiteral("/song.mp3")), QByteArray("new"));
    EXPECT_FALSE(panel.Shape1->isVisibleTo(&panel));

    // A different file of that name: replaced only after a Yes.
    writeFile(dataFolder() + QStringLiteral("/song.mp3"), "old");
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        panel.tot->setText(QString());
        fakes.prompts->answers = {answer};
        fakes.prompts->shown.clear();
        fakes.dialogs->files = {source};
        (void)panel.Combo3->setListIndex(-1);
        pick(panel.Combo3, 1);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].buttons, MsgButtons::YesNo);
        const bool yes = answer == MsgResult::Yes;
        EXPECT_EQ(readFile(dataFolder() + QStringLiteral("/song.mp3")), QByteArray(yes ? "new" : "old"));
        EXPECT_EQ(panel.tot->Text(), yes ? QStringLiteral("data\\song.mp3") : QString());
    }

    // A file chosen from the Data folder itself: no question, no copy.
    fakes.prompts->shown.clear();
    fakes.dialogs->files = {dataFolder() + QStringLiteral("/song.mp3")};
    (void)panel.Combo3->setListIndex(-1);
    pick(panel.Combo3, 1);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(readFile(dataFolder() + QStringLiteral("/song.mp3")), QByteArray("new"));

    // A failed copy is reported and the parameter is not written.
    panel.tot->setText(QString());
    fakes.dialogs->files = {elsewhere.path() + QStringLiteral("/missing.mp3")};
    (void)panel.Combo3->setListIndex(-1);
    pick(panel.Combo3, 1);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(panel.tot->Text(), QString());

    // Cancelled: nothing changes but the highlight.
    panel.Shape1->show();
    fakes.dialogs->files = {std::nullopt};
    (void)panel.Combo3->setListIndex(-1);
    pick(panel.Combo3, 1);
    EXPECT_FALSE(panel.Shape1->isVisibleTo(&panel));
}

// Copied into Data onto a name that is a link: one that leads out is named for what it does, not taken
// for a project that is not open; one that stays inside is not offered for replacing, since no file is
// ever written through a link. Nothing is copied, and the parameter stays as it was.
TEST_F(SubEditors, ACopyOntoALinkInTheDataFolderSaysWhatTheLinkDoes)
{
    QTemporaryDir elsewhere;
    const QString source = elsewhere.path() + QStringLiteral("/song.mp3");
    writeFile(source, "new");
    const QString privateFile = elsewhere.path() + QStringLiteral("/private.mp3");
    writeFile(privateFile, "private");
    writeFile(dataFolder() + QStringLiteral("/other.mp3"), "other");
    const QString link = dataFolder() + QStringLiteral("/song.mp3");
    layOut(1);
    const struct
    {
        const char *what;
        QString to;
        QString reason;
    } cases[] = {
        {"a link leading out", privateFile,
         QStringLiteral("the link \"Data/song.mp3\" leads outside the project folder")},
        {"a link staying inside", QStringLiteral("other.mp3"),
         QDir::toNativeSeparators(link) +
             QStringLiteral(" is a link, and no file is written through a link")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(c.to, link));
        panel.tot->setText(QStringLiteral("kept"));
        fakes.prompts->shown.clear();
        fakes.dialogs->files = {source};
        (void)panel.Combo3->setListIndex(-1);
        pick(panel.Combo3, 1);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text,
                  QStringLiteral("The file could not be copied into the project's Data folder:\r\n"
                                 "Path/File access error (%1)")
                      .arg(c.reason));
        EXPECT_EQ(fakes.prompts->shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(panel.tot->Text(), QStringLiteral("kept"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(readFile(privateFile), QByteArray("private"));
        EXPECT_EQ(readFile(dataFolder() + QStringLiteral("/other.mp3")), QByteArray("other"));
    }
}

// The project renamed while open, another folder put at its old path: "File on CD (Project folder)"
// opens the real file dialog where the project is now, and a file picked there (typed into the
// dialog's name box) is in the project, named as the page stores it; one picked in the folder at the
// old path is not.
TEST_F(SubEditors, AFilePickedInsideAMovedProjectIsInside)
{
    writeFile(projectFolder() + QStringLiteral("/Media/Intro.AVI"), "movie");
    const QString moved = projectFolder() + QStringLiteral(" renamed");
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    writeFile(projectFolder() + QStringLiteral("/Media/Intro.AVI"), "another folder's movie");
    DesktopDialogs desktop;
    fakes.dialogs->realFileChooser = &desktop;
    layOut(1);
    const struct
    {
        const char *what;
        QString typed;
        QString parameter; // empty: refused with the message
    } cases[] = {
        {"inside, typed from where the dialog opened", QStringLiteral("Media/Intro.AVI"), "Media\\Intro.AVI"},
        {"at the old path", projectFolder() + QStringLiteral("/Media/Intro.AVI"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        panel.tot->setText(QString());
        fakes.prompts->shown.clear();
        QString openedIn;
        answerNextFileDialog(c.typed, &openedIn);
        (void)panel.Combo3->setListIndex(-1);
        pick(panel.Combo3, 0);
        EXPECT_EQ(QDir(openedIn), QDir(moved));
        if (c.parameter.isEmpty()) {
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_TRUE(fakes.prompts->shown[0].text.contains(
                QStringLiteral("Copy File From H.D To (Project Folder)")));
            EXPECT_EQ(panel.tot->Text(), QString());
        } else {
            EXPECT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown[0].text.toStdString();
            EXPECT_EQ(panel.tot->Text(), c.parameter);
        }
    }
    fakes.dialogs->realFileChooser = nullptr;
    QDir(moved).removeRecursively();
}

TEST_F(SubEditors, DoubleQuotesBecomeTwoApostrophes)
{
    layOut(3);
    typeInto(panel.tot, QStringLiteral("a\"b"));
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("a''b"));
    EXPECT_EQ(panel.tot->SelStart(), 4);
    // Also what code writes, and the caret goes to the end.
    panel.tot->setText(QStringLiteral("\"x\""));
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("''x''"));
    EXPECT_EQ(panel.tot->SelStart(), 5);

    layOut(9);
    panel.Text42->setText(QStringLiteral("Sure ?"));
    (void)panel.Text42->setSelStart(2);
    typeInto(panel.Text42, QStringLiteral("\""));
    EXPECT_EQ(panel.Text42->Text(), QStringLiteral("Su''re ?"));
    EXPECT_EQ(panel.Text42->SelStart(), 4); // the caret stays after what was typed

    layOut(13);
    typeInto(panel.abo, QStringLiteral("by \"me\""));
    EXPECT_EQ(panel.abo->Text(), QStringLiteral("by ''me''"));
    EXPECT_EQ(panel.Text5->Text(), QStringLiteral("by ''me''"));
}

TEST_F(SubEditors, AboutNotesReachOnlyTheSelectedOwnerFromTheUsersEdits)
{
    Label *label = form.Label1.load(1).value();
    (void)label->Move(3000, 300, 1500, 450);
    label->setCaption(QStringLiteral("L"));
    label->show();
    select(*label);
    panel.Text5->setText(QStringLiteral("button tip"));
    panel.Text8->setText(QStringLiteral("label tip"));
    layOut(13);
    typeInto(panel.abo, QStringLiteral("notes"));
    EXPECT_EQ(panel.Text8->Text(), QStringLiteral("notes"));
    EXPECT_EQ(panel.Text5->Text(), QStringLiteral("button tip"));

    // Another type laid out: the box's emptying by the panel reaches no tool tip.
    layOut(3);
    panel.abo->setText(QString());
    EXPECT_EQ(panel.Text8->Text(), QStringLiteral("notes"));
    // A selection empties the notes box, which must not blank the new owner's tool tip.
    layOut(13);
    select(*form.Command1.find(1));
    EXPECT_EQ(panel.abo->Text(), QString());
    EXPECT_NE(panel.Text8->Text(), QString());
}

} // namespace
} // namespace plendra::test
