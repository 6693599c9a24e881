#include "shelltest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace plendra::test {

ShellTest::ShellTest()
{
    page().Pat.setText(projectFolder());
}

void ShellTest::showWindow(QWidget &window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
}

void ShellTest::click(QWidget *button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void ShellTest::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList ShellTest::messages() const
{
    QStringList texts;
    for (const PromptRecord &p : fakes.prompts->shown)
        texts << p.text;
    return texts;
}

} // namespace plendra::test
