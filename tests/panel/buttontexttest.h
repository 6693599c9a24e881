// A page with its panel for the button and text frames: objects added through the designer's command
// box, selected by a press (a link label by a click) where the user's would land, the panel's fields
// typed into, its lists picked from and its small buttons and swatches clicked.
#pragma once

#include "dialogtest.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "toolkit/listview.h"

#include <QAbstractItemView>
#include <QFile>
#include <QImage>
#include <QTest>

namespace plendra::test {

class ButtonTextTest : public DialogTest
{
protected:
    ButtonTextTest() : panel(app().form2())
    {
        form.page.setText(QStringLiteral("1"));
        panel.show();
    }

    void command(const QString &code) { form.t.setText(code); }

    // Adds an object through its add command and places it apart from the others.
    template <typename T> T &add(ControlArray<T> &array, const QString &code, float left, float top)
    {
        command(code);
        T &e = *array.find(array.Count() - 1);
        (void)e.Move(left, top, 1500, 450);
        return e;
    }

    // The link label is selected by a click, every other object by a press.
    void select(Control &object) { press(object); }
    void selectLink(QWidget &link) { clickOn(link); }

    // Keys typed at the end of a box's text.
    static void typeAtEnd(TextBox &box, const QString &keys)
    {
        box.setFocus();
        QTest::keyClick(box.editor(), Qt::Key_End);
        QTest::keyClick(box.editor(), Qt::Key_End, Qt::ControlModifier);
        type(box, keys);
    }

    // An entry chosen from a list's drop-down with the mouse.
    static void pick(ComboBox &list, const QString &entry)
    {
        const int index = list.findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        list.showPopup();
        QAbstractItemView *view = list.view();
        const QModelIndex item = view->model()->index(index, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        if (view->isVisible())
            list.hidePopup();
    }

    // A size typed into an editable list's field, replacing what it held.
    static void typeSize(ComboBox &list, const QString &size)
    {
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&list, Qt::Key_Backspace);
        QTest::keyClicks(&list, size);
    }

    // The objects list emptied, so a test sees whether the next step rebuilds it.
    void emptyObjectsList() { app().form16().l->ClearItems(); }
    bool objectsListRebuilt() { return app().form16().l->ItemCount() > 0; }

    // The outline parked away from every object and hidden, so a test sees whether a step draws it.
    void parkOutline()
    {
        (void)form.Shape1->Move(1, 2, 3, 4);
        form.Shape1->setVisible(false);
    }
    bool outlineRound(const Control &object) const
    {
        return form.Shape1->Visible() && form.Shape1->Left() == object.Left() - 100 &&
               form.Shape1->Top() == object.Top() - 100 && form.Shape1->Width() == object.Width() + 200;
    }
    bool outlineUntouched() const { return !form.Shape1->Visible() && form.Shape1->Left() == 1; }

    QString data(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }
    // A small BMP of one colour, and its bytes.
    static QByteArray writePicture(const QString &path, QColor colour)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "BMP"));
        return readFile(path);
    }
    static QRgb centreOf(const Picture &picture)
    {
        return picture.isNull() ? 0
                                : picture.image().pixel(picture.width() / 2, picture.height() / 2) & 0xFFFFFF;
    }

    Form2 &panel;
};

} // namespace plendra::test
