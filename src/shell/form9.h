// Form9: the menu wizard, which makes a project of its own in six steps.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class Form9 : public QWidget
{
    Q_OBJECT
public:
    explicit Form9(App &app, QWidget *parent = nullptr);

private:
    App &m_app;
};

} // namespace plendra
