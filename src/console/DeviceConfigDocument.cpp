/*
 * Builds the encoder configuration text for a device source in three bit-rate variants that differ
 * only in the profile passed on. The text follows a fixed order: the head, then the source group.
 * The group holds a video source and an audio source, each written only if its device differs from
 * the blank caption. Then come the group tail, a break and an empty line, and last the broadcast
 * and profile part. Tuner values go into the video source's user data only when the tuner reports
 * one.
 */
#include "console/DeviceConfigDocument.h"

#include <string>

#include "console/EncoderDocumentFrame.h"

namespace vc::console {
namespace {

// Brazilian broadcast TV: country code 55, PAL-M in DirectShow's numbering.
void WriteTunerValues(EncoderDocumentText& doc, const DeviceSourceFields& devices) {
  // The lambda closes the attribute and the element after the number: channel 7 gives Value="7"
  // />.
  const auto value = [](std::int32_t number) { return std::to_string(number) + R"(" />)"; };
  doc.Line(20, R"(<WMENC_SHORT Name="TunerChannel" Value=")" + value(devices.TunerChannel()))
      .Line(20, R"(<WMENC_SHORT Name="TunerInput" Value="0" />)")
      .Line(20, R"(<WMENC_LONG Name="TunerCountry" Value="55" />)")
      .Line(20, R"(<WMENC_LONG Name="TunerTVFormat" Value="512" />)")
      .Line(20, R"(<WMENC_SHORT Name="TunerTVType" Value=")" + value(devices.TunerInputType()));
}

void WriteVideoDeviceSource(EncoderDocumentText& doc, const DeviceSourceFields& devices, TunerPresence& tuner) {
  doc.Line(12, R"(<Source Type="WMENC_VIDEO")")
      .Line(16, R"(Scheme="device")")
      .Line(16, R"(InputSource=")", devices.VideoDevice(), R"(")")
      .Line(16, R"(PixelAspectRatioX="1")")
      .Line(16, R"(PixelAspectRatioY="1" >)")
      .Line(16, "<UserData >");
  // The tuner lines are written before the device record values, both inside the UserData opened
  // above.
  if (tuner.HasTVTuner()) WriteTunerValues(doc, devices);
  WriteDeviceRecordValues(doc);
}

AnsiString BuildDeviceConfig(const EncoderDocumentProfile& profile, const StationFields& station,
                             const DeviceSourceFields& devices, TunerPresence& tuner) {
  EncoderDocumentText doc;
  WriteHead(doc, kSourceEncoderName);
  WriteSourceGroupStart(doc, station.StationName());
  // A device equal to the blank caption is left out with its whole source. With both blank, the
  // group holds no source.
  if (devices.VideoDevice() != devices.BlankDeviceCaption()) WriteVideoDeviceSource(doc, devices, tuner);
  if (devices.AudioDevice() != devices.BlankDeviceCaption()) WriteAudioDeviceSource(doc, devices.AudioDevice());
  WriteGroupTail(doc, GroupEnd::AfterEmptyLine);
  doc.Break().EmptyLine();
  WriteBroadcastAndProfile(doc, station.UserName(), profile, profile.deviceTargetTopBlank);
  return doc.Text();
}

}  // namespace

// The three entry points differ only in the profile table passed to the shared builder.
AnsiString BuildDeviceConfig109(const StationFields& station, const DeviceSourceFields& devices,
                                TunerPresence& tuner) {
  return BuildDeviceConfig(kProfile109, station, devices, tuner);
}

AnsiString BuildDeviceConfig148(const StationFields& station, const DeviceSourceFields& devices,
                                TunerPresence& tuner) {
  return BuildDeviceConfig(kProfile148, station, devices, tuner);
}

AnsiString BuildDeviceConfig282(const StationFields& station, const DeviceSourceFields& devices,
                                TunerPresence& tuner) {
  return BuildDeviceConfig(kProfile282, station, devices, tuner);
}

}  // namespace vc::console
