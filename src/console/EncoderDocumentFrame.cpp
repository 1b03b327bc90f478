/*
 * Writes the parts of the encoder XML document that every source kind shares into an
 * EncoderDocumentText, one attribute or element per line at fixed indents. A builder calls
 * WriteHead first, then, for each source group, WriteSourceGroupStart, its sources and
 * WriteGroupTail, and last WriteBroadcastAndProfile, which ends the document. Texts taken from the
 * settings, such as group names, devices and the publishing point, go through the Line overload
 * that escapes its value. The fixed texts and profile values go through Attribute, which writes
 * them unescaped. kProfileName ties each group's EncoderProfile id to the id and name of the
 * profile written at the end.
 */
#include "console/EncoderDocumentFrame.h"

#include <string>

#include "console/PublishingHost.h"

namespace vc::console {
namespace {

// One name used three times: as the group tail's EncoderProfile id and as the WMEncoder_Profile id
// and name. They match only while all three read this constant.
constexpr std::string_view kProfileName =
    "Audio com taxas de bits multiplas (taxa de bits constante) / "
    "Video com taxas de bits multiplas (taxa de bits constante)";

// name="value" and what closes the line after it.
std::string Attribute(std::string_view name, std::string_view value, std::string_view after = "") {
  // Example: Attribute("top", "0", " ") gives top="0" followed by a blank. The value is not
  // escaped, so a quote inside it would end the attribute early.
  std::string text(name);
  text += "=\"";
  text += value;
  text += '"';
  text += after;
  return text;
}

struct StreamConfig {
  std::string_view majorType, number, name, inputName, bitrate, decoderComplexity;
};

void WriteStreamConfigStart(EncoderDocumentText& doc, const StreamConfig& stream) {
  // Each attribute goes on its own line, then the start tag's ">" stands alone on a line of indent
  // 1. The caller writes the stream's content and its </streamconfig>.
  doc.Line(19, "<streamconfig " + Attribute("majortype", stream.majorType))
      .Line(19, Attribute("streamnumber", stream.number))
      .Line(19, Attribute("streamname", stream.name))
      .Line(19, Attribute("inputname", stream.inputName))
      .Line(19, Attribute("bitrate", stream.bitrate))
      .Line(19, R"(bufferwindow="5000")")
      .Line(19, R"(reliabletransport="0")")
      .Line(19, Attribute("decodercomplexity", stream.decoderComplexity))
      .Line(19, R"(rfc1766langid="pt-br")")
      .Line(1, ">");
}

void WriteAudioStream(EncoderDocumentText& doc, const EncoderDocumentProfile& p) {
  // Audio is stream 1 and has an empty decodercomplexity. Its lsamplesize and nBlockAlign both
  // take audioBlockBytes.
  WriteStreamConfigStart(doc, {"{73647561-0000-0010-8000-00AA00389B71}", "1", "Audio Stream", "Audio416",
                               p.audioBitrate, ""});
  doc.Line(13, R"(<wmmediatype subtype="{00000161-0000-0010-8000-00AA00389B71}")")
      .Line(19, R"(bfixedsizesamples="1")")
      .Line(19, R"(btemporalcompression="0")")
      .Line(19, Attribute("lsamplesize", p.audioBlockBytes, ">"))
      .Line(11, R"(<waveformatex wFormatTag="353")")
      .Line(25, R"(nChannels="2")")
      .Line(25, Attribute("nSamplesPerSec", p.audioSampleRate))
      .Line(25, Attribute("nAvgBytesPerSec", p.audioBytesPerSecond))
      .Line(25, Attribute("nBlockAlign", p.audioBlockBytes))
      .Line(25, R"(wBitsPerSample="16")")
      .Line(25, Attribute("codecdata", p.audioCodecData, "/>"))
      .Line(12, "</wmmediatype>")
      .Line(12, "</streamconfig>");
}

void WriteFrameRectangle(EncoderDocumentText& doc, std::string_view element,
                         const EncoderDocumentProfile& p, std::string_view afterTop) {
  // afterTop is written right after top="0". Right and bottom come from the profile's frame size,
  // while left and top stay 0.
  doc.Line(8, "<" + std::string(element) + R"( left="0")")
      .Line(18, Attribute("top", "0", afterTop))
      .Line(18, Attribute("right", p.frameWidth))
      .Line(18, Attribute("bottom", p.frameHeight, "/>"));
}

void WriteVideoStream(EncoderDocumentText& doc, const EncoderDocumentProfile& p, bool targetTopBlank) {
  WriteStreamConfigStart(doc, {"{73646976-0000-0010-8000-00AA00389B71}", "2", "Video Stream", "Video416",
                               p.videoBitrate, "AU"});
  doc.Line(21, "<videomediaprops " + Attribute("maxkeyframespacing", p.maxKeyFrameSpacing))
      .Line(37, Attribute("quality", p.videoQuality, "/>"))
      .Line(13, R"(<wmmediatype subtype="{33564D57-0000-0010-8000-00AA00389B71}")")
      .Line(19, R"(bfixedsizesamples="0")")
      .Line(19, R"(btemporalcompression="1")")
      .Line(19, R"(lsamplesize="0">)")
      .Line(7, "<videoinfoheader " + Attribute("dwbitrate", p.videoBitrate))
      .Line(24, R"(dwbiterrorrate="0")")
      .Line(24, Attribute("avgtimeperframe", p.timePerFrame, ">"));
  WriteFrameRectangle(doc, "rcsource", p, "");
  // Only the target rectangle can get the blank after top="0"; the source rectangle never does.
  WriteFrameRectangle(doc, "rctarget", p, targetTopBlank ? " " : "");
  doc.Line(12, "<bitmapinfoheader " + Attribute("biwidth", p.frameWidth))
      .Line(30, Attribute("biheight", p.frameHeight))
      .Line(30, R"(biplanes="1")")
      .Line(30, R"(bibitcount="24")")
      .Line(30, R"(bicompression="WMV3")")
      .Line(30, R"(bisizeimage="0")")
      .Line(30, R"(bixpelspermeter="0")")
      .Line(30, R"(biypelspermeter="0")")
      .Line(30, R"(biclrused="0")")
      .Line(30, R"(biclrimportant="0"/>)")
      .Line(7, "</videoinfoheader>")
      .Line(12, "</wmmediatype>")
      .Line(12, "</streamconfig>");
}

void WriteEncodingProfile(EncoderDocumentText& doc, const EncoderDocumentProfile& p, bool targetTopBlank) {
  // The CDATA section opens on the same line as the profile start tag, and everything up to "]]>"
  // is written inside it.
  doc.Line(4, "<WMEncoder_Profile " + Attribute("id", kProfileName, " >"))
      .Line(4, R"(<![CDATA[        <profile version="589824")")
      .Line(13, R"(storageformat="1")")
      .Line(13, Attribute("name", kProfileName))
      .Line(13, R"(description="">)");
  WriteAudioStream(doc, p);
  WriteVideoStream(doc, p, targetTopBlank);
  doc.Line(4, "</profile>").Line(4, "]]>").Line(4, "</WMEncoder_Profile>").EmptyLine();
}

// Frame sizes that the encoder offers for each of its ten bit rates.
void WriteUserData(EncoderDocumentText& doc) {
  // Ten entries, taken in this order for bit rate indexes 0 to 9.
  static constexpr struct { std::string_view width, height; } kCustomSizes[] = {
      {"320", "240"}, {"320", "240"}, {"320", "240"}, {"320", "240"}, {"320", "240"},
      {"320", "240"}, {"240", "180"}, {"160", "120"}, {"160", "120"}, {"160", "120"}};
  doc.Line(4, "<UserData >")
      .Line(8, R"(<WMENC_STRING Name="Encoding\Audio0" Value="{41DB0988-374A-4CB6-8929-44BAEA325D03}" />)")
      .Line(8, R"(<WMENC_STRING Name="Encoding\Video0" Value="{BB8FC6CB-4E56-474A-BC95-16DD3072AF1A}" />)")
      .Line(8, R"(<WMENC_STRING Name="Encoding\Script0" />)");
  int bitrate = 0;
  for (const auto& size : kCustomSizes) {
    // For index 0 this is <WMENC_LONG Name="Encoding\Bitrate0\Video0\Custom. The width line
    // completes it as ...CustomW" Value="320" /> and the height line as ...CustomH" Value="240"
    // />.
    const std::string name = R"(<WMENC_LONG Name="Encoding\Bitrate)" + std::to_string(bitrate++) + R"(\Video0\Custom)";
    doc.Line(8, name + "W\" " + Attribute("Value", size.width, " />"))
        .Line(8, name + "H\" " + Attribute("Value", size.height, " />"));
  }
  // OpenLine leaves </WMEncoder> without a break, so nothing may be written after
  // WriteBroadcastAndProfile.
  doc.Line(4, "</UserData>").EmptyLine().OpenLine(0, "</WMEncoder>");
}

}  // namespace

