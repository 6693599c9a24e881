// The panel's buttons that show a style dialog modeless: "Shape Properties" (StyleButton31) and
// "advanced  Picture  Properties" (StyleButton32).
#pragma once

#include <QObject>

class QDialog;

namespace plendra {

class App;
class Form2;

class StyleDialogButtons : public QObject
{
    Q_OBJECT
public:
    // Lives as a child of the panel.
    StyleDialogButtons(Form2 &panel, App &app);

    void StyleButton31_Click();
    void StyleButton32_Click();

    // Shows a dialog modeless, or brings it to the front when it is open already.
    static void showModeless(QDialog &dialog);

private:
    App &m_app;
};

} // namespace plendra
