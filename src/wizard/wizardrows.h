// WizardRows: the caption, colour and tool-tip side of the wizard's button rows, the project title and
// the page colour.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form9;
class StyleButton;

class WizardRows : public QObject
{
    Q_OBJECT
public:
    WizardRows(Form9 &form, App &app);

    // Text3_Change, Text6_Change ... Text18_Change: the caption box of row k changed.
    void captionChange(int k);
    void Text7_Change();
    // bj_Click and c1_Click ... c8_Click.
    void colourClick(StyleButton &swatch);
    // o1_Click ... o8_Click.
    void toolTipClick(int k);

private:
    Form9 &m_form;
    App &m_app;
};

} // namespace plendra
