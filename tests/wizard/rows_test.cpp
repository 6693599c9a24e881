#include "app/app.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"
#include "wizardtest.h"

#include <QTest>

namespace plendra::test {
namespace {

class Rows : public WizardTest
{
protected:
    Form9 &atButtons()
    {
        Form9 &w = wizard();
        walkTo(4, folder(QStringLiteral("CD")));
        return w;
    }
};

TEST_F(Rows, StartState)
{
    Form9 &w = atButtons();
    const char *captionBoxes[] = {"Text3",  "Text6",  "Text8",  "Text10",
                                  "Text12", "Text14", "Text16", "Text18"};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const WizardButtonRow &r = w.row(k);
        EXPECT_EQ(r.caption->objectName(), captionBoxes[k - 1]);
        EXPECT_EQ(r.caption->Text(), k == 1 ? QStringLiteral("Button(1)") : QString());
        for (StyleButton *b : {r.colour, r.toolTip}) {
            EXPECT_EQ(b->ButtonType(), 3);
            EXPECT_EQ(b->ColorScheme(), 2);
            EXPECT_EQ(b->BackColor(), 13160660u);
            EXPECT_EQ(b->BackOver(), 0xFFFFFFu);
            EXPECT_TRUE(b->isVisible());
        }
        EXPECT_EQ(r.toolTip->Caption(), "..");
        EXPECT_TRUE(r.toolTip->Tag().isEmpty());
        EXPECT_EQ(r.action->ListIndex(), -1);
        EXPECT_EQ(r.action->ListCount(), 10);
        EXPECT_FALSE(r.action->isEditable());
        EXPECT_FALSE(r.parameter->isVisible());
        EXPECT_FALSE(r.browse->isVisible());
        EXPECT_EQ(r.browse->Caption(), "..");
        EXPECT_TRUE(r.code->text().isEmpty());
        EXPECT_TRUE(r.entry->text().isEmpty());
        EXPECT_EQ(r.frame->Top(), 960 + 360 * (k - 1));
        EXPECT_EQ(r.numberLabel->Caption(), QString::number(k));
    }
    EXPECT_EQ(w.Text7->Text(), "Plendra  wizard 2");
    EXPECT_EQ(w.bj->Caption(), "Page Backcolor");
    EXPECT_EQ(w.bj->BackColor(), 13160660u);
}

TEST_F(Rows, CaptionEdits)
{
    Form9 &w = atButtons();
    // Row 1 emptied: refused, with the caption back.
    erase(w.Text3);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, "Your Menu Must have this Button");
    EXPECT_EQ(fakes.prompts->shown[0].title, "First Button");
    EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(w.Text3->Text(), "Button(1)");

    for (int k = 2; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const WizardButtonRow &r = w.row(k);
        type(r.caption, QStringLiteral("Go"));
        choose(r.action, 1); // Open Web Site
        type(r.parameter, QStringLiteral("example.org"));
        r.colour->setBackColor(255);
        r.toolTip->setTag(QStringLiteral("tip"));

        // No: the row's default caption comes back, with parentheses.
        fakes.prompts->shown.clear();
        fakes.prompts->answers = {MsgResult::No};
        erase(r.caption);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, "are you sure to delet this button");
        EXPECT_EQ(fakes.prompts->shown[0].title, "Delete Button");
        EXPECT_EQ(fakes.prompts->shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(r.caption->Text(), QStringLiteral("Button(%1)").arg(k));
        EXPECT_EQ(r.parameter->Text(), "example.org");

        // Yes: the parameter and the choice go; the caption stays empty (the choice handling does not
        // run, so no "Button{k}"); code, colour and tool tip stay.
        fakes.prompts->shown.clear();
        fakes.prompts->answers = {MsgResult::Yes};
        erase(r.caption);
        EXPECT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_TRUE(r.caption->Text().isEmpty());
        EXPECT_TRUE(r.parameter->Text().isEmpty());
        EXPECT_EQ(r.action->ListIndex(), -1);
        EXPECT_EQ(r.code->text(), "URL***Sepa***");
        EXPECT_EQ(r.colour->BackColor(), 255u);
        EXPECT_EQ(r.toolTip->Tag(), "tip");
        EXPECT_TRUE(r.parameter->isVisible());
    }
}

