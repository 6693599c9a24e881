// A list of small pictures reached by key or by position (from 1), for a list view's icons; a mask
// colour, when used, shows as transparent.
#pragma once

#include "system/result.h"
#include "toolkit/colors.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

namespace plendra {

class ImageList : public QObject
{
    Q_OBJECT
public:
    explicit ImageList(QObject *parent = nullptr);

    // Adds a picture at the end; a key that is taken is error 35602 and adds nothing.
    Status Add(const QString &key, const QImage &picture);
    void Clear();
    int Count() const { return int(m_items.size()); }

    OleColor MaskColor() const { return m_maskColor; }
    void setMaskColor(OleColor color) { m_maskColor = color; }
    bool UseMaskColor() const { return m_useMaskColor; }
    void setUseMaskColor(bool on) { m_useMaskColor = on; }

    // By key (letters compared exactly) or by position from 1; a null icon when there is none.
    QIcon icon(const QString &key) const;
    QIcon icon(int position) const;
    QString key(int position) const;

private:
    struct Item
    {
        QString key;
        QIcon icon;
    };
    std::vector<Item> m_items;
    OleColor m_maskColor = rgb(0xC0, 0xC0, 0xC0);
    bool m_useMaskColor = true;
};

} // namespace plendra
