/*
 * Adapts the main window's settings, blank device label, file table and tuner to the four
 * interfaces the document builders read, and chooses the builder. Each read is forwarded at the
 * moment it is made, so a builder sees the values current during the build. The file walk moves
 * the table's own current row.
 */
#include "console/EncoderDocumentSources.h"

#include "console/DeviceConfigDocument.h"
#include "console/FileConfigDocument.h"
#include "console/ScreenConfigDocument.h"
#include "platform/component/Label.h"
#include "platform/media/TVLDSTVTuner.h"
#include "platform/table/DataSet.h"
#include "platform/table/Field.h"

namespace vc::console {

EncoderDocumentSources::EncoderDocumentSources(const TSettingsFields& fields, const platform::TLabel& blankDevice,
                                               platform::TDataSet& files, const platform::TField& path,
                                               platform::TVLDSTVTuner& tuner)
    : fields_(fields), blankDevice_(blankDevice), files_(files), path_(path), tuner_(tuner) {}

UnicodeString EncoderDocumentSources::BlankDeviceCaption() const { return blankDevice_.Caption(); }
bool EncoderDocumentSources::HasTVTuner() { return tuner_.IsPresent(); }
void EncoderDocumentSources::First() { files_.First(); }
void EncoderDocumentSources::Next() { files_.Next(); }
bool EncoderDocumentSources::Eof() const { return files_.Eof(); }
// Reads the path field of whatever row is current, so its value follows First and Next.
UnicodeString EncoderDocumentSources::Endereco() const { return path_.AsString(); }

std::optional<AnsiString> BuildEncoderDocument(SourceKind kind, std::uint8_t profile, EncoderDocumentSources& sources) {
  using DeviceBuilder = AnsiString (*)(const StationFields&, const DeviceSourceFields&, TunerPresence&);
  using FileBuilder = AnsiString (*)(const StationFields&, FileListWalk&);
  using ScreenBuilder = AnsiString (*)(const StationFields&);
  // In each table, indexes 0, 1 and 2 choose the 109, 148 and 282 builders.
  static constexpr DeviceBuilder kDevice[] = {BuildDeviceConfig109, BuildDeviceConfig148, BuildDeviceConfig282};
  static constexpr FileBuilder kFile[] = {BuildFileConfig109, BuildFileConfig148, BuildFileConfig282};
  static constexpr ScreenBuilder kScreen[] = {BuildScreenConfig109, BuildScreenConfig148, BuildScreenConfig282};
  // All three tables have the same length, so this one check bounds every lookup. Profile 3, for
  // example, gives no document.
  if (profile >= std::size(kDevice)) return std::nullopt;
  switch (kind) {
    case SourceKind::Devices:
      return kDevice[profile](sources, sources, sources);
    case SourceKind::FileList:
      return kFile[profile](sources, sources);
    // Screen, and any other kind value, reaches the screen builder after the switch.
    case SourceKind::Screen:
      break;
  }
  return kScreen[profile](sources);
}

}  // namespace vc::console
