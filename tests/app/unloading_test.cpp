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
#include "system/desktopprompts.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/dirlistbox.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace plendra::test {
namespace {

class Unloading : public AppFixture
{
protected:
    Unloading()
    {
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
};

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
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
        QPointer<QWidget> window = row.open(app(), projectFolder());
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
        fakes.prompts->whileShown = [&](const PromptRecord &) { whileUp(); };
        fakes.dialogs->whileOpen = [&](const QString &) { whileUp(); };

        row.ask(*window);
        fakes.prompts->whileShown = nullptr;
        fakes.dialogs->whileOpen = nullptr;
        EXPECT_GE(opened, 1);
        EXPECT_TRUE(keptWhileUp) << "deleted inside the box's loop";
        ASSERT_FALSE(window.isNull()) << "deleted before its handler went on";
        EXPECT_FALSE(window->isVisible()) << "the press unloaded it";
        EXPECT_FALSE(row.loaded(app()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); })) << "deleted from the event loop";
    }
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
