// The add, delete and duplicate commands of the page canvas, written once over the kind table.
#pragma once

#include "system/result.h"

#include <QString>

namespace plendra {

class App;
class Control;
class Form1;
class ObjectKind;
struct ObjectFileRole;

class ObjectCommands
{
public:
    // What an add command puts on the page; labels and hot spots share one array.
    enum class Add {
        Button,
        FlatButton,
        Label,
        HotSpot,
        TextBox,
        Picture,
        AnimatedPicture,
        Flash,
        Web,
        RichText,
        FileList,
        Option,
        Timer,
        LinkLabel,
        ScrollText,
        Shape,
        PictureButton,
        Gradient,
    };

    ObjectCommands(Form1 &form, App &app) : m_form(form), m_app(app) {}

    // A new object of the kind at the end of its array, with the kind's defaults; the selection stays.
    void add(Add what);
    // Delete: the last element of the selected kind moves into the selected one's place.
    void deleteSelected();
    // Duplicate: a copy of the selected object below it; afterwards nothing is selected.
    void duplicateSelected();

    // The address a new web view shows.
    static QString defaultWebAddress();

private:
    const ObjectKind *selectedKind();
    std::optional<int> selectedIndex(const ObjectKind &kind) const;
    // The name of an object's file in the project, as stored.
    QString fileName(const ObjectFileRole &role, int index) const;
    void removeFiles(const ObjectKind &kind, int index);
    void refresh();
    void tell(const QString &text);
    // Whether one more object fits on the page; says why not when it does not.
    bool pageHasRoom();

    Form1 &m_form;
    App &m_app;
};

} // namespace plendra
