// The page inside its window's frame: whatever sizes the page, the page stays where the frame lays it
// out, below the frame's title bar, at the page's own size.
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "toolkit/twips.h"

#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

class PageFrameTest : public AppFixture
{
protected:
    PageFrameTest() : form(app().form1()), panel(app().form2()), main(app().mdiForm1())
    {
        main.resize(1200, 900);
        main.show();
        form.parentWidget()->show();
        form.show();
        panel.show();
    }

    QMdiSubWindow &frame() { return *qobject_cast<QMdiSubWindow *>(form.parentWidget()); }

    // Writes one page file per size through the designer, then opens the project on page 1.
    void makePages(const QString &project, const std::vector<QSize> &twips)
    {
        form.Pat.setText(project);
        for (size_t k = 0; k < twips.size(); ++k) {
            form.page.assign(QString::number(k + 1));
            form.LoadOpen();
            ASSERT_TRUE(form.setWidth(float(twips[k].width())));
            ASSERT_TRUE(form.setHeight(float(twips[k].height())));
            ASSERT_TRUE(form.Save());
        }
        form.openProject(project);
    }

    void clickManagerEntry(int index)
    {
        ListBox &l = *app().form12().l;
        l.scrollToItem(l.item(index));
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(index)).center());
    }

    // The page fills its frame's contents, which start below the title bar, at the page's own size.
    void expectInItsFrame(const char *step)
    {
        SCOPED_TRACE(step);
        QTest::qWait(1);
        EXPECT_EQ(form.geometry(), frame().contentsRect());
        EXPECT_GT(form.y(), 0);
        EXPECT_EQ(form.size(), QSize(twipsToPixelSize(form.Width()), twipsToPixelSize(form.Height())));
    }

    Form1 &form;
    Form2 &panel;
    MDIForm1 &main;
};

TEST_F(PageFrameTest, PagesOfEqualAndOfOtherSizesStayBelowTheTitleBar)
{
    makePages(projectFolder(), {{9000, 6000}, {9000, 6000}, {7500, 4500}});
    expectInItsFrame("opened");
    clickManagerEntry(1);
    ASSERT_EQ(form.page.text(), "2");
    expectInItsFrame("a page of the same size");
    clickManagerEntry(2);
    ASSERT_EQ(form.page.text(), "3");
    expectInItsFrame("a smaller page");
    clickManagerEntry(0);
    ASSERT_EQ(form.page.text(), "1");
    expectInItsFrame("a larger page");

    // Another project whose first page has the size of the one on screen.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("Data")));
    makePages(other.path(), {{9000, 6000}});
    form.openProject(projectFolder());
    expectInItsFrame("another project of the same size");
}

TEST_F(PageFrameTest, ApplyingTheSizeThePageHasKeepsItsPlace)
{
    makePages(projectFolder(), {{9000, 6000}});
    for (TextBox *field : {panel.Text14, panel.Text15}) {
        const QString same = field->Text();
        field->setText(QString());
        field->setFocus();
        QTest::keyClicks(field->editor(), same);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        EXPECT_EQ(form.Width(), 9000);
        EXPECT_EQ(form.Height(), 6000);
        expectInItsFrame(qPrintable(field->Name()));
    }
}

} // namespace
} // namespace plendra::test
