/*
 * Builds encoder configuration XML as plain text. DocumentWithGroups puts the given source-group
 * XML between a fixed header and a tail that holds the broadcast target and the profile inside
 * CDATA. DeviceDocument, FileDocument and ScreenDocument build those groups from Source and
 * GroupTail first. Lines are joined with lone carriage returns, and every value is inserted
 * unescaped, so tests can plant malformed values. WriteFile puts the text on disk.
 */
#include "platform/encoder/EncoderDocuments.h"

namespace vc::test {
namespace {

// Values are kept as text so they are copied into the XML exactly as written.
struct ProfileValues {
  const char* audioBitrate;
  const char* sampleRate;
  const char* videoBitrate;
  const char* frameTime;
  const char* keySpacing;
  const char* width;
  const char* height;
  const char* frameInterval;
};

// Rows are indexed by profile number, and only 0, 1 and 2 exist.
constexpr ProfileValues kProfiles[] = {
    {"16000", "16000", "86000", "666666", "100000000", "240", "180", "0.0667"},
    {"20000", "16000", "121000", "666666", "100000000", "320", "240", "0.0667"},
    {"32000", "32000", "241000", "333667", "80000000", "320", "240", "0.0334"},
};

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  // Each line is followed by a lone "\r", so {"a","b"} becomes "a\rb\r".
  for (const std::string& line : lines) text += line + "\r";
  return text;
}

std::string GroupTail() {
  // Holds the profile reference, the user data and the closing tag of a group, so callers write
  // only the opening SourceGroup tag and its sources.
  return Lines({"", "            <EncoderProfile id=\"Multiple\" />", "            <UserData >",
                "                <WMENC_LONG Name=\"Video0\\CropMethod\" Value=\"0\" />", "            </UserData>", "",
                "        </SourceGroup>"});
}

std::string Source(const char* type, const char* scheme, const std::string& input, const std::string& userData = {}) {
  // The InputSource attribute is left out entirely for an empty input, as screen capture needs;
  // userData goes inside UserData unchanged.
  std::string inputAttribute = input.empty() ? "" : "\r                InputSource=\"" + input + "\"";
  return Lines({std::string("            <Source Type=\"") + type + "\"", std::string("                Scheme=\"") + scheme +
                    "\"" + inputAttribute + " >",
                "                <UserData >" + userData + "</UserData>", "            </Source>"});
}

}  // namespace

std::string DocumentWithGroups(int profile, const std::string& groups, const DocumentTarget& target) {
  const ProfileValues& p = kProfiles[profile];
  std::string head = Lines({"<?xml version=\"1.0\"?>", "", "<WMEncoder major_version=\"9\"", "    minor_version=\"0\"",
                            "    Name=\"WMEncoder19915\"", "    SynchroniesOperation=\"0\" >", "    <Description />",
                            "    <SourceGroups >"});
  // The audio and video stream configs take their bitrates, sample rate, key spacing, frame time
  // and size from the profile row.
  std::string profileText =
      std::string("        <profile version=\"589824\" storageformat=\"1\" name=\"Multiple\" description=\"\">") +
      "\r   <streamconfig majortype=\"{73647561-0000-0010-8000-00AA00389B71}\" streamnumber=\"1\" bitrate=\"" +
      p.audioBitrate + "\" >\r     <wmmediatype subtype=\"{00000161-0000-0010-8000-00AA00389B71}\">" +
      "\r       <waveformatex wFormatTag=\"353\" nChannels=\"2\" nSamplesPerSec=\"" + p.sampleRate +
      "\" wBitsPerSample=\"16\"/>\r     </wmmediatype>\r   </streamconfig>" +
      "\r   <streamconfig majortype=\"{73646976-0000-0010-8000-00AA00389B71}\" streamnumber=\"2\" bitrate=\"" +
      p.videoBitrate + "\" bufferwindow=\"5000\" >\r     <videomediaprops maxkeyframespacing=\"" + p.keySpacing + "\" quality=\"60\"/>" +
      "\r     <wmmediatype subtype=\"{33564D57-0000-0010-8000-00AA00389B71}\">" +
      "\r       <videoinfoheader dwbitrate=\"" + p.videoBitrate + "\" avgtimeperframe=\"" + p.frameTime + "\">" +
      "\r         <bitmapinfoheader biwidth=\"" + p.width + "\" biheight=\"" + p.height +
      "\" bicompression=\"WMV3\"/>\r       </videoinfoheader>\r     </wmmediatype>\r   </streamconfig>\r    </profile>";
  // Server, point and port land in the Broadcast attributes unescaped, so a test can pass a port
  // such as "8o".
  return head + groups + "\r    </SourceGroups>\r\r    <Broadcast PublishServer=\"" + target.server +
         "\"\r        PublishingPoint=\"" + target.point + "\"\r        PublishPort=\"" + target.port +
         "\" />\r    <WMEncoder_Profile id=\"Multiple\" >\r    <![CDATA[" + profileText +
         "\r    ]]>\r    </WMEncoder_Profile>\r\r</WMEncoder>";
}