void WriteHead(EncoderDocumentText& doc, std::string_view encoderName) {
  doc.Line(0, R"(<?xml version="1.0"?>)")
      .EmptyLine()
      .Line(0, R"(<WMEncoder major_version="9")")
      .Line(4, R"(minor_version="0")")
      .Line(4, Attribute("Name", encoderName))
      .Line(4, R"(SynchroniesOperation="0" >)")
      .Line(4, "<Description />")
      .Line(4, "<Attributes >")
      .Line(8, R"(<WMENC_STRING Name="WM/ParentalRating" />)")
      .Line(4, "</Attributes>")
      .EmptyLine()
      .Line(4, "<SourceGroups >");
}

void WriteSourceGroupStart(EncoderDocumentText& doc, const UnicodeString& name) {
  doc.Line(8, R"(<SourceGroup Name=")", name, R"(" >)");
}

void WriteAudioDeviceSource(EncoderDocumentText& doc, const UnicodeString& device) {
  // The device name goes through the escaping overload. WriteDeviceRecordValues then writes the
  // record values and closes both UserData and Source.
  doc.Line(12, R"(<Source Type="WMENC_AUDIO")")
      .Line(16, R"(Scheme="device")")
      .Line(16, R"(InputSource=")", device, R"(" >)")
      .Line(16, "<UserData >");
  WriteDeviceRecordValues(doc);
}

