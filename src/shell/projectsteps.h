// The main window's steps that save or leave the page: Exit, the New and Open prompts, the page list,
// Protect, and the previous and next page buttons.
#pragma once

#include <QString>

namespace plendra {

class App;

class ProjectSteps
{
public:
    explicit ProjectSteps(App &app) : m_app(app) {}

    // Exit (`exitt_Click`): File > "Exit", the "EXIT" button and every close request.
    void exitt_Click();
    // The "Save changes" prompt of New and Open; `newButton` is the main bar's "New Project" button,
    // which also enables the project settings' "Show Title Bar".
    void newOrOpen(const QString &title, bool newButton = false);
    // A pick in the main window's page list.
    void page_Click();
    // " Protect your menu from being modified by others".
    void ActiveButton34_Click();
    void ActiveButton25_Click(); // previous page
    void ActiveButton24_Click(); // next page

    // Saves the page (code 3) before it is left; after a failed save the user is told why and asked
    // whether to leave the page anyway. False: stay on the page.
    bool saveBeforeLeaving();

private:
    App &m_app;
};

} // namespace plendra
