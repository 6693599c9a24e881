// Windows unloaded while a message box or dialog of their own is up: a screen reader presses a window's
// OK or Cancel while the box that one of its handlers opened runs its loop. The window goes, but is
// deleted only after the box has closed and the handler has finished.
#include "designer/form1.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/form2.h"
#include "shell/form15.h"
#include "shell/form17.h"
#include "shell/form22.h"
#include "shell/form4.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "support/clicks.h"
#include "support/progressatonce.h"
#include "system/desktopprompts.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/dirlistbox.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <list>
#include <optional>

namespace plendra::test {
namespace {

class Unloading : public AppFixture
{
protected:
    Unloading()
    {
        clearEndOfProgram();        // the boxes, dialogs and menus run loops of their own
        installAccessibleFactory(); // as the program does, so the buttons answer as themselves
        app().form1().Pat.setText(projectFolder());
    }
    ~Unloading() override
    {
        fakes.prompts->whileShown = nullptr;
        fakes.dialogs->whileOpen = nullptr;
    }
};

// A screen reader's press: it runs once the call has returned, from the event loop.
void pressByReader(QWidget *button)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Calls `then` from the event loop once `ready` holds.
void once(QObject *context, std::function<bool()> ready, std::function<void()> then)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context,
                     [poll, ready = std::move(ready), then = std::move(then)] {
                         if (!ready())
                             return;
                         poll->deleteLater();
                         then();
                     });
    poll->start(0);
}

// What a modal box or dialog does while it is up: an event loop of its own, in which `step` runs and
// which ends once `done` holds and the events that followed have run.
void insideAModalLoop(const std::function<void()> &step, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, step);
    once(&loop, done, [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a press that never comes fails below
    loop.exec();
}

struct Row
{
    const char *what;
    // Shows the window as the program does.
    std::function<QWidget *(App &, const QString &folder)> open;
    // What the user does that opens the box or dialog.
    std::function<void(QWidget &)> ask;
    // The window's button that unloads it.
    std::function<QWidget *(QWidget &)> unloadButton;
    std::function<bool(App &)> loaded;
    // Whose loop the press comes in.
    enum Inside { FirstBoxOrDialog, Message, ProgressOrMenu } inside = FirstBoxOrDialog;
};

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The loops that are no fake's: the copy's progress window (shown at once, as on a long copy) and a
// pop-up menu. At the first of them to show, `up` runs; at the end of that one's loop, `ended`.
class RealLoops final : public QObject
{
public:
    RealLoops(std::function<void(QWidget &)> up, std::function<void()> ended)
        : m_up(std::move(up)), m_ended(std::move(ended))
    {
        qApp->installEventFilter(this);
    }
    ~RealLoops() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool loop = qobject_cast<QProgressDialog *>(watched) || qobject_cast<QMenu *>(watched);
        if (loop && event->type() == QEvent::Show && !m_first) {
            m_first = static_cast<QWidget *>(watched);
            m_up(*m_first);
        }
        if (loop && event->type() == QEvent::Hide && watched == m_first && m_first)
            m_ended();
        return false;
    }

private:
    ProgressAtOnce m_atOnce;
    std::function<void(QWidget &)> m_up;
    std::function<void()> m_ended;
    QPointer<QWidget> m_first;
};

