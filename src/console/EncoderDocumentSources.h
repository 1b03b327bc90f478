#pragma once
// The main window's settings, blank device caption and file list as the
// encoder document builders read them, and the builder chosen by source kind
// and bit-rate profile.
#include <cstdint>
#include <optional>

#include "console/EncoderDocumentInputs.h"
#include "console/SettingsFields.h"
#include "console/SourceKind.h"

namespace vc::platform {
class TDataSet;
class TField;
class TLabel;
class TVLDSTVTuner;
}  // namespace vc::platform

namespace vc::console {

class EncoderDocumentSources : public StationFields,
                               public DeviceSourceFields,
                               public TunerPresence,
                               public FileListWalk {
 public:
  EncoderDocumentSources(const TSettingsFields& fields, const platform::TLabel& blankDevice, platform::TDataSet& files,
                         const platform::TField& path, platform::TVLDSTVTuner& tuner);

  UnicodeString StationName() const override { return fields_.sNome; }
  UnicodeString UserName() const override { return fields_.sUsuario; }
  UnicodeString VideoDevice() const override { return fields_.sVideoDevice; }
  UnicodeString AudioDevice() const override { return fields_.sAudioDevice; }
  std::int32_t TunerChannel() const override { return fields_.iCanal; }
  std::int32_t TunerInputType() const override { return fields_.iTipoEntrada; }
  UnicodeString BlankDeviceCaption() const override;
  // Asks the capture component, which opens its devices when closed.
  bool HasTVTuner() override;
  void First() override;
  void Next() override;
  bool Eof() const override;
  UnicodeString Endereco() const override;

 private:
  const TSettingsFields& fields_;
  const platform::TLabel& blankDevice_;
  platform::TDataSet& files_;
  const platform::TField& path_;
  platform::TVLDSTVTuner& tuner_;
};

// The whole document for the source kind and profile; none for a profile
// outside 0 to 2. A file list document leaves the table on its last row.
std::optional<AnsiString> BuildEncoderDocument(SourceKind kind, std::uint8_t profile, EncoderDocumentSources& sources);

}  // namespace vc::console
