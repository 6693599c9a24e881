// A page object a panel step found before it opened a box (a file dialog, a message), found again after
// it. While the box is up the user or a reader may reach the page behind it, switch the page or select
// or delete another object; the step goes on only with the object it began with, on the page it began
// on, still selected, and else does nothing to the page.
#pragma once

#include "panel/geometry/selectedelement.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace plendra {

class Control;
class Form1;

class HeldObject
{
public:
    // The object `lookup` finds now on `page`, if an object is selected; none otherwise.
    HeldObject(Form1 &page, ElementLookup lookup);

    // The object as found before the box; null when none was.
    Control *found() const { return m_object; }
    // After the box: the same object, when it is still there, on the same page, and what `lookup`
    // finds; else null.
    Control *again() const;

private:
    Form1 &m_page;
    ElementLookup m_lookup;
    Control *m_object = nullptr;
    QPointer<QWidget> m_widget;
    QString m_pageNumber;
};

} // namespace plendra