// Shows the row's window as the program does, takes the user's step that opens a box, dialog, progress
// window or menu, and inside that one's loop a screen reader presses the window's button that unloads
// it. The window goes at once, but is deleted only once the loop has returned and the handler has
// finished, from the event loop.
void unloadInsideItsLoop(App &app, FakeServices &fakes, const QString &folder, const Row &row)
{
    QPointer<QWidget> window = row.open(app, folder);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    QWidget *button = row.unloadButton(*window);
    int opened = 0;
    bool keptWhileUp = false;
    const auto whileUp = [&] {
        if (++opened > 1)
            return;
        insideAModalLoop([&] { pressByReader(button); },
                         [&] { return window.isNull() || !window->isVisible(); });
        keptWhileUp = !window.isNull();
    };
    if (row.inside != Row::ProgressOrMenu)
        fakes.prompts->whileShown = [&](const PromptRecord &) { whileUp(); };
    if (row.inside == Row::FirstBoxOrDialog)
        fakes.dialogs->whileOpen = [&](const QString &) { whileUp(); };
    std::optional<RealLoops> loops;
    if (row.inside == Row::ProgressOrMenu)
        loops.emplace(
            [&](QWidget &up) {
                if (++opened > 1)
                    return;
                pressByReader(button);
                // A menu stays up until the user leaves it: once the reader's press has run, and the
                // menu's loop has carried out the deletions asked meanwhile.
                if (auto *menu = qobject_cast<QMenu *>(&up))
                    once(
                        menu, [&] { return window.isNull() || !window->isVisible(); },
                        [menu] {
                            auto *last = new QObject;
                            QObject::connect(last, &QObject::destroyed, menu, [menu] {
                                QTimer::singleShot(0, menu,
                                                   [menu] { QTest::keyClick(menu, Qt::Key_Escape); });
                            });
                            last->deleteLater();
                        });
            },
            [&] {
                // What the loop deletes, it deletes now.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                keptWhileUp = !window.isNull();
            });

    row.ask(*window);
    fakes.prompts->whileShown = nullptr;
    fakes.dialogs->whileOpen = nullptr;
    EXPECT_GE(opened, 1);
    EXPECT_TRUE(keptWhileUp) << "deleted inside the box's loop";
    ASSERT_FALSE(window.isNull()) << "deleted before its handler went on";
    EXPECT_FALSE(window->isVisible()) << "the press unloaded it";
    EXPECT_FALSE(row.loaded(app));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); })) << "deleted from the event loop";
}

TEST_F(Unloading, AWindowUnloadedWhileItsOwnBoxIsUpIsDeletedOnlyAfterItsHandler)
{
    const Row rows[] = {
        {"Shape, Border Width over 50: message",
         [](App &a, const QString &) -> QWidget * { return &a.form26(); },
         [](QWidget &w) { QTest::keyClicks(static_cast<Form26 &>(w).Text1->editor(), QStringLiteral("51")); },
         [](QWidget &w) -> QWidget * { return static_cast<Form26 &>(w).StyleButton1; },
         [](App &a) { return a.hasForm26(); }},
        {"Shape, back colour: colour dialog",
         [](App &a, const QString &) -> QWidget * { return &a.form26(); },
         [](QWidget &w) { click(static_cast<Form26 &>(w).Label3); },
         [](QWidget &w) -> QWidget * { return static_cast<Form26 &>(w).StyleButton1; },
         [](App &a) { return a.hasForm26(); }},
        {"Picture button, colour: colour dialog",
         [](App &a, const QString &) -> QWidget * { return &a.form27(); },
         [](QWidget &w) { click(static_cast<Form27 &>(w).StyleButton1); },
         [](QWidget &w) -> QWidget * { return static_cast<Form27 &>(w).StyleButton4; },
         [](App &a) { return a.hasForm27(); }},
        {"Text editor, open: file dialog", [](App &a, const QString &) -> QWidget * { return &a.form7(); },
         [](QWidget &w) { click(static_cast<Form7 &>(w).Command1); },
         [](QWidget &w) -> QWidget * { return static_cast<Form7 &>(w).Command5; },
         [](App &a) { return a.hasForm7(); }},
        {"Text editor, font: font dialog", [](App &a, const QString &) -> QWidget * { return &a.form7(); },
         [](QWidget &w) { click(static_cast<Form7 &>(w).Command3); },
         [](QWidget &w) -> QWidget * { return static_cast<Form7 &>(w).Command5; },
         [](App &a) { return a.hasForm7(); }},
        {"Cursor window, page cursor: file dialog",
         [](App &a, const QString &) -> QWidget * { return &a.form22(); },
         [](QWidget &w) { click(static_cast<Form22 &>(w).Command3); },
         [](QWidget &w) -> QWidget * { return static_cast<Form22 &>(w).l; },
         [](App &a) { return a.hasForm22(); }},
        {"Project password, protect without a password: message",
         [](App &a, const QString &) -> QWidget * {
             a.mdiForm1().show();
             a.form17().showProtect();
             return &a.form17();
         },
         [](QWidget &w) { click(static_cast<Form17 &>(w).StyleButton3); },
         [](QWidget &w) -> QWidget * { return static_cast<Form17 &>(w).StyleButton4; },
         [](App &a) { return a.hasForm17(); }},
        {"Start screen, a template: folder dialog",
         [](App &a, const QString &) -> QWidget * {
             EXPECT_TRUE(a.showStartScreen());
             click(a.form4().StyleButton6); // the pane of the first templates
             return &a.form4();
         },
         [](QWidget &w) { click(static_cast<Form4 &>(w).StyleButton11); },
         // Another template: copied into the folder its own dialog answers, it opens and the screen goes.
         [](QWidget &w) -> QWidget * { return static_cast<Form4 &>(w).StyleButton12; },
         [](App &a) { return a.hasForm4(); }},
        {"Select Folder, a folder outside the project: message",
         [](App &a, const QString &) -> QWidget * {
             Form15 &w = a.form15();
             w.t.setText(QString::number(foldertarget::ActionParameter));
             return &w;
         },
         [](QWidget &w) { (void)static_cast<Form15 &>(w).Dir1->setPath(QDir::tempPath()); },
         [](QWidget &w) -> QWidget * { return static_cast<Form15 &>(w).StyleButton1; },
         [](App &a) { return a.hasForm15(); }},
    };
    // The file every file dialog answers: a picture the cursor window takes, a text for the editor.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString chosenFile = projectFolder() + QStringLiteral("/arrow.bmp");
    ASSERT_TRUE(picture.save(chosenFile, "BMP"));
    // The folder every folder dialog answers: a template is copied into it.
    const QTemporaryDir templatesInto;
    copyTemplates();

    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        fakes.dialogs->files = {chosenFile};
        fakes.dialogs->folders = {templatesInto.path()};
        fakes.dialogs->colors = {0x00FF00};
        unloadInsideItsLoop(app(), fakes, projectFolder(), row);
    }
}