void WriteDeviceRecordValues(EncoderDocumentText& doc) {
  // Closes the <UserData > and <Source ...> elements, so the caller must already have opened both.
  doc.Line(20, R"(<WMENC_BOOL Name="UseRecordQueue" Value="no" />)")
      .Line(20, R"(<WMENC_STRING Name="RecordTempPath" />)")
      .Line(20, R"(<WMENC_STRING Name="MinimumDiskSpace" Value="20971520" />)")
      .Line(20, R"(<WMENC_BOOL Name="SaveToDiskOnlyDuringCapture" Value="no" />)")
      .Line(16, "</UserData>")
      .Line(12, "</Source>");
}

void WriteGroupTail(EncoderDocumentText& doc, GroupEnd end) {
  doc.EmptyLine()
      .Line(12, "<EncoderProfile " + Attribute("id", kProfileName, " />"))
      .Line(12, "<UserData >");
  // Five crop values, each written as 0.
  for (const std::string_view crop : {"CropMethod", "CropCustomT", "CropCustomL", "CropCustomR", "CropCustomB"})
    doc.Line(16, R"(<WMENC_LONG Name="Video0\)" + std::string(crop) + R"(" Value="0" />)");
  doc.Line(12, "</UserData>");
  // AfterEmptyLine puts a blank line before the group's end tag; Directly writes the end tag right
  // after </UserData>.
  if (end == GroupEnd::AfterEmptyLine) doc.EmptyLine();
  doc.OpenLine(8, "</SourceGroup>");
}

void WriteBroadcastAndProfile(EncoderDocumentText& doc, const UnicodeString& publishingPoint,
                              const EncoderDocumentProfile& profile, bool targetTopBlank) {
  // Closes the source group list, then writes the publishing host and the given publishing point,
  // both escaped, with the fixed port 81.
  doc.Line(4, "</SourceGroups>")
      .EmptyLine()
      .Line(4, R"(<Broadcast PublishServer=")", PublishingHost(), R"(")")
      .Line(8, R"(PublishingPoint=")", publishingPoint, R"(")")
      .Line(8, R"(PublishPort="81" />)");
  WriteEncodingProfile(doc, profile, targetTopBlank);
  WriteUserData(doc);
}

}  // namespace vc::console
