// Selection of pictures, animated pictures and picture buttons.
#include "designer/form1.h"

#include "app/app.h"
#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/styledialogbuttons.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "system/sound.h"

#include <QPushButton>
#include <QToolButton>

namespace plendra {

namespace {

// A file of the page's object in the data folder, as stored.
QString objectFile(const Form1 &form, const QString &index, const QString &suffix)
{
    // Page text, the letter P, index and suffix are joined with nothing in between: page "4",
    // index "2" and suffix "Over.pic" give Data\4P2Over.pic. pic_MouseDown and imageover_MouseDown
    // both name their files here, so a change to the pattern changes where both look.
    return QStringLiteral("Data\\") + form.page.text() + QLatin1Char('P') + index + suffix;
}

} // namespace

// Makes a picture the selected object and fills the panel from it. Kind, index and geometry are
// written in both modes; the drag, the action list and the graphic comment follow in edit mode
// alone. An index with no picture leaves the previous selection untouched.
void Form1::pic_MouseDown(int Index, int Button, int, float X, float Y)
{
    Image *pc = pic.find(Index);
    if (!pc)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    picc.setText(QString::number(Index));
    p.Combo2->setVisible(true);
    p.Label12->setCaption(QStringLiteral("Action Mouse Click"));
    // Image1 on the panel previews pictures and animated pictures alike; this text is "0" for the
    // first and "1" for the second, as gif_MouseDown writes it.
    img.setText(QStringLiteral("0"));
    // Any button selects: the panel's next edit must land on the picture it shows.
    copy_id.setText(kind::Picture);
    steps.writeGeometry(*pc);
    if (!editMode()) {
        pic.base().setDragMode(0);
        return;
    }
    beginDragAt(*pc, Button, X, Y);
    pic.base().setDragMode(1);
    pic.base().setDragMode(0);
    // Stands ahead of the visibility calls below, so that they have the last word on what this
    // kind shows; Combo2, already shown above, is set again after it.
    FRAMES();
    steps.fillAllActions(owner::Picture, picc.text(), pc->Tag());
    m_app.mdiForm1().ActiveButton7->setEnabled(true);
    p.Combo2->setVisible(true);
    p.Label19->setVisible(false);
    steps.showActionList(pc->Tag(), false);
    p.Frame5->setVisible(true);
    p.StyleButton24->setVisible(true);
    p.Command9->setVisible(true);
    (void)p.Combo4->setListIndex(pc->Stretch() ? 1 : 0);
    p.Image1->setPicture(pc->Picture());
    // The graphic comment: the file's picture and path; the template's picture for a missing file;
    // the template's picture and the file's own path for one that is no picture.
    const QString stored = objectFile(*this, picc.text(), QStringLiteral("grpic.pic"));
    const Result<QString> comment = project().path(stored);
    // A path that cannot be had becomes the file-not-found error without a load. The two branches
    // that use comment.value() are therefore reached only when comment holds a path: a failed one
    // lands in the middle branch.
    const Result<plendra::Picture> loaded = comment ? plendra::Picture::load(project(), stored)
                                                    : Result<plendra::Picture>(errors::fileNotFound());
    if (loaded) {
        p.Image4->setPicture(loaded.value());
        p.Text12->setText(comment.value());
    } else if (loaded.error().number == errors::fileNotFound().number) {
        p.Image4->setPicture(pic.base().Picture());
        p.Text12->setText(QStringLiteral("No Picture File Select"));
    } else {
        p.Image4->setPicture(pic.base().Picture());
        p.Text12->setText(comment.value());
    }
}

// In edit mode a click just records the index and clears the drag mode; outside it the click also
// plays the sound.
void Form1::pic_Click(int Index)
{
    picc.setText(QString::number(Index));
    pic.base().setDragMode(0);
    if (editMode())
        return;
    // The project's click sound, read through the project; a missing file plays nothing, and the page
    // does not wait for it.
    if (!hasProject())
        return;
    const Result<QByteArray> sound = project().readFile(QStringLiteral("data\\enter.wav"), kLargestSoundFile);
    if (sound && sound.value().size() <= kLargestSoundFile)
        (void)m_app.sound().play(sound.value());
}

void Form1::pic_DblClick(int)
{
    // These codes are not those of img: a picture is "2" here and "0" there, while an animated
    // picture is "1" in both.
    m_app.form2().Text21.setText(QStringLiteral("2"));
}

void Form1::pic_MouseMove(int, int, int, float, float)
{
    setStatusPanel(2,
                   QStringLiteral("Image Object The image object allows you display an image on the page"));
}

void Form1::gif_MouseDown(int Index, int Button, int, float X, float Y)
{
    PictureBox *g = gif.find(Index);
    if (!g)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    gaf.setText(QString::number(Index));
    p.Combo2->setVisible(true);
    p.Label12->setCaption(QStringLiteral("Action Mouse Click"));
    img.setText(QStringLiteral("1"));
    copy_id.setText(kind::AnimatedPicture);
    steps.writeGeometry(*g);
    if (!editMode()) {
        gif.base().setDragMode(0);
        return;
    }
    beginDragAt(*g, Button, X, Y);
    steps.bringHandlesToFront();
    gif.base().setDragMode(1);
    gif.base().setDragMode(0);
    FRAMES();
    steps.fillAllActions(owner::AnimatedPicture, gaf.text(), g->Tag());
    // Label19 and StyleButton24 get the opposite of what pic_MouseDown gives them. Both handlers
    // write both controls, so going from one kind to the other leaves neither in the wrong state.
    p.Label19->setVisible(true);
    p.StyleButton24->setVisible(false);
    steps.showActionList(g->Tag());
    // The preview shows the animated picture itself, not the last picture's.
    p.Image1->setPicture(g->Picture());
    p.Frame5->setVisible(true);
    p.Command9->setVisible(true);
}

void Form1::gif_DblClick(int)
{
    m_app.form2().Text21.setText(QStringLiteral("1"));
}

void Form1::gif_MouseMove(int, int, int, float, float)
{
    setStatusPanel(
        2, QStringLiteral("GIF Image Object The image object allows you display an Gif image on the page"));
}

// Unlike the two picture kinds, this one makes no difference between the modes. The press also
// loads Form27 with the button's files, texts and mask colour, because imageover_DblClick shows
// that dialog without filling it.
void Form1::imageover_MouseDown(int Index, int Button, int, float X, float Y)
{
    ShapedButton *b = imageover.find(Index);
    if (!b)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    FRAMES();
    Text7.setText(QString::number(Index));
    copy_id.setText(kind::PictureButton);
    p.Frame17->setVisible(true);
    p.StyleButton31->setVisible(false);
    p.StyleButton32->setVisible(true);
    setPanelCaption(QStringLiteral("advanced Picture  Properties"));
    p.Command1->setVisible(true);
    steps.writeGeometry(*b);
    Form27 &dialog = m_app.form27();
    // Cleared first because the loop skips a state that has no file; otherwise the path or preview
    // of the button selected before would stay in the dialog.
    dialog.t1->setText(QString());
    dialog.t2->setText(QString());
    dialog.t3->setText(QString());
    dialog.Picture1->setPicture(plendra::Picture());
    TextBox *const boxes[] = {dialog.t1, dialog.t2, dialog.t3};
    const QString suffixes[] = {QStringLiteral("Normal.pic"), QStringLiteral("Over.pic"),
                                QStringLiteral("Down.pic")};
    // Box and suffix go by the same position: 0 is t1 with Normal.pic, 1 is t2 with Over.pic, 2 is
    // t3 with Down.pic. Both arrays have to be reordered together, and position 0 also supplies
    // the preview.
    for (int i = 0; i < 3; ++i) {
        const QString stored = objectFile(*this, Text7.text(), suffixes[i]);
        const Result<FolderBoundary::Item> file = project().item(stored);
        if (!file || file.value().kind != FolderBoundary::Kind::File)
            continue;
        boxes[i]->setText(project().path(stored).valueOr(QString()));
        // A file that is no picture leaves the preview empty.
        if (i == 0)
            dialog.Picture1->setPicture(
                plendra::Picture::load(project(), stored).valueOr(plendra::Picture()));
    }
    dialog.Text1->setText(b->Caption());
    dialog.Text2->setText(b->ToolTipText());
    steps.fillAllActions(owner::PictureButton, Text7.text(), b->Tag());
    m_app.mdiForm1().ActiveButton7->setEnabled(true);
    steps.showActionList(b->Tag(), false);
    dialog.StyleButton1->setBackColor(b->MaskColor());
    beginDragAt(*b, Button, X, Y);
}

// The index is ignored: the dialog shows the button that imageover_MouseDown loaded last.
void Form1::imageover_DblClick(int)
{
    // Open modeless from the panel's button already: it is brought to the front instead.
    Form27 &dialog = m_app.form27();
    if (dialog.isVisible()) {
        StyleDialogButtons::showModeless(dialog);
        return;
    }
    (void)m_app.showModal(dialog);
}

} // namespace plendra
