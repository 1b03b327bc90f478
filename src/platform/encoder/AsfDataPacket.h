#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vc::platform {

// Where an ASF data packet keeps its own length and its padding length
// (fields of the payload parsing information), and their sizes in bytes.
struct AsfPacketLengthFields {
  std::size_t packetLengthAt = 0;
  std::size_t packetLengthSize = 0;  // 0: the packet does not give its length
  std::size_t paddingAt = 0;
  std::size_t paddingSize = 0;       // 0: the packet has no padding field
};

// Nothing when the bytes are not a data packet this code understands.
std::optional<AsfPacketLengthFields> FindAsfPacketLengthFields(std::span<const std::uint8_t> packet);
std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size);
void WriteLittleEndian(std::span<std::uint8_t> bytes, std::size_t at, std::size_t size, std::uint32_t value);

// Cuts the padding off the end of a data packet and says so in its fields,
// as a push should send it. A packet it does not understand stays as it is.
void StripAsfPadding(std::vector<std::uint8_t>& packet);

}  // namespace vc::platform
