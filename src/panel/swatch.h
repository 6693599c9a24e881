// Swatch: a colour swatch of the panel and its dialogs, a bordered, opaque label showing a colour as its
// back colour. A kind of its own, so assistive clients get a face that can be pressed (SwatchAccessible).
#pragma once

#include "toolkit/label.h"

namespace plendra {

class Swatch : public Label
{
    Q_OBJECT
public:
    explicit Swatch(QWidget *parent = nullptr) : Label(parent) {}
};

} // namespace plendra
