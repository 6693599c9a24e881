// A page in the designer with its panel shown, for the page and picture settings: picture files of known
// colours and a click on a panel control where the user's would land.
#pragma once

#include "dialogtest.h"
#include "panel/form2.h"

#include <QColor>
#include <QImage>

namespace plendra::test {

class SettingsTest : public DialogTest
{
protected:
    SettingsTest();

    // A file outside the project; pictures of one colour in the format the name says.
    QString outside(const QString &name) const;
    QString writePicture(const QString &name, const QColor &color, QSize size = QSize(8, 6),
                         const char *format = nullptr) const;
    QString writeText(const QString &name, const QByteArray &bytes) const;
    // A 1 x 1 red GIF (Qt writes none).
    static QByteArray gifBytes();

    static void click(QWidget *control);
    // Every file under the project folder, relative to it, sorted; those the opened project had at the
    // start (its page files) left out.
    QStringList projectFiles() const;
    QRgb pixelOf(const Picture &picture) const { return picture.image().pixel(0, 0) | 0xff000000u; }

    Form2 &panel;
    QTemporaryDir m_outside;
    QStringList m_atStart;
};

} // namespace plendra::test
