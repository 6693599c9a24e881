/*
 * Brings up the main window with its bars shown and command names recorded, then lets tests act
 * through its real buttons and menu items.
 */
#include "mainwindowtest.h"

#include <QFile>

namespace plendra::test {

MainWindowTest::MainWindowTest() : m_oldCurrent(QDir::currentPath())
{
    page().commandObserver = [this](const QString &name) { ran << name; };
    main().show();
    main().Picture2->show();
    main().Picture3->show();
}

MainWindowTest::~MainWindowTest()
{
    // The exit tests move the process's current folder, which would otherwise carry over into
    // later tests.
    QDir::setCurrent(m_oldCurrent);
}

void MainWindowTest::openProject()
{
    page().Pat.setText(projectFolder());
}

void MainWindowTest::breakDataFolder()
{
    QDir(dataFolder()).removeRecursively();
    // Nothing can be created below a plain file, whatever the user's rights.
    writeFile(dataFolder(), "not a folder");
}

QString MainWindowTest::pageFile(int n) const
{
    return dataFolder() + QStringLiteral("/sys%1 .esr").arg(n);
}

void MainWindowTest::clickButton(const QString &name)
{
    StyleButton *b = main().button(name);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(b, nullptr) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void MainWindowTest::hover(const QString &name)
{
    StyleButton *b = main().button(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    QTest::mouseMove(b, b->rect().center());
    // A simulated cursor move may bring no event on some platforms, so one is sent directly.
    QMouseEvent move(QEvent::MouseMove, QPointF(b->rect().center()),
                     b->mapToGlobal(QPointF(b->rect().center())), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &move);
}

void MainWindowTest::trigger(const QString &item)
{
    QAction *a = main().item(item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    a->trigger();
}

QString MainWindowTest::panel(int n)
{
    return main().st->Panels(n)->Text();
}

} // namespace plendra::test
