// The binary files the sample templates hold, written small: run-length bitmaps, GIF animations,
// icons, wave sounds and a bare movie for the Flash object.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <vector>

namespace templates {

// A bitmap with a palette of at most 256 colours, run-length encoded: flat areas and gradients
// drawn in bands cost a few bytes a row.
bool writeBitmap(const QImage &image, const QString &path);
// An animated GIF, each frame shown for `delayCs` hundredths of a second, looping.
bool writeGif(const QList<QImage> &frames, int delayCs, const QString &path);
// An icon file with one 32-bit image.
bool writeIcon(const QImage &image, const QString &path);
// A mono 8-bit wave file at 11025 Hz of the notes (Hz, seconds) played one after the other.
bool writeTune(const std::vector<std::pair<double, double>> &notes, const QString &path);
// A one-frame Flash movie of the given size in pixels and background colour.
bool writeFlashMovie(int width, int height, QRgb background, const QString &path);
// An uncompressed movie of 8-bit frames at `fps` frames a second.
bool writeMovie(const QList<QImage> &frames, int fps, const QString &path);
// A text file, written as given.
bool writeText(const QString &path, const QByteArray &bytes);

} // namespace templates
