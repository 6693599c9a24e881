// The views that show the designer's state after the steps that change it: the objects window's count
// after a load that finds no page file, the main bar's page box after an open, the page window's title
// after another project's page is opened.
#include "designer/form1.h"
#include "shell/form16.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "toolkit/combobox.h"
#include "toolkit/label.h"
#include "toolkit/listview.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

class PageViews : public AppFixture
{
protected:
    PageViews() : form(app().form1()), main(app().mdiForm1())
    {
        main.Picture2->show();
        main.Picture3->show();
        main.show();
        form.showDesigner();
    }

    // Page 1 of the folder's project saved with `buttons` buttons and the title `name`.
    void writePage(const QString &folder, int buttons, const QString &name)
    {
        form.openProject(folder);
        for (int b = 0; b < buttons; ++b)
            form.t.setText(QStringLiteral("6"));
        form.setCaption(name);
        ASSERT_TRUE(form.Save());
    }
    void clickBar(const QString &name)
    {
        StyleButton *b = main.button(name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    QString objectsCount() { return app().form16().n->Caption(); }
    QString pageFrameTitle() { return form.parentWidget()->windowTitle(); }

    Form1 &form;
    MDIForm1 &main;
};

TEST_F(PageViews, ANewPageWithNoFileCountsNoObjects)
{
    writePage(projectFolder(), 4, QStringLiteral("Four"));
    form.openProject(projectFolder());
    ASSERT_EQ(objectsCount(), "4 Tools");
    clickBar(QStringLiteral("ActiveButton17")); // Insert New Page: page 1 saved, page 2 has no file yet
    ASSERT_EQ(form.page.text(), "2");
    EXPECT_EQ(app().form16().l->ItemCount(), 0);
    EXPECT_EQ(objectsCount(), "0 Tools");
    EXPECT_EQ(app().form16().windowTitle(), "0 Tools");
    EXPECT_EQ(form.n.text(), "0");
    // Back on page 1 the list and its count come back together.
    clickBar(QStringLiteral("ActiveButton25"));
    EXPECT_EQ(objectsCount(), "4 Tools");
    // A new project opened from there (its page has no file yet) counts none either.
    QTemporaryDir fresh;
    ASSERT_TRUE(QDir(fresh.path()).mkdir(QStringLiteral("Data")));
    form.openProject(fresh.path());
    EXPECT_EQ(app().form16().l->ItemCount(), 0);
    EXPECT_EQ(objectsCount(), "0 Tools");
}

TEST_F(PageViews, TheMainBarsPageBoxShowsThePageAfterAnOpen)
{
    writePage(projectFolder(), 1, QStringLiteral("One"));
    clickBar(QStringLiteral("ActiveButton17")); // page 2 made and shown
    ASSERT_EQ(main.page->Text(), "2");
    form.openProject(projectFolder());
    EXPECT_EQ(form.page.text(), "1");
    EXPECT_EQ(main.page->Text(), "1");
    EXPECT_EQ(main.page->ListCount(), 2);
    // A project opened fresh, with no page file at all, shows its one page too.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("Data")));
    form.openProject(other.path());
    EXPECT_EQ(main.page->Text(), "1");
}

TEST_F(PageViews, ThePageWindowTakesTheNameTheFileHoldsAnEmptyOneToo)
{
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("Data")));
    writePage(projectFolder(), 0, QStringLiteral("Alpha"));
    writePage(other.path(), 0, QString());
    form.openProject(projectFolder());
    ASSERT_EQ(pageFrameTitle(), "Alpha");
    form.openProject(other.path());
    EXPECT_EQ(form.windowTitle(), "");
    EXPECT_EQ(pageFrameTitle(), "");
    form.openProject(projectFolder());
    EXPECT_EQ(pageFrameTitle(), "Alpha");
}

} // namespace
} // namespace plendra::test
