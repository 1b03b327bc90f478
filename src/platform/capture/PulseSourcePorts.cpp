/*
 * Presents the ports of one sound-server source as capture inputs. The constructor and every
 * successful routing reread the source's ports and active port through the object's own
 * connection, and the inputs answer from that copy. Enabled compares against a single active port,
 * so at most one input reads as enabled.
 */
#include "platform/capture/PulseSourcePorts.h"

#include "platform/capture/InputIndex.h"
#include "platform/capture/SoundServerConnection.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {

namespace {

struct SourceAnswer {
  bool found = false;
  std::vector<std::pair<std::string, std::string>> ports;  // name, description
  std::string activePort;
};

void TakeSourceInfo(pa_context*, const pa_source_info* info, int endOfList, void* data) {
  // The callback also comes once at the end of the list, with no info; only a real source counts.
  if (endOfList != 0 || info == nullptr) return;
  auto& answer = *static_cast<SourceAnswer*>(data);
  answer.found = true;
  // The names are copied into the answer so they outlast the callback.
  for (std::uint32_t i = 0; i < info->n_ports; ++i)
    answer.ports.emplace_back(info->ports[i]->name, info->ports[i]->description);
  if (info->active_port != nullptr) answer.activePort = info->active_port->name;
}

struct SetAnswer {
  bool succeeded = false;
};

void TakeSuccess(pa_context*, int success, void* data) { static_cast<SetAnswer*>(data)->succeeded = success != 0; }

}  // namespace

PulseSourcePorts::PulseSourcePorts(std::string sourceName)
    : sourceName_(std::move(sourceName)), connection_(std::make_unique<SoundServerConnection>()) {
  Read();
}

PulseSourcePorts::~PulseSourcePorts() = default;

void PulseSourcePorts::Read() {
  SourceAnswer answer;
  connection_->Wait(pa_context_get_source_info_by_name(connection_->Context(), sourceName_.c_str(), TakeSourceInfo, &answer),
                    "read a source of");
  if (!answer.found)
    throw EMediaError(QStringLiteral("The sound server has no source \"%1\".").arg(QString::fromStdString(sourceName_)));
  // The old list is replaced only after the source was found, so a failed read leaves it as it
  // was.
  ports_.clear();
  for (const auto& [name, description] : answer.ports) ports_.push_back({name, QString::fromUtf8(description.c_str())});
  activePort_ = answer.activePort;
}

UnicodeString PulseSourcePorts::Name(int index) const { return ports_.at(CheckedInputIndex(index, Count())).description; }

bool PulseSourcePorts::Enabled(int index) const { return ports_.at(CheckedInputIndex(index, Count())).name == activePort_; }

void PulseSourcePorts::SetEnabled(int index, bool enabled) {
  const Port& port = ports_.at(CheckedInputIndex(index, Count()));
  // The index is checked even for unrouting, which changes nothing: the active port stays active.
  if (!enabled) return;
  SetAnswer answer;
  connection_->Wait(pa_context_set_source_port_by_name(connection_->Context(), sourceName_.c_str(), port.name.c_str(),
                                                       TakeSuccess, &answer),
                    "route a port of");
  if (!answer.succeeded) connection_->Fail("route a port of");
  // Rereading shows which port the server made active.
  Read();
}

}  // namespace vc::platform
