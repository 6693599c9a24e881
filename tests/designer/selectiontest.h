// A page in the designer with its panel, and presses sent where the user's would land.
#pragma once

#include "designer/form1.h"
#include "panel/form2.h"
#include "support/appfixture.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>

namespace plendra::test {

class SelectionTest : public AppFixture
{
protected:
    SelectionTest();

    // Loads element `index` of an array at the given place, 1500 x 750 twips, shown.
    template <typename T>
    T *placeAt(ControlArray<T> &array, int index = 1, float left = 1500, float top = 1500)
    {
        T *e = array.load(index).value();
        (void)e->Move(left, top, 1500, 750);
        e->show();
        return e;
    }
    QString panelCaption() const;

    // A press at the middle of the object, on the topmost widget there; any drag it starts is ended by
    // its own release on the page, where the grabbed pointer's release goes.
    void press(Control &object, Qt::MouseButton button = Qt::LeftButton);
    // Only the press: the drag it starts stays on.
    void pressOnly(Control &object, Qt::MouseButton button = Qt::LeftButton);
    void endDrag(Qt::MouseButton button = Qt::LeftButton);
    void click(Control &object);
    void doubleClick(Control &object);
    void hover(Control &object);
    QPoint middle(Control &object) const;
    QString status();
    // A 4 x 4 BMP file's bytes in one colour.
    static QByteArray bmpBytes(QColor colour);

    // Closes the next modal dialog as soon as it is shown; returns whether one was shown (after the call
    // that opened it). The dialog's name is recorded.
    void closeNextModal();
    QString closedModal;

    Form1 &form;
    Form2 &panel;
    int dragButton = 0;
};

} // namespace plendra::test
