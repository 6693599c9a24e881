// The faces owner-drawn controls keep: the image of the part of them that can show. A control the size
// of the page keeps a face the size of the page, and a page of a thousand of them would take all the
// memory there is. Together the faces that can be painted again are kept up to kKeptFaceBytes; past
// that, those painted longest ago are let go, and each is painted again when next shown.
#pragma once

#include <QImage>
#include <QtGlobal>
#include <functional>

namespace plendra {

inline constexpr qint64 kKeptFaceBytes = qint64(256) << 20;

// A control takes part by holding one beside the face it keeps, telling it what the face is whenever
// the face is made or shown.
class KeptFace
{
public:
    // `letGo` drops the owner's face; the owner paints it again when it is next shown.
    explicit KeptFace(std::function<void()> letGo);
    ~KeptFace();
    KeptFace(const KeptFace &) = delete;
    KeptFace &operator=(const KeptFace &) = delete;

    // The owner's face is `face`, made or shown now, which the owner can make again: other faces go while
    // all hold more than kKeptFaceBytes. A null face is not counted.
    void keep(const QImage &face);
    // The owner holds no face, or one it cannot make again (drawn into from outside): not counted.
    void drop();

    // What all the faces that may be let go keep now, in bytes.
    static qint64 keptBytes();

private:
    std::function<void()> m_letGo;
    KeptFace *m_newer = nullptr;
    KeptFace *m_older = nullptr;
    qint64 m_bytes = 0;
    bool m_kept = false;
};

} // namespace plendra
