// The resizer as assistive clients see it: a frame named "Resizer" with no actions, a tool of the
// designer laid over the content rather than content itself.
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class UserControl1;

class ResizerAccessible : public UserControlAccessible
{
public:
    explicit ResizerAccessible(UserControl1 *resizer);

protected:
    QString name() const override { return QStringLiteral("Resizer"); }
    bool hasActions() const override { return false; }
};

} // namespace plendra
