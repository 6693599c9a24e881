// The project settings window's file buttons: the splash, credits and icon pictures, the intro video
// and the two interface sounds, copied into the project folder (or removed, or reset to the stock
// sounds of the program folder).
#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace plendra {

class App;
class Form8;
class TextBox;

class ProjectSettingsFiles : public QObject
{
public:
    ProjectSettingsFiles(App &app, Form8 &window);

    void splashBrowse();  // Command1
    void splashClear();   // Command2
    void creditsBrowse(); // Command3
    void creditsClear();  // Command4
    void iconBrowse();    // Command5
    void videoBrowse();   // Command6
    void videoClear();    // Command7
    void clickBrowse();   // Command8
    void clickReset();    // Command9
    void overBrowse();    // Command10
    void overReset();     // Command11

private:
    // A file of the project's data folder as stored (matched without regard to case).
    static QString dataFile(const QString &name);
    void copyIn(const QString &file, const QString &stored) const;
    void pictureBrowse(TextBox &box, const QString &target);
    void soundBrowse(TextBox &box, const QString &target);
    void soundReset(const QString &stock, const QString &target);

    App &m_app;
    Form8 &m_window;
};

} // namespace plendra
