// Pages of as many objects as a page holds. One kind holds at most 32,767 objects, fewer than a page,
// so such a page is made of several kinds, each filled in turn.
#pragma once

#include "pagefile/pagebound.h"

#include <QByteArray>
#include <initializer_list>

namespace plendra {
class Control;
class Form1;
} // namespace plendra

namespace plendra::test {

constexpr int kMostOfOneKind = 32767;
// Objects of each of three kinds that together make as many objects as a page holds, and one more.
constexpr int kThirdOfTheBound = kMostPageObjects / 3 + 1;

enum class FillKind { Button, Label, OptionButton, Shape };

// Page-file records of `objects` objects, as the program writes them: the kinds in the order given,
// each filled in turn up to `perKind` (at most the most one kind holds), all in one place.
QByteArray recordsOfObjects(int objects, std::initializer_list<FillKind> kinds, int perKind = kMostOfOneKind);

// The same objects made on the page in memory and shown, 1,500 twips in from the page's corner, each
// 1,500 by 750 twips, with the events Qt posts to them handled as they are made. The last one made, the
// top one, is returned.
Control *makeObjects(Form1 &form, int objects, std::initializer_list<FillKind> kinds,
                     int perKind = kMostOfOneKind);

} // namespace plendra::test