// The same inside the loops that the fake services do not run: the desktop's folder copy asking whether
// to replace or telling what it left out, the copy's progress window, and the page's object menu. A
// template copied from the start screen runs the copy; another template pressed inside its loop opens its
// own project and unloads the start screen, whose first handler still has the copy to finish.
TEST_F(Unloading, AWindowUnloadedInsideTheCopyOrTheObjectMenuWaitsUntilTheyHaveReturned)
{
    copyTemplates();
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App desktop(std::move(services));
    desk.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
    const QTemporaryDir holding; // holds the first template's project already
    writeFile(holding.filePath(QStringLiteral("good/Data/sys1 .esr")), "changed");
    const QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath(QStringLiteral("private.txt")), "private");
    std::list<QTemporaryDir> folders;
    const auto fresh = [&folders] { return folders.emplace_back().path(); };

    const auto startScreen = [](App &a) -> QWidget * {
        EXPECT_TRUE(a.showStartScreen());
        click(a.form4().StyleButton6); // the pane of the first templates
        return &a.form4();
    };
    const auto goodTemplate = [](QWidget &w) { click(static_cast<Form4 &>(w).StyleButton11); };
    // "3D Player", copied into the next folder the dialog answers.
    const auto anotherTemplate = [](QWidget &w) -> QWidget * {
        return static_cast<Form4 &>(w).StyleButton12;
    };
    const auto screenLoaded = [](App &a) { return a.hasForm4(); };
    const struct
    {
        Row row;
        QStringList folders; // what the folder dialogs answer, in turn
    } rows[] = {
        {{"Start screen, a template where its project is: the copy's replace question",
          [&](App &a, const QString &) { return startScreen(a); }, goodTemplate, anotherTemplate,
          screenLoaded, Row::Message},
         {holding.path(), fresh()}},
        {{"Start screen, a template: the copy's progress window",
          [&](App &a, const QString &) { return startScreen(a); }, goodTemplate, anotherTemplate,
          screenLoaded, Row::ProgressOrMenu},
         {fresh(), fresh()}},
        {{"Start screen, a template holding a link that leads out: what the copy left out",
          [&](App &a, const QString &) {
              EXPECT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("private.txt")),
                                      programFolder() + QStringLiteral("/smp/good/Data/private.txt")));
              return startScreen(a);
          },
          goodTemplate, anotherTemplate, screenLoaded, Row::Message},
         {fresh(), fresh()}},
        {{"The page's object menu: the Shape dialog",
          [](App &a, const QString &folder) -> QWidget * {
              a.form1().openProject(folder);
              a.form1().showDesigner();
              return &a.form26();
          },
          [&desktop](QWidget &) {
              // A right press on the bare page.
              Form1 &page = desktop.form1();
              ASSERT_TRUE(QTest::qWaitForWindowExposed(page.window()));
              const QPoint at(page.width() - 3, page.height() - 3);
              QPoint local;
              ASSERT_EQ(widgetAt(page, at, local), &page);
              QTest::mousePress(&page, Qt::RightButton, {}, at);
              QTest::mouseRelease(&page, Qt::RightButton, {}, at);
          },
          [](QWidget &w) -> QWidget * { return static_cast<Form26 &>(w).StyleButton1; },
          [](App &a) { return a.hasForm26(); }, Row::ProgressOrMenu},
         {}},
    };
    for (const auto &[row, answers] : rows) {
        SCOPED_TRACE(row.what);
        desk.dialogs->folders.clear();
        for (const QString &folder : answers)
            desk.dialogs->folders.push_back(folder);
        unloadInsideItsLoop(desktop, desk, projectFolder(), row);
    }
    // The copy asked went on as answered once its box had returned: Yes, the template's page replaced the
    // project's.
    EXPECT_EQ(readFile(holding.filePath(QStringLiteral("good/Data/sys1 .esr"))),
              readFile(programFolder() + QStringLiteral("/smp/good/Data/sys1 .esr")));
}

