/*
 * Reads and rewrites the payload parsing information at the start of an ASF data packet.
 * FindAsfPacketLengthFields locates the packet length and padding length fields, the little-endian
 * helpers read and write them, and StripAsfPadding uses all three to drop trailing padding in
 * place.
 */
#include "platform/encoder/AsfDataPacket.h"

namespace vc::platform {
namespace {

// The two-bit size codes of the length type flags: none, byte, word, dword.
constexpr std::size_t kFieldSizes[] = {0, 1, 2, 4};

}  // namespace

std::optional<AsfPacketLengthFields> FindAsfPacketLengthFields(std::span<const std::uint8_t> packet) {
  std::size_t at = 0;
  if (packet.empty()) return std::nullopt;
  if (packet[0] & 0x80) {  // error correction data comes first
    if (packet[0] & 0x60) return std::nullopt;  // only its plain form is known
    // The low four bits give the length of the error correction data after its flags byte.
    at = 1 + (packet[0] & 0x0F);
  }
  if (packet.size() < at + 2) return std::nullopt;
  std::uint8_t flags = packet[at];
  at += 2;  // length type flags and property flags
  AsfPacketLengthFields fields;
  fields.packetLengthAt = at;
  // A first byte of 0x82 and flags of 0x48 give a two-byte length field at offset 5 and a one-byte
  // padding field at 7, so the packet must hold at least 14 bytes.
  fields.packetLengthSize = kFieldSizes[(flags >> 5) & 3];
  at += fields.packetLengthSize + kFieldSizes[(flags >> 1) & 3];  // the sequence follows the length
  fields.paddingAt = at;
  fields.paddingSize = kFieldSizes[(flags >> 3) & 3];
  at += fields.paddingSize + 6;  // send time and duration
  if (packet.size() < at) return std::nullopt;
  return fields;
}

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  // Walks from the highest byte down, so the bytes 34 12 read as 0x1234; a size of 0 gives 0.
  for (std::size_t i = size; i > 0; --i) value = (value << 8) | bytes[at + i - 1];
  return value;
}

void WriteLittleEndian(std::span<std::uint8_t> bytes, std::size_t at, std::size_t size, std::uint32_t value) {
  for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void StripAsfPadding(std::vector<std::uint8_t>& packet) {
  std::optional<AsfPacketLengthFields> fields = FindAsfPacketLengthFields(packet);
  if (!fields || fields->paddingSize == 0) return;
  std::uint32_t padding = ReadLittleEndian(packet, fields->paddingAt, fields->paddingSize);
  std::size_t length = fields->packetLengthSize ? ReadLittleEndian(packet, fields->packetLengthAt, fields->packetLengthSize)
                                                : packet.size();
  // Leaves the packet alone unless its stated length equals its size and the padding fits after
  // the padding field. A 1000-byte packet with 200 bytes of padding becomes 800 bytes, with its
  // padding field set to 0 and its length field to 800.
  if (padding == 0 || length != packet.size() || padding > packet.size() - fields->paddingAt) return;
  std::size_t stripped = packet.size() - padding;
  WriteLittleEndian(packet, fields->paddingAt, fields->paddingSize, 0);
  if (fields->packetLengthSize) WriteLittleEndian(packet, fields->packetLengthAt, fields->packetLengthSize, static_cast<std::uint32_t>(stripped));
  packet.resize(stripped);
}

}  // namespace vc::platform
