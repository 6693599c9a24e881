// A template pressed while another template's copy asks whether to replace, in the real message box: the
// second copy opens its project and unloads the start screen inside the box's loop, and the first copy
// still has its handler to finish once the box returns.
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "shell/form4.h"
#include "support/appfixture.h"
#include "system/desktopprompts.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace plendra::test {
namespace {

class TemplateUnderBox : public AppFixture
{
protected:
    TemplateUnderBox()
    {
        clearEndOfProgram(); // the box runs a loop of its own
        copyTemplates();
    }

    // An App whose copies ask through the real message box, as the program's do.
    std::unique_ptr<App> desktopApp()
    {
        Services services = makeFakeServices(desk, programFolder());
        services.prompts = std::make_unique<DesktopPrompts>();
        useDesktopShell(services);
        auto made = std::make_unique<App>(std::move(services));
        desk.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
        return made;
    }

    static void clickOn(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // Calls `then` from the event loop once `ready` holds.
    static void whenReady(QObject *context, std::function<bool()> ready, std::function<void()> then)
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

    FakeServices desk{};
};

TEST_F(TemplateUnderBox, TheFirstCopyGoesOnAsAnsweredOnceTheBoxReturns)
{
    const QByteArray goodPage = readFile(programFolder() + QStringLiteral("/smp/good/Data/sys1 .esr"));
    const QByteArray playerFile = readFile(programFolder() + QStringLiteral("/Exe files/setup.exe"));
    const QByteArray threeDPage = readFile(programFolder() + QStringLiteral("/smp/3D/Data/sys1 .esr"));
    ASSERT_FALSE(goodPage.isEmpty());
    ASSERT_FALSE(threeDPage.isEmpty());
    // How the second template is pressed while the box is up.
    const struct
    {
        const char *how;
        bool byReader;
    } presses[] = {{"on the button", false}, {"by a screen reader", true}};
    for (const auto &press : presses) {
        SCOPED_TRACE(press.how);
        const QTemporaryDir holding; // already holds the first template's project
        const QTemporaryDir empty;
        const QString first = holding.filePath(QStringLiteral("good"));
        const QString second = empty.filePath(QStringLiteral("3D"));
        writeFile(first + QStringLiteral("/Data/sys1 .esr"), "changed");
        std::unique_ptr<App> app = desktopApp();
        ASSERT_TRUE(app->showStartScreen());
        QPointer<Form4> screen = &app->form4();
        clickOn(screen->StyleButton6); // the pane of the first templates
        desk.dialogs->folders = {holding.path(), empty.path()};

        QObject watch;
        bool asked = false, pressed = false;
        std::optional<bool> keptWhileUp;
        whenReady(
            &watch,
            [] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                return box && box->isVisible();
            },
            [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                asked = box->windowTitle() == QStringLiteral("Confirm File Replace");
                StyleButton *other = screen->StyleButton12; // "3D Player"
                if (press.byReader) {
                    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(other);
                    ASSERT_NE(face, nullptr);
                    ASSERT_NE(face->actionInterface(), nullptr);
                    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                    // The reader's press runs from the event loop, before what is queued after it.
                    QMetaObject::invokeMethod(
                        &watch, [&] { pressed = true; }, Qt::QueuedConnection);
                } else {
                    clickOn(other);
                    pressed = true;
                }
                whenReady(
                    &watch, [&] { return pressed; },
                    [&, box] {
                        // What the box's loop deletes, it deletes now.
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        keptWhileUp = !screen.isNull();
                        clickOn(box->button(QMessageBox::Yes));
                    });
            });
        clickOn(screen->StyleButton11); // "Good Template"

        EXPECT_TRUE(asked);
        ASSERT_TRUE(keptWhileUp.has_value());
        EXPECT_TRUE(*keptWhileUp) << "the start screen was deleted inside the box's loop";
        EXPECT_FALSE(screen.isNull()) << "deleted before the first press's handler finished";
        // Yes: the template's page replaces the project's, the program files come along, and the project
        // opens in place of the one the second press opened.
        EXPECT_EQ(readFile(first + QStringLiteral("/Data/sys1 .esr")), goodPage);
        EXPECT_EQ(readFile(first + QStringLiteral("/setup.exe")), playerFile);
        EXPECT_EQ(app->form1().Pat.text(), first);
        EXPECT_TRUE(app->form1().lastOpenStatus().ok());
        if (!press.byReader) {
            EXPECT_EQ(readFile(second + QStringLiteral("/Data/sys1 .esr")), threeDPage);
        }
        EXPECT_FALSE(app->hasForm4());
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); })) << "deleted from the event loop";
    }
}

} // namespace
} // namespace plendra::test
