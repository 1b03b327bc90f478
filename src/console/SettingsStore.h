#pragma once
// The settings file "Vistacast.ini" beside the program: read into the main
// window's settings fields and the file list, and written back from them.
#include "console/SettingsFields.h"

namespace vc::platform {
class IniDocument;
class TDataSet;
class TField;
}  // namespace vc::platform

namespace vc::console {

inline constexpr char16_t kSettingsFileName[] = u"Vistacast.ini";
inline constexpr char16_t kConfigSection[] = u"Config";
inline constexpr char16_t kSourceSection[] = u"Fonte";

// The settings file's full path, in the program's folder.
UnicodeString SettingsFilePath();

class SettingsStore {
 public:
  // The file list table and its path field (`cdsArquivos`, `cdsArquivosEndereco`).
  SettingsStore(TSettingsFields& fields, platform::TDataSet& files, platform::TField& path);

  // Reads the file (writing the default one first when there is none) into
  // the fields and FProfile, and for the file list source rebuilds the list.
  void LoadSettings();

  // Replaces the file by one written from the fields and, for the file list
  // source, the list. The new file is built whole before anything is written
  // and then put in place at once: a failure, a crash or a row edit that the
  // file list refuses leaves the old file as it was. A failed write raises
  // the INI file's write error.
  void SaveSettings();

  // Writes sKbps alone, as the INI file writes one key (TIniFile.h): the
  // other keys stay as the file holds them.
  void WriteKbps();

  // Writes the default file when no settings file exists.
  void WriteDefaultSettings();

 private:
  void readFileList(const platform::IniDocument& ini);
  void writeFileList(platform::IniDocument& ini);

  TSettingsFields& fields_;
  platform::TDataSet& files_;
  platform::TField& path_;
};

}  // namespace vc::console
