#include "buttontexttest.h"

#include "controls/linklabel.h"
#include "designer/usercontrol1.h"
#include "panel/buttontext/textkinds.h"
#include "shell/form7.h"

#include <QFileInfo>

namespace plendra::test {
namespace {

// What each control of the text frame does to each of the five kinds.
struct KindCase
{
    const char *name;
    TextKind kind;
    bool caption;        // Text4 writes its caption or text
    bool outlineOnType;  // Text4's change draws the outline afterwards
    bool outlineOnClick; // a click into Text4 draws it
    bool toolTip;        // Text8 writes its tool tip
    bool typedSize;      // a size typed into Combo1 applies
    bool outlineOnSize;  // a picked size draws the outline
    bool transparency;   // Check1 switches its back style
    bool outlineOnFont;  // "Font" draws the outline
};

const KindCase kKinds[] = {
    // name      kind                  capt   type   click  tip    typed  size   transp font
    {"Label", TextKind::Label, true, false, true, true, false, false, true, true},
    {"TextBox", TextKind::TextBox, true, false, true, true, false, false, false, true},
    {"Comment", TextKind::Comment, false, false, false, false, false, false, true, false},
    {"LinkLabel", TextKind::LinkLabel, true, true, true, true, true, true, false, true},
    {"Option", TextKind::Option, true, false, true, false, false, false, false, false},
};

class TextFrameTest : public ButtonTextTest, public ::testing::WithParamInterface<KindCase>
{
protected:
    // Adds and selects the kind's object as the user does.
    Control &selectKind(TextKind kind)
    {
        switch (kind) {
        case TextKind::Label: {
            Label &l = add(form.Label1, QStringLiteral("7"), 1500, 1500);
            select(l);
            return l;
        }
        case TextKind::TextBox: {
            TextBox &t = add(form.txt, QStringLiteral("13"), 1500, 1500);
            select(t);
            return t;
        }
        case TextKind::Comment:
            (void)form.Label3->Move(1500, 1500, 1500, 450);
            form.Label3->show();
            select(*form.Label3);
            return *form.Label3;
        case TextKind::LinkLabel: {
            LinkLabel &k = add(form.lnk, QStringLiteral("17"), 1500, 1500);
            selectLink(k);
            return k;
        }
        case TextKind::Option: {
            OptionButton &o = add(form.o, QStringLiteral("61"), 1500, 1500);
            select(o);
            return o;
        }
        }
        return *form.Label3;
    }

    static QString captionOf(Control &c)
    {
        if (auto *l = dynamic_cast<Label *>(&c))
            return l->Caption();
        if (auto *t = dynamic_cast<TextBox *>(&c))
            return t->Text();
        if (auto *k = dynamic_cast<LinkLabel *>(&c))
            return k->Caption();
        return dynamic_cast<OptionButton &>(c).Caption();
    }
    static double sizeOf(Control &c)
    {
        if (auto *k = dynamic_cast<LinkLabel *>(&c))
            return k->Font()->size();
        return dynamic_cast<ControlLook &>(c).FontSize();
    }
    static int backStyleOf(Control &c)
    {
        if (auto *l = dynamic_cast<Label *>(&c))
            return l->BackStyle();
        if (auto *k = dynamic_cast<LinkLabel *>(&c))
            return k->BackStyle();
        return -1;
    }

