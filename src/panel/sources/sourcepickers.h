// The source lists of the Flash movie (Combo11), the rich-text view (Combo12) and the web view's page
// file (Combo13): a file of the project folder is stored by its path below the folder, a file from
// elsewhere is first copied into the data folder.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
struct SourceCombo;

class SourcePickers : public QObject
{
    Q_OBJECT
public:
    // Lives as a child of the panel.
    SourcePickers(Form2 &panel, App &app);

    void Combo11_Click();
    void Combo12_Click();
    void Combo13_Click();

    // The message of a file chosen outside the project folder from the project-folder item.
    static QString outsideProjectMessage();

private:
    void pick(const SourceCombo &source);

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
