/*
 * Gives three fixed contact lines, built anew on every call.
 */
#include "console/MakerContact.h"

namespace vc::console {

QStringList MakerContactLines() {
  return {QStringLiteral("Fone: (11) 5550-0140 - E-mail: suporte@halvozoduzidi.example"),
          QStringLiteral("Rua das Antenas, 310 - Sala 4"), QStringLiteral("04010-000 - São Paulo - SP")};
}

}  // namespace vc::console
