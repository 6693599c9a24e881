// Plays wave files through the default audio output, one at a time.
#pragma once

#include "system/sound.h"

#include <memory>

class QSoundEffect;

namespace plendra {

class WaveSound final : public Sound
{
public:
    WaveSound();
    ~WaveSound() override;

    // Starts the sound and returns at once; a new sound stops the one playing. False for a file that
    // is missing or is no RIFF wave file. Without an audio device the sound is silently not heard.
    bool play(const QString &waveFile) override;

private:
    std::unique_ptr<QSoundEffect>
        m_effect; // made on first use, so a program that never plays opens no device
};

// True when the file starts like a RIFF wave file.
bool isWaveFile(const QString &path);

} // namespace plendra
