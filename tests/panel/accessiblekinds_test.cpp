// The accessible factory's one table of kinds, as the program fills it: a widget takes the row of the most
// derived class of its ancestry that has one, whatever order the rows came in; a row that gives no face
// lets the next row up answer, and a widget with none keeps Qt's face. Every free window reads as a
// dialog or a frame, none as a bare pane. The page-size spinners read as spin buttons, and a reader's
// Increase steps them as the arrow does.
#include "dialogtest.h"

#include "actions/form24.h"
#include "controls/stylebutton.h"
#include "gallery/form28.h"
#include "panel/dialogs/form18.h"
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "panel/form2.h"
#include "panel/panelcontrols.h"
#include "publish/form23.h"
#include "shell/form10.h"
#include "shell/form11.h"
#include "shell/form15.h"
#include "shell/form20.h"
#include "shell/form21.h"
#include "shell/form22.h"
#include "shell/form4.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/textbox.h"
#include "toolkit/updown.h"
#include "wizard/form9.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <functional>

namespace plendra::test {
namespace {

// Rows a test adds: they answer only for the widgets the test marks, so the program's own widgets of
// these kinds keep their faces.
constexpr char kMarked[] = "plendraTestMarked";

QAccessibleInterface *markedNote(QWidget *widget)
{
    return widget->property(kMarked).toBool() ? new QAccessibleWidget(widget, QAccessible::Note) : nullptr;
}

QAccessibleInterface *markedChart(QWidget *widget)
{
    return widget->property(kMarked).toBool() ? new QAccessibleWidget(widget, QAccessible::Chart) : nullptr;
}

QAccessible::Role roleOf(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->role() : QAccessible::NoRole;
}

template <class W> W *marked(W *widget, bool mark = true)
{
    widget->setProperty(kMarked, mark);
    return widget;
}

using AccessibleKinds = DialogTest;

TEST_F(AccessibleKinds, TheMostDerivedRowAnswersWhateverTheOrderRowsCameIn)
{
    // The App added the swatch's row before the label's that follows; the program's controls' row
    // (UserControl) was there before the button's that follows.
    addAccessibleKinds(
        {AccessibleKind::of<Label>(&markedNote), AccessibleKind::of<StyleButton>(&markedChart)});
    // Given again with another face, a class keeps its row.
    addAccessibleKinds({AccessibleKind::of<StyleButton>(&markedNote)});
    QWidget host;
    const struct
    {
        const char *what;
        std::function<QWidget *()> make;
        QAccessible::Role role;
    } cases[] = {
        {"a swatch, under the label's later row", [&] { return marked(panel::makeSwatch(&host, "s", 0, 0)); },
         QAccessible::Button},
        {"a label of the later row", [&] { return marked(new Label(&host)); }, QAccessible::Note},
        {"a label its row gives no face: Qt's", [&] { return marked(new Label(&host), false); },
         QAccessible::StaticText},
        {"a button of the row after its base's", [&] { return marked(new StyleButton(&host)); },
         QAccessible::Chart},
        {"a button its row gives no face: its base's row",
         [&] { return marked(new StyleButton(&host), false); }, QAccessible::Button},
        {"a combo box", [&] { return new ComboBox(&host); }, QAccessible::ComboBox},
        {"a spinner", [&] { return new UpDown(&host); }, QAccessible::SpinBox},
        {"a text box's editor: Qt's", [&] { return (new TextBox(&host))->editor(); },
         QAccessible::EditableText},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roleOf(c.make()), c.role) << c.what;
}

// No window reads as a bare pane: each the program makes reads as a dialog, or as a frame where it stands
// for the program on its own. The table lists every kind of free window the App makes; the windows shown
// on the screen afterwards are checked whatever their kind.
TEST_F(AccessibleKinds, EveryFreeWindowReadsAsADialogOrAFrame)
{
    constexpr QAccessible::Role dialog = QAccessible::Dialog;
    constexpr QAccessible::Role frame = QAccessible::Window;
    const struct
    {
        const char *what;
        std::function<QWidget &()> window;
        QAccessible::Role role;
    } windows[] = {
        {"main window", [&]() -> QWidget & { return app().mdiForm1(); }, frame},
        {"splash", [&]() -> QWidget & { return app().form11(); }, frame},
        {"start screen", [&]() -> QWidget & { return app().form4(); }, frame},
        {"wizard", [&]() -> QWidget & { return app().form9(); }, frame},
        {"tip of the day", [&]() -> QWidget & { return app().form6(); }, dialog},
        {"text editor", [&]() -> QWidget & { return app().form7(); }, dialog},
        {"project settings", [&]() -> QWidget & { return app().form8(); }, dialog},
        {"information screen", [&]() -> QWidget & { return app().form10(); }, dialog},
        {"folder chooser", [&]() -> QWidget & { return app().form15(); }, dialog},
        {"author box", [&]() -> QWidget & { return app().form20(); }, dialog},
        {"background sound", [&]() -> QWidget & { return app().form21(); }, dialog},
        {"cursor window", [&]() -> QWidget & { return app().form22(); }, dialog},
        {"publish", [&]() -> QWidget & { return app().form23(); }, dialog},
        {"All Actions", [&]() -> QWidget & { return app().form24(); }, dialog},
        {"scrolling-text dialog", [&]() -> QWidget & { return app().form25(); }, dialog},
        {"shape dialog", [&]() -> QWidget & { return app().form26(); }, dialog},
        {"picture-button dialog", [&]() -> QWidget & { return app().form27(); }, dialog},
        {"button gallery", [&]() -> QWidget & { return app().form28(); }, dialog},
        {"gradient-label dialog", [&]() -> QWidget & { return app().form30(); }, dialog},
        {"font dialog", [&]() -> QWidget & { return app().form18(); }, dialog},
    };
    for (const auto &w : windows) {
        QWidget &window = w.window();
        EXPECT_EQ(roleOf(&window), w.role) << w.what;
        window.show();
    }
    // The transparent-colour picker, as the panel's page style opens it.
    app().form2().ActiveButton1->setEnabled(true);
    clickOn(*app().form2().ActiveButton1);
    bool picker = false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        picker = picker || window->objectName() == QStringLiteral("Form14");
        const QAccessible::Role role = roleOf(window);
        EXPECT_TRUE(role == dialog || role == frame)
            << window->objectName().toStdString() << " \"" << window->windowTitle().toStdString()
            << "\" reads with role " << role;
    }
    EXPECT_TRUE(picker) << "the transparent-colour picker did not open";
}

// A reader's Increase presses the arrow: the step starts from the page's own size, as a click's does.
TEST_F(AccessibleKinds, AReadersIncreaseStepsThePageSizeAsTheArrowDoes)
{
    Form2 &panel = app().form2();
    press(form); // the page: the panel shows its rows
    ASSERT_TRUE(form.setWidth(700 * 15));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel.UpDown1);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Page Width"));
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    settle();
    EXPECT_EQ(form.Width(), 705 * 15);
    EXPECT_EQ(panel.Text14->Text(), QStringLiteral("705"));
    ASSERT_NE(face->valueInterface(), nullptr);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 705);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel.UpDown2)->text(QAccessible::Name),
              QStringLiteral("Page Height"));
}

} // namespace
} // namespace plendra::test
