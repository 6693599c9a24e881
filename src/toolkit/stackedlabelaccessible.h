// A label on a page as a reader reads it: static text named by what it shows.
#pragma once

#include "toolkit/stackedobjectaccessible.h"

class QLabel;

namespace plendra {

class StackedLabelAccessible : public StackedObjectAccessible
{
public:
    explicit StackedLabelAccessible(QLabel *label);

    QString text(QAccessible::Text t) const override;
};

} // namespace plendra
