// FolderBrowse: a folder-browse control, a typeable path with an arrow button that opens the folder
// dialog. Its value is the text, typed or picked.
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
    void setValue(const QString &path);
    // The title of the folder dialog the arrow opens; a screen reader names the arrow by it.
    const QString &DialogTitle() const { return m_title; }
    void setDialogTitle(const QString &title);
    // The path field, which takes the focus, is named too.
    void setReaderName(const QString &name) override;

    QLineEdit *editor() const { return m_edit; }
    QToolButton *arrow() const { return m_arrow; }

signals:
    // Raised on every change of the value, typed, picked or set by code.
    void Change();

protected:
    void twipsGeometryChanged() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void browse();

    CommonDialogs &m_dialogs;
    QLineEdit *m_edit;
    QToolButton *m_arrow;
    QString m_title;
};

} // namespace plendra
