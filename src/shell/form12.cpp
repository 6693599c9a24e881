#include "shell/form12.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "shell/pageclone.h"
#include "shell/projectsteps.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/filelistbox.h"

#include <QCloseEvent>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPolygonF>

namespace plendra {

namespace {

// The step buttons' arrows, drawn here: a filled triangle pointing left or right.
Picture arrowPicture(bool right)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xEC, 0xE9, 0xD8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x4E, 0x9C));
    QPolygonF arrow;
    if (right)
        arrow << QPointF(4, 2) << QPointF(13, 8) << QPointF(4, 14);
    else
        arrow << QPointF(12, 2) << QPointF(3, 8) << QPointF(12, 14);
    painter.drawPolygon(arrow);
    painter.end();
    return Picture::fromImage(image);
}

} // namespace

Form12::Form12(App &app, QWidget *parent)
    : QWidget(parent), Frame1(new Frame(this)), l(new ListBox(Frame1)),
      ActiveButton14(new StyleButton(Frame1)), ActiveButton13(new StyleButton(Frame1)),
      StyleButton4(new StyleButton(Frame1)), m_app(app)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Page manager"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setCaption(QStringLiteral("Page No."));
    (void)Frame1->Move(30, 0, 1080, 5880);
    l->setObjectName(QStringLiteral("l"));
    (void)l->Move(60, 240, 960, 4560);
    // Every row is "Page" and a number in one font: one row's size serves them all, so showing the page
    // chosen does not measure a thousand rows first.
    l->setUniformItemSizes(true);
    l->setReaderName(Frame1->Caption());
    ActiveButton14->setObjectName(QStringLiteral("ActiveButton14"));
    ActiveButton13->setObjectName(QStringLiteral("ActiveButton13"));
    for (StyleButton *b : {ActiveButton14, ActiveButton13}) {
        b->setButtonType(3);
        b->setCaption(QString());
        b->setPictureNormal(arrowPicture(b == ActiveButton13));
    }
    // Pictures alone: a screen reader says what they do.
    ActiveButton14->setAccessibleName(QStringLiteral("Previous Page"));
    ActiveButton13->setAccessibleName(QStringLiteral("Next Page"));
    (void)ActiveButton14->Move(60, 4920, 450, 375);
    (void)ActiveButton13->Move(570, 4920, 450, 375);
    StyleButton4->setObjectName(QStringLiteral("StyleButton4"));
    StyleButton4->setButtonType(3);
    StyleButton4->setCaption(QStringLiteral("Clone"));
    StyleButton4->setToolTipText(QStringLiteral("Duplicate Page"));
    (void)StyleButton4->Move(60, 5400, 960, 375);
    resize(1140 / 15, 5940 / 15);

    connect(ActiveButton14, &StyleButton::Click, this, &Form12::ActiveButton14_Click);
    connect(ActiveButton13, &StyleButton::Click, this, &Form12::ActiveButton13_Click);
    connect(StyleButton4, &StyleButton::Click, this, &Form12::StyleButton4_Click);
    connect(l->events(), &ControlEvents::Click, this, &Form12::l_Click);
    // The arrows step from the page on screen, however it got there.
    m_app.form1().page.addWatcher(this, [this] { followPage(); });
}

void Form12::l_Click()
{
    if (m_showingPageAgain)
        return;
    Form1 &page = m_app.form1();
    const int picked = l->ListIndex();
    if (picked < 0)
        return; // no page chosen: there is none to go to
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

void Form12::followPage()
{
    const auto number = parseInteger32(m_app.form1().page.text());
    const int row = number ? number.value() - 1 : -1;
    if (row < 0 || row >= l->ListCount() || row == l->ListIndex())
        return;
    l->events()->setRaising(false);
    (void)l->setListIndex(row);
    l->events()->setRaising(true);
}

void Form12::ActiveButton14_Click()
{
    // The change of selection runs the list's click, which opens the page.
    if (l->ListIndex() > 0)
        (void)l->setListIndex(l->ListIndex() - 1);
}

void Form12::ActiveButton13_Click()
{
    if (l->ListIndex() < l->ListCount() - 1)
        (void)l->setListIndex(l->ListIndex() + 1);
}

void Form12::StyleButton4_Click()
{
    // A page that could not be saved is cloned as last saved, or not at all, as the user says.
    if (!m_app.mdiForm1().projectSteps().saveBeforeLeaving())
        return;
    Form1 &page = m_app.form1();
    const int source = l->ListIndex() + 1;
    if (source >= 1 && page.hasProject())
        (void)pageclone::copyPageAsNext(page.project(), source);
    refillPageLists();
}

void Form12::refillPageLists()
{
    Form1 &page = m_app.form1();
    ComboBox &mainList = *m_app.mdiForm1().page;
    ComboBox &actionList = *m_app.form2().page;
    const QString shown = mainList.Text();
    mainList.Clear();
    actionList.Clear();
    l->Clear();
    // The designer's file list reads the data folder of the folder opened again, wherever it is now:
    // its count is the new page count.
    if (!page.hasProject() || !page.listPages())
        page.File1->Refresh();
    const int count = page.File1->ListCount();
    page.maxp.setText(QString::number(count));
    for (int k = 1; k <= count; ++k) {
        (void)mainList.AddItem(QString::number(k));
        (void)actionList.AddItem(QStringLiteral("Page%1").arg(k));
        (void)l->AddItem(QStringLiteral("Page%1").arg(k));
    }
    (void)mainList.setText(shown);
    followPage();
}

void Form12::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
    // Inside the main window the frame round it goes too.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->hide();
}

} // namespace plendra
