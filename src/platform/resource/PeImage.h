#pragma once
// Reads the headers, section table and resource tree of a PE file held in
// memory. Every read is checked against the file; anything out of place makes
// the file unreadable as a whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resource/ResourceModule.h"

namespace vc::platform::pe {

// The resources of a PE file, or nothing when the file is malformed.
std::optional<std::vector<ResourceEntry>> ReadResources(std::span<const std::byte> file);

}  // namespace vc::platform::pe
