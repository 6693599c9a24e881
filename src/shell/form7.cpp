#include "shell/form7.h"

#include "app/app.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"
#include "toolkit/quotedoubling.h"
#include "wizard/form9.h"

namespace plendra {

Form7::Form7(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), Text1(new TextBox(this)),
      TolvekButton1(new StyleButton(this)), TolvekButton2(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Multiline Text Editor"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMultiLine(true);
    Text1->setScrollBars(2);
    TolvekButton1->setObjectName(QStringLiteral("TolvekButton1"));
    TolvekButton2->setObjectName(QStringLiteral("TolvekButton2"));
    TolvekButton1->setCaption(QStringLiteral("OK"));
    TolvekButton2->setCaption(QStringLiteral("Cancel"));
    TolvekButton1->setButtonType(3);
    TolvekButton2->setButtonType(3);
    (void)Text1->Move(120, 120, 5400, 2895);
    (void)TolvekButton1->Move(3120, 3120, 1155, 375);
    (void)TolvekButton2->Move(4365, 3120, 1155, 375);
    resize(5640 / 15, 3615 / 15);
    connect(TolvekButton1, &StyleButton::Click, this, &Form7::TolvekButton1_Click);
    connect(TolvekButton2, &StyleButton::Click, this, &Form7::TolvekButton2_Click);
}

void Form7::TolvekButton1_Click()
{
    const QString text = QuoteDoubling::doubled(Text1->Text());
    Text1->setText(text);
    // The wizard's rows: 90 plus the row number names the row whose tool tip this is.
    const Result<double> code = parseDouble(id.text());
    if (code.ok() && code.value() >= 91 && code.value() <= 98 && code.value() == int(code.value())) {
        if (StyleButton *tip = m_app.form9().toolTipButton(int(code.value()) - 90))
            tip->setTag(text);
    }
    unload();
}

void Form7::TolvekButton2_Click()
{
    unload();
}

void Form7::unload()
{
    // The wizard may have opened the editor before any main window exists; none is made here.
    if (m_app.hasMDIForm1())
        m_app.mdiForm1().setEnabled(true);
    m_app.unloadForm7();
}

} // namespace plendra
