// The faces the program gives Qt's own text editors read and write as Qt's do: a reader reads a box's
// words around an offset, and writes the box through its text; a password is never read out, and a
// locked box takes no text, in either kind of box.
#include "toolkit/accessiblefactory.h"
#include "toolkit/textbox.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

class ReaderTextFaces : public ::testing::TestWithParam<bool>
{
protected:
    ReaderTextFaces()
    {
        installAccessibleFactory(); // as the program does
        box.setMultiLine(GetParam());
        box.setText(QStringLiteral("Hello brave world"));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QAccessibleInterface *face() { return QAccessible::queryAccessibleInterface(box.editor()); }

    QWidget window;
    TextBox box{&window};
};

INSTANTIATE_TEST_SUITE_P(SingleAndMulti, ReaderTextFaces, ::testing::Values(false, true));

TEST_P(ReaderTextFaces, AReaderReadsWordsAndWritesTheText)
{
    QAccessibleInterface *text = face();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->textInterface(), nullptr);
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textInterface()->textAtOffset(8, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("brave"));
    EXPECT_EQ(start, 6);
    ASSERT_NE(text->editableTextInterface(), nullptr);
    text->editableTextInterface()->replaceText(6, 11, QStringLiteral("small"));
    EXPECT_EQ(box.Text(), QStringLiteral("Hello small world"));
    text->editableTextInterface()->insertText(17, QStringLiteral("!"));
    EXPECT_EQ(box.Text(), QStringLiteral("Hello small world!"));
}

TEST_P(ReaderTextFaces, ALockedBoxTakesNoTextFromAReader)
{
    box.setLocked(true);
    QAccessibleInterface *text = face();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->state().readOnly);
    if (QAccessibleEditableTextInterface *editable = text->editableTextInterface()) {
        editable->replaceText(0, 5, QStringLiteral("Bye"));
        editable->insertText(0, QStringLiteral("x"));
        editable->deleteText(0, 5);
    }
    EXPECT_EQ(box.Text(), QStringLiteral("Hello brave world"));
}

TEST(ReaderPasswordFace, APasswordIsNeverReadOut)
{
    installAccessibleFactory();
    TextBox box;
    box.setPasswordChar(QStringLiteral("*"));
    box.setText(QStringLiteral("secret"));
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(box.editor());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->state().passwordEdit);
    EXPECT_FALSE(text->text(QAccessible::Value).contains(QStringLiteral("secret")));
    ASSERT_NE(text->textInterface(), nullptr);
    EXPECT_EQ(text->textInterface()->text(0, 6), QString());
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textInterface()->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(text->textInterface()->textBeforeOffset(4, QAccessible::CharBoundary, &start, &end), QString());
}

} // namespace
} // namespace plendra::test
