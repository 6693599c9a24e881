#include "support/fullpage.h"

#include "designer/form1.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

namespace plendra::test {

namespace {

// One object's record, at the same place for every kind.
QByteArray record(FillKind kind, int index)
{
    const char *format = nullptr;
    switch (kind) {
    case FillKind::Button:
        format = "\"obj1\",%1,\"B%1\",1500,1500,750,1500,\"\",13160660,14,\"10**wa**Arial\",65535,\"\",0\r\n";
        break;
    case FillKind::Label:
        format = "\"obj2\",%1,\"L%1\",1500,1500,750,1500,\"\",0,\"\",-2147483643,1,\"0**wa**0\","
                 "\"8**wa**Arial**wa**False\"\r\n";
        break;
    case FillKind::OptionButton:
        format = "\"opt\",%1,\"O%1\",1500,1500,750,1500,\"\",\"O%1\",\"\",-2147483633,4,\"0**wa**1\","
                 "\"8**wa**Arial**wa**False\"\r\n";
        break;
    case FillKind::Shape:
        format = "\"Shaper1\",%1,4,1500,1500,750,1500,\"\",1,\"\",12632256,255,2,\"2**wa**2\"\r\n";
        break;
    }
    return QString::fromLatin1(format).arg(index).toLatin1();
}

template <typename T>
Control *make(ControlArray<T> &array, int index)
{
    T *e = array.load(index).value();
    (void)e->Move(1500, 1500, 1500, 750);
    e->show();
    return e;
}

Control *make(Form1 &form, FillKind kind, int index)
{
    switch (kind) {
    case FillKind::Button:
        return make(form.Command1, index);
    case FillKind::Label:
        return make(form.Label1, index);
    case FillKind::OptionButton:
        return make(form.o, index);
    case FillKind::Shape:
        return make(form.Shaper1, index);
    }
    return nullptr;
}

// Calls `each(kind, index)` for `objects` objects over the kinds, each filled in turn up to `perKind`.
template <typename Each>
void overKinds(int objects, std::initializer_list<FillKind> kinds, int perKind, Each each)
{
    for (FillKind kind : kinds) {
        const int count = std::min({objects, perKind, kMostOfOneKind});
        for (int index = 1; index <= count; ++index)
            each(kind, index);
        objects -= count;
    }
}

} // namespace

QByteArray recordsOfObjects(int objects, std::initializer_list<FillKind> kinds, int perKind)
{
    QByteArray bytes;
    overKinds(objects, kinds, perKind, [&](FillKind kind, int index) { bytes += record(kind, index); });
    return bytes;
}

Control *makeObjects(Form1 &form, int objects, std::initializer_list<FillKind> kinds, int perKind)
{
    Control *last = nullptr;
    int made = 0;
    overKinds(objects, kinds, perKind, [&](FillKind kind, int index) {
        last = make(form, kind, index);
        // What Qt posts to each new widget is handled as the program's event loop would between two
        // objects added: left waiting, every post to a widget with an event waiting searches them all.
        if (++made % 64 == 0)
            QCoreApplication::sendPostedEvents();
    });
    return last;
}

} // namespace plendra::test
