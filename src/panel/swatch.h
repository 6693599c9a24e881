// Swatch: a colour swatch of the panel and its dialogs, a bordered, opaque label showing a colour as its
// back colour. A kind of its own, so assistive clients get a face that can be pressed (SwatchAccessible),
// and the keyboard reaches it as the pointer does: it takes the focus in Tab order, and Space does what a
// click does (the colour dialog, then the colour).
#pragma once

#include "toolkit/label.h"

namespace plendra {

class Swatch : public Label
{
    Q_OBJECT
public:
    explicit Swatch(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plendra
