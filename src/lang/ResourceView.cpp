/*
 * Bounds-checks every read against the viewed bytes: Int32, Utf16 and From all go through Bytes,
 * which refuses any range outside the data.
 */
#include "lang/ResourceView.h"

namespace vc::lang {

std::optional<std::span<const std::byte>> ResourceView::Bytes(std::int64_t offset, std::int64_t length) const {
  const auto size = static_cast<std::int64_t>(data_.size());
  // Comparing length with size - offset avoids overflowing offset + length.
  if (offset < 0 || length < 0 || offset > size || length > size - offset) return std::nullopt;
  return data_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

std::optional<std::int32_t> ResourceView::Int32(std::int64_t offset) const {
  const auto bytes = Bytes(offset, 4);
  if (!bytes) return std::nullopt;
  std::uint32_t value = 0;
  // Bytes 01 00 00 00 give 1: the highest byte goes in first and moves up eight bits per step.
  for (int i = 3; i >= 0; --i) value = value << 8 | std::to_integer<std::uint32_t>((*bytes)[i]);
  return static_cast<std::int32_t>(value);
}

std::optional<UnicodeString> ResourceView::Utf16(std::int64_t offset, std::int64_t byteSize) const {
  const auto bytes = Bytes(offset, byteSize);
  if (!bytes) return std::nullopt;
  const qsizetype units = static_cast<qsizetype>(bytes->size() / 2);
  UnicodeString text(units, Qt::Uninitialized);
  for (qsizetype i = 0; i < units; ++i) {
    const auto low = std::to_integer<char16_t>((*bytes)[2 * i]);
    const auto high = std::to_integer<char16_t>((*bytes)[2 * i + 1]);
    text[i] = QChar(static_cast<char16_t>(low | high << 8));
  }
  return text;
}

std::optional<ResourceView> ResourceView::From(std::int64_t offset) const {
  // An offset past the end makes the length negative and gives none; an offset at the end gives an
  // empty view.
  const auto rest = Bytes(offset, static_cast<std::int64_t>(data_.size()) - offset);
  if (!rest) return std::nullopt;
  return ResourceView(*rest);
}

}  // namespace vc::lang
