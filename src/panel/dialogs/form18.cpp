#include "panel/dialogs/form18.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/dialogs/fontkinds.h"
#include "panel/panelcontrols.h"
#include "shell/mdiform1.h"
#include "system/fieldseparators.h"

#include <QCloseEvent>
#include <QPointer>

namespace plendra {

using panel::make;

Form18::Form18(App &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog), Timer1(new Timer(this, 5)), m_app(app)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Font Name"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    // The client area: 4680 x 1140 twips.
    setFixedSize(312, 76);
    Label3 = panel::makeLabel(this, "Label3",
                              QStringLiteral("Be careful font that you select  must found in user computer"),
                              120, 120, 4455, 255);
    StyleButton1 = make<StyleButton>(this, "StyleButton1", 1920, 600, 1215, 375);
    StyleButton1->setCaption(QStringLiteral("OK"));
    StyleButton2 = make<StyleButton>(this, "StyleButton2", 3360, 600, 1215, 375);
    StyleButton2->setCaption(QStringLiteral("Cancel"));

    connect(Timer1, &Timer::Tick, this, &Form18::StyleButton1_Click);
    connect(StyleButton1, &StyleButton::Click, this, &Form18::StyleButton1_Click);
    connect(StyleButton2, &StyleButton::Click, this, &Form18::StyleButton2_Click);
}

Form18 *Form18::loaded(App &app)
{
    return app.hasForm18() ? &app.form18() : nullptr;
}

void Form18::open(App &app, QWidget *owner)
{
    // App makes it at the first touch; a window already loaded is used again.
    QPointer<Form18> dialog = &app.form18();
    if (owner && dialog->parentWidget() != owner)
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    dialog->Form_Load();
    if (!dialog || dialog->m_unloaded)
        return;
    if (!owner) {
        dialog->show();
        return;
    }
    dialog->setWindowModality(Qt::ApplicationModal);
    // The apply unloads the window, which ends the modal loop.
    (void)app.execModal(*dialog);
}

void Form18::unload()
{
    m_unloaded = true;
    Timer1->setEnabled(false);
    if (loaded(m_app) == this) {
        m_app.unloadForm18();
        return;
    }
    m_app.unloadWindow(*this);
}

void Form18::Form_Load()
{
    (void)fontkinds::preset(m_app.form1(), m_app.form1().copy_id.text(), w);
    hide();
    // Cancel leaves the preset values in the chooser; the apply then writes nothing at all, so no
    // object changes (not even a link label's style code).
    const std::optional<FontChoice> chosen = m_app.dialogs().chooseFont(w);
    m_chosen = chosen.has_value();
    if (chosen) {
        w = *chosen;
        // Every kind keeps its font name beside the size in one field of its record.
        w.name = FieldSeparators::pageSubField().kept(w.name);
    }
    Timer1->setEnabled(true);
}

void Form18::StyleButton1_Click()
{
    // The timer goes with the window, so the apply runs once.
    if (m_chosen)
        fontkinds::apply(m_app.form1(), m_app.form1().copy_id.text(), w);
    unload();
}

void Form18::StyleButton2_Click()
{
    unload();
}

void Form18::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload();
}

} // namespace plendra
