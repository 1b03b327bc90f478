#pragma once
// The start/stop toggle of the main window: the road of a start and the road
// of a stop, each in its fixed order, and the file list's next file.
namespace vc::console {

class TfrmPrincipal;

namespace broadcast_roads {

// The stop road while the broadcasting flag is set, else the start road. A
// failure in the start road is shown in a warning box, then the toggle runs
// again.
void Toggle(TfrmPrincipal& window);
// The file player's file has ended: the next row's file plays, the first after the last.
void PlayNextFile(TfrmPrincipal& window);

}  // namespace broadcast_roads
}  // namespace vc::console
