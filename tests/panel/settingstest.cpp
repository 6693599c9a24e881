/*
 * Shows the panel beside the page and notes which files the project starts with, so that later
 * listings hold only files a test added, while sample pictures and texts go to a temporary folder
 * outside the project.
 */
#include "settingstest.h"

#include "shell/mdiform1.h"

#include <QDirIterator>
#include <QTest>

namespace plendra::test {

SettingsTest::SettingsTest() : panel(app().form2())
{
    app().showPanelAtRight();
    panel.show();
    // m_atStart is still empty during this call, so the filter drops nothing and the full listing
    // becomes the baseline.
    m_atStart = projectFiles();
}

QString SettingsTest::outside(const QString &name) const
{
    return m_outside.path() + QLatin1Char('/') + name;
}

QString SettingsTest::writePicture(const QString &name, const QColor &color, QSize size,
                                   const char *format) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = outside(name);
    EXPECT_TRUE(image.save(path, format));
    return path;
}

QString SettingsTest::writeText(const QString &name, const QByteArray &bytes) const
{
    const QString path = outside(name);
    writeFile(path, bytes);
    return path;
}

QByteArray SettingsTest::gifBytes()
{
    // The length is given because the bytes contain zeros, which would end a plain C string early.
    // The literal breaks before D because \x02D would read as one hex escape.
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00"
                      "\x01\x00\x01\x00\x00\x02\x02"
                      "D\x01\x00;",
                      35);
}

void SettingsTest::click(QWidget *control)
{
    // A hidden control ends only this helper; the calling test runs on.
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
}

QStringList SettingsTest::projectFiles() const
{
    QStringList files;
    QDirIterator it(projectFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString file = it.next().mid(projectFolder().size() + 1); !m_atStart.contains(file))
            files << file;
    files.sort();
    return files;
}

} // namespace plendra::test
