/*
 * Works the wizard through simulated mouse and key events, so a test mostly passes through the
 * same handlers as a user. wizard() shows the app's Form9 and waits for it, which has to happen
 * before a click can land; walkTo() does so itself. Walking reads the step back from the form
 * after each click, so the form decides whether it moves on. The picture helper stands apart and
 * builds sample files in memory.
 */
#include "wizardtest.h"

#include "toolkit/combobox.h"
#include "toolkit/textbox.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTest>

namespace plendra::test {

WizardTest::WizardTest()
{
    // The ready-made page the wizard copies at step 2.
    writeFile(programFolder() + QStringLiteral("/Exe files/wizerd.dll"),
              QByteArray("\"Form\",\"ready\"\r\n"));
}

Form9 &WizardTest::wizard()
{
    Form9 &w = app().form9();
    if (!w.isVisible()) {
        w.show();
        // Clicks aim at the centre of a widget, which is settled once the window is laid out and
        // on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    return w;
}

QString WizardTest::folder(const QString &name, bool make) const
{
    const QString path = m_root.path() + QLatin1Char('/') + name;
    if (make)
        QDir().mkpath(path);
    return path;
}

void WizardTest::click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void WizardTest::type(TextBox *box, const QString &text)
{
    box->editor()->setFocus();
    QTest::keyClicks(box->editor(), text);
}

void WizardTest::erase(TextBox *box)
{
    box->editor()->setFocus();
    QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box->editor(), Qt::Key_Delete);
}

void WizardTest::choose(ComboBox *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    const QModelIndex item = view->model()->index(index, 0);
    // visualRect() answers in viewport coordinates, so an item further down the list must be
    // scrolled in first or the click would miss it.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // A pop-up left open would take the next click, meant for another widget.
    if (list->view()->isVisible())
        list->hidePopup();
}

void WizardTest::walkTo(int step, const QString &cd)
{
    Form9 &w = wizard();
    while (w.Text1.text().toInt() < step) {
        if (w.Text1.text() == QLatin1String("2"))
            w.t->setValue(cd);
        if (w.Text1.text() == QLatin1String("4"))
            w.StyleButton1->setEnabled(true); // as a style writer does once page 1 is written
        const QString before = w.Text1.text();
        click(w.StyleButton1);
        // The form refused to move on, so stop instead of looping for ever. Nothing fails here: a
        // caller that relies on the step has to check it.
        if (w.Text1.text() == before)
            break;
    }
}

QStringList WizardTest::messages() const
{
    QStringList out;
    for (const PromptRecord &p : fakes.prompts->shown)
        out << p.text;
    return out;
}

namespace {
void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}
} // namespace

QByteArray WizardTest::pictureBytes(const char *format)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    if (qstrcmp(format, "ico") == 0) {
        // One 32-bit image with an empty mask.
        QByteArray body;
        put32(body, 40);
        put32(body, 16);
        // Twice the 16 rows, as the mask counts as a second half of the height.
        put32(body, 32);
        put16(body, 1);
        put16(body, 32);
        for (int i = 0; i < 6; ++i)
            put32(body, 0);
        // The same colour as the fill above: 0x28, 0x78, 0xc8 are 40, 120, 200.
        for (int i = 0; i < 16 * 16; ++i)
            put32(body, 0xff2878c8);
        // A mask row of 16 bits takes 2 bytes, padded to 4.
        body.append(QByteArray(4 * 16, '\0'));
        QByteArray file;
        put16(file, 0);
        put16(file, 1);
        put16(file, 1);
        file.append(char(16));
        file.append(char(16));
        file.append(char(0));
        file.append(char(0));
        put16(file, 1);
        put16(file, 32);
        put32(file, quint32(body.size()));
        put32(file, 22);
        return file + body;
    }
    // The length is passed because the data holds zero bytes. The literal is split before "D",
    // which would otherwise be read as part of the hex escape.
    if (qstrcmp(format, "gif") == 0) // Qt writes no GIF: a 1 x 1 red one by hand
        return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00"
                          "\x01\x00\x01\x00\x00\x02\x02"
                          "D\x01\x00;",
                          35);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace plendra::test
