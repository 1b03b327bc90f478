/*
 * Reads an encoder configuration document with pugixml and turns it into an EncoderConfig,
 * stopping at the first problem with an EOleException that names the path and the fault. A private
 * Reader holds only the path, for its messages. Its read() checks the file, parses it, then reads
 * every SourceGroup in document order. It then checks that the groups agree on files versus live
 * sources, and reads the profile and the Broadcast target. The groups must be read and found
 * non-empty before the kinds are checked, because that check reads the first group.
 */
#include "platform/encoder/EncoderConfigReader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <pugixml.hpp>

#include "platform/encoder/EOleException.h"

namespace vc::platform {
namespace {

// The streamconfig majortype values that readProfile matches to tell the profile's audio stream
// from its video stream.
constexpr const char* kAudioMajorType = "{73647561-0000-0010-8000-00AA00389B71}";
constexpr const char* kVideoMajorType = "{73646976-0000-0010-8000-00AA00389B71}";
constexpr const char* kRollToNext = "WMENC_SOURCEGROUP_AUTOROLLOVER_TO_NEXT";

// Marked noreturn so callers can end a branch with it and need no return value after it.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw EOleException("The encoder configuration \"" + path + "\" cannot be used: " + what + ".");
}

// Accepts only text that is wholly a decimal integer: "42" gives 42, while "", " 42", "+42" and
// "42x" give nullopt because from_chars must consume every character.
std::optional<long long> ParseInteger(std::string_view text) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The named values of a UserData block: <WMENC_LONG Name="Left" Value="0" />.
std::string NamedValue(const pugi::xml_node& userData, const char* name) {
  // Takes the first child whose Name matches; a missing name yields an empty string, which
  // ParseInteger then rejects.
  for (pugi::xml_node value : userData.children())
    if (std::string_view(value.attribute("Name").value()) == name) return value.attribute("Value").value();
  return {};
}

class Reader {
 public:
  explicit Reader(std::string path) : path_(std::move(path)) {}

  EncoderConfig read() {
    // Checked before parsing so a missing file gets its own message rather than a parser error.
    if (!std::filesystem::is_regular_file(path_)) Fail(path_, "the file does not exist");
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(path_.c_str());
    if (!parsed) Fail(path_, std::string("it is not well-formed XML (") + parsed.description() + ")");
    pugi::xml_node root = doc.child("WMEncoder");
    if (!root) Fail(path_, "it is not an encoder configuration (no WMEncoder element)");

    EncoderConfig config;
    for (pugi::xml_node group : root.child("SourceGroups").children("SourceGroup"))
      config.groups.push_back(readGroup(group));
    // The empty check must come before checkKindsAgree, since playsFiles reads groups.front().
    if (config.groups.empty()) Fail(path_, "it has no source group");
    checkKindsAgree(config);
    config.profile = readProfile(root.child("WMEncoder_Profile"));
    config.target = readTarget(root.child("Broadcast"));
    return config;
  }

 private:
  SourceGroup readGroup(const pugi::xml_node& node) {
    SourceGroup group;
    group.name = node.attribute("Name").value();
    // Only the exact rollover constant counts; an absent or different attribute leaves the group
    // not rolling over.
    group.rollsOverToNext = std::string_view(node.attribute("RolloverSourceGroup").value()) == kRollToNext;
    // A second Source of the same type replaces the earlier one.
    for (pugi::xml_node source : node.children("Source")) {
      std::string_view type = source.attribute("Type").value();
      if (type == "WMENC_VIDEO")
        group.video = readSource(source, group.name);
      else if (type == "WMENC_AUDIO")
        group.audio = readSource(source, group.name);
      else
        Fail(path_, "source group \"" + group.name + "\" has a source of unknown type \"" + std::string(type) + "\"");
    }
    // inputSource() and playsFiles() read the audio source whenever video is absent, so every
    // group must keep at least one.
    if (!group.video && !group.audio) Fail(path_, "source group \"" + group.name + "\" has no source");
    return group;
  }

  MediaSource readSource(const pugi::xml_node& node, const std::string& groupName) {
    MediaSource source;
    std::string scheme = node.attribute("Scheme").value();
    source.inputSource = node.attribute("InputSource").value();
    if (scheme == "device") {
      source.scheme = SourceScheme::Device;
      if (source.inputSource.empty()) Fail(path_, "source group \"" + groupName + "\" names no device");
    } else if (scheme == "file") {
      source.scheme = SourceScheme::File;
      // A relative path is resolved against the process's working directory.
      if (!std::filesystem::is_regular_file(source.inputSource))
        Fail(path_, "the file \"" + source.inputSource + "\" of source group \"" + groupName + "\" does not exist");
    } else if (scheme == "screencap") {
      source.scheme = SourceScheme::ScreenCapture;
      source.screen = readScreenArea(node.child("UserData"), groupName);
    } else {
      Fail(path_, "source group \"" + groupName + "\" uses the unknown scheme \"" + scheme + "\"");
    }
    return source;
  }

  ScreenArea readScreenArea(const pugi::xml_node& userData, const std::string& groupName) {
    auto edge = [&](const char* name) {
      auto value = ParseInteger(NamedValue(userData, name));
      if (!value) Fail(path_, "the screen area of source group \"" + groupName + "\" has no valid " + name);
      return static_cast<int>(*value);
    };
    // A braced list evaluates its elements left to right, so a failure names the first bad edge.
    // Right and bottom are exclusive: Left 0 and Right 640 give a width of 640.
    ScreenArea area{edge("Left"), edge("Top"), edge("Right"), edge("Bottom"), 0};
    if (area.right <= area.left || area.bottom <= area.top)
      Fail(path_, "the screen area of source group \"" + groupName + "\" is empty");
    std::string interval = NamedValue(userData, "FrameInterval");
    char* end = nullptr;
    // The whole text must parse and be above zero: "0.1" passes, while "0", "1s" and NaN (which
    // fails the > test) are refused.
    area.frameInterval = std::strtod(interval.c_str(), &end);
    if (interval.empty() || *end != '\0' || !(area.frameInterval > 0))
      Fail(path_, "the screen frame interval of source group \"" + groupName + "\" is not a positive number");
    return area;
  }

