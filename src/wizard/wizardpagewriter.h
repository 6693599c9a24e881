// WizardPageWriter: the eight style buttons of the buttons step. A press gathers the rows, the title
// and the page colour as they are, writes page 1 of the CD folder whole, starts the player and enables
// Next.
#pragma once

#include "wizard/wizardpage.h"

#include <QObject>

namespace plendra {

class App;
class Form9;

class WizardPageWriter : public QObject
{
    Q_OBJECT
public:
    WizardPageWriter(Form9 &form, App &app);

    // Command1_Click ... Command8_Click: the press of the button of `style`.
    void styleClick(const MenuStyle &style);

    // The values a press reads, from the window as it is now (after the entries are composed).
    WizardPageValues gather() const;

private:
    Form9 &m_form;
    App &m_app;
};

} // namespace plendra
