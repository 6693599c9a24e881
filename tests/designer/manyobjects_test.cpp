// The largest page the program writes (Add allows as many objects as a page holds) goes round: saved,
// left for an empty page, loaded back, and its first, middle and last buttons selected by a press. A
// page that large piled in one place, every object in view, is painted whole on the usual stack.
#include "designer/kindcodes.h"
#include "pagefile/pagebound.h"
#include "selectiontest.h"

#include <QApplication>
#include <QCoreApplication>
#include <sys/resource.h>

namespace plendra::test {
namespace {

constexpr int kMostObjects = kMostPageObjects;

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
    for (int i = 1; i <= kMostObjects; ++i) {
        StyleButton *b = form.Command1.load(i).value();
        b->setCaption(QStringLiteral("Button %1").arg(i));
        (void)b->Move(float(600 * ((i - 1) % 100)), float(150 * ((i - 1) / 100)), 600, 150);
        b->show();
    }
    ASSERT_TRUE(form.Save().ok());

    form.page.setText(QStringLiteral("2")); // no file: every button unloads
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form.Command1.Count(), 1);
    EXPECT_EQ(form.findChildren<StyleButton *>(QStringLiteral("Command1")).size(), 1);

    form.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_EQ(form.Command1.Count(), kMostObjects + 1);
    EXPECT_EQ(form.n.text(), QString::number(kMostObjects));

    for (int index : {1, kMostObjects / 2, kMostObjects}) {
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

// Objects added and left where Add puts them pile up in one place. Qt paints each object in view in a
// call nested in the one for the object above it: a page of as many objects as a page holds, piled,
// loads, is painted and answers a press on the usual stack.
TEST_F(ManyObjectsTest, APileOfAsManyObjectsAsAPageHoldsIsPaintedOnTheUsualStackAndItsTopObjectSelects)
{
    const UsualStack usual;
    constexpr int kLabels = kMostObjects / 2;
    constexpr int kButtons = kMostObjects - kLabels;
    form.page.assign(QStringLiteral("1"));
    for (int i = 1; i <= kButtons; ++i) {
        StyleButton *b = placeAt(form.Command1, i);
        b->setCaption(QStringLiteral("Button %1").arg(i));
    }
    for (int i = 1; i <= kLabels; ++i)
        placeAt(form.Label1, i)->setCaption(QStringLiteral("Label %1").arg(i));
    ASSERT_TRUE(form.Save().ok());

    form.page.setText(QStringLiteral("2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_EQ(form.n.text(), QString::number(kMostObjects));
    form.repaint();
    const QImage shown = form.grab().toImage();
    EXPECT_FALSE(shown.isNull());

    // A press on the pile selects the object drawn on top of it.
    Label *top = form.Label1.find(kLabels);
    ASSERT_NE(top, nullptr);
    press(*top);
    EXPECT_EQ(form.copy_id.text(), kind::Label);
    EXPECT_EQ(form.lb.text(), QString::number(kLabels));
}

} // namespace
} // namespace plendra::test

