// Shared setup of the small windows' tests: an App on fake services with the project folder open in
// the designer, and clicks sent to the buttons the user would press.
#pragma once

#include "designer/form1.h"
#include "support/appfixture.h"

#include <QWidget>

namespace plendra::test {

class ShellTest : public AppFixture
{
protected:
    ShellTest();

    Form1 &page() { return app().form1(); }
    QString dataPath(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }
    // Shows the window the way the program does and waits until it is on screen.
    static void showWindow(QWidget &window);
    // A left click in the middle of a button, as the user gives it.
    static void click(QWidget *button);
    // Runs the deferred deletions of unloaded windows.
    static void settle();
    // The texts of the messages shown so far.
    QStringList messages() const;
};

} // namespace plendra::test
