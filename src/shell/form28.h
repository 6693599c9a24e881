// Form28: the button gallery.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class Form28 : public QWidget
{
    Q_OBJECT
public:
    explicit Form28(App &app, QWidget *parent = nullptr);

private:
    App &m_app;
};

} // namespace plendra
