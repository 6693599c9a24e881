/*
 * Creates the four helpers that handle the panel's actions, all given the same panel and
 * application, and becomes the panel's child, so it is deleted with it.
 */
#include "actions/actioneditor.h"

#include "actions/actionfilesource.h"
#include "actions/actionsaving.h"
#include "actions/actionsubeditors.h"
#include "actions/actiontypelayout.h"
#include "panel/form2.h"

namespace plendra {

ActionEditor::ActionEditor(Form2 &panel, App &app)
    : QObject(&panel), m_types(std::make_unique<ActionTypeLayout>(panel, app)),
      m_subEditors(std::make_unique<ActionSubEditors>(panel, app)),
      m_files(std::make_unique<ActionFileSource>(panel, app)),
      m_saving(std::make_unique<ActionSaving>(panel, app))
{
    setObjectName(QStringLiteral("ActionEditor"));
}

// Defaulted where the helpers' types are complete, as unique_ptr needs to delete them.
ActionEditor::~ActionEditor() = default;

} // namespace plendra
