#include "toolkit/accessiblefactory.h"

#include "toolkit/buttonaccessible.h"
#include "toolkit/combobox.h"
#include "toolkit/comboboxaccessible.h"
#include "toolkit/guardedaccessible.h"
#include "toolkit/lineeditaccessible.h"
#include "toolkit/menuaccessible.h"
#include "toolkit/modalblock.h"
#include "toolkit/objectstack.h"
#include "toolkit/pageaccessible.h"
#include "toolkit/stackedobjectaccessible.h"
#include "toolkit/tabbaraccessible.h"
#include "toolkit/textbox.h" // the spinner's buddy, which its header names only
#include "toolkit/textviewaccessible.h"
#include "toolkit/updown.h"
#include "toolkit/updownaccessible.h"
#include "toolkit/usercontrol.h"
#include "toolkit/usercontrolaccessible.h"
#include "toolkit/widgetaccessible.h"

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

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

// Qt's own widgets that take a reader's actions, values or texts: faces that read as Qt's do and act
// only where a click would reach.
QAccessibleInterface *buttonFace(QWidget *widget)
{
    return new ButtonAccessible(static_cast<QAbstractButton *>(widget));
}

QAccessibleInterface *lineEditFace(QWidget *widget)
{
    // A spin box's own edit is a part of it, with no face, as in Qt.
    if (widget->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return nullptr;
    return new LineEditAccessible(static_cast<QLineEdit *>(widget));
}

QAccessibleInterface *richTextFace(QWidget *widget)
{
    return new TextViewAccessible(static_cast<QTextEdit *>(widget));
}

QAccessibleInterface *plainTextFace(QWidget *widget)
{
    return new TextViewAccessible(static_cast<QPlainTextEdit *>(widget));
}

QAccessibleInterface *tabBarFace(QWidget *widget)
{
    return new TabBarAccessible(static_cast<QTabBar *>(widget));
}

QAccessibleInterface *menuFace(QWidget *widget)
{
    return new MenuAccessible(widget);
}

// The table, by class: one row per class, whatever order the rows came in.
QHash<const QMetaObject *, AccessibleKind> &kinds()
{
    static QHash<const QMetaObject *, AccessibleKind> table{
        {&UserControl::staticMetaObject, AccessibleKind::of<UserControl>(&userControlFace)},
        {&ComboBox::staticMetaObject, AccessibleKind::of<ComboBox>(&comboBoxFace)},
        {&UpDown::staticMetaObject, AccessibleKind::of<UpDown>(&upDownFace)},
        {&QAbstractButton::staticMetaObject, AccessibleKind::of<QAbstractButton>(&buttonFace)},
        {&QLineEdit::staticMetaObject, AccessibleKind::of<QLineEdit>(&lineEditFace)},
        {&QTextEdit::staticMetaObject, AccessibleKind::of<QTextEdit>(&richTextFace)},
        {&QPlainTextEdit::staticMetaObject, AccessibleKind::of<QPlainTextEdit>(&plainTextFace)},
        {&QTabBar::staticMetaObject, AccessibleKind::of<QTabBar>(&tabBarFace)},
        {&QMenuBar::staticMetaObject, AccessibleKind::of<QMenuBar>(&menuFace)},
        {&QMenu::staticMetaObject, AccessibleKind::of<QMenu>(&menuFace)},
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
            return new WidgetAccessible(widget, row->role);
        if (QAccessibleInterface *face = row->make(widget))
            return face;
    }
    return nullptr;
}

// The face a widget would have without its guard: the program's own, else Qt's.
QAccessibleInterface *plainInterface(const QString &className, QWidget *widget)
{
    QObject *object = widget;
    // Qt asks once for each class of the object's ancestry, most derived first, and takes the first face
    // given: the table answers at the first asking for the whole ancestry, and after it Qt's own faces.
    // A plain container, which Qt would give its plain face once asked for its own class, gets ours, so
    // its children read as a reader meets them.
    if (className != QLatin1String(object->metaObject()->className()))
        return containerFace(className, *widget);
    if (ObjectStack::of(*widget)) {
        // The object's one face, with the page as its parent: the program's own controls give theirs, a
        // standard control reads by what it is, any other by the table or as a plain widget.
        if (!qobject_cast<UserControl *>(widget))
            if (QAccessibleInterface *face = stackedObjectFace(*widget))
                return face;
        if (QAccessibleInterface *face = faceFromTable(widget))
            return face;
        return new StackedObjectAccessible(widget);
    }
    if (ObjectStack::ofPage(*widget))
        return new PageAccessible(widget);
    if (QAccessibleInterface *face = faceFromTable(widget))
        return face;
    return containerFace(className, *widget);
}

// How a face the program made for a widget is let go of: through the base of its kind, whose destructor
// may be called (Qt's own faces' are not).
template <class Base> void releaseAs(QAccessibleInterface *face)
{
    delete dynamic_cast<Base *>(face);
}

void (*releaseOf(QAccessibleInterface *face))(QAccessibleInterface *)
{
    if (dynamic_cast<WidgetAccessible *>(face))
        return &releaseAs<WidgetAccessible>;
    if (dynamic_cast<UserControlAccessible *>(face))
        return &releaseAs<UserControlAccessible>;
    if (dynamic_cast<ComboBoxAccessible *>(face))
        return &releaseAs<ComboBoxAccessible>;
    return nullptr;
}

// The widget whose plain face is being made: while it is, the factory answers as it would with no guard,
// and Qt's own faces answer after it.
QObject *madePlain = nullptr;

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (object == madePlain)
        return plainInterface(className, widget);
    // Every widget's face is a guard, asked for at the first asking (its most derived class). The face it
    // stands for is the program's own where it has one, held by the guard alone; else Qt's, made by asking
    // Qt once more, this time answered without the guard, which goes in Qt's cache beside the guard.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (QAccessibleInterface *own = plainInterface(className, widget)) {
        if (void (*release)(QAccessibleInterface *) = releaseOf(own))
            return guardedWidgetFace(own, widget, release);
        // A face of a kind the guard cannot let go of would have to stand in Qt's cache beside the guard,
        // a second face of the widget there: it is let go of at once, through the cache (the one place
        // its destructor may be called from, while the widget has no face there yet), and the widget
        // reads with Qt's face.
        qWarning("plendra: an accessible face of an unknown kind for %s is not used",
                 widget->metaObject()->className());
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(own));
    }
    QObject *const outer = madePlain;
    madePlain = object;
    QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(object);
    madePlain = outer;
    return plain ? guardedWidgetFace(plain, widget, nullptr) : nullptr;
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        // The guards ask Qt's record of blocked windows, kept from before the first window shows.
        watchModalBlocks();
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
