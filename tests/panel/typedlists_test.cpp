// Text typed into the editable lists of the panel and its dialogs is no pick: typing, Tab and Enter
// change nothing stored, even when the text names an entry. A pick with the mouse or the arrow keys still
// acts, and a size typed for a link label still applies.
#include "buttontexttest.h"

#include "panel/dialogs/form30.h"

#include <QTest>

namespace plendra::test {
namespace {

struct Typed
{
    const char *text;
    Qt::Key end;
};

class TypedListsTest : public ButtonTextTest
{
protected:
    // Text typed into a list's field as the user types it, replacing what it held, then Tab, Return or
    // Enter.
    static void typeInto(ComboBox &list, const Typed &typed)
    {
        QWidget *window = list.window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        list.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(list.hasFocus());
        QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&list, Qt::Key_Backspace);
        QTest::keyClicks(&list, QString::fromLatin1(typed.text));
        QTest::keyClick(&list, typed.end);
    }

    // The page as the next save writes it.
    QByteArray savedPage()
    {
        command(QStringLiteral("3"));
        EXPECT_TRUE(form.lastSaveStatus().ok());
        return readFile(data(QStringLiteral("sys1 .esr")));
    }
};

TEST_F(TypedListsTest, TheFontStyleListTakesNothingTyped)
{
    Label &label = add(form.Label1, QStringLiteral("7"), 1500, 1500);
    LinkLabel &link = add(form.lnk, QStringLiteral("17"), 1500, 3000);
    link.setToolTipText(QStringLiteral("1"));
    const Typed typed[] = {{"Reg", Qt::Key_Tab},
                           {"Regular", Qt::Key_Tab},
                           {"Italic", Qt::Key_Return},
                           {"bold italic", Qt::Key_Enter},
                           {"Bold", Qt::Key_Tab}};
    for (const bool isLink : {false, true}) {
        SCOPED_TRACE(isLink ? "link label" : "label");
        if (isLink)
            selectLink(link);
        else
            select(label);
        const QByteArray before = savedPage();
        for (const Typed &t : typed) {
            SCOPED_TRACE(t.text);
            typeInto(*panel.Combo6, t);
            EXPECT_FALSE(isLink ? link.Font()->bold() || link.Font()->italic()
                                : label.FontBold() || label.FontItalic());
        }
        EXPECT_EQ(link.ToolTipText(), QStringLiteral("1"));
        EXPECT_EQ(savedPage(), before);
        // A pick still sets the style, also of the entry typed last.
        pick(*panel.Combo6, QStringLiteral("Bold"));
        EXPECT_TRUE(isLink ? link.Font()->bold() : label.FontBold());
        EXPECT_NE(savedPage(), before);
        EXPECT_EQ(panel.Combo6->Text(), QStringLiteral("Select Font Style"));
    }
    EXPECT_EQ(link.ToolTipText(), QStringLiteral("3"));
}

TEST_F(TypedListsTest, ASizeTypedIntoASizeListActsOnlyForALinkLabel)
{
    StyleButton &button = add(form.Command1, QStringLiteral("6"), 1500, 1500);
    Label &label = add(form.Label1, QStringLiteral("7"), 1500, 2500);
    LinkLabel &link = add(form.lnk, QStringLiteral("17"), 1500, 3500);
    const Typed typed[] = {
        {"40", Qt::Key_Return}, {"33", Qt::Key_Return}, {"72", Qt::Key_Tab}, {"8", Qt::Key_Enter}};
    const struct
    {
        const char *what;
        Control &object;
        ComboBox *list;
        std::function<double()> size;
    } rows[] = {
        {"button", button, panel.Combo10, [&] { return double(button.FontSize()); }},
        {"label", label, panel.Combo1, [&] { return label.FontSize(); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        select(row.object);
        const double size = row.size();
        const QByteArray before = savedPage();
        for (const Typed &t : typed) {
            SCOPED_TRACE(t.text);
            typeInto(*row.list, t);
            EXPECT_DOUBLE_EQ(row.size(), size);
        }
        EXPECT_EQ(savedPage(), before);
        pick(*row.list, QStringLiteral("40"));
        EXPECT_DOUBLE_EQ(row.size(), 40);
    }
    // The one exception: a link label takes a typed size, in the list or not.
    selectLink(link);
    for (const Typed &t : typed) {
        SCOPED_TRACE(t.text);
        typeInto(*panel.Combo1, t);
        EXPECT_DOUBLE_EQ(link.Font()->size(), QString::fromLatin1(t.text).toDouble());
    }
}

TEST_F(TypedListsTest, TheSourceListsOpenNoChooserForTypedText)
{
    const struct
    {
        const char *what;
        ComboBox *list;
        std::function<Control &()> place;
    } rows[] = {
        {"Flash movie", panel.Combo11, [&]() -> Control & { return *placeAt(form.Picture2, 1); }},
        {"rich-text view", panel.Combo12, [&]() -> Control & { return *placeAt(form.rt, 1); }},
        {"web view", panel.Combo13, [&]() -> Control & { return *placeAt(form.web, 1); }},
    };
    const Typed typed[] = {{"File on CD (Work folder)", Qt::Key_Return},
                           {"Copy File From H.D To (Work Folder)", Qt::Key_Tab},
                           {"file on cd (work folder)", Qt::Key_Enter}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Control &object = row.place();
        object.setTag(QStringLiteral("before"));
        object.setToolTipText(QStringLiteral("1"));
        press(object);
        if (row.list == panel.Combo13)
            clickOn(*panel.Option2); // the web view's html item shows its list
        ASSERT_TRUE(row.list->isVisible());
        fakes.dialogs->asked.clear();
        for (const Typed &t : typed) {
            SCOPED_TRACE(t.text);
            typeInto(*row.list, t);
        }
        EXPECT_TRUE(fakes.dialogs->asked.isEmpty()) << fakes.dialogs->asked.join('|').toStdString();
        EXPECT_EQ(object.Tag(), QStringLiteral("before"));
        // A pick opens the chooser; cancelled, it changes nothing either.
        fakes.dialogs->files.push_back(std::nullopt);
        pick(*row.list, row.list->List(0));
        EXPECT_EQ(fakes.dialogs->asked.size(), 1);
        EXPECT_TRUE(fakes.dialogs->asked.value(0).startsWith(QStringLiteral("open:")));
        EXPECT_EQ(object.Tag(), QStringLiteral("before"));
    }
}

TEST_F(TypedListsTest, TheGradientLabelDialogsListsTakeNothingTyped)
{
    GradientLabel *label = placeAt(form.GradientLabel1, 1, 300, 300);
    label->setBorderStyle(1);
    label->setCaptionAlignment(0);
    press(*label);
    const QByteArray before = savedPage();
    onNextModal([&](QWidget &w) {
        auto *d = qobject_cast<Form30 *>(&w);
        ASSERT_NE(d, nullptr);
        for (const Typed &t : {Typed{"Style 5", Qt::Key_Tab}, Typed{"style 7", Qt::Key_Return},
                               Typed{"Style 2", Qt::Key_Enter}}) {
            SCOPED_TRACE(t.text);
            typeInto(*d->Combo3, t);
            EXPECT_EQ(d->GradientLabel1->BorderStyle(), 1);
        }
        typeInto(*d->Combo4, {"Right", Qt::Key_Return});
        EXPECT_EQ(d->GradientLabel1->CaptionAlignment(), 0);
        EXPECT_EQ(label->BorderStyle(), 1);
        // The arrow keys in the closed list pick.
        QTest::keyClick(d->Combo3, Qt::Key_Down);
        EXPECT_EQ(d->GradientLabel1->BorderStyle(), d->Combo3->ListIndex());
    });
    doubleClick(*label);
    settle();
    EXPECT_EQ(closedModal, QStringLiteral("Form30"));
    EXPECT_EQ(label->CaptionAlignment(), 0);
    EXPECT_NE(label->BorderStyle(), 1);
    EXPECT_NE(savedPage(), before);
}

} // namespace
} // namespace plendra::test
