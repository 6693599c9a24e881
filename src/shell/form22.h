// Form22: the cursor dialog.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class Form22 : public QWidget
{
    Q_OBJECT
public:
    explicit Form22(App &app, QWidget *parent = nullptr);

private:
    App &m_app;
};

} // namespace plendra
