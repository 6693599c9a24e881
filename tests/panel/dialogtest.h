// A page in the designer with its panel, for the style dialogs: presses and double-clicks sent where the
// user's would land, typing into boxes, and steps run inside the modal dialog a call opens.
#pragma once

#include "designer/form1.h"
#include "support/appfixture.h"

#include <QPoint>
#include <functional>

namespace plendra::test {

class DialogTest : public AppFixture
{
protected:
    DialogTest();

    // Loads element `index` of an array at the given place, 1500 x 750 twips, shown.
    template <typename T>
    T *placeAt(ControlArray<T> &array, int index = 1, float left = 1500, float top = 1500)
    {
        T *e = array.load(index).value();
        (void)e->Move(left, top, 1500, 750);
        e->show();
        return e;
    }

    void press(Control &object);
    void doubleClick(Control &object);
    // A left click in the middle of a widget of a dialog.
    static void clickOn(QWidget &widget, QPoint at = QPoint(-1, -1));
    // Keys typed into a text box's editor, one by one.
    static void type(QWidget &box, const QString &keys);

    // Runs `steps` on the modal dialog that the next call opens, as soon as it shows, then closes it
    // with its close box. Returns the name of the dialog closed through `closedModal`.
    void onNextModal(std::function<void(QWidget &)> steps);
    QString closedModal;

    // The colour a widget paints in its middle, as a colour value (red in the low byte).
    static quint32 faceColour(QWidget &widget);

    // Lets the event loop run for a while (the font dialog's timer, deferred deletes).
    static void settle(int ms = 30);

    Form1 &form;
};

} // namespace plendra::test
