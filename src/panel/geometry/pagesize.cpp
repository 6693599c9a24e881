#include "panel/geometry/pagesize.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/geometry/paneltwips.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/keys.h"
#include "toolkit/twips.h"

#include <QMdiSubWindow>
#include <algorithm>

namespace plendra {

namespace {

constexpr int kSpinnerMax = 2000;

// A maximized or minimized page window takes no size: the write is refused and nothing happens.
bool pageTakesSize(const Form1 &page)
{
    if (const auto *frame = qobject_cast<const QMdiSubWindow *>(page.parentWidget()))
        return !frame->isMaximized() && !frame->isMinimized();
    return !page.isMaximized() && !page.isMinimized();
}

} // namespace

PageSize::PageSize(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    QObject::connect(panel.Text14->events(), &ControlEvents::KeyDown, panel.Text14,
                     [this](int &keyCode, int shift) { Text14_KeyDown(keyCode, shift); });
    QObject::connect(panel.Text15->events(), &ControlEvents::KeyDown, panel.Text15,
                     [this](int &keyCode, int shift) { Text15_KeyDown(keyCode, shift); });
    for (TextBox *field : {panel.Text14, panel.Text15})
        QObject::connect(field->events(), &ControlEvents::KeyPress, field, &PageSize::Text14_KeyPress);
    QObject::connect(panel.UpDown1, &UpDown::Change, panel.UpDown1, [this] { UpDown1_Change(); });
    QObject::connect(panel.UpDown2, &UpDown::Change, panel.UpDown2, [this] { UpDown2_Change(); });
    // Raised before the arrow steps, so each step starts from the page's own size.
    QObject::connect(panel.UpDown1->events(), &ControlEvents::MouseDown, panel.UpDown1,
                     [this](int, int, float, float) { UpDown1_MouseDown(); });
    QObject::connect(panel.UpDown2->events(), &ControlEvents::MouseDown, panel.UpDown2,
                     [this](int, int, float, float) { UpDown2_MouseDown(); });
}

void PageSize::Text14_KeyPress(int &keyAscii)
{
    if (keyAscii == 8 || (keyAscii >= 48 && keyAscii <= 57))
        return;
    keyAscii = 0;
}

// Return and the keypad's Enter both come as key code 13.
void PageSize::Text14_KeyDown(int &keyCode, int)
{
    if (keyCode == keys::Return)
        apply(Side::Width, *m_panel.Text14);
}

void PageSize::Text15_KeyDown(int &keyCode, int)
{
    if (keyCode == keys::Return)
        apply(Side::Height, *m_panel.Text15);
}

void PageSize::UpDown1_Change()
{
    m_panel.Text14->setText(QString::number(m_panel.UpDown1->Value()));
    apply(Side::Width, *m_panel.Text14);
}

void PageSize::UpDown2_Change()
{
    m_panel.Text15->setText(QString::number(m_panel.UpDown2->Value()));
    apply(Side::Height, *m_panel.Text15);
}

void PageSize::UpDown1_MouseDown()
{
    loadSpinner(Side::Width);
}

void PageSize::UpDown2_MouseDown()
{
    loadSpinner(Side::Height);
}

// The field's text is not trusted (pasted text is not filtered): a text that is no number, or whose
// twips do not fit a single, changes nothing; a negative size is refused by the page; a huge one is
// held at the largest size a window can take.
void PageSize::apply(Side side, const TextBox &field)
{
    const std::optional<float> twips = panelPixelsToTwips(field.Text());
    if (!twips)
        return;
    Form1 &page = m_app.form1();
    if (!pageTakesSize(page))
        return;
    const float size = std::min(*twips, float(kMaxPixels - 1) * kTwipsPerPixel);
    if (side == Side::Width)
        (void)page.setWidth(size);
    else
        (void)page.setHeight(size);
}

// The spinner takes the page's size in whole pixels (halves to even). A page larger than the spinner's
// range widens the range to hold it, so loading the value never shrinks the page and the up arrow
// never makes it smaller; within the range the range is the design's again.
void PageSize::loadSpinner(Side side)
{
    UpDown *spinner = side == Side::Width ? m_panel.UpDown1 : m_panel.UpDown2;
    const Form1 &page = m_app.form1();
    const float twips = side == Side::Width ? page.Width() : page.Height();
    const Result<qint32> pixels = toInteger32(double(twips) / kTwipsPerPixel);
    if (!pixels)
        return;
    const int max = std::max(kSpinnerMax, pixels.value());
    // Widened first and narrowed last: a value held at a passing limit would resize the page.
    spinner->setMax(std::max(max, spinner->Max()));
    spinner->setValue(pixels.value());
    spinner->setMax(max);
}

} // namespace plendra
