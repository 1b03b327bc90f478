#include "console/SettingsStore.h"

#include <algorithm>
#include <optional>
#include <span>
#include <variant>

#include "console/BitRateProfile.h"
#include "console/ErrorLog.h"
#include "console/ServiceConstants.h"
#include "console/SettingsValue.h"
#include "console/SourceKind.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RegularFile.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/TIniFile.h"
#include "platform/table/DataSet.h"
#include "platform/table/Field.h"

namespace vc::console {
namespace {
using platform::IniDocument;

const UnicodeString kConfig = QString::fromUtf16(kConfigSection);
const UnicodeString kSource = QString::fromUtf16(kSourceSection);
constexpr char16_t kDefaultKbps[] = u"109";
constexpr char16_t kFileListKind[] = u"A";
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kNoLanguage = -1;
constexpr std::int32_t kEmptyList = -1;

// A key of the file, the field it holds and what a load takes when it is missing.
struct TextKey {
  const char16_t* name;
  UnicodeString TSettingsFields::*field;
  const char16_t* fallback = u"";
  bool scrambled = false;  // the password: stored scrambled, held in clear text
};
struct IntegerKey {
  const char16_t* name;
  std::int32_t TSettingsFields::*field;
  std::int32_t fallback = 0;
};
using SettingKey = std::variant<TextKey, IntegerKey>;
using F = TSettingsFields;

// In file order.
const SettingKey kConfigKeys[] = {
    TextKey{u"sNome", &F::sNome},
    TextKey{u"sUsuario", &F::sUsuario},
    TextKey{u"sSenha", &F::sSenha, u"", true},
    TextKey{u"sServidor", &F::sServidor},
    TextKey{u"sKbps", &F::sKbps, kDefaultKbps},
    IntegerKey{u"iSomAtivo", &F::iSomAtivo, kOn},
    IntegerKey{u"iVideoAtivo", &F::iVideoAtivo, kOn},
    TextKey{u"sTipoEntradaDados", &F::sTipoEntradaDados, kFileListKind},
    IntegerKey{u"iIdioma", &F::iIdioma, kNoLanguage},
};
// The capture devices' keys; the screen has the first two only.
const SettingKey kDeviceKeys[] = {
    TextKey{u"sVideoDevice", &F::sVideoDevice},
    TextKey{u"sAudioDevice", &F::sAudioDevice},
    TextKey{u"sVideoSource", &F::sVideoSource},
    TextKey{u"sAudioSource", &F::sAudioSource},
    IntegerKey{u"iModo", &F::iModo},
    IntegerKey{u"iTipoEntrada", &F::iTipoEntrada},
    IntegerKey{u"iCanal", &F::iCanal},
};

UnicodeString text(const char16_t* literal) { return QString::fromUtf16(literal); }

UnicodeString fromLine(const TextKey& key, const UnicodeString& line) {
  return key.scrambled ? PasswordFromLine(line, kPasswordScrambleKey) : SettingsValueFromLine(line);
}

UnicodeString toLine(const TextKey& key, const UnicodeString& value) {
  return key.scrambled ? PasswordToLine(value, kPasswordScrambleKey) : SettingsValueToLine(value);
}

void readKeys(const IniDocument& ini, const UnicodeString& section, std::span<const SettingKey> keys,
              TSettingsFields& fields) {
  for (const SettingKey& key : keys) {
    if (const auto* t = std::get_if<TextKey>(&key)) {
      const auto line = ini.Value(section, text(t->name));
      fields.*t->field = line ? fromLine(*t, *line) : text(t->fallback);
    } else {
      const auto& i = std::get<IntegerKey>(key);
      fields.*i.field = ini.ReadInteger(section, text(i.name), i.fallback);
    }
  }
}

void writeKeys(IniDocument& ini, const UnicodeString& section, std::span<const SettingKey> keys,
               const TSettingsFields& fields) {
  for (const SettingKey& key : keys) {
    if (const auto* t = std::get_if<TextKey>(&key)) {
      ini.WriteString(section, text(t->name), toLine(*t, fields.*t->field));
    } else {
      const auto& i = std::get<IntegerKey>(key);
      ini.WriteInteger(section, text(i.name), fields.*i.field);
    }
  }
}

// The "Fonte" keys of a source kind other than the file list.
std::span<const SettingKey> deviceKeysOf(SourceKind kind) {
  constexpr std::size_t kScreenKeys = 2;
  return kind == SourceKind::Devices ? std::span(kDeviceKeys) : std::span(kDeviceKeys).first(kScreenKeys);
}

const UnicodeString kPathKey = QStringLiteral("sEnderecoArq");

UnicodeString pathKey(std::int64_t row) { return kPathKey + QString::number(row); }

// The row a path key names; none for another key, or for a row number that
// no writer spells so (a leading zero, a sign).
std::optional<std::int64_t> rowOfPathKey(const UnicodeString& key) {
  if (!key.startsWith(kPathKey, Qt::CaseInsensitive)) return std::nullopt;
  const UnicodeString digits = key.mid(kPathKey.size());
  bool ok = false;
  const std::int32_t row = digits.toInt(&ok);
  if (!ok || row < 0 || QString::number(row) != digits) return std::nullopt;
  return row;
}

// The rows the list gets: one more than the file's last row index, but no
// more empty rows after the last row that has a path key than kMaxEmptyRowsAfterPaths.
std::int64_t rowsToLoad(const IniDocument& ini, std::int32_t lastRow) {
  std::int64_t rowsWithPaths = 0;
  for (const UnicodeString& key : ini.KeyNames(kSource))
    if (const auto row = rowOfPathKey(key)) rowsWithPaths = std::max(rowsWithPaths, *row + 1);
  return std::min(std::int64_t{lastRow} + 1, rowsWithPaths + kMaxEmptyRowsAfterPaths);
}

// Anything at the path, a folder or a loop of links included, is a file the
// program must not write over with the defaults; a link to nothing is not.
bool settingsFileExists() { return !NothingAt(SettingsFilePath()); }

IniDocument defaultDocument() {
  IniDocument ini;
  ini.WriteString(kConfig, QStringLiteral("sNome"), UnicodeString());
  ini.WriteString(kConfig, QStringLiteral("sUsuario"), UnicodeString());
  ini.WriteString(kConfig, QStringLiteral("sSenha"), UnicodeString());
  ini.WriteString(kConfig, QStringLiteral("sServidor"), text(kDefaultServerDomain));
  ini.WriteString(kConfig, QStringLiteral("sKbps"), text(kDefaultKbps));
  ini.WriteInteger(kConfig, QStringLiteral("iSomAtivo"), kOn);
  ini.WriteInteger(kConfig, QStringLiteral("iVideoAtivo"), kOn);
  ini.WriteString(kConfig, QStringLiteral("sAutoTransmitir"), QStringLiteral("N"));
  ini.WriteString(kConfig, QStringLiteral("sTipoEntradaDados"), text(kFileListKind));
  ini.WriteInteger(kConfig, QStringLiteral("iIdioma"), kNoLanguage);
  ini.WriteInteger(kSource, QStringLiteral("iNoArquivos"), kEmptyList);
  return ini;
}

// The file as it is now; the defaults when it is there but cannot be read,
// which the error log is told.
IniDocument readSettingsFile(bool& unreadable) {
  const UnicodeString path = SettingsFilePath();
  std::optional<IniDocument> ini = platform::ReadExistingIniDocument(path);
  unreadable = !ini;
  if (ini) return std::move(*ini);
  const platform::EFOpenError error(path);
  LogUnhandledException(error.ClassName(), error.Message());
  return defaultDocument();
}
}  // namespace

UnicodeString SettingsFilePath() { return ProgramFolder() + text(kSettingsFileName); }

SettingsStore::SettingsStore(TSettingsFields& fields, platform::TDataSet& files, platform::TField& path)
    : fields_(fields), files_(files), path_(path) {}

void SettingsStore::WriteDefaultSettings() {
  if (settingsFileExists()) return;
  platform::WriteIniDocument(SettingsFilePath(), defaultDocument());
}

void SettingsStore::LoadSettings() {
  if (!settingsFileExists()) WriteDefaultSettings();
  // One reading of the file, so a load never mixes two versions of it.
  const IniDocument ini = readSettingsFile(fileUnreadable_);
  readKeys(ini, kConfig, kConfigKeys, fields_);
  fields_.FProfile = KbpsToProfile(fields_.sKbps);
  const SourceKind kind = SourceKindOf(fields_.sTipoEntradaDados);
  if (kind == SourceKind::FileList)
    readFileList(ini);
  else
    readKeys(ini, kSource, deviceKeysOf(kind), fields_);
  fields_.FSettingsLoaded = true;
}

void SettingsStore::SaveSettings() {
  // Built whole in memory first: the file list walk may stop at a row edit
  // that the file list editor refuses, and then nothing has been written.
  IniDocument ini;
  writeKeys(ini, kConfig, kConfigKeys, fields_);
  const SourceKind kind = SourceKindOf(fields_.sTipoEntradaDados);
  if (kind == SourceKind::FileList)
    writeFileList(ini);
  else
    writeKeys(ini, kSource, deviceKeysOf(kind), fields_);
  platform::WriteIniDocument(SettingsFilePath(), ini);
  fileUnreadable_ = false;
}

void SettingsStore::SaveSettingsAtClose() {
  if (!fileUnreadable_) SaveSettings();
}

void SettingsStore::WriteKbps() {
  platform::TIniFile(SettingsFilePath()).WriteString(kConfig, QStringLiteral("sKbps"), fields_.sKbps);
}

void SettingsStore::readFileList(const IniDocument& ini) {
  // The editor neither asks before the old rows go nor checks the stored paths.
  fields_.FSettingsLoaded = false;
  fields_.iNoArquivos = ini.ReadInteger(kSource, QStringLiteral("iNoArquivos"), 0);
  files_.First();
  while (files_.RecordCount() > 0) files_.Delete();
  const std::int64_t rows = rowsToLoad(ini, fields_.iNoArquivos);
  for (std::int64_t row = 0; row < rows; ++row) {
    files_.Append();
    const auto line = ini.Value(kSource, pathKey(row));
    path_.SetAsString(line ? SettingsValueFromLine(*line) : UnicodeString());
    files_.Post();
  }
}

void SettingsStore::writeFileList(IniDocument& ini) {
  // Moving to the last row stores or drops a pending row edit first.
  files_.Last();
  fields_.iNoArquivos = files_.RecordCount() - 1;
  ini.WriteInteger(kSource, QStringLiteral("iNoArquivos"), fields_.iNoArquivos);
  files_.First();
  for (std::int64_t row = 0; !files_.Eof(); ++row) {
    ini.WriteString(kSource, pathKey(row), SettingsValueToLine(path_.AsString()));
    files_.Next();
  }
}

}  // namespace vc::console
