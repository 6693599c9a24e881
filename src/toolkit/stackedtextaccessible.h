// A rich-text view on a page as a reader reads it: a text view (textviewaccessible.h) under the page,
// whose document is its whole content: its viewport and scroll bars are parts of its drawing.
#pragma once

#include "toolkit/textviewaccessible.h"

namespace plendra {

class StackedTextAccessible : public TextViewAccessible
{
public:
    explicit StackedTextAccessible(QTextEdit *edit) : TextViewAccessible(edit) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

} // namespace plendra
