#include "shell/form8.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

namespace plendra {

namespace {

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Form8::Form8(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), Check1(new CheckBox(this)), Check2(new CheckBox(this)),
      Text2(named<TextBox>(this, "Text2")), Text3(named<TextBox>(this, "Text3")),
      UpDown1(named<UpDown>(this, "UpDown1")), UpDown2(named<UpDown>(this, "UpDown2")), m_app(app)
{
    setObjectName(QStringLiteral("Form8"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("Full Screen"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setCaption(QStringLiteral("Show Title Bar"));
    (void)Check2->setValue(1); // ticked at design, before its click is wired
    connect(Check1->events(), &ControlEvents::Click, this, &Form8::Check1_Click);
    connect(Check2->events(), &ControlEvents::Click, this, &Form8::Check2_Click);

    // Design values, set before the handlers are wired so they resize nothing.
    Text2->setText(QStringLiteral("640"));
    Text3->setText(QStringLiteral("480"));
    for (UpDown *spinner : {UpDown1, UpDown2})
        spinner->setMax(2000);
    UpDown1->setValue(640);
    UpDown2->setValue(480);
    connect(Text2, &TextBox::Change, this, &Form8::Text2_Change);
    connect(Text3, &TextBox::Change, this, &Form8::Text3_Change);
    connect(UpDown1, &UpDown::Change, this, &Form8::UpDown1_Change);
    connect(UpDown2, &UpDown::Change, this, &Form8::UpDown2_Change);
}

void Form8::Check1_Click()
{
    const bool ticked = Check1->Value() == 1;
    m_app.form1().Text1.setText(ticked ? QStringLiteral("2") : QStringLiteral("0"));
    (void)m_app.form2().Check4->setValue(ticked ? 1 : 0);
}

void Form8::Check2_Click()
{
    const bool ticked = Check2->Value() == 1;
    m_app.form1().Text2.setText(ticked ? QStringLiteral("1") : QStringLiteral("0"));
    // The panel's own "Show Title Bar" follows; a value it already has raises nothing there.
    (void)m_app.form2().Check2->setValue(ticked ? 1 : 0);
}

// A size that is no number changes nothing.
void Form8::Text2_Change()
{
    if (const auto pixels = parseSingle(Text2->Text()); pixels.ok())
        (void)m_app.form1().setWidth(pixels.value() * 15.f);
}

void Form8::Text3_Change()
{
    if (const auto pixels = parseSingle(Text3->Text()); pixels.ok())
        (void)m_app.form1().setHeight(pixels.value() * 15.f);
}

void Form8::UpDown1_Change()
{
    Text2->setText(QString::number(UpDown1->Value()));
}

void Form8::UpDown2_Change()
{
    Text3->setText(QString::number(UpDown2->Value()));
}

} // namespace plendra
