/*
 * Gives googletest a readable form of the settings fields, so a failed comparison of two field
 * sets prints every field by name. It sits in the fields' own namespace, where googletest's
 * argument-dependent lookup finds it.
 */
#pragma once
// Readable settings fields in test failures.
#include <ostream>

#include "console/SettingsFields.h"

namespace vc::console {

inline void PrintTo(const TSettingsFields& f, std::ostream* out) {
  // Texts are quoted so leading or trailing blanks and empty values show. FProfile is printed
  // through int{} so it comes out as a number.
  const auto text = [](const QString& s) { return "\"" + s.toStdString() + "\""; };
  *out << "{sNome=" << text(f.sNome) << " sUsuario=" << text(f.sUsuario) << " sSenha=" << text(f.sSenha)
       << " sServidor=" << text(f.sServidor) << " sKbps=" << text(f.sKbps) << " iSomAtivo=" << f.iSomAtivo
       << " iVideoAtivo=" << f.iVideoAtivo << " sTipoEntradaDados=" << text(f.sTipoEntradaDados)
       << " iIdioma=" << f.iIdioma << " sVideoDevice=" << text(f.sVideoDevice)
       << " sAudioDevice=" << text(f.sAudioDevice) << " sVideoSource=" << text(f.sVideoSource)
       << " sAudioSource=" << text(f.sAudioSource) << " iModo=" << f.iModo
       << " iTipoEntrada=" << f.iTipoEntrada << " iCanal=" << f.iCanal << " iNoArquivos=" << f.iNoArquivos
       << " FSettingsLoaded=" << f.FSettingsLoaded << " FProfile=" << int{f.FProfile} << "}";
}

}  // namespace vc::console
