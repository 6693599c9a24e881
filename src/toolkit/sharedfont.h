// A font object that several controls can hold by reference: writing its size through one holder
// changes every control that shows it.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <memory>

namespace plendra {

class SharedFont : public QObject
{
    Q_OBJECT
public:
    explicit SharedFont(const QString &name = QStringLiteral("MS Sans Serif"), double size = 8.25);

    const QString &name() const { return m_name; }
    double size() const { return m_size; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool underline() const { return m_underline; }
    bool strikethrough() const { return m_strikethrough; }
    int weight() const { return m_bold ? 700 : 400; }
    int charset() const { return m_charset; }

    void setName(const QString &name);
    void setSize(double size); // a size of 0 or less is ignored
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrikethrough(bool on);
    void setWeight(int weight); // 550 and up is bold
    void setCharset(int charset);

    // Takes every setting of another font object, with one change notification.
    void assign(const SharedFont &other);

    // The Qt font to draw with; the size is in points.
    QFont toQFont() const;

    // A fresh object with the same settings (for controls that own an unshared copy).
    std::shared_ptr<SharedFont> clone() const;

signals:
    void changed();

private:
    void touch();

    QString m_name;
    double m_size;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
    int m_charset = 0;
};

using FontRef = std::shared_ptr<SharedFont>;

inline FontRef makeFont(const QString &name = QStringLiteral("MS Sans Serif"), double size = 8.25)
{
    return std::make_shared<SharedFont>(name, size);
}

} // namespace plendra
