// The wizard's pages as the designer reads them: every style's golden page, and the ready-made page
// the install folder carries.
#include "designer/form1.h"
#include "support/appfixture.h"
#include "wizard/menustyle.h"

#include <QFile>

namespace plendra::test {
namespace {

// Feeds page files to the designer form and checks what the form then holds against the wizard's
// style table. The constructor points the form at the project folder; load() writes bytes as page
// 1 there and opens it, and save() has the form write the same file and returns its bytes. A test
// therefore loads before it saves. Saving, loading and saving again must give equal bytes, which
// shows that the designer keeps what it reads.
class WizardRoundTrip : public AppFixture
{
protected:
    WizardRoundTrip() { app().form1().Pat.setText(projectFolder()); }
    Form1 &form() { return app().form1(); }
    QString page() const { return dataFolder() + QStringLiteral("/sys1 .esr"); }
    void load(const QByteArray &bytes)
    {
        writeFile(page(), bytes);
        form().page.setText(QStringLiteral("1"));
        form().LoadOpen();
    }
    // EXPECT, not ASSERT, because a gtest ASSERT cannot be used in a function that returns a
    // value. After a failed save the test goes on with whatever the file holds.
    QByteArray save()
    {
        EXPECT_TRUE(form().Save().ok());
        return readFile(page());
    }
    // A style's caption is also its golden file's name, so "style2" reads style2.esr and a new
    // style needs a file of its own. PLENDRA_SOURCE_DIR must be set for the path to be found.
    static QByteArray golden(const char *style)
    {
        return readFile(qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QStringLiteral("/tests/wizard/golden/") +
                        QLatin1String(style) + QStringLiteral(".esr"));
    }
};

TEST_F(WizardRoundTrip, EveryStylesPageLoadsWithTheTablesValues)
{
    for (const MenuStyle &style : menuStyles()) {
        SCOPED_TRACE(style.caption);
        // The recorded prompts add up over the loop; cleared here, the check below speaks for this
        // style's load alone.
        fakes.prompts->shown.clear();
        load(golden(style.caption));
        EXPECT_TRUE(fakes.prompts->shown.empty());
        EXPECT_EQ(form().Caption(), "My Menu");
        EXPECT_EQ(form().BackColor(), 16777215u);
        EXPECT_FLOAT_EQ(form().Width(), QByteArray(style.pageGeometry[3]).toFloat());
        EXPECT_FLOAT_EQ(form().Height(), QByteArray(style.pageGeometry[2]).toFloat());
        for (int k = 1; k <= 8; ++k) {
            // Row numbers start at 1 and the table at 0: row 3 takes its left and top from
            // rowGeometry[2].
            const float left = QByteArray(style.rowGeometry[std::size_t(k - 1)][0]).toFloat();
            const float top = QByteArray(style.rowGeometry[std::size_t(k - 1)][1]).toFloat();
            if (style.rowKind == RowRecordKind::Link) {
                LinkLabel *link = form().lnk.find(k);
                ASSERT_NE(link, nullptr) << k;
                EXPECT_FLOAT_EQ(link->Left(), left);
                EXPECT_FLOAT_EQ(link->Top(), top);
                EXPECT_EQ(link->LinkColor(), 128u);
                // Link styles have no buttons to look up, so the button checks are skipped.
                continue;
            }
            StyleButton *button = form().Command1.find(k);
            ASSERT_NE(button, nullptr) << k;
            EXPECT_FLOAT_EQ(button->Left(), left);
            EXPECT_FLOAT_EQ(button->Top(), top);
            EXPECT_FLOAT_EQ(button->Height(), QByteArray(style.rowHeight).toFloat());
            EXPECT_FLOAT_EQ(button->Width(), QByteArray(style.rowWidth).toFloat());
            EXPECT_EQ(button->ButtonType(), QByteArray(style.buttonType).toInt());
        }
        if (style.rowKind == RowRecordKind::Button) {
            StyleButton *third = form().Command1.find(3);
            EXPECT_EQ(third->Caption(), "Mail us");
            EXPECT_EQ(third->Tag(), "EML***Sepa***info@example.org");
            EXPECT_EQ(third->ToolTipText(), "Write to us\r\nany time");
            EXPECT_EQ(form().Command1.find(6)->Caption(), "  ");
            // 0x8000000F is the Windows system colour for a button's face, not an RGB value; it
            // has to come through the load unresolved.
            if (style.swatchColours)
                EXPECT_EQ(third->BackColor(), 0x8000000Fu);
            else
                EXPECT_EQ(third->BackColor(), 15456472u);
        } else {
            EXPECT_EQ(form().lnk.find(4)->Tag(), "MessageBox***Sepa***Hello, world");
            EXPECT_EQ(form().lnk.find(2)->Caption(), "Web site");
        }
        if (style.titleHead) {
            // The title's label number depends on the style: 2 when its head is "t8", otherwise 1.
            Label *title = form().Label1.find(QByteArray(style.titleHead) == "t8" ? 2 : 1);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->Caption(), " My Menu");
        }
        // Saved by the designer and read again: the same page.
        const QByteArray saved = save();
        load(saved);
        // Two saves are compared with each other, not with the golden page: the designer may write
        // a page differently from the wizard, provided its own output is stable.
        EXPECT_EQ(save(), saved);
    }
}

TEST_F(WizardRoundTrip, TheInstalledReadyMadePageLoads)
{
    const QByteArray ready = readFile(programFolder() + QStringLiteral("/Exe files/wizerd.dll"));
    ASSERT_FALSE(ready.isEmpty());
    load(ready);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(form().Caption(), "Plendra  wizard 2");
    ASSERT_NE(form().Command1.find(1), nullptr);
    EXPECT_EQ(form().Command1.find(1)->Caption(), "Button(1)");
    // Only row 1 is filled on this page, and a number without a button is found as null.
    EXPECT_EQ(form().Command1.find(2), nullptr);
    EXPECT_EQ(form().Label1.find(1)->Caption(), " Welcome");
    EXPECT_EQ(form().Label1.find(2)->Caption(), " Plendra  wizard 2");
}

} // namespace
} // namespace plendra::test
