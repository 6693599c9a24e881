// As many buttons as Add allows go round: saved, left for an empty page, loaded back, and the first,
// middle and last of them selected by a press. A page of as many objects as a page holds, piled in one
// place so that every object is in view, is painted whole on the usual stack.
#include "designer/kindcodes.h"
#include "pagefile/pagebound.h"
#include "selectiontest.h"
#include "support/fullpage.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <sys/resource.h>

namespace plendra::test {
namespace {

class ManyObjectsTest : public SelectionTest
{
};

// The stack the program has where nothing is changed: 8 MB, the soft limit of most systems. Lowered
// here where the test runs with more; the main thread's stack grows up to the limit in force.
class UsualStack
{
public:
    UsualStack()
    {
        constexpr rlim_t kUsual = rlim_t(8) << 20;
        if (getrlimit(RLIMIT_STACK, &m_was) != 0 || m_was.rlim_cur <= kUsual)
            return;
        rlimit usual = m_was;
        usual.rlim_cur = kUsual;
        m_lowered = setrlimit(RLIMIT_STACK, &usual) == 0;
    }
    ~UsualStack()
    {
        if (m_lowered)
            (void)setrlimit(RLIMIT_STACK, &m_was);
    }
    UsualStack(const UsualStack &) = delete;
    UsualStack &operator=(const UsualStack &) = delete;

private:
    rlimit m_was{};
    bool m_lowered = false;
};

TEST_F(ManyObjectsTest, APageOfAsManyButtonsAsAddAllowsLoadsAndEachOfThemSelects)
{
    form.page.assign(QStringLiteral("1"));
    // Side by side, 40 x 10 pixels each, so every button has a place of its own to be pressed, on a
    // page large enough to hold them all.
    ASSERT_TRUE(form.setWidth(15.f * 4000).ok());
    ASSERT_TRUE(form.setHeight(15.f * 3300).ok());
    constexpr int kButtons = std::min(kMostOfOneKind, kMostPageObjects); // as many as Add allows
    for (int i = 1; i <= kButtons; ++i) {
        StyleButton *b = form.Command1.load(i).value();
        b->setCaption(QStringLiteral("Button %1").arg(i));
        (void)b->Move(float(600 * ((i - 1) % 100)), float(150 * ((i - 1) / 100)), 600, 150);
        b->show();
    }
    QApplication::processEvents();
    ASSERT_TRUE(form.Save().ok());

    form.page.setText(QStringLiteral("2")); // no file: every button unloads
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form.Command1.Count(), 1);
    EXPECT_EQ(form.findChildren<StyleButton *>(QStringLiteral("Command1")).size(), 1);

    form.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_EQ(form.Command1.Count(), kButtons + 1);
    EXPECT_EQ(form.n.text(), QString::number(kButtons));

    for (int index : {1, kButtons / 2, kButtons}) {
        SCOPED_TRACE(index);
        StyleButton *b = form.Command1.find(index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Caption(), QStringLiteral("Button %1").arg(index));
        EXPECT_FLOAT_EQ(b->Left(), float(600 * ((index - 1) % 100)));
        EXPECT_FLOAT_EQ(b->Top(), float(150 * ((index - 1) / 100)));
        press(*b);
        EXPECT_EQ(form.copy_id.text(), kind::Button);
        EXPECT_EQ(form.tagg.text(), QString::number(index));
        EXPECT_EQ(panel.Text1->Text(), QStringLiteral("Button %1").arg(index));
    }
}

// Objects added and left where Add puts them pile up in one place. Every object in view is painted: a
// page of as many objects as a page holds, of several kinds and piled, loads, is painted and answers a
// press on the usual stack.
TEST_F(ManyObjectsTest, APileOfAsManyObjectsAsAPageHoldsIsPaintedOnTheUsualStackAndItsTopObjectSelects)
{
    const UsualStack usual;
    form.page.assign(QStringLiteral("1"));
    (void)makeObjects(form, kMostPageObjects, {FillKind::Button, FillKind::Label, FillKind::Shape},
                      kThirdOfTheBound);
    QApplication::processEvents();
    ASSERT_TRUE(form.Save().ok());

    form.page.setText(QStringLiteral("2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_EQ(pageObjectCount(form), kMostPageObjects);
    form.repaint();
    const QImage shown = form.grab().toImage();
    EXPECT_FALSE(shown.isNull());

    // The page file holds the shapes last, so the last shape is drawn on top of the pile; a press on
    // the pile selects it.
    const int topShape = kMostPageObjects - 2 * kThirdOfTheBound;
    Shaper *top = form.Shaper1.find(topShape);
    ASSERT_NE(top, nullptr);
    press(*top);
    EXPECT_EQ(form.copy_id.text(), kind::Shape);
    EXPECT_EQ(form.shpe.text(), QString::number(topShape));
}

} // namespace
} // namespace plendra::test