// The Shape dialog's OK pressed by a screen reader while the dialog's own message is up, in the real
// message box: the message blocks the dialog, so the press does nothing, as a click would not. The dialog
// stays loaded until the message has returned and the width's handler has finished with the box it
// writes; OK pressed then unloads it, deleted from the event loop.
TEST_F(Unloading, TheShapeDialogsOkPressedWhileItsMessageIsUp)
{
    Form26 &shape = app().form26();
    shape.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shape));
    QPointer<Form26> dialog = &shape;
    bool setUntilReturn = false;
    bool keptWhileUp = false;
    fakes.prompts->whileShown = [&](const PromptRecord &record) {
        DesktopPrompts real;
        QTimer::singleShot(0, [&] {
            QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            pressByReader(dialog->StyleButton1);
            // The user reads the message and closes it once the press has run its course: it was queued
            // before.
            QMetaObject::invokeMethod(
                box,
                [&, box] {
                    keptWhileUp = !dialog.isNull() && dialog->isVisible() && app().hasForm26();
                    box->button(QMessageBox::Ok)->click();
                },
                Qt::QueuedConnection);
        });
        (void)real.message(record.text, record.buttons, record.icon, record.title);
        setUntilReturn = !dialog.isNull();
    };
    shape.Text1->editor()->setFocus();
    QTest::keyClick(shape.Text1->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(shape.Text1->editor(), QStringLiteral("51"));
    fakes.prompts->whileShown = nullptr;
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown.front().text, QStringLiteral("Enter Width between 0 and 50"));
    EXPECT_TRUE(keptWhileUp) << "the press reached the dialog under its message";
    EXPECT_TRUE(setUntilReturn);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(app().hasForm26());

    // The message gone, the reader's OK unloads the dialog.
    pressByReader(dialog->StyleButton1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app().hasForm26(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }));
}

} // namespace
} // namespace plendra::test
