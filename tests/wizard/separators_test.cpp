// The wizard's boxes typed into as the user types: the title goes into the page record's field that
// joins values with "**wa**", a row's parameter into its button's action entry; each keeps out the
// separators of its field, so the page the wizard writes loads in the designer as it was kept.
#include "designer/form1.h"
#include "wizardtest.h"

#include <QTest>

namespace plendra::test {
namespace {

class WizardSeparators : public WizardTest
{
protected:
    QString cd() const { return folder(QStringLiteral("CD")); }
};

TEST_F(WizardSeparators, TheTitleAndAParameterTypedKeepOutTheSeparatorsOfTheirFields)
{
    Form9 &w = wizard();
    walkTo(4, cd());
    erase(w.Text3);
    type(w.Text3, QStringLiteral("In**wa**stall \"now\""));
    choose(w.Combo1, 0);
    const struct
    {
        TextBox *box;
        const char *typed;
        const char *kept;
    } cases[] = {
        {w.Text7, "Menu**wa**Two", "MenuTwo"},
        {w.d1, "set***Sepa***up.exe", "setup.exe"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        erase(c.box);
        type(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromLatin1(c.kept));
    }
    click(w.Command1); // "style2"
    ASSERT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown.front().text.toStdString();

    // The page as the designer reads it: the title whole, the entry whole, the caption as typed.
    Form1 &page = app().form1();
    page.Pat.setText(cd());
    page.page.setText(QStringLiteral("1"));
    page.LoadOpen();
    EXPECT_EQ(page.Caption(), "MenuTwo");
    ASSERT_NE(page.Command1.find(1), nullptr);
    EXPECT_EQ(page.Command1.find(1)->Tag(), "EXE***Sepa***setup.exe");
    EXPECT_EQ(page.Command1.find(1)->Caption(), "In**wa**stall ''now''");
}

} // namespace
} // namespace plendra::test
