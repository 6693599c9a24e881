/*
 * Lays the panel out for the action type picked in Combo2. The picked row is written as a number
 * to Text9, whose handler does the work: it hides the previous editor, looks the type up in
 * actionTypes(), asks the type's question if it has one, writes the code to act and shows the
 * controls the type needs. Other writes to Text9 go through the same handler.
 */
#include "actions/actiontypelayout.h"

#include "actions/actiontypes.h"
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form15.h"
#include "shell/form7.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

#include <QPushButton>

namespace plendra {

ActionTypeLayout::ActionTypeLayout(Form2 &panel, App &app) : m_panel(panel), m_app(app)
{
    // Rows are added in the order of actionTypes(), so a row number is also an index into that
    // table. Text9_Change relies on this.
    for (const ActionType &type : actionTypes())
        (void)panel.Combo2->AddItem(type.listText);
    connect(panel.chang, &QPushButton::clicked, this, &ActionTypeLayout::chang_Click);
    connect(panel.Combo2->events(), &ControlEvents::Click, this, &ActionTypeLayout::Combo2_Click);
    panel.Text9.setHandler([this] { Text9_Change(); });
}

void ActionTypeLayout::chang_Click()
{
    m_panel.Combo2->setVisible(true);
    m_panel.action_show->setVisible(false);
    m_panel.chang->setVisible(false);
}

void ActionTypeLayout::Combo2_Click()
{
    Form2 &p = m_panel;
    // Text9_Change does not hide Frame16, so it is hidden here, and before Text9 is written,
    // because the new layout may show it again.
    p.Frame16->setVisible(false);
    p.Text9.setText(QString::number(p.Combo2->ListIndex()));
    (void)p.Combo3->setListIndex(-1);
    (void)p.Frame10->setListIndex(-1);
}

bool ActionTypeLayout::aboutAllowed()
{
    const double kind = val(m_app.form1().copy_id.text());
    if (kind == 1 || kind == 3)
        return true;
    m_app.prompts().message(QStringLiteral("Show about screen Available in button ,label controls only  "));
    // The layout for "None" runs inside this pick and completes first.
    (void)m_panel.Combo2->setListIndex(actiontype::None);
    // False makes the outer Text9_Change stop. Going on would write the About code over the "None"
    // layout that has just been made.
    return false;
}

void ActionTypeLayout::Text9_Change()
{
    Form2 &p = m_panel;
    for (QWidget *w : std::initializer_list<QWidget *>{p.Frame10, p.Frame18, p.butno, p.pro, p.Label13})
        w->setVisible(false);
    // A parameter left from the previous type must not be saved with the new code.
    p.tot->setText(QString());
    for (QWidget *w : std::initializer_list<QWidget *>{p.abo, p.Frame8, p.Combo3, p.tot, p.Frame11, p.Shape1,
                                                       p.Label7, p.page, p.Combo7})
        w->setVisible(false);

    const Result<qint32> number = parseInteger32(p.Text9.text());
    const std::vector<ActionType> &types = actionTypes();
    // Text that is no number, a cleared selection (-1) and a number past the table all stop here,
    // with the editors above already hidden.
    if (!number || number.value() < 0 || number.value() >= qint32(types.size()))
        return;
    const int index = number.value();
    const ActionType &type = types[size_t(index)];

    QString code = type.code;
    if (!type.question.text.isEmpty()) {
        const ActionTypeQuestion &q = type.question;
        // The answer replaces the type's own code; anything but Yes takes noCode.
        code = m_app.prompts().message(q.text, MsgButtons::YesNo, q.icon, q.title) == MsgResult::Yes
                   ? q.yesCode
                   : q.noCode;
    }
    if (index == actiontype::About && !aboutAllowed())
        return;
    if (index == actiontype::ButtonProperties)
        m_app.prompts().message(
            QStringLiteral("caution :- This action depend on Button index.\r\n"
                           "If you deleted any button after now you must check this action "
                           "again."),
            MsgButtons::OK, MsgIcon::Information, QStringLiteral("caution"));

    p.act.setText(code);
    // ActionFileSource reads this filter when its file dialog opens. A type without one leaves the
    // earlier filter in place.
    if (!type.filter.isEmpty())
        p.com.Filter = type.filter;
    if (!type.prompt.isEmpty()) {
        p.Label7->setCaption(type.prompt);
        p.Label7->setVisible(true);
    }
    // Only the caption is set here; the label is shown by the cases below that use it.
    if (!type.pathPrompt.isEmpty())
        p.Label13->setCaption(type.pathPrompt);

    switch (type.editor) {
    case ActionSubEditor::None:
        break;
    case ActionSubEditor::ParameterBox:
        p.tot->setVisible(true);
        break;
    case ActionSubEditor::FileList:
        p.Combo3->setVisible(true);
        p.Label13->setVisible(true);
        break;
    case ActionSubEditor::PlayerMode:
        p.Frame8->setVisible(true);
        break;
    case ActionSubEditor::Jump:
        (void)p.page->setListIndex(-1);
        p.Frame18->setVisible(true);
        break;
    case ActionSubEditor::Exit:
        p.Frame11->setVisible(true);
        break;
    case ActionSubEditor::About:
        p.abo->setVisible(true);
        break;
    case ActionSubEditor::Eject:
        p.Combo7->setVisible(true);
        break;
    case ActionSubEditor::PlayerControls:
        (void)p.Frame10->setListIndex(-1);
        p.Frame10->setVisible(true);
        p.Label13->setVisible(true);
        break;
    case ActionSubEditor::WindowSize:
        // Stays up until StyleButton18_Click accepts a size or another type is picked in Combo2.
        p.Frame16->setVisible(true);
        break;
    case ActionSubEditor::ButtonProperties:
        p.pro->setVisible(true);
        (void)p.pro->setListIndex(-1);
        (void)p.pro->setText(QStringLiteral("Set Button Properties"));
        break;
    }

    // The dialogs open without waiting; their OK writes the parameter box later.
    if (type.dialog == ActionDialog::FolderChooser) {
        Form15 &chooser = m_app.form15();
        chooser.t.setText(QStringLiteral("0"));
        chooser.show();
    } else if (type.dialog == ActionDialog::TextEditor) {
        Form7 &editor = m_app.form7();
        editor.id.setText(QStringLiteral("53"));
        editor.show();
    }
    // Reached while a dialog opened above may still be open. The early returns skip this line and
    // leave the highlight hidden.
    p.Shape1->setVisible(type.highlight);
}

} // namespace plendra
