// Form23: the publish dialog.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class Form23 : public QWidget
{
    Q_OBJECT
public:
    explicit Form23(App &app, QWidget *parent = nullptr);

private:
    App &m_app;
};

} // namespace plendra
