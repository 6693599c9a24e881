// Form11: the splash window.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class Form11 : public QWidget
{
    Q_OBJECT
public:
    explicit Form11(App &app, QWidget *parent = nullptr);

private:
    App &m_app;
};

} // namespace plendra
