// Plays a wave file without waiting for it to end.
#pragma once

#include <QByteArray>

namespace plendra {

// Far longer than any sound a menu plays: the most of a sound file that is read.
inline constexpr qint64 kLargestSoundFile = qint64(256) << 20;

class Sound
{
public:
    virtual ~Sound() = default;
    // The file's bytes, read by the caller (a project's sound, through the folder held open).
    virtual bool play(const QByteArray &waveFile) = 0;
};

} // namespace plendra
