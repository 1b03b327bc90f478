#pragma once
// The encoder configuration document and the encoder object of the main
// window: writing the document, starting an encoder on it, and the three
// timers that watch it.
namespace vc::console {

class TfrmPrincipal;

namespace encoder_supervisor {

// Builds the document for the source kind and profile, parses it and saves it
// as the encoder configuration file. Raises on a text that does not parse, a
// file that cannot be written or a user name that cannot name it.
void BuildEncoderConfig(TfrmPrincipal& window);
// A new encoder object on the existing configuration file, started, and the
// run-state poll on; nothing at all when the file does not exist.
void StartEncoder(TfrmPrincipal& window);
// One tick of the run-state poll.
void PollRunState(TfrmPrincipal& window);
// Replaces a stopped encoder by a new one on the file as it is.
void RestartStoppedEncoder(TfrmPrincipal& window);
// Until the encoder has once run: the document written again and a new encoder.
void RebuildAndRetry(TfrmPrincipal& window);

}  // namespace encoder_supervisor
}  // namespace vc::console
