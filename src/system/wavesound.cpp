#include "system/wavesound.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace plendra {

bool isWaveFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

WaveSound::WaveSound() = default;
WaveSound::~WaveSound() = default;

bool WaveSound::play(const QString &waveFile)
{
    if (!isWaveFile(waveFile))
        return false;
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    const QUrl url = QUrl::fromLocalFile(QFileInfo(waveFile).absoluteFilePath());
    m_effect->stop();
    if (m_effect->source() != url)
        m_effect->setSource(url);
    m_effect->play();
    return true;
}

} // namespace plendra
