// MDIForm1: the main window, a frame for the designer, the properties panel and the tool windows.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace plendra {

class App;

class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIForm1(App &app, QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdiArea; }

private:
    App &m_app;
    QMdiArea *m_mdiArea;
};

} // namespace plendra
