// The wizard's boxes typed into as the user types: the title goes into the page record's field that
// joins values with "**wa**", a row's parameter into its button's action entry; each keeps out the
// separators of its field, so the page the wizard writes loads in the designer as it was kept.
#include "designer/form1.h"
#include "system/fieldreader.h"
#include "toolkit/label.h"
#include "wizardtest.h"

#include <QDir>
#include <QTest>

namespace plendra::test {
namespace {

class WizardSeparators : public WizardTest
{
protected:
    QString cd() const { return folder(QStringLiteral("CD")); }
    // Keys typed over a box's text: the first replaces it (row 1's caption may never be empty).
    static void typeOver(TextBox *box, const QString &keys)
    {
        box->editor()->setFocus();
        QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box->editor(), keys);
    }
};

TEST_F(WizardSeparators, TheTitleAndAParameterTypedKeepOutTheSeparatorsOfTheirFields)
{
    Form9 &w = wizard();
    walkTo(4, cd());
    typeOver(w.Text3, QStringLiteral("In**wa**stall \"now\""));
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
        typeOver(c.box, QString::fromLatin1(c.typed));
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

// The title fills its field of the page record alone and the title label's caption whole: an ending
// that only a following "**wa**" would turn into a separator stays, and the page's reader reads both
// back whole.
TEST_F(WizardSeparators, ATitleEndingInPartOfASeparatorReadsBackWhole)
{
    Form9 &w = wizard();
    walkTo(4, cd());
    typeOver(w.Text3, QStringLiteral("Start"));
    Form1 &page = app().form1();
    for (const char *title : {"Demo**wa", "Demo**", "Demo**wa*"}) {
        SCOPED_TRACE(title);
        const QString typed = QString::fromLatin1(title);
        typeOver(w.Text7, typed);
        QTest::keyClick(w.Text7->editor(), Qt::Key_Tab);
        EXPECT_EQ(w.Text7->Text(), typed);
        click(w.Command1); // "style2", whose title label is the label 2
        ASSERT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown.front().text.toStdString();

        // The page record, read as the page's reader reads its first two fields.
        const QString data =
            QDir(cd()).exists(QStringLiteral("Data")) ? QStringLiteral("/Data") : QStringLiteral("/data");
        const QByteArray file = readFile(cd() + data + QStringLiteral("/sys1 .esr"));
        const qsizetype at = file.indexOf("\"Form\",");
        ASSERT_GE(at, 0);
        const std::optional<QStringList> record = FieldReader(file.mid(at)).readRecord(2);
        ASSERT_TRUE(record.has_value() && record->size() == 2);
        EXPECT_EQ(subField(record->at(1), 1), typed);

        page.Pat.setText(cd());
        page.page.setText(QStringLiteral("1"));
        page.LoadOpen();
        ASSERT_NE(page.Label1.find(2), nullptr);
        EXPECT_EQ(page.Label1.find(2)->Caption(), QStringLiteral(" ") + typed);
    }
}

} // namespace
} // namespace plendra::test
