// The action editor on the properties panel's Action tab: its groups of handlers, made once with the
// panel and living as its child.
#pragma once

#include <QObject>
#include <memory>

namespace plendra {

class ActionFileSource;
class ActionSaving;
class ActionSubEditors;
class ActionTypeLayout;
class App;
class Form2;

class ActionEditor : public QObject
{
    Q_OBJECT
public:
    ActionEditor(Form2 &panel, App &app);
    ~ActionEditor() override;

private:
    std::unique_ptr<ActionTypeLayout> m_types;
    std::unique_ptr<ActionSubEditors> m_subEditors;
    std::unique_ptr<ActionFileSource> m_files;
    std::unique_ptr<ActionSaving> m_saving;
};

} // namespace plendra
