/*
 * Runs the countdown that lives in the text of Text1 itself. A tick writes the number less one,
 * the box's Change handler acts once it is no longer above 0, and the check box starts or stops
 * the timer.
 */
#include "shell/autosave.h"

#include "app/app.h"
#include "designer/form1.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

namespace plendra {

namespace {

// Text that does not parse counts as 0, which Text1_Change takes as a countdown that has run out.
double intervalNumber(const QString &text)
{
    const auto r = parseDouble(text.trimmed());
    return r.ok() ? r.value() : 0;
}

} // namespace

AutoSave::AutoSave(App &app, MDIForm1 &main) : m_app(app), m_main(main)
{
    // The lambdas hold `this`, so this object must stay in place as long as `main` can send these
    // signals.
    QObject::connect(main.Timer1, &Timer::Tick, &main, [this] { Timer1_Timer(); });
    QObject::connect(main.Text1, &TextBox::Change, &main, [this] { Text1_Change(); });
    QObject::connect(main.Check2->events(), &ControlEvents::Click, &main, [this] { Check2_Click(); });
}

void AutoSave::Timer1_Timer()
{
    m_main.Text1->setText(QString::number(intervalNumber(m_main.Text1->Text()) - 1));
}

void AutoSave::Text1_Change()
{
    if (intervalNumber(m_main.Text1->Text()) > 0)
        return;
    Form1 &page = m_app.form1();
    // Must come before lastSaveStatus() is read below.
    page.t.setText(QStringLiteral("3"));
    // A failed save is not counted; the designer tells of it in panel 2, and nothing is asked.
    if (page.lastSaveStatus()) {
        StatusPanel *count = m_main.st->Panels(4);
        count->setText(QString::number(intervalNumber(count->Text()) + 1));
    }
    // Written after a failed save too, so the next try comes a full count later. A Change raised
    // by this returns at once, as 60 is above 0.
    m_main.Text1->setText(QStringLiteral("60"));
}

void AutoSave::Check2_Click()
{
    if (m_main.Check2->Value() == 1) {
        m_main.Timer1->setEnabled(true);
    } else {
        m_main.Timer1->setEnabled(false);
        // Switching off resets the count, so the next start runs in full.
        m_main.Text1->setText(QStringLiteral("60"));
    }
}

} // namespace plendra
