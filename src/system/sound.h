// Plays a wave file without waiting for it to end.
#pragma once

#include <QString>

namespace plendra {

class Sound
{
public:
    virtual ~Sound() = default;
    virtual bool play(const QString &waveFile) = 0;
};

} // namespace plendra
