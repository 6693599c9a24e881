// The steps that every page object's selection shares: the "All Actions" fill, the action-list rule
// of the Action tab, the geometry fields and the sizing handles brought to the front. The page's own
// selection uses them too.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace plendra {

class App;
class Control;

class SelectionSteps
{
public:
    explicit SelectionSteps(App &app) : m_app(app) {}

    // "All Actions" shows the owner's list: its owner code, the owner's index and one line per entry.
    void fillAllActions(const QString &owner, const QString &index, const QString &actionList);

    // The Action tab for the owner's list: with entries, "Add Action" and the first entry's
    // description; without, the action-type list. `showTypesFirst` shows the type list before the test.
    void showActionList(const QString &actionList, bool showTypesFirst = true);

    // Left, Top, Height and Width in panel pixels, in this order; each write acts on the object.
    void writeGeometry(const Control &object);
    // After the pointer moved or sized an object: written again if the fields show that object, so they
    // and the outline they place follow it rather than stay where it was.
    void followGeometry(const Control &object);

    // The eight sizing handles to the front, in index order.
    void bringHandlesToFront();

    // Panel pixels: twips / 15 rounded toward minus infinity, as a whole number.
    static QString panelPixels(float twips);

private:
    App &m_app;
    QPointer<const QWidget> m_geometryShown; // the object the fields were last written for
};

} // namespace plendra
