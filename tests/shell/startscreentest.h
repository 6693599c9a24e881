// Shared set-up of the start-up tests: the App's own start screen, shown, and a working folder that is put
// back afterwards.
#pragma once

#include "shell/form4.h"
#include "support/appfixture.h"

#include <QDir>
#include <QTest>

namespace plendra::test {

class StartScreenTest : public AppFixture
{
protected:
    StartScreenTest() : m_savedFolder(QDir::currentPath()) {}
    ~StartScreenTest() override { QDir::setCurrent(m_savedFolder); }

    // The start screen as the splash brings it up.
    Form4 &shownStartScreen()
    {
        EXPECT_TRUE(app().showStartScreen());
        return app().form4();
    }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

private:
    QString m_savedFolder;
};

} // namespace plendra::test
