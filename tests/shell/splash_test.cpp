/*
 * Checks the start of the program: the splash, its timer and the ways out of it. A tick of the
 * timer either brings up the start screen or opens the project whose Data folder is the current
 * one. A sequence of clicks on the splash labels leads to the author box instead, whose button
 * returns to the splash or just closes, depending on its `t` field. The tests emit Tick
 * themselves, so none waits for the interval.
 */
#include "designer/form1.h"
#include "shell/form11.h"
#include "shell/form20.h"
#include "startscreentest.h"

#include <QTemporaryDir>

namespace plendra::test {
namespace {

using SplashTest = StartScreenTest;

TEST_F(SplashTest, StartShowsTheSplashWhichHandsOverToTheStartScreen)
{
    app().start();
    ASSERT_TRUE(app().hasForm11());
    Form11 &splash = app().form11();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), QSize(351, 263));
    EXPECT_EQ(splash.windowTitle(), "logo");
    EXPECT_EQ(splash.Timer1.Interval(), 4000);
    EXPECT_TRUE(splash.Timer1.Enabled());
    EXPECT_EQ(splash.t.text(), "0");
    EXPECT_FALSE(app().hasForm4());

    emit splash.Timer1.Tick();
    EXPECT_FALSE(app().hasForm11());
    EXPECT_FALSE(splash.Timer1.Enabled());
    ASSERT_TRUE(app().hasForm4());
    EXPECT_TRUE(app().form4().isVisible());
}

TEST_F(SplashTest, HandOverInAProjectsDataFolderOpensTheProjectAndNoStartScreen)
{
    QTemporaryDir root;
    const QString data = root.path() + QStringLiteral("/Trip/Data");
    writeFile(data + QStringLiteral("/sys1 .esr"), "\"Form\"\r\n");
    // Set before the start, as the hand-over finds the project from the current folder: from
    // Trip/Data it opens Trip. The fixture puts the old folder back.
    ASSERT_TRUE(QDir::setCurrent(data));
    app().start();
    emit app().form11().Timer1.Tick();
    EXPECT_FALSE(app().hasForm11());
    EXPECT_FALSE(app().hasForm4());
    EXPECT_EQ(app().form1().Pat.text(), root.path() + QStringLiteral("/Trip"));
    EXPECT_TRUE(app().form1().isVisible());
}

TEST_F(SplashTest, HiddenClickSequence)
{
    const struct
    {
        const char *clicks;
        // Compared just in the rows where the author box stays away. In these rows label 2 brings
        // the step to 1 even late in the sequence, and 3, 4 and 5 carry it on one at a time. So 2
        // 3 4 2 goes 1, 2, 3 and back to 1, and the 5 and 6 after it change nothing.
        const char *step; // t afterwards
        bool authorBox;
    } cases[] = {
        {"2 3 3 4 5 6", "4", true},  {"2 3 4 5 6", "4", true},   {"3 2 3 4 5 6", "4", true},
        {"3", "0", false},           {"2 4", "1", false},        {"2 3 4 2", "1", false},
        {"2 3 4 2 5 6", "1", false}, {"2 3 4 5 5 6", "4", true}, {"6 2 3 4 5", "4", false},
    };
    for (const auto &c : cases) {
        if (app().hasForm20())
            app().unloadForm20();
        app().start();
        Form11 &splash = app().form11();
        Label *areas[] = {splash.Label2, splash.Label3, splash.Label4, splash.Label5, splash.Label6};
        // The digits are label numbers, so "3" picks index 1, Label3.
        for (const QString &n : QString::fromLatin1(c.clicks).split(' '))
            click(areas[n.toInt() - 2]);
        EXPECT_EQ(app().hasForm20() && app().form20().isVisible(), c.authorBox) << c.clicks;
        EXPECT_EQ(app().hasForm11(), !c.authorBox) << c.clicks;
        EXPECT_EQ(splash.Timer1.Enabled(), !c.authorBox) << c.clicks;
        if (!c.authorBox) {
            EXPECT_EQ(splash.t.text(), c.step) << c.clicks;
        }
        // Unloaded so that the next row begins with a new splash at step 0.
        if (app().hasForm11())
            app().unloadForm11();
    }
}

TEST_F(SplashTest, AuthorBoxButtonGoesBackToTheSplash)
{
    Form20 &box = app().form20();
    box.show();
    EXPECT_EQ(box.windowTitle(), "author");
    EXPECT_EQ(box.t.text(), "0");
    click(box.Command1);
    EXPECT_FALSE(app().hasForm20());
    ASSERT_TRUE(app().hasForm11());
    EXPECT_TRUE(app().form11().isVisible());
    EXPECT_TRUE(app().form11().Timer1.Enabled());

    Form20 &second = app().form20();
    // With "1" in this field the button closes the box without bringing the splash back; the start
    // screen opens the box in that state.
    second.t.setText(QStringLiteral("1"));
    app().unloadForm11();
    click(second.Command1);
    EXPECT_FALSE(app().hasForm20());
    EXPECT_FALSE(app().hasForm11());
}

} // namespace
} // namespace plendra::test
