// pixelpack PICTURE.png OUTPUT: writes the picture as ready pixels, for a
// picture the program must show without decoding it.
#include <QSaveFile>
#include <cstdio>

#include "platform/resource/PackedPicture.h"
#include "platform/resource/PngPicture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pixelpack PICTURE.png OUTPUT\n");
    return 2;
  }
  const QImage picture = vc::platform::ReadPng(QString::fromLocal8Bit(argv[1]));
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: not a readable PNG picture\n", argv[1]);
    return 1;
  }
  QSaveFile output(QString::fromLocal8Bit(argv[2]));
  if (!output.open(QIODevice::WriteOnly) || output.write(vc::platform::PackPicture(picture)) < 0 ||
      !output.commit()) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
