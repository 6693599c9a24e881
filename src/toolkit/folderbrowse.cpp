/*
 * The line edit holds the only copy of the path: browse() writes a picked folder through
 * setValue(), and the edit's own textChanged raises Change.
 */
#include "toolkit/folderbrowse.h"

#include "system/commondialogs.h"

#include <QLineEdit>
#include <QToolButton>

namespace plendra {

FolderBrowse::FolderBrowse(CommonDialogs &dialogs, QWidget *parent)
    : QWidget(parent), Control(this), m_dialogs(dialogs), m_edit(new QLineEdit(this)),
      m_arrow(new QToolButton(this))
{
    m_edit->setObjectName(QStringLiteral("path"));
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setArrowType(Qt::DownArrow);
    // A click on the arrow leaves the keyboard focus where it was.
    m_arrow->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, &FolderBrowse::Change);
    connect(m_arrow, &QToolButton::clicked, this, &FolderBrowse::browse);
}

QString FolderBrowse::Value() const
{
    return m_edit->text();
}

void FolderBrowse::setDialogTitle(const QString &title)
{
    m_title = title;
    m_arrow->setAccessibleName(title);
}

void FolderBrowse::setReaderName(const QString &name)
{
    Control::setReaderName(name);
    m_edit->setAccessibleName(name);
}

void FolderBrowse::setValue(const QString &path)
{
    // Setting the text already shown raises no Change, as textChanged comes only with a
    // difference.
    m_edit->setText(path);
}

void FolderBrowse::browse()
{
    const std::optional<QString> chosen = m_dialogs.chooseFolder(m_title, Value());
    // No result or an empty one keeps the typed path.
    if (chosen && !chosen->isEmpty())
        setValue(*chosen);
}

void FolderBrowse::twipsGeometryChanged()
{
    // The null event is fine only while resizeEvent() ignores its argument.
    resizeEvent(nullptr);
}

void FolderBrowse::resizeEvent(QResizeEvent *)
{
    const int h = height();
    // The arrow is a square as wide as the control is high: at 200 by 20 it starts at 180 and the
    // edit gets 180. A control narrower than its height leaves the edit no width.
    m_arrow->setGeometry(width() - h, 0, h, h);
    m_edit->setGeometry(0, 0, qMax(0, width() - h), h);
}

} // namespace plendra
