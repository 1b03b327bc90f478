#include "console/SettingsStore.h"

#include <QFileInfo>
#include <span>
#include <variant>

#include "console/BitRateProfile.h"
#include "console/PasswordScramble.h"
#include "console/ServiceConstants.h"
#include "console/SourceKind.h"
#include "platform/core/ProgramFolder.h"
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

void readKeys(const IniDocument& ini, const UnicodeString& section, std::span<const SettingKey> keys,
              TSettingsFields& fields) {
  for (const SettingKey& key : keys) {
    if (const auto* t = std::get_if<TextKey>(&key)) {
      const UnicodeString value = ini.ReadString(section, text(t->name), text(t->fallback));
      fields.*t->field =
          t->scrambled ? ScramblePassword(PasswordFromIniValue(value), kPasswordScrambleKey) : value;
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
      const UnicodeString& value = fields.*t->field;
      ini.WriteString(
          section, text(t->name),
          t->scrambled ? PasswordToIniValue(ScramblePassword(value, kPasswordScrambleKey)) : value);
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

UnicodeString pathKey(std::int32_t row) { return QStringLiteral("sEnderecoArq") + QString::number(row); }

bool settingsFileExists() { return QFileInfo(SettingsFilePath()).isFile(); }
}  // namespace

UnicodeString SettingsFilePath() { return ProgramFolder() + text(kSettingsFileName); }

SettingsStore::SettingsStore(TSettingsFields& fields, platform::TDataSet& files, platform::TField& path)
    : fields_(fields), files_(files), path_(path) {}

void SettingsStore::WriteDefaultSettings() {
  if (settingsFileExists()) return;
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
  platform::WriteIniDocument(SettingsFilePath(), ini);
}

void SettingsStore::LoadSettings() {
  if (!settingsFileExists()) WriteDefaultSettings();
  // One reading of the file, so a load never mixes two versions of it.
  const IniDocument ini = platform::ReadIniDocument(SettingsFilePath());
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
  for (std::int32_t row = 0; row <= fields_.iNoArquivos; ++row) {
    files_.Append();
    path_.SetAsString(ini.ReadString(kSource, pathKey(row), UnicodeString()));
    files_.Post();
  }
}

void SettingsStore::writeFileList(IniDocument& ini) {
  // Moving to the last row stores or drops a pending row edit first.
  files_.Last();
  fields_.iNoArquivos = files_.RecordCount() - 1;
  ini.WriteInteger(kSource, QStringLiteral("iNoArquivos"), fields_.iNoArquivos);
  files_.First();
  for (std::int32_t row = 0; !files_.Eof(); ++row) {
    ini.WriteString(kSource, pathKey(row), path_.AsString());
    files_.Next();
  }
}

}  // namespace vc::console
