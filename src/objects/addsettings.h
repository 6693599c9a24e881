// The settings each add command gives a new element, in the order it gives them.
#pragma once

#include "objects/objectcommands.h"

namespace plendra {

struct AddRow
{
    QString kindCode; // the kind whose array takes the new element
    // Applies the row's settings to the new element n (visible already).
    void (*apply)(Control &element, int n, Form1 &form);
};

const AddRow &addRow(ObjectCommands::Add what);

} // namespace plendra
