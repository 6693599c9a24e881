/*
 * Parses RIFF wave bytes into PCM samples and plays them on the default audio output. `readWave`
 * does the parsing; `readWaveFile` feeds it a file's bytes, and `play` hands its result to a sink
 * that pulls from an in-memory buffer. The sink reads from the buffer without owning it, so a
 * sound is torn down sink first. `isWaveFile` looks at the 12-byte header alone, so a file it
 * accepts may still be refused by `readWave`.
 */
#include "system/wavesound.h"

#include "system/userfile.h"

#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QtEndian>

namespace plendra {

bool isWaveFile(const QString &path)
{
    QFile file;
    if (!openUserFile(file, path).ok())
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

std::optional<WaveData> readWaveFile(const QString &path)
{
    const Result<QByteArray> read = readUserFile(path, kLargestSoundFile);
    if (!read || read.value().size() > kLargestSoundFile)
        return std::nullopt;
    return readWave(read.value());
}

std::optional<WaveData> readWave(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveData wave;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // A chunk that claims more than the file holds is cut to what is left: size 1000 with 600
        // bytes remaining gives 600.
        const qsizetype available = std::min<qsizetype>(qsizetype(size), bytes.size() - body);
        if (id == "fmt " && available >= 16) {
            const char *f = bytes.constData() + body;
            if (qFromLittleEndian<quint16>(f) != 1) // PCM only
                return std::nullopt;
            wave.channels = qFromLittleEndian<quint16>(f + 2);
            wave.sampleRate = int(qFromLittleEndian<quint32>(f + 4));
            wave.bitsPerSample = qFromLittleEndian<quint16>(f + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // Taken only after a format chunk; a data chunk ahead of it is stepped over like an
            // unknown one.
            wave.samples = bytes.mid(body, available);
            break;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at
        // 26.
        pos = body + qsizetype(size) + (size & 1);
    }
    const bool playable = haveFormat && wave.channels >= 1 && wave.channels <= 8 && wave.sampleRate > 0 &&
                          wave.sampleRate <= 384000 && (wave.bitsPerSample == 8 || wave.bitsPerSample == 16);
    if (!playable)
        return std::nullopt;
    return wave;
}

WaveSound::WaveSound() = default;

WaveSound::~WaveSound()
{
    if (m_sink)
        m_sink->stop();
}

bool WaveSound::play(const QByteArray &waveFile)
{
    std::optional<WaveData> wave = readWave(waveFile);
    // Bytes that do not parse leave the current sound playing.
    if (!wave)
        return false;
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_buffer.reset();

    QAudioFormat format;
    format.setChannelCount(wave->channels);
    format.setSampleRate(wave->sampleRate);
    format.setSampleFormat(wave->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return true; // nothing to hear it on; the file itself was fine

    // Kept in a member because the sink goes on reading after this call has returned.
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(wave->samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(m_buffer.get());
    return true;
}

} // namespace plendra
