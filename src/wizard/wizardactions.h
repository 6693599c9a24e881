// WizardActions: the action side of the wizard's button rows: the list of ten action kinds, the
// parameter box, the browse button and the code box the page writers compose the entry from.
#pragma once

#include <QObject>
#include <QString>

namespace plendra {

class App;
class Form9;

// One of the ten kinds every row's list offers, at its position in the list.
struct WizardActionKind
{
    const char *caption;
    QString code; // the action code, without the separator
    bool parameter;
    bool browse;
};

class WizardActions : public QObject
{
    Q_OBJECT
public:
    WizardActions(Form9 &form, App &app);

    static const WizardActionKind kKinds[10];

    // Fills every row's list with the ten kinds, none chosen.
    void fillLists();
    // Combo1_Click ... Combo8_Click: a kind chosen in row k (or the choice cleared by the program).
    void comboClick(int k);
    // d1_Change ... d8_Change.
    void parameterChange(int k);
    // db1_Click ... db8_Click.
    void browseClick(int k);
    // Clears row k's choice without running the choice handling.
    void clearChoice(int k);

private:
    Form9 &m_form;
    App &m_app;
    bool m_clearing = false;
};

} // namespace plendra