TEST_F(Rows, BlanksAndQuotes)
{
    Form9 &w = atButtons();
    type(w.Text6, QStringLiteral("   "));
    EXPECT_EQ(w.Text6->Text(), "   ");
    EXPECT_TRUE(fakes.prompts->shown.empty());

    // A quote typed in the middle becomes two apostrophes and the caret goes to the end.
    choose(w.Combo4, 4); // shows the parameter box
    for (TextBox *box : {w.Text3, w.Text18, w.Text7, w.d4}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText(QStringLiteral("abcd"));
        box->editor()->setFocus();
        (void)box->setSelStart(2);
        QTest::keyClick(box->editor(), '"');
        EXPECT_EQ(box->Text(), "ab''cd");
        EXPECT_EQ(box->SelStart(), 6);
        QTest::keyClick(box->editor(), Qt::Key_Home);
        QTest::keyClick(box->editor(), 'x');
        EXPECT_EQ(box->Text(), "xab''cd");
        EXPECT_EQ(box->SelStart(), 7);
    }
    // An empty title is accepted.
    erase(w.Text7);
    EXPECT_TRUE(w.Text7->Text().isEmpty());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Rows, ColoursKeepCancelledSwatchesAndOpenOnTheLastConfirmed)
{
    Form9 &w = atButtons();
    // Cancel before any confirmed choice: nothing changes; the dialog opened on black.
    fakes.dialogs->colors = {std::nullopt};
    click(w.c2);
    EXPECT_EQ(w.c2->BackColor(), 13160660u);
    // OK on another swatch.
    fakes.dialogs->colors = {0x123456u};
    click(w.c5);
    EXPECT_EQ(w.c5->BackColor(), 0x123456u);
    // Cancel after it: still nothing changes; the dialog opened on the confirmed colour.
    fakes.dialogs->colors = {std::nullopt};
    click(w.bj);
    EXPECT_EQ(w.bj->BackColor(), 13160660u);
    fakes.dialogs->colors = {0xABCDEFu};
    click(w.bj);
    EXPECT_EQ(w.bj->BackColor(), 0xABCDEFu);
    EXPECT_EQ(fakes.dialogs->colorsStartedAt, (QList<quint32>{0u, 0u, 0x123456u, 0x123456u}));
    EXPECT_EQ(w.c2->BackColor(), 13160660u);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Rows, ToolTipsThroughTheTextEditor)
{
    Form9 &w = atButtons();
    // OK stores the text with its quotes doubled and its line end.
    click(w.o3);
    ASSERT_TRUE(app().hasForm7());
    Form7 *editor = &app().form7();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->id.text(), "93");
    EXPECT_TRUE(editor->Text1->Text().isEmpty());
    editor->Text1->setText(QStringLiteral("first \"line\"\r\nsecond"));
    click(editor->Command4);
    EXPECT_EQ(w.o3->Tag(), "first ''line''\r\nsecond");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(app().hasForm7()); // dropped: the next opening makes a new one

    // Reopened: the editor starts from the row's tool tip; Cancel keeps it.
    click(w.o3);
    editor = &app().form7();
    EXPECT_EQ(editor->Text1->Text(), "first ''line''\r\nsecond");
    editor->Text1->setText(QStringLiteral("changed"));
    click(editor->Command5);
    EXPECT_EQ(w.o3->Tag(), "first ''line''\r\nsecond");

    // Another row while the editor is open: that row becomes the target; the first keeps its tip.
    w.o6->setTag(QStringLiteral("six"));
    click(w.o3);
    editor = &app().form7();
    editor->Text1->setText(QStringLiteral("typed for three"));
    click(w.o6);
    EXPECT_EQ(&app().form7(), editor);
    EXPECT_EQ(editor->Text1->Text(), "six");
    EXPECT_EQ(editor->id.text(), "96");
    editor->Text1->setText(QString());
    click(editor->Command4);
    EXPECT_TRUE(w.o6->Tag().isEmpty());
    EXPECT_EQ(w.o3->Tag(), "first ''line''\r\nsecond");

    // The wizard runs without a main window and the editor's close makes none.
    EXPECT_FALSE(app().hasMDIForm1());
}

TEST_F(Rows, ToolTipEditorEnablesAnExistingMainWindow)
{
    // The wizard reached after the main window's New or Open brought the start screen back.
    app().mdiForm1().setEnabled(false);
    Form9 &w = atButtons();
    click(w.o1);
    click(app().form7().Command4);
    EXPECT_TRUE(app().mdiForm1().isEnabled());
}

} // namespace
} // namespace plendra::test
