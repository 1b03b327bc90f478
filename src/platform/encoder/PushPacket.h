#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace vc::platform {

// The packets of a Windows Media HTTP push body: a framing header ("$", the
// packet type, the little-endian length of what follows) and the payload.
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kPushFramingSize = 4;
constexpr std::size_t kMaxPushPayload = 0xFFFF;

// $H: the ASF header object and the start of the data object.
Bytes PushHeaderPacket(std::span<const std::uint8_t> asfHeader);
// $D: one ASF data packet.
Bytes PushDataPacket(std::span<const std::uint8_t> asfPacket);
// $E with reason 0: the end of the stream.
Bytes PushEndOfStreamPacket();
// $F: filler that takes exactly `size` bytes of the body, framing included (at least 4).
Bytes PushFillerPacket(std::size_t size);

}  // namespace vc::platform
