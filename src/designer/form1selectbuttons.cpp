// Selection of buttons: the button frame of the panel, the graphic-comment preview and the style list.
#include "designer/form1.h"

#include "app/app.h"
#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "system/numbers.h"

#include <QPushButton>
#include <QToolButton>

namespace plendra {

namespace {

// Button styles in the order of the panel's style list.
constexpr int kListedStyles[] = {1, 2, 3, 4, 6, 8, 9, 12, 14};

} // namespace

// The graphic comment: the template's picture first; the file's picture and "Image File Selected"
// only when it loaded. A missing data folder says no picture was chosen at all.
static void showGraphicComment(App &app, Form1 &form)
{
    Form2 &p = app.form2();
    p.Image5->setPicture(form.pic.base().Picture());
    p.Text13->setText(QStringLiteral("No Image File Selected"));
    const FolderBoundary &project = form.project();
    const auto data = project.item(QStringLiteral("Data"));
    if (!data || data.value().kind != FolderBoundary::Kind::Folder) {
        p.Text13->setText(QStringLiteral("No Picture Selected"));
        return;
    }
    const Result<plendra::Picture> picture =
        plendra::Picture::load(project, QStringLiteral("Data\\") + form.page.text() + QLatin1Char('P') +
                                            form.tagg.text() + QStringLiteral("gr.pic"));
    if (!picture)
        return;
    p.Image5->setPicture(picture.value());
    p.Text13->setText(QStringLiteral("Image File Selected"));
}

void Form1::Command1_MouseDown(int Index, int Button, int, float X, float Y)
{
    StyleButton *b = Command1.find(Index);
    if (!b)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    tagg.setText(QString::number(Index));
    copy_id.setText(kind::Button);
    p.Combo2->setVisible(true);
    p.Label12->setCaption(QStringLiteral("Action Mouse Click"));
    beginDragAt(*b, Button, X, Y);
    steps.bringHandlesToFront();
    p.Text1->setText(b->Caption());
    showGraphicComment(m_app, *this);
    Command1.base().setDragMode(0);
    p.buttonindex->setCaption(QStringLiteral("Button ") + QString::number(Index));
    Shape1->setVisible(false);
    // Any press in edit mode selects fully; outside edit mode the panel stays as it was.
    if (!editMode()) {
        Command1.base().setDragMode(0);
        return;
    }
    p.Text33->setText(QString());
    p.Text34->setText(QString());
    p.Text5->setText(b->ToolTipText());
    steps.writeGeometry(*b);
    (void)p.Combo10->setText(formatSingle(float(b->Font()->size())));
    p.Label14->setBackColor(b->BackColor());
    p.Label15->setBackColor(b->ForeColor());
    p.Label79->setBackColor(b->BackOver());
    FRAMES();
    steps.fillAllActions(owner::Button, tagg.text(), b->Tag());
    m_app.mdiForm1().ActiveButton7->setEnabled(true);
    steps.showActionList(b->Tag());
    // A style with no item leaves the list where it was.
    for (int i = 0; i < int(std::size(kListedStyles)); ++i)
        if (b->ButtonType() == kListedStyles[i])
            (void)p.Combo9->setListIndex(i);
    setPanelCaption(QStringLiteral("Button Properties"));
    p.Command1->setVisible(true);
    p.Frame2->setVisible(true);
}

void Form1::Command1_Click(int Index)
{
    tagg.setText(QString::number(Index));
    Command1.base().setDragMode(0);
}

void Form1::Command1_MouseOver(int)
{
    setStatusPanel(2, QStringLiteral("Button Object The button is a special interactive object"));
}

} // namespace plendra
