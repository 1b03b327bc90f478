#pragma once
// Checked reads from the data of one resource: a read that would leave the
// resource gives nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/Text.h"

namespace vc::lang {

class ResourceView {
 public:
  ResourceView() = default;
  explicit ResourceView(std::span<const std::byte> data) : data_(data) {}

  std::size_t size() const { return data_.size(); }

  // The little-endian signed 32-bit integer at that offset.
  std::optional<std::int32_t> Int32(std::int64_t offset) const;
  // `length` bytes from that offset.
  std::optional<std::span<const std::byte>> Bytes(std::int64_t offset, std::int64_t length) const;
  // The UTF-16LE text of `byteSize` bytes at that offset (an odd last byte is
  // not part of it).
  std::optional<UnicodeString> Utf16(std::int64_t offset, std::int64_t byteSize) const;
  // A view of the part from that offset to the end.
  std::optional<ResourceView> From(std::int64_t offset) const;

 private:
  std::span<const std::byte> data_;
};

}  // namespace vc::lang
