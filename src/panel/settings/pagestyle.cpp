#include "panel/settings/pagestyle.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form8.h"
#include "toolkit/controlevents.h"

namespace plendra {

namespace {
bool ticked(const CheckBox *box)
{
    return box->Value() == 1;
}
} // namespace

PageStyle::PageStyle(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    connect(panel.Check2->events(), &ControlEvents::Click, this, &PageStyle::Check2_Click);
    connect(panel.Check3->events(), &ControlEvents::Click, this, &PageStyle::Check3_Click);
    connect(panel.Check4->events(), &ControlEvents::Click, this, &PageStyle::Check4_Click);
    connect(panel.Check6->events(), &ControlEvents::Click, this, &PageStyle::Check6_Click);
}

// Each test reads the box afresh: the writes before it run the mirrors, which may have changed it.
void PageStyle::Check2_Click()
{
    if (ticked(m_panel.Check2)) {
        m_app.form1().Text2.setText(QStringLiteral("1"));
        (void)m_app.form8().Check2->setValue(1);
    }
    if (m_panel.Check2->Value() == 0) {
        m_app.form1().Text2.setText(QStringLiteral("0"));
        (void)m_app.form8().Check2->setValue(0);
    }
}

void PageStyle::Check3_Click()
{
    Form1 &page = m_app.form1();
    if (ticked(m_panel.Check3)) {
        m_panel.ActiveButton1->setEnabled(true);
        page.Text2.setText(QStringLiteral("3"));
    }
    if (m_panel.Check3->Value() == 0) {
        m_panel.ActiveButton1->setEnabled(false);
        // Only the user's untick leaves the transparent mode for the title bar. When the designer's
        // mirror unticks the box because another mode was written, that mode stays.
        if (page.Text2.text() == QLatin1String("3")) {
            page.Text2.setText(QStringLiteral("1"));
            (void)m_panel.Check2->setValue(1);
        }
    }
}

void PageStyle::Check4_Click()
{
    Form1 &page = m_app.form1();
    Form8 &settings = m_app.form8();
    const bool cover = ticked(m_panel.Check6);
    const bool full = ticked(m_panel.Check4);
    if (!cover && full) {
        page.Text1.setText(QStringLiteral("2"));
        (void)settings.Check1->setValue(1);
    } else if (!cover) {
        page.Text1.setText(QStringLiteral("0"));
        (void)settings.Check1->setValue(0);
    } else if (full) {
        // The settings window's own handler writes "2"; the code of both boxes comes last.
        (void)settings.Check1->setValue(1);
        page.Text1.setText(QStringLiteral("6"));
    } else {
        // Unticking "Full Screen" leaves neither box ticked; "Cover Desktop" writes the code.
        (void)settings.Check1->setValue(0);
        (void)m_panel.Check6->setValue(0);
    }
}

void PageStyle::Check6_Click()
{
    const bool full = ticked(m_panel.Check4);
    const bool cover = ticked(m_panel.Check6);
    const char *mode = full && cover ? "6" : full ? "2" : cover ? "5" : "0";
    m_app.form1().Text1.setText(QString::fromLatin1(mode));
    (void)m_panel.Frame14->setHeight(cover ? kFrameHeightCover : kFrameHeight);
}

} // namespace plendra
