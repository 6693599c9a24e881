#include "shell/form12.h"

#include "app/app.h"
#include "designer/form1.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

#include <QVBoxLayout>

namespace plendra {

Form12::Form12(App &app, QWidget *parent) : QWidget(parent), l(new ListBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Pages"));
    l->setObjectName(QStringLiteral("l"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(l);
    connect(l->events(), &ControlEvents::Click, this, &Form12::l_Click);
}

void Form12::l_Click()
{
    if (m_showingPageAgain)
        return;
    Form1 &page = m_app.form1();
    const int picked = l->ListIndex();
    page.t.setText(QStringLiteral("3"));
    if (!page.mayLeavePage(page.lastSaveStatus())) {
        const auto shown = parseInteger32(page.page.text());
        m_showingPageAgain = true;
        (void)l->setListIndex(
            shown.ok() && shown.value() >= 1 && shown.value() <= l->ListCount() ? shown.value() - 1 : -1);
        m_showingPageAgain = false;
        return;
    }
    page.page.setText(QString::number(picked + 1));
    page.parkResizer();
}

} // namespace plendra
