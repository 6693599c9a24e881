// The geometry fields inside two kind frames of the panel: the picture frame's Text17 Left, Text18 Top,
// Text19 Height, Text20 Width (the picture or animated picture that Form1.img names) and the label
// frame's Text28 Left, Text27 Top, Text26 Height, Text25 Width (the label Form1.lb names). A change
// writes the number of panel pixels, times 15 twips, and then frames the object; a click frames it.
// No selection fills them: they keep what was typed.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
class SelectionOutline;

class PictureLabelFields : public QObject
{
public:
    // Made by the panel, which owns it.
    PictureLabelFields(Form2 &panel, App &app, SelectionOutline &outline);

    enum class Side { Left, Top, Width, Height };

    void Text17_Change();
    void Text18_Change();
    void Text19_Change();
    void Text20_Change();
    // The same in all four picture fields: the outline round the picture where it is.
    void Text17_Click();

    void Text25_Change();
    void Text26_Change();
    void Text27_Change();
    void Text28_Change();
    // The same in all four label fields: the resizer parked and the outline round the label.
    void Text25_Click();

private:
    void applyPicture(Side side);
    void applyLabel(Side side);
    // 0 picture, 1 animated picture, anything else neither.
    int pictureKind() const;

    Form2 &m_panel;
    App &m_app;
    SelectionOutline &m_outline;
};

} // namespace plendra
