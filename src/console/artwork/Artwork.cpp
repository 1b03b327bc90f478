#include "console/artwork/Artwork.h"

#include <QtGlobal>

// Outside every namespace, as the resource compiler's initialiser needs.
static void registerAssetsResource() {
  Q_INIT_RESOURCE(assets);
  Q_INIT_RESOURCE(packed);
}

namespace vc::console {

void RegisterArtwork() {
  static const bool registered = (registerAssetsResource(), true);
  (void)registered;
}

}  // namespace vc::console
