// Pages of many page objects of every kind, as the page file benchmarks build them.
#pragma once

#include "designer/form1.h"

#include <QString>

namespace plendra::bench {

constexpr int kObjectKinds = 16;

// Element `index` of kind `kind` (0 to 15), created bare; null when it exists.
inline Control *createBareObject(Form1 &f, int kind, int index)
{
    switch (kind) {
    case 0:
        return f.Command1.load(index).toOptional().value_or(nullptr);
    case 1:
        return f.Label1.load(index).toOptional().value_or(nullptr);
    case 2:
        return f.txt.load(index).toOptional().value_or(nullptr);
    case 3:
        return f.Picture2.load(index).toOptional().value_or(nullptr);
    case 4:
        return f.pic.load(index).toOptional().value_or(nullptr);
    case 5:
        return f.File.load(index).toOptional().value_or(nullptr);
    case 6:
        return f.lnk.load(index).toOptional().value_or(nullptr);
    case 7:
        return f.rt.load(index).toOptional().value_or(nullptr);
    case 8:
        return f.web.load(index).toOptional().value_or(nullptr);
    case 9:
        return f.Picture3.load(index).toOptional().value_or(nullptr);
    case 10:
        return f.gif.load(index).toOptional().value_or(nullptr);
    case 11:
        return f.o.load(index).toOptional().value_or(nullptr);
    case 12:
        return f.Scroll1.load(index).toOptional().value_or(nullptr);
    case 13:
        return f.Shaper1.load(index).toOptional().value_or(nullptr);
    case 14:
        return f.imageover.load(index).toOptional().value_or(nullptr);
    default:
        return f.GradientLabel1.load(index).toOptional().value_or(nullptr);
    }
}

// `objects` page objects, the kinds in turn, each placed on the page, tagged and shown, so their
// records carry real values. With `grid` each stands in a cell of its own, 40 to a row, so the window
// shows about the same number of them whatever the page's size; otherwise they pile up in one corner.
inline void buildMixedPage(Form1 &f, int objects, bool grid = false)
{
    for (int i = 0; i < objects; ++i) {
        Control *c = createBareObject(f, i % kObjectKinds, i / kObjectKinds + 1);
        if (grid)
            (void)c->Move(float(1200 * (i % 40)), float(300 * (i / 40)), 1200, 300);
        else
            (void)c->Move(float(15 * (i % 40)), float(30 * (i / 40)), 1200, 300);
        c->setTag(QStringLiteral("EXE***Sepa***setup%1.exe").arg(i));
        c->setToolTipText(QStringLiteral("Object %1").arg(i));
        c->widget()->show();
    }
}

} // namespace plendra::bench