std::string DeviceDocument(int profile, const std::string& videoDevice, const std::string& audioDevice,
                           const DocumentTarget& target) {
  std::string group = "        <SourceGroup Name=\"Radio\" >\r";
  // An empty device name drops that Source, leaving a group with one kind of source.
  if (!videoDevice.empty()) group += Source("WMENC_VIDEO", "device", videoDevice);
  if (!audioDevice.empty()) group += Source("WMENC_AUDIO", "device", audioDevice);
  return DocumentWithGroups(profile, group + GroupTail(), target);
}

std::string FileDocument(int profile, const std::vector<std::string>& files, const DocumentTarget& target,
                         bool rollsOver) {
  std::string groups;
  for (std::size_t row = 0; row < files.size(); ++row) {
    // The rollover attributes are added to every group or to none. Groups are named Radio1 upward
    // in file order.
    std::string rollover =
        rollsOver ? " RolloverType=\"-1\" RolloverSourceGroup=\"WMENC_SOURCEGROUP_AUTOROLLOVER_TO_NEXT\"" : "";
    groups += "        <SourceGroup Name=\"Radio" + std::to_string(row + 1) + "\"" + rollover + " >\r" +
              Source("WMENC_VIDEO", "file", files[row]) + "\r" + Source("WMENC_AUDIO", "file", files[row]) +
              GroupTail();
  }
  return DocumentWithGroups(profile, groups, target);
}

std::string ScreenDocument(int profile, const DocumentTarget& target) {
  // The capture area is always 0,0 to 1024,768, and the frame interval is the profile's.
  std::string screen = std::string("<WMENC_LONG Name=\"Left\" Value=\"0\" /><WMENC_LONG Name=\"Top\" Value=\"0\" />") +
                       "<WMENC_LONG Name=\"Right\" Value=\"1024\" /><WMENC_LONG Name=\"Bottom\" Value=\"768\" />" +
                       "<WMENC_DOUBLE Name=\"FrameInterval\" Value=\"" + kProfiles[profile].frameInterval + "\" />" +
                       "<WMENC_BOOL Name=\"Screen\" Value=\"yes\" />";
  std::string group = "        <SourceGroup Name=\"Radio\" >\r" + Source("WMENC_VIDEO", "screencap", "", screen) + "\r" +
                      Source("WMENC_AUDIO", "device", "Default_Audio_Device") + GroupTail();
  return DocumentWithGroups(profile, group, target);
}

}  // namespace vc::test

#include <fstream>

namespace vc::test {
std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text) {
  std::string path = folder + "/" + name;
  // A binary stream writes "\r" unchanged; the path is returned whether or not the write
  // succeeded.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}
}  // namespace vc::test
