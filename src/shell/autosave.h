// Auto-save of the main window: the countdown in `Text1`, ticked by `Timer1`, saves the page every 60
// ticks while the "Auto Save" box `Check2` is ticked, and counts the saves in the status bar's panel 4.
#pragma once

namespace plendra {

class App;
class MDIForm1;

class AutoSave
{
public:
    AutoSave(App &app, MDIForm1 &main);

    void Timer1_Timer();
    void Text1_Change();
    void Check2_Click();
    // Project > "Auto Save On \ Off": the box's step with its current value.
    void sx_Click() { Check2_Click(); }

private:
    App &m_app;
    MDIForm1 &m_main;
};

} // namespace plendra
