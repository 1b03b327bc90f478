#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vc::platform {

// The program's own PNG pictures, read by Qt's built-in PNG reader. Left to
// guess, the image reader first asks every image plug-in whether it knows the
// file, which loads them all (JPEG's library among them) on the first picture.
QImage ReadPng(const QString& file);
QPixmap ReadPngPixmap(const QString& file);
// The picture's size from its header, without decoding it.
QSize PngSize(const QString& file);

}  // namespace vc::platform
