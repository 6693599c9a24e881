// The main window as the program sets it up, on fake services, with helpers to click its bars and menus.
#pragma once

#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "shell/form4.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QAction>
#include <QDir>
#include <QStringList>
#include <QTest>

namespace plendra::test {

class MainWindowTest : public AppFixture
{
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    MDIForm1 &main() { return app().mdiForm1(); }
    Form1 &page() { return app().form1(); }
    // Opens the fixture's project folder in the designer.
    void openProject();
    // Makes the project's page file unwritable: its data folder is replaced by a plain file.
    void breakDataFolder();
    QString pageFile(int n) const;

    void clickButton(const QString &name);
    void hover(const QString &name);
    void trigger(const QString &item);
    QString panel(int n);

    QStringList ran; // the designer commands run, by handler name
    QString m_oldCurrent;
};

} // namespace plendra::test
