// One item of a list view as its owner reads it.
#pragma once

#include <QString>

namespace plendra {

struct ListItem
{
    QString Key;
    QString Text;
    QString Icon;  // the image list key of its icon, or its position as text
    int Index = 0; // from 1
};

} // namespace plendra
