/*
 * Builds the screen-capture encoder document for one of three bit-rate profiles: the head, a
 * source group with a screen video source and the default audio device, then the broadcast and
 * profile part. The three Build functions differ only in the profile they pass. The station's name
 * goes to the source group start and its user name to the broadcast part, and the text gathered in
 * one EncoderDocumentText is returned whole.
 */
#include "console/ScreenConfigDocument.h"

#include <string>

#include "console/EncoderDocumentFrame.h"

namespace vc::console {
namespace {

// The first argument of each Line call is its indent; only the frame interval comes from the
// profile, while the capture rectangle stays fixed from 0,0 to 1024,768.
void WriteScreenSource(EncoderDocumentText& doc, const EncoderDocumentProfile& profile) {
  doc.Line(12, R"(<Source Type="WMENC_VIDEO")")
      .Line(16, R"(Scheme="screencap")")
      .Line(16, R"(PixelAspectRatioX="1")")
      .Line(16, R"(PixelAspectRatioY="1" >)")
      .Line(16, "<UserData >")
      .Line(20, R"(<WMENC_STRING Name="WindowTitle" />)")
      .Line(20, R"(<WMENC_LONG Name="CaptureWindow" Value="0" />)")
      .Line(20, R"(<WMENC_LONG Name="Left" Value="0" />)")
      .Line(20, R"(<WMENC_LONG Name="Top" Value="0" />)")
      .Line(20, R"(<WMENC_LONG Name="Right" Value="1024" />)")
      .Line(20, R"(<WMENC_LONG Name="Bottom" Value="768" />)")
      .Line(20, R"(<WMENC_DOUBLE Name="FrameInterval" Value=")" + std::string(profile.screenFrameInterval) + R"(" />)")
      .Line(20, R"(<WMENC_BOOL Name="FlashRect" Value="no" />)")
      .Line(20, R"(<WMENC_BOOL Name="Screen" Value="yes" />)")
      .Line(16, "</UserData>")
      .Line(12, "</Source>");
}

AnsiString BuildScreenConfig(const EncoderDocumentProfile& profile, const StationFields& station) {
  EncoderDocumentText doc;
  WriteHead(doc, kScreenEncoderName);
  WriteSourceGroupStart(doc, station.StationName());
  WriteScreenSource(doc, profile);
  // Separates the video source from the audio source.
  doc.EmptyLine();
  WriteAudioDeviceSource(doc, QStringLiteral("Default_Audio_Device"));
  WriteGroupTail(doc, GroupEnd::Directly);
  doc.Break();
  WriteBroadcastAndProfile(doc, station.UserName(), profile, false);
  return doc.Text();
}

}  // namespace

AnsiString BuildScreenConfig109(const StationFields& station) { return BuildScreenConfig(kProfile109, station); }
AnsiString BuildScreenConfig148(const StationFields& station) { return BuildScreenConfig(kProfile148, station); }
AnsiString BuildScreenConfig282(const StationFields& station) { return BuildScreenConfig(kProfile282, station); }

}  // namespace vc::console
