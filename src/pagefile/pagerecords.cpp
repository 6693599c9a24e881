#include "pagefile/pagerecords.h"

#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/passwordlock.h"
#include "pagefile/recordformat.h"
#include "panel/form2.h"
#include "system/numbers.h"

#include <QMdiSubWindow>

namespace plendra {

void PageRecords::writeLabel3(SeqWriter &w, const PageState &s)
{
    w.writeText(QStringLiteral("Label3"))
        .writeNumber(s.graphic.height)
        .writeNumber(s.graphic.width)
        .writeNumber(s.comment.left)
        .writeNumber(s.comment.top)
        .writeNumber(s.comment.height)
        .writeNumber(s.comment.width)
        .writeNumber(s.player.width)
        .writeText(s.loadActions)
        .writeNumber(s.player.left)
        .writeNumber(s.player.top)
        .writeNumber(s.graphic.width)
        .writeColor(s.commentColor)
        .writeJoined(kSubSeparator, s.playerBar, wholePointsValue(s.commentFontSize))
        .endRecord();
}

void PageRecords::writeForm(SeqWriter &w, const PageState &s)
{
    // Sub-fields 3 and 4 of field 2 are reserved and stay empty.
    w.writeText(QStringLiteral("Form"))
        .writeJoined(kSubSeparator, s.caption, s.captionExtra, QStringView(), QStringView())
        .writeColor(s.backColor)
        .writeNumber(s.graphic.top)
        .writeNumber(s.graphic.left)
        .writeNumber(s.height)
        .writeNumber(s.width)
        .writeNumber(s.player.height)
        .writeNumber(s.graphic.height)
        .writeText(s.windowMode)
        .writeJoined(kFormSubSeparator, s.movieEndActions, s.password)
        .writeText(s.startMovie)
        .writeJoined(QStringView(), s.titleBarMode, s.drawWidth)
        .writeEmpty()
        .endRecordWithComma();
}

void PageRecords::readLabel3(const PageContext &page, RecordFields &r)
{
    Form1 &f = page.form();
    readPosition(*f.Label3, r);
    readSize(*f.Label3, r);
    // The media player's place is parked in its placeholder until the "Form" record.
    if (const auto v = sizeField(r, 8))
        (void)f.Label2->setWidth(*v);
    if (const auto v = r.text(9))
        f.setTag(*v);
    if (const auto v = positionField(r, 10))
        f.Label2->setLeft(*v);
    if (const auto v = positionField(r, 11))
        f.Label2->setTop(*v);
    if (const auto v = sizeField(r, 12))
        (void)f.gr->setWidth(*v);
    if (const auto v = r.int32(13))
        f.Label3->setForeColor(colorFromSigned(*v));
    // The comment may be long: its part is taken out of the record after the size is read.
    const auto fontSize = fontPoints(r.part(14, 2));
    if (const auto v = r.takePart(14, 1))
        f.Text6.setText(*v);
    if (fontSize)
        f.Label3->setFontSize(*fontSize);
}

void PageRecords::readForm(const PageContext &page, RecordFields &r)
{
    Form1 &f = page.form();
    Form2 &panel = page.app().form2();
    // The title may be long: its part is taken out of the record rather than copied.
    if (const auto caption = r.takePart(2, 1)) {
        f.setCaption(*caption);
        panel.Text7->setText(f.Caption());
    }
    if (const auto v = r.int32(3))
        f.setBackColor(colorFromSigned(*v));
    if (const auto v = positionField(r, 4))
        f.gr->setTop(*v);
    if (const auto v = positionField(r, 5))
        f.gr->setLeft(*v);
    if (const auto v = sizeField(r, 6))
        (void)f.setHeight(*v);
    if (const auto v = sizeField(r, 7))
        (void)f.setWidth(*v);
    if (const auto v = sizeField(r, 8))
        (void)f.Label2->setHeight(*v);
    if (const auto v = sizeField(r, 9))
        (void)f.gr->setHeight(*v);

    if (auto *window = qobject_cast<QMdiSubWindow *>(f.parentWidget()))
        window->show();
    f.show();

    // The window-mode boxes follow the code.
    if (const auto mode = r.text(10))
        f.Text1.setText(*mode);
    PageState::showWindowMode(page.app());

    // The actions may be many: their part is taken out of the record after the password is read.
    const auto password = r.part(11, 2, kFormSubSeparator);
    if (const auto v = r.takePart(11, 1, kFormSubSeparator))
        f.mb->setTag(*v);
    if (password)
        f.pas.setText(*password);

    const Result<double> locked = parseDouble(f.chb.text());
    if (!f.pas.text().isEmpty() && locked.ok() && locked.value() == 0)
        PasswordLock::lock(page.app());

    f.mb->setLeft(f.Label2->Left());
    f.mb->setTop(f.Label2->Top());
    (void)f.mb->setHeight(f.Label2->Height());
    (void)f.mb->setWidth(f.Label2->Width());

    if (const auto v = r.text(12))
        f.v.setText(*v);
    // The title-bar mode and the draw width are taken only with a start-up movie.
    if (!f.v.text().isEmpty()) {
        if (const auto v = r.text(13)) {
            f.Text2.setText(v->left(1));
            if (const auto width = RecordFields::toInt16(v->mid(1)))
                f.setDrawWidth(*width);
        }
    }
}

} // namespace plendra
