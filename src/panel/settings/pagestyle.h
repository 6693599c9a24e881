// The page-style boxes of the page frame: "Show Title Bar" and "Transparency" give the title-bar mode
// (Form1.Text2: "1" title bar, "0" none, "3" transparent), "Full Screen" and "Cover Desktop" the window
// mode (Form1.Text1: "0", "2", "5", "6"). The project settings window shows the same settings; the
// boxes' handlers and the designer's handler of Text2 keep both windows in step.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;

class PageStyle : public QObject
{
public:
    // Made by the panel, which owns it.
    PageStyle(Form2 &panel, App &app);

    void Check2_Click(); // "Show Title Bar"
    void Check3_Click(); // "Transparency"
    void Check4_Click(); // "Full Screen"
    void Check6_Click(); // "Cover Desktop"

    static constexpr float kFrameHeight = 1320;      // the style boxes alone
    static constexpr float kFrameHeightCover = 1560; // with the cover-picture row

private:
    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
