/*
 * Stores a picture as a 16-byte header followed by raw pixel rows, and maps such data back from a
 * compiled-in Qt resource without decoding. PackPicture() writes the magic, width, height and
 * tightly packed rows. PackedPicture() accepts the data only when the magic matches and the size
 * is exactly header plus width*height*4 bytes. It then wraps the resource bytes in a QImage.
 */
#include "platform/resource/PackedPicture.h"

#include <QResource>
#include <cstring>

namespace vc::platform {

namespace {

constexpr char kMagic[8] = {'V', 'C', 'P', 'I', 'X', 'E', 'L', '1'};

struct Header {
  char magic[8];
  quint32 width;
  quint32 height;
};

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

// For a 2x3 picture the size must be 16 + 2*3*4 = 40 bytes. The product is formed in qint64, so a
// large width*height cannot overflow.
bool HoldsPixels(const Header& header, qint64 size) {
  return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
         size == qint64(sizeof(Header)) + qint64(header.width) * header.height * 4;
}

}  // namespace

QByteArray PackPicture(const QImage& picture) {
  // Fixing the format makes every pixel 4 bytes, which the row copy and the reader's stride rely
  // on.
  const QImage pixels = picture.convertToFormat(kFormat);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = quint32(pixels.width());
  header.height = quint32(pixels.height());
  // The header goes in raw, so its width and height are in the building machine's byte order.
  QByteArray packed(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = 0; y < pixels.height(); ++y)
    packed.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
  return packed;
}

QPixmap PackedPicture(const QString& resourcePath) {
  const QResource resource(resourcePath);
  // Compressed data would not be the raw pixels, and data shorter than the header cannot be
  // checked at all.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
      resource.size() < qint64(sizeof(Header)))
    return {};
  Header header;
  // The header is copied out rather than cast, because the resource bytes may be unaligned.
  std::memcpy(&header, resource.data(), sizeof header);
  if (!HoldsPixels(header, resource.size())) return {};
  const uchar* pixels = resource.data() + sizeof header;
  // The QImage reads the compiled-in bytes in place without copying them. The const buffer makes
  // Qt copy the data before any write.
  QImage image(pixels, int(header.width), int(header.height), int(header.width) * 4, kFormat);
  // The resource compiler does not promise alignment; a copy is then needed.
  if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) image = image.copy();
  // NoFormatConversion keeps the premultiplied format, so no per-pixel work is done.
  return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

}  // namespace vc::platform
