#pragma once
// The settings file "Vistacast.ini" beside the program: read into the main
// window's settings fields and the file list, and written back from them.
#include <cstdint>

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

// A list's last row index that the file's path keys do not back gives at most
// this many empty rows after the last row that has a path key; a corrupted or
// hand-edited count thus costs no more than the rows the file holds.
inline constexpr std::int64_t kMaxEmptyRowsAfterPaths = 1000;

// The settings file's full path, in the program's folder.
UnicodeString SettingsFilePath();

class SettingsStore {
 public:
  // The file list table and its path field (`cdsArquivos`, `cdsArquivosEndereco`).
  SettingsStore(TSettingsFields& fields, platform::TDataSet& files, platform::TField& path);

  // Reads the file (writing the default one first when there is none) into
  // the fields and FProfile, and for the file list source rebuilds the list.
  // A file that is there but cannot be read is left as it is: the error log
  // is told, and the defaults are loaded in its place.
  void LoadSettings();

  // Replaces the file by one written from the fields and, for the file list
  // source, the list. The new file is built whole before anything is written
  // and then put in place at once: a failure, a crash or a row edit that the
  // file list refuses leaves the old file as it was. A failed write raises
  // the INI file's write error.
  void SaveSettings();
  // The save when the window closes: none while the last load could not read
  // the file, so settings the program never saw are not replaced by defaults.
  // A save the operator asks for may still replace it.
  void SaveSettingsAtClose();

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
  bool fileUnreadable_ = false;
};

}  // namespace vc::console
