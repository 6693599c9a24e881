#include "dialogtest.h"

#include "designer/kindcodes.h"
#include "objects/defaultwebaddress.h"
#include "panel/form2.h"
#include "shell/form15.h"

#include <QDir>
#include <QTest>

namespace plendra::test {
namespace {

class WebViewSettingsTest : public DialogTest
{
protected:
    WebViewSettingsTest() : panel(app().form2()) {}

    // A web view as the add command leaves it (a site at the default address, address bar shown),
    // then given its own settings.
    PictureBox *view(int index, const QString &mode, const QString &tag, const QString &bar = "0")
    {
        form.t.setText(QStringLiteral("54"));
        PictureBox *w = form.web.find(index);
        EXPECT_NE(w, nullptr);
        (void)w->Move(1500 + 3000 * (index - 1), 1500, 1500, 750);
        w->show();
        w->setToolTipText(mode);
        w->setTag(tag);
        w->setAddressBarSetting(bar);
        return w;
    }

    // Keys typed at the end of the address, or over all of it.
    void typeAddress(const QString &keys, bool overAll = false)
    {
        QWidget *editor = panel.Text32->editor();
        editor->setFocus();
        if (overAll)
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(editor, Qt::Key_End);
        type(*panel.Text32, keys);
    }
    void emptyAddress()
    {
        typeAddress(QString(), true);
        QTest::keyClick(panel.Text32->editor(), Qt::Key_Delete);
    }

    Form2 &panel;
};

TEST_F(WebViewSettingsTest, NewWebViewsStartAtTheAddressTheAddressBoxOffers)
{
    form.t.setText(QStringLiteral("54"));
    EXPECT_EQ(form.web.find(1)->Tag(), defaultWebViewAddress());
    EXPECT_EQ(form.web.find(1)->Tag(), "http://www.example.com");
}

TEST_F(WebViewSettingsTest, TheOptionsSetTheModeAndShowTheirField)
{
    PictureBox *w = view(1, "0", "pages\\a.htm");
    press(*w);
    ASSERT_TRUE(panel.Option2->Value());
    ASSERT_FALSE(panel.Combo13->isHidden());

    // "Open internet Site": the default address at once, in the box and the view, although the box
    // may show that address already.
    ASSERT_EQ(panel.Text32->Text(), defaultWebViewAddress());
    clickOn(*panel.Option3);
    EXPECT_EQ(w->Tag(), defaultWebViewAddress());
    EXPECT_EQ(w->ToolTipText(), "1");
    EXPECT_FALSE(panel.Text32->isHidden());
    EXPECT_TRUE(panel.Combo13->isHidden());

    // "Open Html file" shows the file list; the mode changes only with a file chosen there.
    typeAddress(QStringLiteral("x"));
    clickOn(*panel.Option2);
    EXPECT_TRUE(panel.Text32->isHidden());
    EXPECT_FALSE(panel.Combo13->isHidden());
    EXPECT_EQ(w->ToolTipText(), "1");
    EXPECT_EQ(w->Tag(), defaultWebViewAddress() + "x");

    // "Display files in a folder": mode "2" at once; the chooser closed without its OK keeps the Tag.
    clickOn(*panel.Option4);
    EXPECT_EQ(w->ToolTipText(), "2");
    ASSERT_TRUE(app().hasForm15());
    Form15 &chooser = app().form15();
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.t.text(), "7");
    chooser.close();
    settle(0);
    EXPECT_FALSE(app().hasForm15());
    EXPECT_EQ(w->ToolTipText(), "2");
    EXPECT_EQ(w->Tag(), defaultWebViewAddress() + "x");

