// The keyboard reaches the panel's colour swatches as a click does: Tab stops on each of them (a button's
// Backcolor, Forecolor and Overcolor, the page's "Page Color"), and Space there opens its colour chooser and
// sets the colour chosen.
#include "buttontexttest.h"
#include "panel/form2.h"
#include "support/fakeservices.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace plendra::test {
namespace {

class SwatchKeysTest : public ButtonTextTest
{
protected:
    // The keys given to the first control of `frame` that Tab stops on, in the panel made active.
    void focusInto(QWidget *frame)
    {
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.window()));
        for (QWidget *w : frame->findChildren<QWidget *>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                // The keys may go to a part of it (a text box's editor).
                ASSERT_TRUE(QTest::qWaitFor([&] {
                    QWidget *keys = QApplication::focusWidget();
                    return keys && (keys == w || frame->isAncestorOf(keys));
                }));
                return;
            }
        FAIL() << "nothing in the frame takes the keys";
    }
    // Tab from where the keys are until they reach `target`, at most once round the window.
    static bool tabTo(QWidget *target)
    {
        for (int presses = 0; presses < 400; ++presses) {
            QWidget *keys = QApplication::focusWidget();
            if (keys == target)
                return true;
            if (!keys)
                return false;
            QTest::keyClick(keys, Qt::Key_Tab);
        }
        return false;
    }
};

TEST_F(SwatchKeysTest, TabReachesEachColourSwatchAndSpaceOpensItsChooser)
{
    // The page's colour, with nothing selected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.Label11->isVisible(); }));
    focusInto(panel.Label11->parentWidget());
    ASSERT_TRUE(tabTo(panel.Label11)) << "Tab never stops on Page Color";
    fakes.dialogs->colors = {0x0000FFu};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_FALSE(fakes.dialogs->asked.isEmpty());
    EXPECT_EQ(fakes.dialogs->asked.last(), QStringLiteral("color"));
    EXPECT_EQ(form.BackColor(), 0x0000FFu);

    StyleButton &button = add(form.Command1, QStringLiteral("6"), 300, 300);
    const struct
    {
        const char *what;
        Label *swatch;
        std::function<OleColor()> colour;
    } rows[] = {
        {"Backcolor", panel.Label14, [&] { return button.BackColor(); }},
        {"Forecolor", panel.Label15, [&] { return button.ForeColor(); }},
        {"Overcolor", panel.Label79, [&] { return button.BackOver(); }},
    };
    quint32 chosen = 0x102030;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        select(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return row.swatch->isVisible(); }));
        focusInto(row.swatch->parentWidget());
        ASSERT_TRUE(tabTo(row.swatch)) << "Tab never stops on it";
        fakes.dialogs->colors = {++chosen};
        const qsizetype asked = fakes.dialogs->asked.size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_EQ(fakes.dialogs->asked.size(), asked + 1);
        EXPECT_EQ(fakes.dialogs->asked.last(), QStringLiteral("color"));
        EXPECT_EQ(row.colour(), chosen);
        EXPECT_EQ(row.swatch->BackColor(), chosen);
    }
}

} // namespace
} // namespace plendra::test