    // Typed where the user can reach the box; a box the selection hides is written as the text
    // editor's OK writes it.
    static void write(TextBox &box, const QString &keys)
    {
        if (box.isVisible())
            typeAtEnd(box, keys);
        else
            box.setText(box.Text() + keys);
    }
    static void clickOrSet(CheckBox &box, int value)
    {
        if (box.isVisible() && box.Value() != value)
            clickOn(box);
        else
            (void)box.setValue(value);
    }
};

TEST_P(TextFrameTest, EachControlWritesItsKindsAndNoOther)
{
    const KindCase &c = GetParam();
    add(form.Command1, QStringLiteral("6"), 6000, 300); // so the objects list is never empty
    Control &object = selectKind(c.kind);
    const QString caption = captionOf(object);
    const QString tip = object.ToolTipText();

    // Caption or text: doubled quotes, the object, the outline, and the list at every keystroke.
    emptyObjectsList();
    parkOutline();
    write(*panel.Text4, QStringLiteral("a\"b"));
    EXPECT_TRUE(panel.Text4->Text().endsWith(QStringLiteral("a''b"))) << panel.Text4->Text().toStdString();
    EXPECT_EQ(captionOf(object), c.caption ? panel.Text4->Text() : caption);
    EXPECT_TRUE(objectsListRebuilt());
    EXPECT_EQ(outlineRound(object), c.outlineOnType);
    if (!c.outlineOnType) {
        EXPECT_TRUE(outlineUntouched());
    }

    parkOutline();
    QTest::mouseClick(panel.Text4->editor(), Qt::LeftButton);
    EXPECT_EQ(outlineRound(object), c.outlineOnClick);

    // Tool tip, without outline or list.
    emptyObjectsList();
    parkOutline();
    write(*panel.Text8, QStringLiteral("t\"t"));
    EXPECT_TRUE(panel.Text8->Text().endsWith(QStringLiteral("t''t")));
    EXPECT_EQ(object.ToolTipText(), c.toolTip ? panel.Text8->Text() : tip);
    EXPECT_FALSE(objectsListRebuilt());
    EXPECT_TRUE(outlineUntouched());

    // A picked size serves every kind and parks the resizer; a typed one the link label alone.
    parkOutline();
    form.Resizer->setVisible(true);
    pick(*panel.Combo1, QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(sizeOf(object), 14);
    EXPECT_EQ(outlineRound(object), c.outlineOnSize);
    if (!c.outlineOnSize) {
        EXPECT_TRUE(outlineUntouched());
    }
    typeSize(*panel.Combo1, QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(sizeOf(object), c.typedSize ? 20 : 14);

    // Transparency: ticked clears the back style; unticked makes it opaque in the swatches' colours.
    clickOrSet(*panel.Check1, 0);
    const int backStyle = backStyleOf(object);
    panel.Label24->setBackColor(0x123456);
    panel.Label25->setBackColor(0x654321);
    parkOutline();
    clickOrSet(*panel.Check1, 1);
    EXPECT_EQ(backStyleOf(object), c.transparency ? 0 : backStyle);
    EXPECT_EQ(outlineRound(object), c.kind == TextKind::Label);
    clickOrSet(*panel.Check1, 0);
    EXPECT_EQ(backStyleOf(object), c.transparency ? 1 : backStyle);
    if (c.transparency) {
        auto &look = dynamic_cast<ControlLook &>(object);
        EXPECT_EQ(look.BackColor(), 0x123456u);
        EXPECT_EQ(look.ForeColor(), 0x654321u);
    }

    // "Font": the outline for three kinds, and the font dialog.
    if (panel.StyleButton21->isVisible()) {
        parkOutline();
        fakes.dialogs->asked.clear();
        clickOn(*panel.StyleButton21);
        settle();
        EXPECT_EQ(outlineRound(object), c.outlineOnFont);
        EXPECT_TRUE(fakes.dialogs->asked.contains(QStringLiteral("font")));
    } else {
        EXPECT_FALSE(c.outlineOnFont);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextFrameTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase> &info) {
                             return std::string(info.param.name);
                         });

class TextSettingsTest : public ButtonTextTest
{
};

TEST_F(TextSettingsTest, ALinkLabelKeepsItsHeightThroughSizeChangesAndSelections)
{
    LinkLabel &link = add(form.lnk, QStringLiteral("17"), 1500, 1500);
    LinkLabel &other = add(form.lnk, QStringLiteral("17"), 1500, 3000);
    ASSERT_NE(link.Font().get(), other.Font().get());
    const float height = link.Height();
    const double otherSize = other.Font()->size();
    const QString sizes[] = {QStringLiteral("12"), QStringLiteral("30")};
    for (int i = 0; i < 10; ++i) {
        selectLink(link);
        pick(*panel.Combo1, sizes[i % 2]);
        selectLink(other);
        selectLink(link);
    }
    EXPECT_FLOAT_EQ(link.Height(), height);
    EXPECT_DOUBLE_EQ(link.Font()->size(), 30);
    EXPECT_DOUBLE_EQ(link.Label1()->Font()->size(), 30); // the text shows at the new size
    EXPECT_DOUBLE_EQ(other.Font()->size(), otherSize);

    // Junk, 0, a size a page keeps as 0 whole points and a huge number written into the box change
    // nothing.
    for (const QString &junk : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("0.3"),
                                QStringLiteral("0.5"), QStringLiteral("1e300"), QStringLiteral("99999999999"),
                                QString()}) {
        (void)panel.Combo1->setText(junk);
        EXPECT_DOUBLE_EQ(link.Font()->size(), 30) << junk.toStdString();
    }
    typeSize(*panel.Combo1, QStringLiteral("16"));
    EXPECT_DOUBLE_EQ(link.Font()->size(), 16);
    EXPECT_FLOAT_EQ(link.Height(), height);
}

TEST_F(TextSettingsTest, TheEditorButtonsHandTheirBoxesOn)
{
    Label &label = add(form.Label1, QStringLiteral("7"), 1500, 1500);
    select(label);
    panel.Text8->setText(QStringLiteral("tip"));
    form.Resizer->setVisible(true);
    clickOn(*panel.TolvekButton3);
    Form7 &editor = app().form7();
    EXPECT_EQ(editor.Text1->Text(), "tip");
    EXPECT_EQ(editor.id.text(), "2");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(form.Resizer->isVisible());

    editor.hide();
    parkOutline();
    clickOn(*panel.StyleButton22); // "Alignment" runs the caption editor's button
    EXPECT_EQ(editor.Text1->Text(), label.Caption());
    EXPECT_EQ(editor.id.text(), "1");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(outlineRound(label));
}

TEST_F(TextSettingsTest, InputModeAndExpectedInputOfATextBox)
{
    TextBox &box = add(form.txt, QStringLiteral("13"), 1500, 1500);
    select(box);
    clickOn(*panel.x);
    EXPECT_TRUE(panel.inpu->isEnabled());
    EXPECT_FALSE(panel.Text4->isEnabled());
    EXPECT_FALSE(panel.TolvekButton2->isEnabled());
    typeAtEnd(*panel.inpu, QStringLiteral("say \"yes\""));
    EXPECT_EQ(panel.inpu->Text(), "say ''yes''");
    EXPECT_EQ(box.ExpectedInputText(), "say ''yes''");

    // Unticked: the text box expects nothing, the box keeps showing the old text.
    clickOn(*panel.x);
    EXPECT_TRUE(box.ExpectedInputText().isEmpty());
    EXPECT_EQ(panel.inpu->Text(), "say ''yes''");
    EXPECT_FALSE(panel.inpu->isEnabled());
    EXPECT_TRUE(panel.Text4->isEnabled());
    EXPECT_TRUE(panel.TolvekButton2->isEnabled());
}

TEST_F(TextSettingsTest, ALabelsGraphicCommentIsStoredReplacedAndDeleted)
{
    form.page.setText(QStringLiteral("3"));
    add(form.Label1, QStringLiteral("7"), 1500, 1500);
    Label &label = add(form.Label1, QStringLiteral("7"), 1500, 3000);
    select(label);
    const QString red = data(QStringLiteral("red.bmp"));
    const QString blue = data(QStringLiteral("blue.bmp"));
    const QByteArray redBytes = writePicture(red, Qt::red);
    const QByteArray blueBytes = writePicture(blue, Qt::blue);
    const QString stored = data(QStringLiteral("3P2lgr.pic"));

    fakes.dialogs->files = {red};
    clickOn(*panel.StyleButton14);
    EXPECT_EQ(readFile(stored), redBytes);
    EXPECT_EQ(panel.Text11->Text(), red);
    EXPECT_EQ(centreOf(panel.Image3->Picture()), 0xFF0000u);
    fakes.dialogs->files = {blue};
    clickOn(*panel.StyleButton14);
    EXPECT_EQ(readFile(stored), blueBytes);

    // A text file is refused with the message and copies nothing; Cancel says nothing.
    const QString text = data(QStringLiteral("notes.txt"));
    writeFile(text, "words");
    fakes.dialogs->files = {text, std::nullopt};
    clickOn(*panel.StyleButton14);
    clickOn(*panel.StyleButton14);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(readFile(stored), blueBytes);

    clickOn(*panel.StyleButton25);
    EXPECT_FALSE(QFileInfo::exists(stored));
    EXPECT_EQ(panel.Text11->Text(), text);
    EXPECT_EQ(centreOf(panel.Image3->Picture()), 0x0000FFu);
    clickOn(*panel.StyleButton25);
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
}

} // namespace
} // namespace plendra::test
