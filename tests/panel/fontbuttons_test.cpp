// The font buttons that open the font dialog: the button frame's, the text frame's and the text
// editor's. Each shows the dialog and the pick reaches the selected object.
#include "buttontexttest.h"

#include "panel/dialogs/form18.h"
#include "shell/form7.h"

#include <QElapsedTimer>

namespace plendra::test {
namespace {

class FontButtonsTest : public ButtonTextTest
{
protected:
    // The pick the fake chooser gives for the next opening.
    void chooserGives(const QString &name, double size)
    {
        FontChoice f;
        f.name = name;
        f.size = size;
        fakes.dialogs->fonts.push_back(f);
    }

    // The dialog applies from its timer once the event loop runs, then is gone.
    void waitUntilApplied()
    {
        QElapsedTimer waited;
        waited.start();
        while (Form18::loaded(app()) && waited.elapsed() < 10000) {
            QTest::qWait(5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Right after the click the dialog is shown, modeless, and nothing is applied yet.
    void expectShownNotApplied(const SharedFont &font, const QString &name)
    {
        Form18 *dialog = Form18::loaded(app());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->windowTitle(), "Font Name");
        EXPECT_EQ(font.name(), name);
    }
};

TEST_F(FontButtonsTest, TheButtonFramesFontButtonSetsTheSelectedButtonsFont)
{
    StyleButton &other = add(form.Command1, QStringLiteral("6"), 4000, 300);
    StyleButton &b = add(form.Command1, QStringLiteral("6"), 1500, 1500);
    select(b);
    const QString before = b.Font()->name();
    chooserGives(QStringLiteral("Liberation Serif"), 21);
    clickOn(*panel.StyleButton20);
    expectShownNotApplied(*b.Font(), before);
    waitUntilApplied();
    EXPECT_EQ(Form18::loaded(app()), nullptr);
    EXPECT_EQ(b.Font()->name(), "Liberation Serif");
    EXPECT_DOUBLE_EQ(b.Font()->size(), 21);
    EXPECT_EQ(other.Font()->name(), before);
}

TEST_F(FontButtonsTest, TheTextFramesFontButtonSetsTheSelectedTextsFont)
{
    const struct
    {
        const char *kind;
        std::function<Control &()> make;
        std::function<const SharedFont &(Control &)> font;
    } rows[] = {
        {"label",
         [&]() -> Control & {
             Label &l = add(form.Label1, QStringLiteral("7"), 1500, 1500);
             select(l);
             return l;
         },
         [](Control &c) -> const SharedFont & { return *static_cast<Label &>(c).Font(); }},
        {"text box",
         [&]() -> Control & {
             TextBox &t = add(form.txt, QStringLiteral("13"), 1500, 3000);
             select(t);
             return t;
         },
         [](Control &c) -> const SharedFont & { return *static_cast<TextBox &>(c).Font(); }},
        {"link label",
         [&]() -> Control & {
             LinkLabel &k = add(form.lnk, QStringLiteral("17"), 1500, 4500);
             selectLink(k);
             return k;
         },
         [](Control &c) -> const SharedFont & { return *static_cast<LinkLabel &>(c).Font(); }},
    };
    double size = 13;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        Control &object = row.make();
        const QString before = row.font(object).name();
        ASSERT_TRUE(panel.StyleButton21->isVisible());
        chooserGives(QStringLiteral("Liberation Mono"), ++size);
        clickOn(*panel.StyleButton21);
        expectShownNotApplied(row.font(object), before);
        waitUntilApplied();
        EXPECT_EQ(row.font(object).name(), "Liberation Mono");
        EXPECT_NEAR(row.font(object).size(), size, 1e-4);
    }
}

TEST_F(FontButtonsTest, TheEditorsFontButtonSetsTheSelectedLabelsFont)
{
    Label &other = add(form.Label1, QStringLiteral("7"), 4000, 300);
    Label &l = add(form.Label1, QStringLiteral("7"), 1500, 1500);
    select(l);
    const QString before = l.Font()->name();
    // The caption's editor button opens the editor; its "Font" opens the font dialog.
    clickOn(*panel.TolvekButton2);
    Form7 &editor = app().form7();
    ASSERT_TRUE(editor.isVisible());
    parkOutline();
    chooserGives(QStringLiteral("Liberation Sans"), 17);
    clickOn(*editor.Command3);
    EXPECT_TRUE(outlineRound(l));
    expectShownNotApplied(*l.Font(), before);
    waitUntilApplied();
    EXPECT_EQ(l.Font()->name(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(l.Font()->size(), 17);
    EXPECT_EQ(other.Font()->name(), before);
    EXPECT_TRUE(app().form7().isVisible()); // the editor stays open
}

} // namespace
} // namespace plendra::test
