#include "console/SettingsStore.h"

#include <QFileInfo>

#include "console/BitRateProfile.h"
#include "console/PasswordScramble.h"
#include "console/ServiceConstants.h"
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
const UnicodeString kDefaultKbps = QStringLiteral("109");
const UnicodeString kFileListKind = QStringLiteral("A");
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kNoLanguage = -1;
constexpr std::int32_t kEmptyList = -1;

enum class SourceKind { Devices, FileList, Screen };

// Exact, case-sensitive: every text but "D" and "A" is the screen.
SourceKind sourceKindOf(const UnicodeString& kind) {
  if (kind == QLatin1String("D")) return SourceKind::Devices;
  if (kind == kFileListKind) return SourceKind::FileList;
  return SourceKind::Screen;
}

UnicodeString pathKey(std::int32_t row) { return QStringLiteral("sEnderecoArq") + QString::number(row); }

bool settingsFileExists() { return QFileInfo(SettingsFilePath()).isFile(); }
}  // namespace

UnicodeString SettingsFilePath() { return ProgramFolder() + QString::fromUtf16(kSettingsFileName); }

SettingsStore::SettingsStore(TSettingsFields& fields, platform::TDataSet& files, platform::TField& path)
    : fields_(fields), files_(files), path_(path) {}

void SettingsStore::WriteDefaultSettings() {
  if (settingsFileExists()) return;
  IniDocument ini;
  ini.WriteString(kConfig, QStringLiteral("sNome"), UnicodeString());
  ini.WriteString(kConfig, QStringLiteral("sUsuario"), UnicodeString());
  ini.WriteString(kConfig, QStringLiteral("sSenha"), UnicodeString());
  ini.WriteString(kConfig, QStringLiteral("sServidor"), QString::fromUtf16(kDefaultServerDomain));
  ini.WriteString(kConfig, QStringLiteral("sKbps"), kDefaultKbps);
  ini.WriteInteger(kConfig, QStringLiteral("iSomAtivo"), kOn);
  ini.WriteInteger(kConfig, QStringLiteral("iVideoAtivo"), kOn);
  ini.WriteString(kConfig, QStringLiteral("sAutoTransmitir"), QStringLiteral("N"));
  ini.WriteString(kConfig, QStringLiteral("sTipoEntradaDados"), kFileListKind);
  ini.WriteInteger(kConfig, QStringLiteral("iIdioma"), kNoLanguage);
  ini.WriteInteger(kSource, QStringLiteral("iNoArquivos"), kEmptyList);
  platform::WriteIniDocument(SettingsFilePath(), ini);
}

void SettingsStore::LoadSettings() {
  if (!settingsFileExists()) WriteDefaultSettings();
  // One reading of the file, so a load never mixes two versions of it.
  const IniDocument ini = platform::ReadIniDocument(SettingsFilePath());
  readConfig(ini);
  fields_.FProfile = KbpsToProfile(fields_.sKbps);
  readSource(ini);
  fields_.FSettingsLoaded = true;
}

void SettingsStore::SaveSettings() {
  // Built whole in memory first: the file list walk may stop at a row edit
  // that the file list editor refuses, and then nothing has been written.
  IniDocument ini;
  writeConfig(ini);
  writeSource(ini);
  platform::WriteIniDocument(SettingsFilePath(), ini);
}

