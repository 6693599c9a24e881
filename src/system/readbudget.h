// How much the reads for one purpose (the files a page's objects name) may take together, in one
// measure: bytes, names. A read that would go past it is refused, and the budget remembers that.
#pragma once

#include <QtGlobal>

namespace plendra {

struct ReadBudget
{
    qint64 left;
    bool refused = false;

    // Counts `amount` when it fits in what is left; otherwise refuses it.
    bool take(qint64 amount)
    {
        if (amount > left) {
            refused = true;
            return false;
        }
        left -= amount;
        return true;
    }
};

} // namespace plendra
