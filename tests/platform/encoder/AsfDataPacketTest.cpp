/*
 * Tests StripAsfPadding on packets built by Packet. Where it can read the packet, it drops the
 * padding bytes, leaves the padding field at zero and the stated length equal to the new size. Any
 * packet it cannot read, from a missing padding field to a stated length that disagrees, comes
 * back byte for byte unchanged.
 */
#include "platform/encoder/AsfDataPacket.h"

#include <gtest/gtest.h>

namespace vc::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Maps a two-bit length type code to its field size; code 3 means a four-byte field.
constexpr std::size_t kSizeOfCode[] = {0, 1, 2, 4};

// Options for Packet; the defaults give a valid packet with 100 padding bytes announced by a
// two-byte padding field.
struct PacketShape {
  bool errorCorrection = false;
  std::uint8_t lengthFlags = 0x51;  // as asfmux writes: word length, word padding, several payloads
  std::uint32_t paddingField = 100;
  std::size_t paddingBytes = 100;
  long lengthError = 0;  // added to the length the packet states
};

// A data packet: error correction bytes when asked, the length type flags,
// the property flags, the fields the flags announce, payload and padding.
Bytes Packet(const PacketShape& shape) {
  Bytes packet;
  if (shape.errorCorrection) packet = {0x82, 0x00, 0x00};
  packet.push_back(shape.lengthFlags);
  packet.push_back(0x5D);
  std::size_t lengthAt = packet.size();
  // For the default flags 0x51, the packet length code is 2, giving 2 bytes, the sequence code 0,
  // giving none, and the padding code 2, giving 2 bytes.
  std::size_t lengthSize = kSizeOfCode[(shape.lengthFlags >> 5) & 3];
  packet.insert(packet.end(), lengthSize + kSizeOfCode[(shape.lengthFlags >> 1) & 3], 0);
  std::size_t paddingSize = kSizeOfCode[(shape.lengthFlags >> 3) & 3];
  for (std::size_t i = 0; i < paddingSize; ++i) packet.push_back(static_cast<std::uint8_t>(shape.paddingField >> (8 * i)));
  packet.insert(packet.end(), 6, 0x11);                 // send time, duration
  packet.insert(packet.end(), 40, 0xAB);                // payload
  packet.insert(packet.end(), shape.paddingBytes, 0);   // padding
  // The stated length counts the whole packet, error correction bytes included; a lengthError of
  // -3 states three bytes fewer.
  auto length = static_cast<std::uint32_t>(static_cast<long>(packet.size()) + shape.lengthError);
  for (std::size_t i = 0; i < lengthSize; ++i) packet[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
  return packet;
}

TEST(AsfDataPacketTest, CutsThePaddingAndSaysSoInThePacket) {
  // 0x09 has no packet length field and a one-byte padding field; 0x7B has four-byte length and
  // padding fields, so a padding of 300 fits.
  for (const PacketShape& shape : {PacketShape{}, PacketShape{true, 0x09, 50, 50, 0}, PacketShape{false, 0x7B, 300, 300, 0}}) {
    SCOPED_TRACE(shape.lengthFlags);
    Bytes packet = Packet(shape);
    std::size_t before = packet.size();
    StripAsfPadding(packet);
    ASSERT_EQ(packet.size(), before - shape.paddingBytes);
    auto fields = FindAsfPacketLengthFields(packet);
    ASSERT_TRUE(fields);
    EXPECT_EQ(ReadLittleEndian(packet, fields->paddingAt, fields->paddingSize), 0u);
    if (fields->packetLengthSize)
      EXPECT_EQ(ReadLittleEndian(packet, fields->packetLengthAt, fields->packetLengthSize), packet.size());
    EXPECT_EQ(packet.back(), 0xAB);  // the payload is whole
  }
}

TEST(AsfDataPacketTest, LeavesAPacketItDoesNotUnderstandAsItIs) {
  struct Case {
    const char* name;
    Bytes packet;
  };
  // Each row holds one thing StripAsfPadding must refuse, so the packet has to come back
  // unchanged.
  const Case cases[] = {
      {"no padding field", Packet({false, 0x41, 0, 0, 0})},
      {"padding zero", Packet({false, 0x51, 0, 0, 0})},
      {"padding larger than the packet", Packet({false, 0x51, 5000, 100, 0})},
      {"stated length not the packet's", Packet({false, 0x51, 100, 100, -3})},
      {"unknown error correction form", Bytes{0xE2, 0x00, 0x00, 0x51, 0x5D, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6}},
      {"too short", Bytes{0x51, 0x5D, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes packet = c.packet;
    StripAsfPadding(packet);
    EXPECT_EQ(packet, c.packet);
  }
}

}  // namespace
}  // namespace vc::platform