void SettingsStore::readConfig(const IniDocument& ini) {
  fields_.sNome = ini.ReadString(kConfig, QStringLiteral("sNome"), UnicodeString());
  fields_.sUsuario = ini.ReadString(kConfig, QStringLiteral("sUsuario"), UnicodeString());
  const UnicodeString stored = ini.ReadString(kConfig, QStringLiteral("sSenha"), UnicodeString());
  fields_.sSenha = ScramblePassword(PasswordFromIniValue(stored), kPasswordScrambleKey);
  fields_.sServidor = ini.ReadString(kConfig, QStringLiteral("sServidor"), UnicodeString());
  fields_.sKbps = ini.ReadString(kConfig, QStringLiteral("sKbps"), kDefaultKbps);
  fields_.iSomAtivo = ini.ReadInteger(kConfig, QStringLiteral("iSomAtivo"), kOn);
  fields_.iVideoAtivo = ini.ReadInteger(kConfig, QStringLiteral("iVideoAtivo"), kOn);
  fields_.sTipoEntradaDados = ini.ReadString(kConfig, QStringLiteral("sTipoEntradaDados"), kFileListKind);
  fields_.iIdioma = ini.ReadInteger(kConfig, QStringLiteral("iIdioma"), kNoLanguage);
}

void SettingsStore::readSource(const IniDocument& ini) {
  const SourceKind kind = sourceKindOf(fields_.sTipoEntradaDados);
  if (kind == SourceKind::FileList) {
    readFileList(ini);
    return;
  }
  fields_.sVideoDevice = ini.ReadString(kSource, QStringLiteral("sVideoDevice"), UnicodeString());
  fields_.sAudioDevice = ini.ReadString(kSource, QStringLiteral("sAudioDevice"), UnicodeString());
  if (kind == SourceKind::Screen) return;
  fields_.sVideoSource = ini.ReadString(kSource, QStringLiteral("sVideoSource"), UnicodeString());
  fields_.sAudioSource = ini.ReadString(kSource, QStringLiteral("sAudioSource"), UnicodeString());
  fields_.iModo = ini.ReadInteger(kSource, QStringLiteral("iModo"), 0);
  fields_.iTipoEntrada = ini.ReadInteger(kSource, QStringLiteral("iTipoEntrada"), 0);
  fields_.iCanal = ini.ReadInteger(kSource, QStringLiteral("iCanal"), 0);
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

void SettingsStore::writeConfig(IniDocument& ini) const {
  ini.WriteString(kConfig, QStringLiteral("sNome"), fields_.sNome);
  ini.WriteString(kConfig, QStringLiteral("sUsuario"), fields_.sUsuario);
  ini.WriteString(kConfig, QStringLiteral("sSenha"),
                  PasswordToIniValue(ScramblePassword(fields_.sSenha, kPasswordScrambleKey)));
  ini.WriteString(kConfig, QStringLiteral("sServidor"), fields_.sServidor);
  ini.WriteString(kConfig, QStringLiteral("sKbps"), fields_.sKbps);
  ini.WriteInteger(kConfig, QStringLiteral("iSomAtivo"), fields_.iSomAtivo);
  ini.WriteInteger(kConfig, QStringLiteral("iVideoAtivo"), fields_.iVideoAtivo);
  ini.WriteString(kConfig, QStringLiteral("sTipoEntradaDados"), fields_.sTipoEntradaDados);
  ini.WriteInteger(kConfig, QStringLiteral("iIdioma"), fields_.iIdioma);
}

void SettingsStore::writeSource(IniDocument& ini) {
  const SourceKind kind = sourceKindOf(fields_.sTipoEntradaDados);
  if (kind == SourceKind::FileList) {
    writeFileList(ini);
    return;
  }
  ini.WriteString(kSource, QStringLiteral("sVideoDevice"), fields_.sVideoDevice);
  ini.WriteString(kSource, QStringLiteral("sAudioDevice"), fields_.sAudioDevice);
  if (kind == SourceKind::Screen) return;
  ini.WriteString(kSource, QStringLiteral("sVideoSource"), fields_.sVideoSource);
  ini.WriteString(kSource, QStringLiteral("sAudioSource"), fields_.sAudioSource);
  ini.WriteInteger(kSource, QStringLiteral("iModo"), fields_.iModo);
  ini.WriteInteger(kSource, QStringLiteral("iTipoEntrada"), fields_.iTipoEntrada);
  ini.WriteInteger(kSource, QStringLiteral("iCanal"), fields_.iCanal);
}

void SettingsStore::writeFileList(IniDocument& ini) {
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
