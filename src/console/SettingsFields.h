#pragma once
// The operator's settings as the main window holds them; the main window
// carries these fields under these names, and the settings file is read into
// and written from them.
#include <cstdint>

#include "platform/core/Text.h"

namespace vc::console {

struct TSettingsFields {
  UnicodeString sNome;
  UnicodeString sUsuario;
  UnicodeString sSenha;  // in clear text; only the file holds it scrambled
  UnicodeString sServidor;
  UnicodeString sKbps;
  std::int32_t iSomAtivo = 0;
  std::int32_t iVideoAtivo = 0;
  UnicodeString sTipoEntradaDados;
  std::int32_t iIdioma = 0;
  UnicodeString sVideoDevice;
  UnicodeString sAudioDevice;
  UnicodeString sVideoSource;
  UnicodeString sAudioSource;
  std::int32_t iModo = 0;
  std::int32_t iTipoEntrada = 0;
  std::int32_t iCanal = 0;
  std::int32_t iNoArquivos = 0;  // index of the file list's last row, -1 when empty
  // False until the first load has ended and while a load rebuilds the file
  // list: the file list editor asks and checks only while it is set.
  bool FSettingsLoaded = false;
  std::uint8_t FProfile = 0;  // bit-rate profile index, follows sKbps at every load

  bool operator==(const TSettingsFields&) const = default;
};

}  // namespace vc::console
