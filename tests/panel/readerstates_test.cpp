// One node per control, with the states it has, in the trees a screen reader walks: the panel's current
// tab reads focused only while its row of tabs has the focus; a text box is one node, its editor, which
// carries its editable text and its focus, where the box stands; the page's children are its controls and
// objects, none of them a nameless node covering the page.
#include "dialogtest.h"

#include "panel/form2.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace plendra::test {
namespace {

QAccessibleInterface *faceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every shown node under `face`, the face itself included, as a reader walks the tree: the rows of a
// list are its own entries, not gone into.
void shownUnder(QAccessibleInterface *face, QList<QAccessibleInterface *> &nodes, int depth = 0)
{
    if (!face || depth > 40 || face->state().invisible)
        return;
    nodes << face;
    const QAccessible::Role role = face->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree)
        return;
    for (int i = 0; i < face->childCount(); ++i)
        shownUnder(face->child(i), nodes, depth + 1);
}

QList<QAccessibleInterface *> shownNodes(QWidget &window)
{
    QCoreApplication::sendPostedEvents();
    QList<QAccessibleInterface *> nodes;
    shownUnder(faceOf(&window), nodes);
    return nodes;
}

// The shown nodes that read focused, each as its role and name.
std::string focusedNodes(QWidget &window)
{
    QStringList focused;
    for (QAccessibleInterface *node : shownNodes(window))
        if (node->state().focused)
            focused << QStringLiteral("%1 \"%2\"").arg(node->role()).arg(node->text(QAccessible::Name));
    return focused.join(QLatin1Char(',')).toStdString();
}

std::string node(QAccessible::Role role, const char *name)
{
    return QStringLiteral("%1 \"%2\"").arg(role).arg(QLatin1String(name)).toStdString();
}

class ReaderStates : public DialogTest
{
protected:
    ReaderStates() : panel(app().form2()), main(app().mdiForm1())
    {
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    Form2 &panel;
    MDIForm1 &main;
};

TEST_F(ReaderStates, TheCurrentTabReadsFocusedOnlyWhileItsRowHasTheFocus)
{
    QTabBar *tabs = panel.Appearance0->findChild<QTabBar *>();
    ASSERT_NE(tabs, nullptr);
    QAccessibleInterface *row = faceOf(tabs);
    ASSERT_NE(row, nullptr);
    QAccessibleInterface *properties = row->child(0);
    ASSERT_NE(properties, nullptr);
    ASSERT_EQ(properties->role(), QAccessible::PageTab);
    ASSERT_EQ(properties->text(QAccessible::Name), QStringLiteral("Properties"));
    ASSERT_TRUE(properties->state().selected);

    // The focus in the panel's Project Name box: the box reads it, the current tab does not.
    QWidget *box = panel.Text7->editor();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }));
    EXPECT_FALSE(properties->state().focused);
    EXPECT_TRUE(properties->state().selected);
    EXPECT_TRUE(faceOf(box)->state().focused);
    EXPECT_EQ(focusedNodes(main), node(QAccessible::EditableText, "Project Name"));

    // The focus on the row of tabs: the row and its current tab read it, and nothing else.
    tabs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->hasFocus(); }));
    EXPECT_TRUE(properties->state().focused);
    EXPECT_FALSE(row->child(1)->state().focused);
    EXPECT_EQ(row->focusChild(), properties);
    EXPECT_EQ(focusedNodes(main),
              node(QAccessible::PageTabList, "Properties") + "," + node(QAccessible::PageTab, "Properties"));
}

// Each text box of the main window with its panel, and of the project settings, is met once, as its
// editor: under the box's parent, where the box stands, found there by its parent, named as the box,
// with its editable text; no node stands for the box itself.
TEST_F(ReaderStates, EachTextBoxIsOneNodeThatCarriesItsEditableText)
{
    Form8 &settings = app().form8();
    settings.showForPage();
    for (QWidget *window : {static_cast<QWidget *>(&main), static_cast<QWidget *>(&settings)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QList<QAccessibleInterface *> nodes = shownNodes(*window);
        int boxes = 0;
        for (TextBox *box : window->findChildren<TextBox *>()) {
            if (!box->isVisible())
                continue;
            ++boxes;
            SCOPED_TRACE(box->objectName().toStdString());
            QAccessibleInterface *editor = faceOf(box->editor());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(nodes.count(editor), 1);
            EXPECT_FALSE(nodes.contains(faceOf(box))) << "the box is a node of its own";
            EXPECT_EQ(editor->text(QAccessible::Name), box->accessibleName());
            EXPECT_NE(editor->textInterface(), nullptr);
            EXPECT_EQ(editor->parent(), faceOf(box->parentWidget()));
            QAccessibleInterface *parent = editor->parent();
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->child(parent->indexOfChild(editor)), editor);
        }
        EXPECT_GT(boxes, 2);
    }

    // Focused, the box is one focused node.
    settings.hide();
    QWidget *width = panel.Text14->editor();
    QTest::mouseClick(width, Qt::LeftButton, {}, width->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == width; }));
    EXPECT_EQ(focusedNodes(main), node(QAccessible::EditableText, "Page Width"));
}

// The page's children are what it shows: its objects (a text box as its editor) and controls; the drag
// outline, which covers the whole page and only draws, is none of them.
TEST_F(ReaderStates, NoNamelessNodeCoversThePage)
{
    TextBox *box = placeAt(form.txt, 1);
    box->setText(QStringLiteral("Hello"));
    QAccessibleInterface *page = faceOf(&form);
    ASSERT_NE(page, nullptr);
    QCoreApplication::sendPostedEvents();
    const QRect whole = page->rect();
    bool boxFound = false;
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *child = page->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(page->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), page);
        EXPECT_NE(child->object(), box) << "the text box is a node beside its editor";
        if (child->object() == box->editor()) {
            boxFound = true;
            EXPECT_EQ(child->textInterface()->text(0, 5), QStringLiteral("Hello"));
        }
        if (child->state().invisible)
            continue;
        EXPECT_FALSE(child->rect() == whole && child->text(QAccessible::Name).trimmed().isEmpty())
            << "a nameless node covers the page: "
            << (child->object() ? child->object()->objectName().toStdString() : std::string("?"));
    }
    EXPECT_TRUE(boxFound);
}

} // namespace
} // namespace plendra::test