    // With the chooser's OK the folder below the project becomes the Tag.
    QDir(projectFolder()).mkpath(QStringLiteral("Docs"));
    panel.Option2->setValue(true);
    clickOn(*panel.Option4);
    Form15 &again = app().form15();
    ASSERT_TRUE(again.Dir1->setPath(projectFolder() + "/Docs").ok());
    EXPECT_EQ(again.Text1->Text(), "Docs");
    clickOn(*again.StyleButton1);
    EXPECT_EQ(w->Tag(), "Docs");
    EXPECT_EQ(w->ToolTipText(), "2");
}

TEST_F(WebViewSettingsTest, TheAddressBoxDoublesQuotesAndNeverStaysEmpty)
{
    PictureBox *w = view(1, "1", "http://a.example/");
    press(*w);
    ASSERT_EQ(panel.Text32->Text(), "http://a.example/");

    // Emptied: the default address comes back at once, in the box and the view.
    emptyAddress();
    EXPECT_EQ(panel.Text32->Text(), defaultWebViewAddress());
    EXPECT_EQ(w->Tag(), defaultWebViewAddress());

    // A quote typed in the middle becomes two apostrophes; the caret stays after them.
    typeAddress(QStringLiteral("ab"), true);
    QTest::keyClick(panel.Text32->editor(), Qt::Key_Home);
    QTest::keyClick(panel.Text32->editor(), Qt::Key_Right);
    type(*panel.Text32, QStringLiteral("\""));
    EXPECT_EQ(panel.Text32->Text(), "a''b");
    EXPECT_EQ(panel.Text32->SelStart(), 3);
    EXPECT_EQ(w->Tag(), "a''b");
    EXPECT_EQ(w->ToolTipText(), "1");
}

TEST_F(WebViewSettingsTest, TheAddressBarBoxStoresItsFlag)
{
    PictureBox *w = view(1, "1", "http://a.example/", "0");
    press(*w);
    ASSERT_EQ(panel.Check5->Value(), 1);
    clickOn(*panel.Check5);
    EXPECT_EQ(w->AddressBarSetting(), "1");
    clickOn(*panel.Check5);
    EXPECT_EQ(w->AddressBarSetting(), "0");
}

// Selecting shows the view's settings and runs none of the panel's commands on it, but for the
// empty-address rule.
TEST_F(WebViewSettingsTest, SelectionShowsAViewWithoutChangingIt)
{
    PictureBox *html = view(1, "0", "pages\\a.htm", "1");
    PictureBox *site = view(2, "1", "http://mine.example/", "0");
    PictureBox *bare = view(3, "1", QString(), "0");
    press(*html);
    ASSERT_TRUE(panel.Option2->Value());
    ASSERT_EQ(panel.Check5->Value(), 0);

    press(*site);
    EXPECT_TRUE(panel.Option3->Value());
    EXPECT_EQ(panel.Check5->Value(), 1);
    EXPECT_EQ(panel.Text32->Text(), "http://mine.example/");
    EXPECT_EQ(site->Tag(), "http://mine.example/");
    EXPECT_EQ(site->ToolTipText(), "1");
    EXPECT_EQ(site->AddressBarSetting(), "0");

    press(*html);
    EXPECT_EQ(html->Tag(), "pages\\a.htm");
    EXPECT_EQ(html->ToolTipText(), "0");
    EXPECT_EQ(html->AddressBarSetting(), "1");

    press(*bare);
    EXPECT_EQ(panel.Text32->Text(), defaultWebViewAddress());
    EXPECT_EQ(bare->Tag(), defaultWebViewAddress());
    EXPECT_EQ(site->Tag(), "http://mine.example/");
    EXPECT_EQ(html->Tag(), "pages\\a.htm");
}

// A delete leaves the frame on show with nothing selected; its fields then write no view.
TEST_F(WebViewSettingsTest, AfterADeleteTheFieldsWriteNothing)
{
    PictureBox *first = view(1, "1", "http://one.example/", "0");
    (void)view(2, "1", "http://two.example/", "0");
    press(*first);
    form.t.setText(QStringLiteral("5"));
    ASSERT_TRUE(form.copy_id.text().isEmpty());
    ASSERT_EQ(first->Tag(), "http://two.example/");
    ASSERT_FALSE(panel.Frame15->isHidden());
    typeAddress(QStringLiteral("x\""));
    clickOn(*panel.Check5);
    clickOn(*panel.Option3);
    clickOn(*panel.Option4);
    EXPECT_FALSE(app().hasForm15());
    clickOn(*panel.Option2);
    EXPECT_EQ(first->Tag(), "http://two.example/");
    EXPECT_EQ(first->ToolTipText(), "1");
    EXPECT_EQ(first->AddressBarSetting(), "0");
}

} // namespace
} // namespace plendra::test
