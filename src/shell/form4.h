// Form4: the start screen.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class Form4 : public QWidget
{
    Q_OBJECT
public:
    explicit Form4(App &app, QWidget *parent = nullptr);

private:
    App &m_app;
};

} // namespace plendra
