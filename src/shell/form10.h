// Form10: the information screen.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class Form10 : public QWidget
{
    Q_OBJECT
public:
    explicit Form10(App &app, QWidget *parent = nullptr);

private:
    App &m_app;
};

} // namespace plendra
