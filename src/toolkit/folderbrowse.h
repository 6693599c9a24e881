// A folder-browse control: a box where a folder path can be typed, and an arrow button beside it that
// opens the folder dialog; its value is the text of the box, empty until a folder is typed or chosen.
#pragma once

#include "toolkit/control.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace plendra {

class CommonDialogs;

class FolderBrowse : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit FolderBrowse(CommonDialogs &dialogs, QWidget *parent = nullptr);

    QString Value() const;
    void setValue(const QString &folder);
    // The folder dialog's title.
    const QString &Title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    // Opens the folder dialog at the current value; a choice becomes the value, Cancel keeps it.
    void browse();

    QLineEdit *box() const { return m_box; }
    QToolButton *arrow() const { return m_arrow; }

signals:
    void Change();

protected:
    void twipsGeometryChanged() override;

private:
    CommonDialogs &m_dialogs;
    QLineEdit *m_box;
    QToolButton *m_arrow;
    QString m_title;
};

} // namespace plendra
