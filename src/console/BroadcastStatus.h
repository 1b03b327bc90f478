#pragma once
// What the status label and the broadcasting flag show for each run state
// of the encoder.
#include <cstdint>

#include "platform/component/Color.h"

namespace vc::platform {
class TLabel;
}

namespace vc::console {

class TfrmPrincipal;

struct RunStateRow {
  platform::TLabel* TfrmPrincipal::*word;  // the hidden label whose caption is shown
  bool ellipsis;                           // "..." after the word
  platform::TColor color;
  bool broadcasting;  // the flag that the poll leaves
};

// The row of states 1, 2, 4 and 5; nullptr for any other state.
const RunStateRow* RunStateRowOf(std::uint8_t state);

// Caption and colour of the row on the status label LStatus.
void ShowRunState(TfrmPrincipal& window, const RunStateRow& row);

}  // namespace vc::console
