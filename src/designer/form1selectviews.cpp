// Selection of Flash movies, web views, rich-text views, file lists and timers, and the timer's
// fixed size.
#include "designer/form1.h"

#include "app/app.h"
#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "panel/form2.h"
#include "system/numbers.h"

#include <QPushButton>

namespace plendra {

namespace {

// A mode or address-bar text as a number; a text that is no number changes nothing.
std::optional<double> numberOf(const QString &text)
{
    const auto r = parseDouble(text);
    return r.ok() ? std::optional(r.value()) : std::nullopt;
}

// Used for width and height alike, so Picture3_Resize keeps the timer a square of 420 by 420.
constexpr float kTimerSize = 420;

} // namespace

// Combo11 goes back to no choice (-1), so that a choice made for the movie selected before does
// not appear to belong to this one.
void Form1::Picture2_MouseDown(int Index, int Button, int, float X, float Y)
{
    PictureBox *f = Picture2.find(Index);
    if (!f)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    (void)p.Combo11->setListIndex(-1);
    fas.setText(QString::number(Index));
    copy_id.setText(kind::Flash);
    beginDragAt(*f, Button, X, Y);
    steps.bringHandlesToFront();
    Picture2.base().setDragMode(0);
    FRAMES();
    steps.writeGeometry(*f);
    // Frame40 serves Flash movies, rich-text views and timers. Each of the three handlers sets the
    // prompt in Label18 and shows or hides Text41, which the timer alone uses; a further kind in
    // this frame has to set both as well.
    p.Label18->setCaption(QStringLiteral("Select Flash File SWF"));
    p.Text41->setVisible(false);
    setPanelCaption(QStringLiteral("Flash Properties"));
    p.Frame40->setVisible(true);
}

// Writes index and kind again without a lookup and without touching the panel.
void Form1::Picture2_Click(int Index)
{
    fas.setText(QString::number(Index));
    copy_id.setText(kind::Flash);
}

void Form1::Picture2_MouseMove(int, int, int, float, float)
{
    setStatusPanel(
        2, QStringLiteral("Flash Object The Flash object lets you display a Flash (.swf) movie on the page"));
}

// A web view keeps its settings in general properties: ToolTipText holds the mode and Tag the text
// for Text32. The press turns them back into Check5, the two options and the field that goes with
// the mode.
void Form1::web_MouseDown(int Index, int Button, int, float X, float Y)
{
    PictureBox *w = web.find(Index);
    if (!w)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    webt.setText(QString::number(Index));
    copy_id.setText(kind::Web);
    beginDragAt(*w, Button, X, Y);
    steps.bringHandlesToFront();
    web.base().setDragMode(0);
    FRAMES();
    p.Frame15->setVisible(true);
    {
        // Showing the view's settings runs none of the panel's commands on the view.
        m_fillingWebView = true;
        // Check5 is the reverse of the setting: 1 clears it and 0 ticks it. Another number, or
        // none, leaves it as it was.
        const std::optional<double> bar = numberOf(w->AddressBarSetting());
        if (bar && *bar == 1)
            (void)p.Check5->setValue(0);
        if (bar && *bar == 0)
            (void)p.Check5->setValue(1);
        const std::optional<double> mode = numberOf(w->ToolTipText());
        // Mode 1 shows Text32, filled from Tag, and mode 0 shows Combo13 in its place. With
        // another value neither option is set and both fields keep the visibility they had.
        if (mode && *mode == 1) {
            p.Option3->setValue(true);
            p.Combo13->setVisible(false);
            p.Text32->setVisible(true);
            p.Text32->setText(w->Tag());
        } else if (mode && *mode == 0) {
            p.Option2->setValue(true);
            p.Combo13->setVisible(true);
            p.Text32->setVisible(false);
        }
        // A return added between the two assignments would leave the flag set after the filling is
        // over, so each path through the block has to reach this line.
        m_fillingWebView = false;
    }
    setPanelCaption(QStringLiteral("Web Properties"));
    steps.writeGeometry(*w);
}

void Form1::web_MouseMove(int, int, int, float, float)
{
    setStatusPanel(
        2,
        QStringLiteral("Web Object The web object lets you display a web site or (Html)files  on the page"));
}

// The button and the position are ignored, so any button selects the view; moving it is the
// resizer's work, not beginDragAt's.
void Form1::rt_MouseDown(int Index, int, int, float, float)
{
    RichTextBox *r = rt.find(Index);
    if (!r)
        return;
    Form2 &p = m_app.form2();
    rtf.setText(QString::number(Index));
    copy_id.setText(kind::RichText);
    (void)p.Combo12->setListIndex(-1);
    bindResizer(*r);
    rt.base().setDragMode(0);
    FRAMES();
    selectionSteps().writeGeometry(*r);
    // The fields' outline parks the resizer as they change: the pressed view keeps its ring of handles.
    bindResizer(*r);
    p.Label86->setBackColor(r->BackColor());
    p.Frame3->setVisible(true);
    setPanelCaption(QStringLiteral("Rtf Properties"));
    p.Frame40->setVisible(true);
    p.Text41->setVisible(false);
    p.Label18->setCaption(QStringLiteral("Select Rtf File"));
    setFocus();
}

// Outside edit mode a press just records index and kind and clears the drag mode; the panel stays
// as it was.
void Form1::File_MouseDown(int Index, int Button, int, float X, float Y)
{
    FileListBox *f = File.find(Index);
    if (!f)
        return;
    fle.setText(QString::number(Index));
    copy_id.setText(kind::FileList);
    File.base().setDragMode(0);
    if (editMode()) {
        Form2 &p = m_app.form2();
        SelectionSteps &steps = selectionSteps();
        beginDragAt(*f, Button, X, Y);
        steps.bringHandlesToFront();
        FRAMES();
        steps.writeGeometry(*f);
        setPanelCaption(QStringLiteral("File Box Properties"));
        p.Frame1->setVisible(true);
    }
    File.base().setDragMode(0);
}

void Form1::File_Click(int Index)
{
    fle.setText(QString::number(Index));
    copy_id.setText(kind::FileList);
}

void Form1::Picture3_MouseDown(int Index, int Button, int, float X, float Y)
{
    PictureBox *t = Picture3.find(Index);
    if (!t)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    tme.setText(QString::number(Index));
    copy_id.setText(kind::Timer);
    beginDragAt(*t, Button, X, Y);
    steps.bringHandlesToFront();
    Picture3.base().setDragMode(0);
    FRAMES();
    steps.fillAllActions(owner::Timer, tme.text(), t->Tag());
    steps.showActionList(t->Tag(), false);
    setPanelCaption(QStringLiteral("Timer Properties"));
    p.Frame40->setVisible(true);
    p.Text41->setVisible(true);
    p.Label18->setCaption(QStringLiteral("write time with second"));
    p.StyleButton19->setVisible(true);
    // The index makes a round trip through tme: 3 was written as "3" and is read back as 3, which
    // finds the timer just pressed. Its ToolTipText holds the time that Label18 asks for in
    // seconds. The test covers a text that names no timer.
    if (PictureBox *selected = Picture3.find(tme.text().toInt()))
        p.Text41->setText(selected->ToolTipText());
}

void Form1::Picture3_Resize(int Index)
{
    // A timer stands on the page as a fixed-size sign, whatever size a drag or a field gives it.
    if (PictureBox *t = Picture3.find(Index)) {
        (void)t->setWidth(kTimerSize);
        (void)t->setHeight(kTimerSize);
    }
}

} // namespace plendra
