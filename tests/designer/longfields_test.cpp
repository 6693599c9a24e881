// Pages with one very long field, made and saved by the designer itself: a page title, the actions
// at the movie's end, a button caption and tool tip, a label caption, and a button's action list.
// Each page loads again, its object selects and "All Actions" opens on it, all showing the whole
// field (the costs are measured in bench/longfields.cpp).
#include "selectiontest.h"

#include "actions/actiondescriptions.h"
#include "actions/actionlist.h"
#include "actions/form24.h"
#include "controls/buttonlayout.h"
#include "panel/dialogs/form30.h"
#include "support/clicks.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace plendra::test {
namespace {

// Words and line breaks, so the text wraps as a real caption would.
QString longText(qsizetype characters)
{
    const QString unit = QStringLiteral("Install the program from this disc now. ");
    QString text;
    text.reserve(characters + unit.size());
    while (text.size() < characters)
        text += unit;
    text.truncate(characters);
    return text;
}

QString longActionList(int entries)
{
    QStringList all;
    all.reserve(entries);
    for (int i = 0; i < entries; ++i)
        all << (i % 2 ? QStringLiteral("URL***Sepa***www.example.org/%1").arg(i)
                      : QStringLiteral("MSG***Sepa***Message %1").arg(i));
    return joinActionList(all);
}

void clickLineOf(Form24 &all, int row)
{
    QListWidgetItem *item = all.l->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(all.l->viewport(), Qt::LeftButton, {}, all.l->visualItemRect(item).center());
}

class LongFields : public SelectionTest
{
public: // the cases' steps take the fixture
    QString pageFile() const { return dataFolder() + QStringLiteral("/sys1 .esr"); }

