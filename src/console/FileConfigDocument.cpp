/*
 * Builds the encoder document for the file list. It writes the head, then one source group per
 * table row, joined into a single open line, then the broadcast and profile sections. Each
 * profile-numbered entry point passes its own profile constant and group builder to the shared
 * BuildFileConfig. Each of the three group builders gives the same text.
 */
#include "console/FileConfigDocument.h"

#include "console/EncoderDocumentFrame.h"

namespace vc::console {
namespace {

using GroupBuilder = AnsiString (*)(const UnicodeString& groupName, const UnicodeString& path);

// Both the video and the audio source read the same path, and the group names the automatic
// rollover to the next group.
AnsiString BuildFileSourceGroup(const UnicodeString& groupName, const UnicodeString& path) {
  EncoderDocumentText doc;
  // The group name and path go through the value form of Line, so their markup characters are
  // escaped.
  doc.Line(8, R"(<SourceGroup Name=")", groupName,
           R"(" RolloverType="-1" RolloverSourceGroup="WMENC_SOURCEGROUP_AUTOROLLOVER_TO_NEXT" >)")
      .Line(12, R"(<Source Type="WMENC_VIDEO")")
      .Line(16, R"(Scheme="file")")
      .Line(16, R"(InputSource=")", path, R"(")")
      .Line(16, R"(PixelAspectRatioX="1")")
      .Line(16, R"(PixelAspectRatioY="1" >)")
      .Line(16, "<UserData >")
      .Line(16, "</UserData>")
      .Line(12, "</Source>")
      .EmptyLine()
      .Line(12, R"(<Source Type="WMENC_AUDIO")")
      .Line(16, R"(Scheme="file")")
      .Line(16, R"(InputSource=")", path, R"(" >)")
      .Line(16, "<UserData >")
      .Line(16, "</UserData>")
      .Line(12, "</Source>");
  // Closes the group after an empty line, leaving no line break after the end tag, so the next
  // group continues the same line.
  WriteGroupTail(doc, GroupEnd::AfterEmptyLine);
  return doc.Text();
}

// Each group continues the line of the previous group's end tag; one line
// break after the last (or after <SourceGroups > when there is no row).
AnsiString BuildFileConfig(const EncoderDocumentProfile& profile, GroupBuilder buildGroup,
                           const StationFields& station, FileListWalk& files) {
  // The station name is read once, before the walk moves the table.
  const UnicodeString stationName = station.StationName();
  EncoderDocumentText doc;
  WriteHead(doc, kSourceEncoderName);
  AnsiString groups;
  int row = 0;
  // Rows are numbered from 1, so a station "X" with three rows gets the groups X1, X2 and X3 in
  // table order.
  for (files.First(); !files.Eof(); files.Next())
    groups += buildGroup(stationName + QString::number(++row), files.Endereco());
  // The joined groups become one open line at indent 0, and Break gives the single line break that
  // follows them.
  doc.OpenLine(0, groups).Break();
  WriteBroadcastAndProfile(doc, station.UserName(), profile, false);
  return doc.Text();
}

}  // namespace

// Three names for one builder, so that each profile's document has its own group builder.
AnsiString BuildFileSourceGroup109(const UnicodeString& groupName, const UnicodeString& path) {
  return BuildFileSourceGroup(groupName, path);
}
AnsiString BuildFileSourceGroup148(const UnicodeString& groupName, const UnicodeString& path) {
  return BuildFileSourceGroup(groupName, path);
}
AnsiString BuildFileSourceGroup282(const UnicodeString& groupName, const UnicodeString& path) {
  return BuildFileSourceGroup(groupName, path);
}

AnsiString BuildFileConfig109(const StationFields& station, FileListWalk& files) {
  return BuildFileConfig(kProfile109, BuildFileSourceGroup109, station, files);
}
AnsiString BuildFileConfig148(const StationFields& station, FileListWalk& files) {
  return BuildFileConfig(kProfile148, BuildFileSourceGroup148, station, files);
}
AnsiString BuildFileConfig282(const StationFields& station, FileListWalk& files) {
  return BuildFileConfig(kProfile282, BuildFileSourceGroup282, station, files);
}

}  // namespace vc::console
