// Every box that filters its keys, found from the filters connected in every window: Tab and Shift+Tab
// move the focus on without a message, and a typed letter is still refused as before.
#include "app/app.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "support/everywindow.h"
#include "toolkit/controlevents.h"
#include "toolkit/textbox.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace plendra::test {
namespace {

using KeyFilters = AppFixture;

struct FilteredBox
{
    Control *control;
    QWidget *input; // what takes the keys: a text box's editor
    QString form;   // the program's window it belongs to, a frame of the main window's work area included
    QString name;   // form/box
};

QString formOf(const QWidget *w)
{
    static const QRegularExpression formName(QStringLiteral("\\A(MDI)?Form[0-9]+\\z"));
    for (; w; w = w->parentWidget())
        if (formName.match(w->objectName()).hasMatch())
            return w->objectName();
    return QString();
}

QList<FilteredBox> filteredBoxes()
{
    QList<FilteredBox> boxes;
    for (QWidget *w : QApplication::allWidgets()) {
        auto *control = dynamic_cast<Control *>(w);
        if (!control || !control->events()->filtersKeys())
            continue;
        auto *box = qobject_cast<TextBox *>(w);
        const QString form = formOf(w);
        boxes.append({control, box ? box->editor() : w, form, form + QLatin1Char('/') + w->objectName()});
    }
    return boxes;
}

// The box on view in its window, the window active and the box holding the focus.
void focusOn(const FilteredBox &box)
{
    QWidget *w = box.control->widget();
    for (QWidget *up = w; up && !up->isWindow(); up = up->parentWidget())
        if (up->isHidden())
            up->show();
    QWidget *window = w->window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Asked of the window itself: a dialog owned by the active main window counts as active already,
    // and activateWindow() would leave it as it is.
    window->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    box.input->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(box.input->hasFocus());
}

bool holdsFocus(const FilteredBox &box)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == box.control->widget() || box.control->widget()->isAncestorOf(focus));
}

TEST_F(KeyFilters, TabLeavesEveryFilteredBoxAndTypedLettersAreStillRefused)
{
    openEveryWindow(app());
    app().mdiForm1().show();
    const QList<FilteredBox> boxes = filteredBoxes();
    QStringList names;
    for (const FilteredBox &box : boxes)
        names << box.name;
    // The enumeration finds the boxes of the panel, the action editor, the password and the dialogs.
    for (const char *expected : {"Form2/Text43", "Form2/Text14", "Form2/Text35", "Form17/Text1",
                                 "Form17/Text3", "Form25/Text2", "Form26/Text1"})
        EXPECT_TRUE(names.contains(QLatin1String(expected)))
            << expected << " in " << names.join(QLatin1Char(' ')).toStdString();
    ASSERT_GE(boxes.size(), 15);

    // The password boxes answer a letter with their message; the others drop it without a word.
    const QString numbersOnly = QStringLiteral("Enter Numbers Only no character");
    for (const FilteredBox &box : boxes) {
        SCOPED_TRACE(box.name.toStdString());
        const bool password = box.form == QStringLiteral("Form17");
        const auto *text = qobject_cast<TextBox *>(box.control->widget());
        ASSERT_NE(text, nullptr) << "only text boxes filter their keys";
        // Both carry a tab character, as the desktop gives them.
        for (const bool shift : {false, true}) {
            focusOn(box);
            fakes.prompts->shown.clear();
            const QString before = text->Text();
            QTest::sendKeyEvent(QTest::Click, box.input, shift ? Qt::Key_Backtab : Qt::Key_Tab,
                                QStringLiteral("\t"), shift ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_FALSE(holdsFocus(box)) << (shift ? "Shift+Tab" : "Tab");
            EXPECT_TRUE(fakes.prompts->shown.empty());
            EXPECT_EQ(text->Text(), before);
        }
        focusOn(box);
        fakes.prompts->shown.clear();
        const QString before = text->Text();
        QTest::keyClick(box.input, Qt::Key_A);
        EXPECT_EQ(text->Text(), before);
        EXPECT_TRUE(holdsFocus(box));
        if (password) {
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_EQ(fakes.prompts->shown.front().text, numbersOnly);
        } else {
            EXPECT_TRUE(fakes.prompts->shown.empty());
        }
        QTest::keyClick(box.input, Qt::Key_End);
        QTest::keyClick(box.input, Qt::Key_7);
        EXPECT_TRUE(text->Text().contains(QLatin1Char('7'))) << "a digit goes in";
    }
}

} // namespace
} // namespace plendra::test
