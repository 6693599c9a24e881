#include "dialogtest.h"

#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "support/clicks.h"
#include "toolkit/controlevents.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace plendra::test {
namespace {

const QString kPrompt = QStringLiteral("Select Font Style");

class FontStyleListTest : public DialogTest
{
protected:
    FontStyleListTest() : panel(app().form2())
    {
        QObject::connect(panel.Combo6->events(), &ControlEvents::Click, &form, [this] { ++clicks; });
    }

    // Picks an entry from the list's pop-up, as the user does.
    void pick(int position)
    {
        ComboBox *list = panel.Combo6;
        ASSERT_TRUE(list->isVisible());
        clicks = 0;
        list->showPopup();
        QAbstractItemView *view = list->view();
        const QModelIndex item = view->model()->index(position, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        if (view->isVisible())
            list->hidePopup();
    }

    // The selections that show the list: a press, for a link label its click.
    void select(Control &object, bool link)
    {
        if (link) {
            QWidget *w = object.widget();
            clickAt(form, w->mapTo(&form, w->rect().center()));
        } else {
            press(object);
        }
    }

    void expectPrompt()
    {
        EXPECT_EQ(panel.Combo6->ListIndex(), 0);
        EXPECT_EQ(panel.Combo6->Text(), kPrompt);
    }

    Form2 &panel;
    int clicks = 0;
};

// Reads and writes the style flags of one kind's element.
struct Styled
{
    const char *name;
    QString code;
    bool link;
    std::function<Control &(Form1 &)> place;
    std::function<bool(Control &)> bold, italic;
    std::function<void(Control &, bool, bool)> set;
};

template <typename T> bool lookBold(Control &c)
{
    return static_cast<T &>(c).FontBold();
}
template <typename T> bool lookItalic(Control &c)
{
    return static_cast<T &>(c).FontItalic();
}
template <typename T> void setLook(Control &c, bool bold, bool italic)
{
    static_cast<T &>(c).setFontBold(bold);
    static_cast<T &>(c).setFontItalic(italic);
}

std::vector<Styled> styledKinds()
{
    auto placed = [](auto member) {
        return [member](Form1 &form) -> Control & {
            auto &array = form.*member;
            auto *e = array.load(1).value();
            (void)e->Move(1500, 1500, 1500, 750);
            e->show();
            return *e;
        };
    };
    return {
        {"label", kind::Label, false, placed(&Form1::Label1), lookBold<Label>, lookItalic<Label>,
         setLook<Label>},
        {"option button", kind::Option, false, placed(&Form1::o), lookBold<OptionButton>,
         lookItalic<OptionButton>, setLook<OptionButton>},
        {"link label", kind::LinkLabel, true, placed(&Form1::lnk),
         [](Control &c) { return static_cast<LinkLabel &>(c).Font()->bold(); },
         [](Control &c) { return static_cast<LinkLabel &>(c).Font()->italic(); },
         [](Control &c, bool bold, bool italic) {
             static_cast<LinkLabel &>(c).Font()->setBold(bold);
             static_cast<LinkLabel &>(c).Font()->setItalic(italic);
         }},
        {"text box", kind::TextBox, false, placed(&Form1::txt), lookBold<TextBox>, lookItalic<TextBox>,
         setLook<TextBox>},
    };
}

TEST_F(FontStyleListTest, EveryEntrySetsTheFlagsOfEveryKindAndTheListShowsItsPromptAgain)
{
    const struct
    {
        int position;
        bool bold, italic;
        const char *code; // a link label's tool tip; null: left alone
    } entries[] = {
        {0, true, false, nullptr}, // the prompt: the object keeps what it had
        {1, true, false, "3"},     {2, false, false, "1"}, {3, false, true, "2"}, {4, true, true, "4"},
    };
    for (const Styled &k : styledKinds()) {
        Control &object = k.place(form);
        for (const auto &e : entries) {
            SCOPED_TRACE(std::string(k.name) + " entry " + std::to_string(e.position));
            // Each flag starts opposite to what the entry sets (for the prompt: bold, not italic).
            if (e.position == 0)
                k.set(object, true, false);
            else
                k.set(object, !e.bold, !e.italic);
            object.setToolTipText(QStringLiteral("tip"));
            select(object, k.link);
            ASSERT_EQ(form.copy_id.text(), k.code);
            pick(e.position);
            EXPECT_EQ(k.bold(object), e.bold);
            EXPECT_EQ(k.italic(object), e.italic);
            const QString tip = k.link && e.code ? QString::fromLatin1(e.code) : QStringLiteral("tip");
            EXPECT_EQ(object.ToolTipText(), tip);
            expectPrompt();
            // The pick, and at most one more from setting the prompt back (the toolkit list may
            // report the user's choice once more as a pick of the prompt); no loop.
            EXPECT_GE(clicks, 1);
            EXPECT_LE(clicks, e.position == 0 ? 1 : 3);
        }
        object.widget()->hide();
    }
}

// Without an element of a styled kind the pick writes nothing anywhere and the prompt comes back.
TEST_F(FontStyleListTest, APickWithoutAStyledObjectChangesNothing)
{
    Label *label = placeAt(form.Label1, 1);
    LinkLabel *link = placeAt(form.lnk, 1, 4000, 1500);
    link->setToolTipText(QStringLiteral("1"));
    form.Label3->setFontBold(false);
    form.Label3->setFontItalic(false);
    const struct
    {
        const char *name;
        std::function<void()> selection;
    } cases[] = {
        {"the comment label", [&] { press(*form.Label3); }},
        {"the page", [&] { clickAt(form, QPoint(5, 5)); }},
        {"a label index naming no label",
         [&] {
             press(*label);
             form.lb.setText(QStringLiteral("9"));
         }},
        {"a link label index that is no number",
         [&] {
             clickAt(form, link->widget()->mapTo(&form, link->widget()->rect().center()));
             form.tnk.setText(QStringLiteral("x"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.selection();
        // The list is hidden for the comment label and the page; its pick comes through the list all
        // the same.
        clicks = 0;
        ASSERT_TRUE(panel.Combo6->setListIndex(4).ok());
        for (Label *l : {label, form.Label3})
            EXPECT_FALSE(l->FontBold() || l->FontItalic());
        EXPECT_FALSE(link->Font()->bold() || link->Font()->italic());
        EXPECT_EQ(link->ToolTipText(), "1");
        expectPrompt();
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(FontStyleListTest, TypedTextIsNoPick)
{
    Label *label = placeAt(form.Label1, 1);
    press(*label);
    QLineEdit *edit = panel.Combo6->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    clicks = 0;
    QTest::keyClicks(edit, QStringLiteral("Bold"));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(label->FontBold());
}

TEST_F(FontStyleListTest, ALinkLabelMadeBoldStaysBoldAfterSaveAndReload)
{
    LinkLabel *link = placeAt(form.lnk, 1);
    clickAt(form, link->widget()->mapTo(&form, link->widget()->rect().center()));
    pick(1);
    ASSERT_TRUE(link->Font()->bold());
    ASSERT_TRUE(form.Save().ok());
    form.LoadOpen();
    LinkLabel *loaded = form.lnk.find(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->Font()->bold());
    EXPECT_FALSE(loaded->Font()->italic());
    EXPECT_EQ(loaded->ToolTipText(), "3");
}

} // namespace
} // namespace plendra::test