    // Saves the page as the designer made it and loads it back from its file.
    void saveAndLoad()
    {
        ASSERT_TRUE(form.Save().ok());
        form.LoadOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    StyleButton *button() { return placeAt(form.Command1); }
};

struct LongCase
{
    const char *name;
    std::function<void(LongFields &)> make;  // sets the long field in the designer
    std::function<void(LongFields &)> check; // after the load
};

TEST_F(LongFields, EachLongFieldLoadsSelectsAndShowsWhole)
{
    const QString title = longText(8 << 20);
    const QString caption = longText(4 << 20) + QStringLiteral("&End");
    const QString tip = longText(4 << 20);
    // A third field as long as a page holds: on one line, as a wrapped text would be stored.
    const QString huge = QString(50 << 20, QLatin1Char('w'));
    const int entries = 300000;
    const QString actions = longActionList(entries);

    const LongCase cases[] = {
        {"page title", [&](LongFields &) { form.setCaption(title); },
         [&](LongFields &) {
             EXPECT_TRUE(form.Caption() == title);
             // The title bar shows the title's beginning; the panel's box holds it whole to edit.
             const QString shown = form.windowTitle();
             EXPECT_TRUE(title.startsWith(shown.left(shown.size() - 1)));
             EXPECT_LT(shown.size(), 10000);
             auto *frame = qobject_cast<QMdiSubWindow *>(form.parentWidget());
             ASSERT_NE(frame, nullptr);
             EXPECT_FALSE(frame->grab().isNull());
             clickAt(form, QPoint(5, 5));
             EXPECT_TRUE(panel.Text7->Text() == title);
         }},
        {"the actions at the movie's end, beside the password in their field",
         [&](LongFields &) { form.mb->setTag(actions); },
         [&](LongFields &) { EXPECT_TRUE(form.mb->Tag() == actions); }},
        {"button caption and tool tip",
         [&](LongFields &t) {
             StyleButton *b = t.button();
             b->setCaption(caption);
             b->setToolTipText(tip);
         },
         [&](LongFields &) {
             StyleButton *b = form.Command1.find(1);
             ASSERT_NE(b, nullptr);
             EXPECT_TRUE(b->Caption() == caption);
             EXPECT_TRUE(b->ToolTipText() == tip);
             // The face lays out what it can show: the caption's beginning, from its top-left.
             const ButtonLayout &l = b->layout();
             EXPECT_GT(l.shownLength, 0);
             EXPECT_LT(l.shownLength, 100000);
             EXPECT_GE(l.CaptionRect.top, 0);
             EXPECT_GE(l.CaptionRect.left, 0);
             EXPECT_LT(l.CaptionRect.top, b->height());
             press(*b);
             EXPECT_TRUE(panel.Text1->Text() == caption);
             EXPECT_TRUE(panel.Text5->Text() == tip);
             EXPECT_FALSE(b->grab().isNull());
         }},
        {"label caption", [&](LongFields &) { placeAt(form.Label1)->setCaption(caption); },
         [&](LongFields &) {
             Label *l = form.Label1.find(1);
             ASSERT_NE(l, nullptr);
             EXPECT_TRUE(l->Caption() == caption);
             // The face is given the caption's beginning, as far as the label shows it.
             EXPECT_GT(l->text().size(), 0);
             EXPECT_LT(l->text().size(), 100000);
             EXPECT_TRUE(caption.startsWith(l->text()));
             press(*l);
             EXPECT_TRUE(l->Caption() == caption);
             EXPECT_FALSE(l->grab().isNull());
         }},
        {"scrolling text caption", [&](LongFields &) { placeAt(form.Scroll1)->setCaption(huge); },
         [&](LongFields &) {
             Scroll *s = form.Scroll1.find(1);
             ASSERT_NE(s, nullptr);
             EXPECT_TRUE(s->Caption() == huge);
             // The text is laid out as far as a label can reach: longer than the area, within the
             // window system's extent.
             const QSize laidOut = s->Label1()->size();
             EXPECT_GT(laidOut.width(), s->width());
             EXPECT_LE(laidOut.width(), 32767);
             EXPECT_LE(laidOut.height(), 32767);
             press(*s);
             EXPECT_TRUE(s->Caption() == huge);
             EXPECT_FALSE(s->grab().isNull());
         }},
        {"picture button caption", [&](LongFields &) { placeAt(form.imageover)->setCaption(huge); },
         [&](LongFields &) {
             ShapedButton *b = form.imageover.find(1);
             ASSERT_NE(b, nullptr);
             EXPECT_TRUE(b->Caption() == huge);
             // The caption's face holds its beginning, from the button's left edge.
             auto *face = b->findChild<QLabel *>(QStringLiteral("lblCaption"));
             ASSERT_NE(face, nullptr);
             EXPECT_LT(face->text().size(), 100000);
             EXPECT_TRUE(huge.startsWith(face->text()));
             EXPECT_EQ(face->x(), 0);
             press(*b);
             EXPECT_TRUE(b->Caption() == huge);
             EXPECT_FALSE(b->grab().isNull());
         }},
        {"gradient label caption", [&](LongFields &) { placeAt(form.GradientLabel1)->setCaption(huge); },
         [&](LongFields &) {
             GradientLabel *g = form.GradientLabel1.find(1);
             ASSERT_NE(g, nullptr);
             EXPECT_TRUE(g->Caption() == huge);
             press(*g);
             EXPECT_TRUE(app().form30().Text1->Text() == huge);
             EXPECT_FALSE(g->grab().isNull());
         }},
        {"action list", [&](LongFields &t) { t.button()->setTag(actions); },
         [&](LongFields &) {
             StyleButton *b = form.Command1.find(1);
             ASSERT_NE(b, nullptr);
             EXPECT_TRUE(b->Tag() == actions);
             press(*b);
             EXPECT_TRUE(panel.action_show->Caption().contains(QStringLiteral("Message 0")));
             Form24 &all = app().form24();
             EXPECT_EQ(all.List1.ListCount(), entries);
             (void)panel.Appearance0->setTab(1);
             QTest::mouseClick(panel.all, Qt::LeftButton);
             ASSERT_TRUE(all.isVisible());
             // The lines come as the list is scrolled to its end, each as the whole list would have it.
             ASSERT_GT(all.l->ListCount(), 0);
             EXPECT_EQ(all.l->List(0), actionListLine(1, QStringLiteral("MSG***Sepa***Message 0")));
             const int first = all.l->ListCount();
             all.l->verticalScrollBar()->setValue(all.l->verticalScrollBar()->maximum());
             EXPECT_GT(all.l->ListCount(), first);
             const int last = all.l->ListCount() - 1;
             EXPECT_EQ(all.l->List(last),
                       actionListLine(last + 1, QStringLiteral("URL***Sepa***www.example.org/%1").arg(last)));
             // "Done" gives the owner its whole list back.
             QTest::mouseClick(all.StyleButton2, Qt::LeftButton);
             EXPECT_TRUE(b->Tag() == actions);
         }},
    };
    for (const LongCase &c : cases) {
        SCOPED_TRACE(c.name);
        form.LoadOpen(); // an empty page: no file yet, or the last case's page
        form.Command1.clear();
        form.Label1.clear();
        form.Scroll1.clear();
        form.imageover.clear();
        form.GradientLabel1.clear();
        form.setCaption(QString());
        form.mb->setTag(QString());
        c.make(*this);
        saveAndLoad();
        c.check(*this);
        // Nothing was lost on the way: saved again, the file is the same.
        const QByteArray before = readFile(pageFile());
        ASSERT_TRUE(form.Save().ok());
        EXPECT_TRUE(readFile(pageFile()) == before);
        app().form24().hide();
    }
}

// "All Actions" on a list longer than it draws at once: scrolled to its end again and again it shows
// every line in order; a line removed before the rest are drawn leaves the others as they were.
TEST_F(LongFields, AllActionsDrawsALongListInOrderAsItIsScrolled)
{
    const int entries = 2600;
    StyleButton *b = button();
    b->setTag(longActionList(entries));
    press(*b);
    (void)panel.Appearance0->setTab(1);
    QTest::mouseClick(panel.all, Qt::LeftButton);
    Form24 &all = app().form24();
    // Becoming active fills the window afresh from the owner, as a later activation would.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&all));
    ASSERT_LT(all.l->ListCount(), entries);

    clickLineOf(all, 1);
    QTest::mouseClick(all.StyleButton1, Qt::LeftButton);
    // The user goes to the end of the list, again and again.
    for (int round = 0; round < 10 && all.l->ListCount() < entries - 1; ++round) {
        QTest::keyClick(all.l, Qt::Key_End);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(all.l->ListCount(), entries - 1);
    ASSERT_EQ(all.List1.ListCount(), entries - 1);
    const QStringList rows = splitActionList(longActionList(entries));
    for (int line = 0; line < entries - 1; ++line) {
        const int row = line < 1 ? line : line + 1; // the second line is gone
        ASSERT_EQ(all.l->List(line), actionListLine(row + 1, rows.at(row))) << line;
        ASSERT_EQ(all.List1.List(line), rows.at(row)) << line;
    }
    QTest::mouseClick(all.StyleButton2, Qt::LeftButton);
    QStringList kept = rows;
    kept.removeAt(1);
    EXPECT_EQ(b->Tag(), joinActionList(kept));
}

} // namespace
} // namespace plendra::test
