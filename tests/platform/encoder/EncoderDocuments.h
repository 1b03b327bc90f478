#pragma once
#include <string>
#include <vector>

namespace vc::test {

// Encoder configuration documents written by hand for the tests, in the
// layout the console writes them (CR line breaks, the profile in CDATA).
struct DocumentTarget {
  std::string server = "127.0.0.1";
  std::string point = "radio";
  std::string port = "81";
};

// profile: 0 (109 kbps), 1 (148 kbps) or 2 (282 kbps).
std::string DeviceDocument(int profile, const std::string& videoDevice, const std::string& audioDevice,
                           const DocumentTarget& target);
std::string FileDocument(int profile, const std::vector<std::string>& files, const DocumentTarget& target,
                         bool rollsOver = true);
std::string ScreenDocument(int profile, const DocumentTarget& target);

// Any document with its source groups replaced by `groups` (raw XML).
std::string DocumentWithGroups(int profile, const std::string& groups, const DocumentTarget& target);

}  // namespace vc::test

namespace vc::test {
// Writes `text` to `folder`/`name` and gives the full path.
std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text);
}  // namespace vc::test
