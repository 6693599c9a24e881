// The eight nudge buttons of the geometry frame and the arrow-key mailbox `mov`: each click moves or
// sizes the selected object by one panel pixel (15 twips); the designer's arrow keys write a MoveCode
// into `mov`, which runs the matching button.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
class SelectionOutline;

class Nudges : public QObject
{
public:
    // Made by the panel, which owns it.
    Nudges(Form2 &panel, App &app, SelectionOutline &outline);

    // Runs the button of the MoveCode in `mov`; any other text runs nothing. The box goes back to "0".
    void mov_Change();

    void Command10_Click(); // up
    void Command6_Click();  // down
    void Command2_Click();  // right
    void Command4_Click();  // left
    void Command11_Click(); // wider
    void Command12_Click(); // narrower
    void Command13_Click(); // shorter
    void Command14_Click(); // taller

    enum class Step { Up, Down, Right, Left, Wider, Narrower, Shorter, Taller };

private:
    void nudge(Step step);

    Form2 &m_panel;
    App &m_app;
    SelectionOutline &m_outline;
};

} // namespace plendra
