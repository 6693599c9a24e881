// What a reader is told of the focus and of the controls' names in the desktop's own boxes, opened as the
// program opens them (through the counted services over the real message box and the real font
// chooser): the one widget that has the keys reads focused (with a list's current row, as a row of tabs'
// current tab), and every list and text field of the font chooser is named by its label.
#include "system/desktopdialogs.h"
#include "system/desktopprompts.h"
#include "system/modalloops.h"
#include "toolkit/accessiblefactory.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace plendra::test {
namespace {

// Every node under `root` a reader reaches walking the tree.
void walk(QAccessibleInterface *root, const std::function<void(QAccessibleInterface *)> &visit, int depth = 0)
{
    if (!root || depth > 30)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        walk(root->child(i), visit, depth + 1);
}

QString describe(QAccessibleInterface *node)
{
    QObject *object = node->object();
    return QStringLiteral("%1 '%2' (%3)")
        .arg(int(node->role()))
        .arg(node->text(QAccessible::Name),
             object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("a row"));
}

// The nodes of the window's tree that read focused.
QStringList focusedNodes(QWidget *window)
{
    QStringList focused;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *node) {
        if (node->state().focused)
            focused << describe(node);
    });
    return focused;
}

class ReaderFocus : public ::testing::Test
{
protected:
    ReaderFocus()
    {
        installAccessibleFactory(); // as the program does
        main.resize(400, 300);
        main.show();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // Runs `check` on the modal window of type T once it is up and has the keys, then `answer`s it.
    template <typename T>
    void whenUp(const std::function<void(T *)> &check, const std::function<void(T *)> &answer)
    {
        auto *timer = new QTimer(&main);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, check, answer] {
            auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!window || !window->isVisible() || !QApplication::focusWidget() ||
                QApplication::focusWidget()->window() != window)
                return;
            timer->stop();
            timer->deleteLater();
            check(window);
            answer(window);
        });
        timer->start();
    }

    QWidget main;
    DesktopPrompts prompts;
    DesktopDialogs dialogs;
    ModalLoops loops{prompts, dialogs};
};

// A message box: its default button has the keys, and it alone reads focused.
TEST_F(ReaderFocus, InAMessageBoxOnlyTheButtonWithTheKeysReadsFocused)
{
    struct Case
    {
        QString text;
        MsgButtons buttons;
    };
    const Case cases[] = {
        {QStringLiteral("Exit without Save"), MsgButtons::YesNo},
        {QStringLiteral("Your Project Created successful"), MsgButtons::OK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        bool checked = false;
        whenUp<QMessageBox>(
            [&](QMessageBox *box) {
                checked = true;
                auto *keys = qobject_cast<QPushButton *>(QApplication::focusWidget());
                ASSERT_NE(keys, nullptr);
                EXPECT_EQ(keys, box->defaultButton());
                const QStringList focused = focusedNodes(box);
                ASSERT_EQ(focused.size(), 1) << focused.join(QStringLiteral("; ")).toStdString();
                QAccessibleInterface *button = QAccessible::queryAccessibleInterface(keys);
                EXPECT_TRUE(button->state().focused);
                EXPECT_EQ(focused.front(), describe(button));
            },
            [](QMessageBox *box) { box->defaultButton()->click(); });
        (void)loops.prompts().message(c.text, c.buttons, MsgIcon::Information, QStringLiteral("Plendra"));
        EXPECT_TRUE(checked);
    }
}

// "Select Font": the list with the keys reads focused, with its current row, and nothing else (no text
// field standing for it, no other list's row), also as the keys move from the family list to the size
// list; every list and text field reads its label's text as its name.
TEST_F(ReaderFocus, InTheFontChooserTheListWithTheKeysReadsFocusedAndEveryFieldIsNamedByItsLabel)
{
    bool checked = false;
    whenUp<QFontDialog>(
        [&](QFontDialog *chooser) {
            checked = true;
            // The widget with the keys reads focused, and with it a list's current row, as a row of tabs'
            // current tab does; nothing else.
            const auto oneFocused = [&] {
                const QStringList focused = focusedNodes(chooser);
                QAccessibleInterface *keys =
                    QAccessible::queryAccessibleInterface(QApplication::focusWidget());
                ASSERT_NE(keys, nullptr);
                QStringList expected{describe(keys)};
                if (auto *list = qobject_cast<QListView *>(QApplication::focusWidget())) {
                    QAccessibleInterface *row = keys->tableInterface()->cellAt(list->currentIndex().row(), 0);
                    ASSERT_NE(row, nullptr);
                    expected << describe(row);
                }
                EXPECT_EQ(focused, expected);
            };
            oneFocused();
            QList<QListView *> lists;
            for (QListView *list : chooser->findChildren<QListView *>())
                if (list->window() == chooser) // not the writing system box's pop-up list
                    lists << list;
            ASSERT_EQ(lists.size(), 3);
            lists.last()->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return lists.last()->hasFocus(); }));
            oneFocused();

            // Each list and its text field are named by the label whose buddy is one of them.
            QList<QLineEdit *> edits;
            for (QLineEdit *edit : chooser->findChildren<QLineEdit *>())
                if (edit->objectName() != QLatin1String("qt_fontDialog_sampleEdit"))
                    edits << edit;
            ASSERT_EQ(edits.size(), 3);
            for (int i = 0; i < 3; ++i) {
                QString label;
                for (QLabel *candidate : chooser->findChildren<QLabel *>())
                    if (candidate->buddy() == lists.at(i) || candidate->buddy() == edits.at(i))
                        label = candidate->text().remove(QLatin1Char('&'));
                ASSERT_FALSE(label.isEmpty()) << i;
                for (QWidget *field :
                     {static_cast<QWidget *>(lists.at(i)), static_cast<QWidget *>(edits.at(i))}) {
                    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
                    ASSERT_NE(face, nullptr);
                    EXPECT_EQ(face->text(QAccessible::Name), label) << field->metaObject()->className();
                }
            }
        },
        [](QFontDialog *chooser) { chooser->reject(); });
    FontChoice initial;
    initial.name = QStringLiteral("Sans Serif");
    initial.size = 10;
    (void)loops.dialogs().chooseFont(initial);
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace plendra::test
