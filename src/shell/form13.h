// Form13: the drag-and-drop window, a child window of the main window with a file view of the project
// folder; files and folders dropped on it are copied into the folder shown.
#pragma once

#include "controls/stylebutton.h"

#include <QWidget>
#include <optional>

class QFileSystemModel;
class QListView;

namespace plendra {

class App;

class Form13 : public QWidget
{
    Q_OBJECT
public:
    explicit Form13(App &app, QWidget *parent = nullptr);

    QListView *l;          // the folder's view
    StyleButton *Command1; // "Home"

    // Shows the folder `path` (a trailing separator is allowed).
    void navigate(const QString &path);
    // Shows the open project's folder, where it is now ("Home").
    void showProject();
    // The folder shown, without a trailing separator; empty before the first navigation.
    QString LocationURL() const { return m_folder; }
    // Copies each file or folder into the folder shown (never moves it). The number copied.
    int dropItems(const QStringList &paths);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void l_DblClick(const QModelIndex &index);
    void Command1_Click();

    App &m_app;
    QFileSystemModel *m_model;
    QString m_folder;
    std::optional<QString> m_inProject; // the folder shown as the project stores it, when inside it
};

} // namespace plendra
