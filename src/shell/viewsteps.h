// The main window's steps that show, hide or open things: the pointer tool, the design-mode toggles,
// the project folder, the virtual-drive tool, help files and addresses, the tip of the day, and
// minimising the tool windows.
#pragma once

#include <QString>

namespace plendra {

class App;

class ViewSteps
{
public:
    explicit ViewSteps(App &app) : m_app(app) {}

    static const QString webAddress;
    static const QString mailAddress;

    void StyleButton18_Click();  // pointer tool
    void ActiveButton1_Click();  // media player
    void ActiveButton2_Click();  // comment label
    void ActiveButton3_Click();  // graphic comment
    void ActiveButton30_Click(); // dot grid
    void projectFolder();
    // Starts the virtual-drive tool; `handOver` stores the project folder for it first.
    void virtualDrive(bool handOver);
    void openInProgramFolder(const QString &name);
    void openAddress(const QString &address);
    void tip_Click();
    void minmi_Click();
    void showPageManager();

private:
    QString projectNow() const;

    App &m_app;
};

} // namespace plendra