  // The first group decides the kind, and every source of every group must match it. For example,
  // a file video group followed by a device audio group fails. Live sources are allowed in one
  // group only.
  void checkKindsAgree(const EncoderConfig& config) {
    bool files = config.playsFiles();
    for (const SourceGroup& group : config.groups)
      for (const auto& source : {group.video, group.audio})
        if (source && (source->scheme == SourceScheme::File) != files)
          Fail(path_, "its source groups mix files with live sources");
    if (!files && config.groups.size() > 1) Fail(path_, "it has more than one group of live sources");
  }

  // Only positive integers pass; a missing node or attribute reads as empty text and fails.
  long long profileNumber(const pugi::xml_node& node, const char* attribute, const char* what) {
    auto value = ParseInteger(node.attribute(attribute).value());
    if (!value || *value <= 0) Fail(path_, std::string("the profile has no valid ") + what);
    return *value;
  }

  EncodingProfile readProfile(const pugi::xml_node& holder) {
    pugi::xml_document profileDoc;
    // The profile is itself XML held as the element's text, so it is parsed into a document of its
    // own that lives for the rest of this function.
    if (!holder || !profileDoc.load_string(holder.text().get())) Fail(path_, "it holds no readable profile");
    pugi::xml_node profile = profileDoc.child("profile");
    pugi::xml_node audio, video;
    // If a type appears more than once, its last streamconfig is the one used.
    for (pugi::xml_node stream : profile.children("streamconfig")) {
      std::string_view major = stream.attribute("majortype").value();
      if (major == kAudioMajorType) audio = stream;
      if (major == kVideoMajorType) video = stream;
    }
    if (!audio || !video) Fail(path_, "the profile lacks its audio or video stream");

    EncodingProfile result;
    pugi::xml_node wave = audio.child("wmmediatype").child("waveformatex");
    result.audioBitrate = static_cast<int>(profileNumber(audio, "bitrate", "audio bit rate"));
    result.sampleRate = static_cast<int>(profileNumber(wave, "nSamplesPerSec", "sample rate"));
    result.channels = static_cast<int>(profileNumber(wave, "nChannels", "channel count"));

    pugi::xml_node header = video.child("wmmediatype").child("videoinfoheader");
    pugi::xml_node bitmap = header.child("bitmapinfoheader");
    result.videoBitrate = static_cast<int>(profileNumber(video, "bitrate", "video bit rate"));
    result.videoBufferWindow = static_cast<int>(profileNumber(video, "bufferwindow", "video buffer window"));
    result.width = static_cast<int>(profileNumber(bitmap, "biwidth", "frame width"));
    result.height = static_cast<int>(profileNumber(bitmap, "biheight", "frame height"));
    long long frameTime = profileNumber(header, "avgtimeperframe", "frame time");
    result.frameRate = FrameRateOf(frameTime);
    result.keyFrameSpacing = profileNumber(video.child("videomediaprops"), "maxkeyframespacing", "key frame spacing");
    return result;
  }

  // 666666 (100 ns units) is 15/1; 333667 is 30000/1001.
  static Fraction FrameRateOf(long long frameTime) {
    double perSecond = 1e7 / static_cast<double>(frameTime);
    long long thousandths = std::llround(perSecond * 1001.0);
    // A rate that is a whole number of thousands per 1001 seconds: 333667 gives 29.97003 per
    // second, times 1001 rounds to 30000, so the result is 30000/1001.
    if (thousandths % 1000 == 0) return {static_cast<int>(thousandths / 1000) * 1000, 1001};
    // Otherwise the rate is rounded to thousandths and reduced: 666666 gives 15000/1000, and the
    // gcd of 1000 reduces it to 15/1.
    long long whole = std::llround(perSecond * 1000.0);
    long long divisor = std::gcd(whole, 1000LL);
    return {static_cast<int>(whole / divisor), static_cast<int>(1000 / divisor)};
  }

  PublishTarget readTarget(const pugi::xml_node& broadcast) {
    if (!broadcast) Fail(path_, "it has no Broadcast element");
    PublishTarget target;
    target.server = broadcast.attribute("PublishServer").value();
    target.publishingPoint = broadcast.attribute("PublishingPoint").value();
    std::string portText = broadcast.attribute("PublishPort").value();
    auto port = ParseInteger(portText);
    // The port must be an integer from 1 to 65535 and is checked before the server.
    if (!port || *port < 1 || *port > 65535) Fail(path_, "the publishing port \"" + portText + "\" is not a port number");
    target.port = static_cast<std::uint16_t>(*port);
    if (target.server.empty()) Fail(path_, "it names no publishing server");
    // Control characters, space, DEL, '/' and '@' are refused in the server name.
    for (unsigned char c : target.server)
      if (c <= ' ' || c == 0x7F || c == '/' || c == '@')
        Fail(path_, "the publishing server \"" + target.server + "\" is not a host name");
    return target;
  }

  std::string path_;
};

}  // namespace

// Each call builds a fresh Reader, so no state is carried from one read to the next.
EncoderConfig ReadEncoderConfig(const std::string& path) { return Reader(path).read(); }

}  // namespace vc::platform
