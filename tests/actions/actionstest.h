// A project page in the designer with its panel and the "All Actions" window, and presses sent where
// the user's would land.
#pragma once

#include "actions/form24.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "support/appfixture.h"

namespace plendra::test {

class ActionsTest : public AppFixture
{
protected:
    ActionsTest();

    // A shown button at the page's left, `index` rows down, with its action list.
    StyleButton *button(int index, const QString &tag);
    // A mouse-down on the object, as the user selects it.
    void select(Control &object);
    // "Show all Actions" on the panel's Action tab, and the window active.
    void showAllActions();
    // The main window active: the "All Actions" window loses its activation.
    void activateDesigner();
    void activateWindow();
    // The visible lines, the working copy's rows.
    QStringList lines() const;
    QStringList rows() const;
    void clickLine(int row);
    void clickButton(QWidget *button);
    // A click in the middle of a control, as the user's.
    void clickOn(QWidget *widget) { clickButton(widget); }
    // An item chosen from a drop-down list: the list opened from the keyboard, the item made current
    // and taken with Return.
    void pick(ComboBox *list, int index);
    // Keys typed into a text box.
    void typeInto(TextBox *box, const QString &text);
    // "Add Action" when the tab is idle, a type, and a typed parameter.
    void compose(int type, const QString &parameter = {});
    // A "Save this action" button clicked, shown first as the selection of its owner shows it.
    void save(QWidget *button);
    // The page saved through the command box and its file's bytes.
    QByteArray savePage();

    Form1 &form;
    Form2 &panel;
    Form24 &all;
};

} // namespace plendra::test
