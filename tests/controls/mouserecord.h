// Records the arguments of a custom control's mouse event, whose arguments come by reference.
#pragma once

#include <QList>
#include <QObject>
#include <memory>

namespace plendra::test {

template <typename Sender, typename Signal>
std::shared_ptr<QList<QList<float>>> recordMouseByReference(Sender *sender, Signal signal)
{
    auto log = std::make_shared<QList<QList<float>>>();
    QObject::connect(sender, signal, sender, [log](int &button, int &shift, float &x, float &y) {
        log->append({float(button), float(shift), x, y});
    });
    return log;
}

} // namespace plendra::test
