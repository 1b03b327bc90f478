/*
 * Builds the framed packets of a push body. Frame writes the four-byte header, with the length low
 * byte first, and reserves room for the payload; each builder then appends its own payload.
 */
#include "platform/encoder/PushPacket.h"

#include "platform/encoder/EOleException.h"

namespace vc::platform {
namespace {

Bytes Frame(char type, std::size_t length) {
  // The length field has two bytes, so 0xFFFF is the largest payload it can carry.
  if (length > kMaxPushPayload) throw EOleException("A media packet is too large to be pushed to the server.");
  Bytes packet{'$', static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(length & 0xFF),
               static_cast<std::uint8_t>(length >> 8)};
  packet.reserve(kPushFramingSize + length);
  return packet;
}

Bytes Framed(char type, std::span<const std::uint8_t> payload) {
  Bytes packet = Frame(type, payload.size());
  packet.insert(packet.end(), payload.begin(), payload.end());
  return packet;
}

}  // namespace

Bytes PushHeaderPacket(std::span<const std::uint8_t> asfHeader) { return Framed('H', asfHeader); }

Bytes PushDataPacket(std::span<const std::uint8_t> asfPacket) { return Framed('D', asfPacket); }

Bytes PushEndOfStreamPacket() {
  Bytes packet = Frame('E', 4);
  packet.insert(packet.end(), 4, 0);  // reason: success
  return packet;
}

Bytes PushFillerPacket(std::size_t size) {
  // A size of 4 frames an empty payload; a size of 100 gives length 96, followed by 96 zero bytes.
  Bytes packet = Frame('F', size - kPushFramingSize);
  packet.resize(size, 0);
  return packet;
}

}  // namespace vc::platform
