#pragma once
// A settings store over a file list table, in a temporary program folder, and
// the settings file's bytes as a test writes and reads them.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "console/SettingsStore.h"
#include "platform/table/FileListTable.h"
#include "support/TempFolder.h"

namespace vc::test {

// Every field set to a plain value; the password empty.
inline void FillSettings(console::TSettingsFields& f, const char* kind) {
  f.sNome = "Radio";
  f.sUsuario = "radio1";
  f.sSenha.clear();
  f.sServidor = "example.net";
  f.sKbps = "148";
  f.iSomAtivo = 1;
  f.iVideoAtivo = 0;
  f.sTipoEntradaDados = kind;
  f.iIdioma = 2;
  f.sVideoDevice = "Cam";
  f.sAudioDevice = "Mic";
  f.sVideoSource = "Composite";
  f.sAudioSource = "Line";
  f.iModo = 1;
  f.iTipoEntrada = 0;
  f.iCanal = 12;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  QByteArray fileBytes() const {
    QFile file(console::SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
  }

  void writeFile(const QByteArray& bytes) {
    QFile file(console::SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  void setRows(const QStringList& paths) {
    while (!files.cds->IsEmpty()) files.cds->Delete();
    for (const QString& path : paths) files.AppendRow(path);
  }

  TempProgramFolder folder;
  console::TSettingsFields fields;
  FileListTable files;
  console::SettingsStore store{fields, *files.cds, *files.field};
};

}  // namespace vc::test
