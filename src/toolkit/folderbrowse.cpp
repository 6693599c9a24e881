#include "toolkit/folderbrowse.h"

#include "system/commondialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace plendra {

FolderBrowse::FolderBrowse(CommonDialogs &dialogs, QWidget *parent)
    : QWidget(parent), Control(this), m_dialogs(dialogs), m_box(new QLineEdit(this)),
      m_arrow(new QToolButton(this))
{
    m_box->setObjectName(QStringLiteral("box"));
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setArrowType(Qt::DownArrow);
    m_arrow->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_arrow);
    connect(m_arrow, &QToolButton::clicked, this, &FolderBrowse::browse);
    connect(m_box, &QLineEdit::textChanged, this, &FolderBrowse::Change);
}

QString FolderBrowse::Value() const
{
    return m_box->text();
}

void FolderBrowse::setValue(const QString &folder)
{
    m_box->setText(folder);
}

void FolderBrowse::browse()
{
    const std::optional<QString> chosen = m_dialogs.chooseFolder(m_title, Value());
    if (chosen && !chosen->isEmpty())
        setValue(*chosen);
}

void FolderBrowse::twipsGeometryChanged()
{
    m_arrow->setFixedWidth(qMax(1, height()));
}

} // namespace plendra
