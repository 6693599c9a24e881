// The page's dot grid `f`: a label whose caption is rows of dots two blanks apart. Laying out a
// caption of some 84,000 characters on every paint would make showing, sizing and switching pages
// slow, so a caption of dots and blanks only is drawn from a picture made once per size, font and colour.
#pragma once

#include "toolkit/label.h"

#include <QPixmap>

namespace plendra {

class DotGrid : public Label
{
    Q_OBJECT
public:
    explicit DotGrid(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The number of dots when the caption is "." followed by groups of "  .", or -1.
    int dotCount() const;

    QPixmap m_grid;
    QString m_key;
};

} // namespace plendra
