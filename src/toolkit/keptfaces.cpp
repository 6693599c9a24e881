#include "toolkit/keptfaces.h"

namespace plendra {

namespace {

// The faces kept in this process, newest first. Plain pointers and a count: nothing to destroy when
// the process ends, whatever is still kept.
struct Faces
{
    KeptFace *newest = nullptr;
    KeptFace *oldest = nullptr;
    qint64 bytes = 0;
};

Faces &faces()
{
    static Faces all;
    return all;
}

} // namespace

KeptFace::KeptFace(std::function<void()> letGo) : m_letGo(std::move(letGo)) {}

KeptFace::~KeptFace()
{
    drop();
}

qint64 KeptFace::keptBytes()
{
    return faces().bytes;
}

void KeptFace::drop()
{
    if (!m_kept)
        return;
    Faces &all = faces();
    (m_newer ? m_newer->m_older : all.newest) = m_older;
    (m_older ? m_older->m_newer : all.oldest) = m_newer;
    m_newer = m_older = nullptr;
    all.bytes -= m_bytes;
    m_bytes = 0;
    m_kept = false;
}

void KeptFace::keep(const QImage &face)
{
    drop();
    if (face.isNull())
        return;
    const qint64 bytes = face.sizeInBytes();
    Faces &all = faces();
    m_older = all.newest;
    (all.newest ? all.newest->m_newer : all.oldest) = this;
    all.newest = this;
    m_bytes = bytes;
    m_kept = true;
    all.bytes += bytes;
    while (all.bytes > kKeptFaceBytes && all.oldest != this) {
        KeptFace *gone = all.oldest;
        gone->drop();
        gone->m_letGo();
    }
}

} // namespace plendra
