#pragma once
// The two versions of the settings that the save loop writes in turn; they
// differ in every section and in length, so a file mixed of both shows.
#include "console/SettingsFields.h"
#include "platform/table/FileListTable.h"

namespace vc::test {

inline void ApplySaveLoopVersion(int version, console::TSettingsFields& fields, FileListTable& files) {
  const QString tag = QString::number(version);
  fields = console::TSettingsFields{};
  fields.sNome = "Station " + tag;
  fields.sUsuario = "user" + tag;
  fields.sSenha = "secret " + tag;
  fields.sServidor = "server" + tag + ".example";
  fields.sKbps = version == 0 ? "109" : "282";
  fields.iSomAtivo = version;
  fields.iVideoAtivo = 1 - version;
  fields.sTipoEntradaDados = "A";
  fields.iIdioma = version;
  while (!files.cds->IsEmpty()) files.cds->Delete();
  const int rowCount = version == 0 ? 100 : 40;
  for (int row = 0; row < rowCount; ++row)
    files.AppendRow(QStringLiteral("/media/version%1/clip-%2-%3.mp4")
                        .arg(tag)
                        .arg(row)
                        .arg(QString(row % 40, QLatin1Char('v'))));
}

}  // namespace vc::test
