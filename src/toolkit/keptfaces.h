// The faces owner-drawn controls keep: the image of the part of them that can show. A control the size
// of the page keeps a face the size of the page, and a page of a thousand of them would take all the
// memory there is. Together the faces that can be painted again are kept up to kKeptFaceBytes; past
// that, those painted longest ago are let go, and each is painted again when next shown.
#pragma once

#include <QImage>
#include <QtGlobal>

namespace plendra {

inline constexpr qint64 kKeptFaceBytes = qint64(256) << 20;

class KeptFace
{
public:
    KeptFace() = default;
    virtual ~KeptFace();
    KeptFace(const KeptFace &) = delete;
    KeptFace &operator=(const KeptFace &) = delete;

    // What all the faces that may be let go keep now, in bytes.
    static qint64 keptBytes();

protected:
    // The face was made or shown now and holds `bytes`; other faces go while all hold more than
    // kKeptFaceBytes.
    void faceUsed(qint64 bytes);
    // The face is gone, or may not be let go from now on.
    void faceDropped();
    // `face` is the face now: used when it holds an image, dropped when it is null.
    void faceIs(const QImage &face);

private:
    // Lets the face go; the control paints it again when it is next shown.
    virtual void letFaceGo() = 0;

    KeptFace *m_newer = nullptr;
    KeptFace *m_older = nullptr;
    qint64 m_bytes = 0;
    bool m_kept = false;
};

} // namespace plendra
