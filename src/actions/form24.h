// Form24: the "All Actions" window. It lists, describes, deletes and clears the actions of one owner,
// named by the owner code in `tool` and the element index in `id`.
#pragma once

#include "toolkit/hiddenbox.h"
#include "toolkit/listbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form24 : public QWidget
{
    Q_OBJECT
public:
    explicit Form24(App &app, QWidget *parent = nullptr);

    HiddenBox tool{QStringLiteral("tool")}; // whose list: an action-owner code
    HiddenBox id{QStringLiteral("id")};     // the owner element's index
    ListBox *List1;                         // hidden: one action entry per line

private:
    App &m_app;
};

} // namespace plendra
