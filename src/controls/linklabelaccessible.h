// LinkLabel as assistive clients see it: a link named by its caption; Press runs the same cancellable
// jump as a click on its text.
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class LinkLabel;

class LinkLabelAccessible : public UserControlAccessible
{
public:
    explicit LinkLabelAccessible(LinkLabel *link);

protected:
    QString name() const override;
    bool pressable() const override { return true; }
    void press() override;

private:
    LinkLabel *link() const;
};

} // namespace plendra
