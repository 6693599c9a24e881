// The accessible face of a page whose objects are held in layers: its children are the objects
// themselves, in stacking order, as if the page held them; the layers take no part.
#pragma once

#include <QAccessibleWidget>

namespace plendra {

class PageAccessible : public QAccessibleWidget
{
public:
    explicit PageAccessible(QWidget *page);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QWidgetList shownChildren() const;
};

} // namespace plendra
