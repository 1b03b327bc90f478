#pragma once
// The program's pictures, compiled in from assets/: ":/skin/main.pixels" (the
// skin, packed by the build from assets/skin/main.png),
// ":/buttons/<button>/{normal,hover,pressed}.png",
// ":/buttons/caption/{normal,hover,pressed}.png", ":/menu/<picture>.png",
// ":/icons/<icon>/<size>.png" (MAINICON, ONAIR1 to ONAIR4).

namespace vc::console {

// Makes the pictures readable under ":/"; call once before the first use
// (more calls do no harm).
void RegisterArtwork();

}  // namespace vc::console
