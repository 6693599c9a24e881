#include "toolkit/accessiblefactory.h"

#include "toolkit/combobox.h"
#include "toolkit/comboboxaccessible.h"
#include "toolkit/objectstack.h"
#include "toolkit/pageaccessible.h"
#include "toolkit/stackedobjectaccessible.h"
#include "toolkit/textbox.h" // the spinner's buddy, which its header names only
#include "toolkit/updown.h"
#include "toolkit/updownaccessible.h"
#include "toolkit/usercontrol.h"
#include "toolkit/usercontrolaccessible.h"

#include <QAccessibleWidget>
#include <QHash>

namespace plendra {

namespace {

QAccessibleInterface *userControlFace(QWidget *widget)
{
    auto *control = static_cast<UserControl *>(widget);
    QAccessibleInterface *face = control->createAccessible();
    if (face)
        control->setProperty(kAccessibleMade, true);
    return face;
}

QAccessibleInterface *comboBoxFace(QWidget *widget)
{
    return new ComboBoxAccessible(static_cast<ComboBox *>(widget));
}

QAccessibleInterface *upDownFace(QWidget *widget)
{
    return new UpDownAccessible(static_cast<UpDown *>(widget));
}

// The table, by class: one row per class, whatever order the rows came in.
QHash<const QMetaObject *, AccessibleKind> &kinds()
{
    static QHash<const QMetaObject *, AccessibleKind> table{
        {&UserControl::staticMetaObject, AccessibleKind::of<UserControl>(&userControlFace)},
        {&ComboBox::staticMetaObject, AccessibleKind::of<ComboBox>(&comboBoxFace)},
        {&UpDown::staticMetaObject, AccessibleKind::of<UpDown>(&upDownFace)},
    };
    return table;
}

// The face of the most derived class of the widget's ancestry that has a row.
QAccessibleInterface *faceFromTable(QWidget *widget)
{
    const QHash<const QMetaObject *, AccessibleKind> &table = kinds();
    for (const QMetaObject *kind = widget->metaObject(); kind; kind = kind->superClass()) {
        const auto row = table.constFind(kind);
        if (row == table.cend())
            continue;
        if (!row->make)
            return new QAccessibleWidget(widget, row->role);
        if (QAccessibleInterface *face = row->make(widget))
            return face;
    }
    return nullptr;
}

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Qt asks once for each class of the object's ancestry, most derived first, and takes the first face
    // given: the table answers at the first asking for the whole ancestry, and after it Qt's own faces.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (ObjectStack::of(*widget)) {
        // The object's one face, with the page as its parent: the table's (the program's own controls
        // give theirs), else one by what the object is.
        if (QAccessibleInterface *face = faceFromTable(widget))
            return face;
        return stackedObjectFace(*widget);
    }
    if (ObjectStack::ofPage(*widget))
        return new PageAccessible(widget);
    return faceFromTable(widget);
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

void addAccessibleKinds(std::initializer_list<AccessibleKind> rows)
{
    QHash<const QMetaObject *, AccessibleKind> &table = kinds();
    for (const AccessibleKind &row : rows)
        if (row.kind && !table.contains(row.kind))
            table.insert(row.kind, row);
}

} // namespace plendra
