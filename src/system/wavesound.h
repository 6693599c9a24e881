// Plays wave files through the default audio output, one at a time.
#pragma once

#include "system/sound.h"

#include <QByteArray>
#include <memory>
#include <optional>

class QAudioSink;
class QBuffer;

namespace plendra {

// The playable part of a PCM wave file.
struct WaveData
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8 or 16
    QByteArray samples;
};

// Reads a RIFF wave file of 8- or 16-bit PCM; nothing for any other file. Chunk sizes are checked
// against the file, so a damaged file reads as far as it is whole.
std::optional<WaveData> readWaveFile(const QString &path);
// The same from the file's bytes.
std::optional<WaveData> readWave(const QByteArray &bytes);

class WaveSound final : public Sound
{
public:
    WaveSound();
    ~WaveSound() override;

    // Starts the sound and returns at once; a new sound stops the one playing. False for bytes that
    // are no PCM wave file. Without an audio device the sound is silently not heard.
    bool play(const QByteArray &waveFile) override;

private:
    // Played through an audio sink of our own rather than the shared sample cache, whose loader
    // thread can deadlock the program's exit while a sample is still loading.
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

// True when the file starts like a RIFF wave file.
bool isWaveFile(const QString &path);

} // namespace plendra
