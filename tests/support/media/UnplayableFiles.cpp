/*
 * Writes files that can be read but not played: plain text, an empty file, and a Matroska file
 * built by hand. The Matroska file is assembled bottom up from EBML helpers: Id and Size encode
 * each element's header, Element wraps a body, and Unsigned and Text make leaf elements. Because
 * every Element computes its size from the finished body, nested elements compose by plain
 * concatenation.
 */
#include "support/media/UnplayableFiles.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

namespace vc::test {
namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // True only if the file opened and every byte was written; an existing file is truncated.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// EBML, the byte form of Matroska (RFC 8794): each element is its id, its
// size as a variable-length integer, and its body.
QByteArray Id(std::uint32_t id) {
  // Leading zero bytes are dropped, because EBML ids carry their own length marker: 0x4286 gives
  // 42 86, and 0xAE gives AE.
  QByteArray bytes;
  for (int shift = 24; shift >= 0; shift -= 8)
    if (bytes.size() > 0 || (id >> shift) != 0) bytes.append(static_cast<char>((id >> shift) & 0xFF));
  return bytes;
}

// Sizes are written in eight bytes, which every reader takes.
QByteArray Size(std::uint64_t size) {
  // The 0x01 marker means an eight-byte size, followed by seven value bytes; a size of 5 gives 01
  // 00 00 00 00 00 00 05.
  QByteArray bytes(1, '\x01');
  for (int shift = 48; shift >= 0; shift -= 8) bytes.append(static_cast<char>((size >> shift) & 0xFF));
  return bytes;
}

QByteArray Element(std::uint32_t id, const QByteArray& body) { return Id(id) + Size(body.size()) + body; }

// Always four bytes of value: 1 gives 00 00 00 01.
QByteArray Unsigned(std::uint32_t id, std::uint32_t value) {
  QByteArray body;
  for (int shift = 24; shift >= 0; shift -= 8) body.append(static_cast<char>((value >> shift) & 0xFF));
  return Element(id, body);
}

// QByteArray(const char*) stops at the terminator, so the text is stored without a NUL.
QByteArray Text(std::uint32_t id, const char* text) { return Element(id, QByteArray(text)); }

// Element ids of RFC 9559 (Matroska).
enum : std::uint32_t {
  kEbml = 0x1A45DFA3,
  kEbmlVersion = 0x4286,
  kEbmlReadVersion = 0x42F7,
  kEbmlMaxIdLength = 0x42F2,
  kEbmlMaxSizeLength = 0x42F3,
  kDocType = 0x4282,
  kDocTypeVersion = 0x4287,
  kDocTypeReadVersion = 0x4285,
  kSegment = 0x18538067,
  kInfo = 0x1549A966,
  kTimestampScale = 0x2AD7B1,
  kMuxingApp = 0x4D80,
  kWritingApp = 0x5741,
  kTracks = 0x1654AE6B,
  kTrackEntry = 0xAE,
  kTrackNumber = 0xD7,
  kTrackUid = 0x73C5,
  kTrackType = 0x83,
  kCodecId = 0x86,
  kVideo = 0xE0,
  kPixelWidth = 0xB0,
  kPixelHeight = 0xBA,
  kCluster = 0x1F43B675,
  kTimestamp = 0xE7,
  kSimpleBlock = 0xA3,
};
// The same track number that Frame writes as the byte 0x81.
constexpr std::uint32_t kVideoTrack = 1;

// A key frame of track 1, `offset` milliseconds into its cluster, of
// bytes no one can decode.
QByteArray Frame(int offset) {
  // SimpleBlock layout: track number, a 16-bit timestamp relative to the cluster, a flags byte,
  // then the frame data.
  QByteArray block;
  block.append('\x81');  // track number 1 as a variable-length integer
  block.append(static_cast<char>((offset >> 8) & 0xFF));
  block.append(static_cast<char>(offset & 0xFF));
  block.append('\x80');  // key frame, no lacing
  // 512 filler bytes stand for the frame data.
  block.append(QByteArray(512, '\x5A'));
  return Element(kSimpleBlock, block);
}

}  // namespace

bool WriteTextFile(const QString& path, int bytes) {
  const QByteArray line("Lista de arquivos da radio: nada aqui e video.\n");
  // Enough copies to cover `bytes`, then cut to exactly that length; 0 gives an empty file.
  return WriteBytes(path, line.repeated(bytes / line.size() + 1).left(bytes));
}

bool WriteEmptyFile(const QString& path) { return WriteBytes(path, {}); }

bool WriteMatroskaOfUnknownCodec(const QString& path) {
  const QByteArray header = Element(
      kEbml, Unsigned(kEbmlVersion, 1) + Unsigned(kEbmlReadVersion, 1) + Unsigned(kEbmlMaxIdLength, 4) +
                 Unsigned(kEbmlMaxSizeLength, 8) + Text(kDocType, "matroska") + Unsigned(kDocTypeVersion, 4) +
                 Unsigned(kDocTypeReadVersion, 2));
  // A timestamp scale of 1,000,000 ns makes cluster and block timestamps count milliseconds.
  const QByteArray info = Element(kInfo, Unsigned(kTimestampScale, 1'000'000) + Text(kMuxingApp, "vistacast tests") +
                                             Text(kWritingApp, "vistacast tests"));
  // TrackType 1 marks a video track.
  const QByteArray track =
      Element(kTrackEntry, Unsigned(kTrackNumber, kVideoTrack) + Unsigned(kTrackUid, 0x5EED) +
                               Unsigned(kTrackType, 1) + Text(kCodecId, "V_VISTACAST/NO_SUCH_CODEC") +
                               Element(kVideo, Unsigned(kPixelWidth, 320) + Unsigned(kPixelHeight, 240)));
  // The cluster starts at 0, and the ten frames fall at 0, 40, ..., 360 ms: 25 per second.
  QByteArray frames = Unsigned(kTimestamp, 0);
  for (int frame = 0; frame < 10; ++frame) frames += Frame(frame * 40);
  return WriteBytes(path, header + Element(kSegment, info + Element(kTracks, track) + Element(kCluster, frames)));
}

}  // namespace vc::test
