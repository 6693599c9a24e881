/*
 * Prepares the main window for the small windows' tests and drives it by control name, sending
 * real mouse events or triggering menu items. The constructor records the designer's commands in
 * `ran`, and the destructor puts the working folder back. A name that is not found ends just the
 * helper, so the calling test runs on with a recorded failure.
 */
#include "shelltest.h"

#include <QFile>

namespace plendra::test {

ShellTest::ShellTest() : m_oldCurrent(QDir::currentPath())
{
    page().commandObserver = [this](const QString &name) { ran << name; };
    main().show();
    main().Picture2->show();
    main().Picture3->show();
}

ShellTest::~ShellTest()
{
    QDir::setCurrent(m_oldCurrent);
}

void ShellTest::openProject()
{
    page().Pat.setText(projectFolder());
}

void ShellTest::breakDataFolder()
{
    // The folder has to go first, since a file cannot take a name that a folder still holds.
    QDir(dataFolder()).removeRecursively();
    writeFile(dataFolder(), "not a folder");
}

QString ShellTest::pageFile(int n) const
{
    return dataFolder() + QStringLiteral("/sys%1 .esr").arg(n);
}

void ShellTest::clickButton(const QString &name)
{
    StyleButton *b = main().button(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void ShellTest::hover(const QString &name)
{
    StyleButton *b = main().button(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    QTest::mouseMove(b, b->rect().center());
    // Sent straight to the button as well, so the hover does not depend on where the real pointer
    // is.
    QMouseEvent move(QEvent::MouseMove, QPointF(b->rect().center()),
                     b->mapToGlobal(QPointF(b->rect().center())), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &move);
}

void ShellTest::trigger(const QString &item)
{
    QAction *a = main().item(item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    a->trigger();
}

QString ShellTest::panel(int n)
{
    return main().st->Panels(n)->Text();
}

} // namespace plendra::test
