// Pages of many page objects of every kind, as the page file benchmarks build them.
#pragma once

#include "designer/form1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTextEdit>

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

// The plain Qt widget closest to page object kind `kind` (as numbered above), created hidden on
// `parent`: a push button for the buttons, a list for the file list, a text edit for the rich text, a
// line edit for the text box, a radio button for the option, a frame for the shape, and a label for
// the kinds that show a text or a picture.
inline QWidget *createPlainWidget(QWidget *parent, int kind)
{
    QWidget *w = nullptr;
    switch (kind) {
    case 0:
    case 14:
        w = new QPushButton(parent);
        break;
    case 2:
        w = new QLineEdit(parent);
        break;
    case 5:
        w = new QListWidget(parent);
        break;
    case 7:
        w = new QTextEdit(parent);
        break;
    case 11:
        w = new QRadioButton(parent);
        break;
    case 13:
        w = new QFrame(parent);
        break;
    default:
        w = new QLabel(parent);
        break;
    }
    w->hide();
    return w;
}

// Where buildMixedPage places its objects.
enum class Placement {
    // One pixel apart, 40 to a row, two pixels between rows: they pile up in one corner.
    Staggered,
    // Each in a cell of its own, 40 to a row, so the window shows about the same number of them
    // whatever the page's size.
    Grid,
    // All in one place, as objects added and never moved are: every object is in view and painted.
    Pile,
};

// `objects` page objects, the kinds in turn, each placed on the page, tagged and shown, so their
// records carry real values.
inline void buildMixedPage(Form1 &f, int objects, Placement placement = Placement::Staggered)
{
    for (int i = 0; i < objects; ++i) {
        Control *c = createBareObject(f, i % kObjectKinds, i / kObjectKinds + 1);
        switch (placement) {
        case Placement::Staggered:
            (void)c->Move(float(15 * (i % 40)), float(30 * (i / 40)), 1200, 300);
            break;
        case Placement::Grid:
            (void)c->Move(float(1200 * (i % 40)), float(300 * (i / 40)), 1200, 300);
            break;
        case Placement::Pile:
            (void)c->Move(0, 0, 1200, 300);
            break;
        }
        c->setTag(QStringLiteral("EXE***Sepa***setup%1.exe").arg(i));
        c->setToolTipText(QStringLiteral("Object %1").arg(i));
        c->widget()->show();
    }
}

} // namespace plendra::bench
