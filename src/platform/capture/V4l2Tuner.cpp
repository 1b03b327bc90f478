/*
 * Drives a V4L2 card's tuners. Open takes the TV tuner on the video node and the radio tuner on
 * the /dev/radio* node that reports the same bus and card, and builds a tuner only when at least
 * one exists. The current mode picks which node later reads and tunes. Radio bands are read once
 * in the constructor and bound the radio channel range, where a channel is a frequency in hertz;
 * TV channels come from the plan for the input type. The node's capability converts between hertz
 * and tuner units.
 */
#include "platform/capture/V4l2Tuner.h"

#include <QDir>
#include <cstring>

#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {

using tuner::RadioBand;

// The tuner that the video node's tuner input names, else its first.
std::uint32_t TvTunerIndex(const V4l2Device& video) {
  // Only the first tuner-type input counts; a node without one falls back to tuner 0.
  for (const v4l2_input& input : video.Inputs())
    if (input.type == V4L2_INPUT_TYPE_TUNER) return input.tuner;
  return 0;
}

std::optional<V4l2Tuner::Node> TunerOf(std::shared_ptr<V4l2Device> device, std::uint32_t index, v4l2_tuner_type type) {
  const std::optional<v4l2_tuner> found = device->Tuner(index);
  // A tuner of the other type at this index, say a radio tuner where TV is wanted, counts as no
  // tuner.
  if (!found || found->type != type) return std::nullopt;
  return V4l2Tuner::Node{std::move(device), index, type, found->capability};
}

bool SameCard(const v4l2_capability& a, const v4l2_capability& b) {
  // Both fields are compared over their whole arrays, including any bytes after the terminating
  // NUL.
  return std::memcmp(a.bus_info, b.bus_info, sizeof a.bus_info) == 0 && std::memcmp(a.card, b.card, sizeof a.card) == 0;
}

std::shared_ptr<V4l2Device> RadioNodeOf(const V4l2Device& video) {
  const std::optional<v4l2_capability> card = video.Capabilities();
  if (!card) return nullptr;
  // QDir::System is needed because device nodes are not regular files and would otherwise not be
  // listed.
  for (const QString& name : QDir(QStringLiteral("/dev")).entryList({QStringLiteral("radio*")}, QDir::System)) {
    try {
      auto radio = std::make_shared<V4l2Device>(QStringLiteral("/dev/") + name);
      if (const auto other = radio->Capabilities(); other && SameCard(*card, *other)) return radio;
    } catch (const EMediaError&) {
      // A node that cannot be opened belongs to no card we can use.
    }
  }
  return nullptr;
}

std::vector<RadioBand> BandsOf(const V4l2Tuner::Node& radio) {
  std::vector<RadioBand> bands;
  for (const v4l2_frequency_band& band : radio.device->Bands(radio.index, radio.type))
    bands.push_back({band.modulation, tuner::TunerUnitsToHz(band.rangelow, band.capability),
                     tuner::TunerUnitsToHz(band.rangehigh, band.capability)});
  // A driver that lists no bands still gives one band, spanning the tuner's whole range with
  // modulation 0.
  if (bands.empty()) {
    if (const auto whole = radio.device->Tuner(radio.index))
      bands.push_back({0, tuner::TunerUnitsToHz(whole->rangelow, whole->capability),
                       tuner::TunerUnitsToHz(whole->rangehigh, whole->capability)});
  }
  return bands;
}

const char* ModeName(TVLDSTVMode mode) {
  switch (mode) {
    case tvmTV:
      return "TV";
    case tvmFMRadio:
      return "FM radio";
    case tvmAMRadio:
      return "AM radio";
    case tvmSatellite:
      return "satellite";
    default:
      // Used only in messages; modes without a name of their own read as "current".
      return "current";
  }
}

}  // namespace

std::unique_ptr<V4l2Tuner> V4l2Tuner::Open(std::shared_ptr<V4l2Device> video) {
  std::optional<Node> tv = TunerOf(video, TvTunerIndex(*video), V4L2_TUNER_ANALOG_TV);
  std::optional<Node> radio;
  // The radio node's tuner is always taken at index 0.
  if (auto radioNode = RadioNodeOf(*video)) radio = TunerOf(std::move(radioNode), 0, V4L2_TUNER_RADIO);
  if (!tv && !radio) return nullptr;
  return std::make_unique<V4l2Tuner>(std::move(tv), std::move(radio));
}

V4l2Tuner::V4l2Tuner(std::optional<Node> tv, std::optional<Node> radio) : tv_(std::move(tv)), radio_(std::move(radio)) {
  if (radio_) bands_ = BandsOf(*radio_);
  // Without a TV tuner the mode starts on the first band's radio mode, or on FM radio when no band
  // was read.
  if (!tv_) mode_ = bands_.empty() ? tvmFMRadio : tuner::RadioModeOf(bands_.front());
}

TVLDSTVModes V4l2Tuner::AvailableModes() const { return tuner::AvailableModesOf(tv_.has_value(), bands_); }

// Dereferences without a check, so the mode's node must exist; SetMode checks the mode against
// AvailableModes before storing it.
const V4l2Tuner::Node& V4l2Tuner::NodeOf(TVLDSTVMode mode) const { return mode == tvmTV ? *tv_ : *radio_; }

TunerChannelRange V4l2Tuner::Channels() const {
  if (mode_ == tvmTV) return tuner::TvChannelRange(inputType_);
  return tuner::RadioChannelRange(mode_, bands_);
}

int V4l2Tuner::SignalState() const {
  const Node& node = NodeOf(mode_);
  const std::optional<v4l2_tuner> state = node.device->Tuner(node.index);
  // A failed query passes an empty signal strength on to SignalStateOf.
  return tuner::SignalStateOf(state ? std::optional<std::uint16_t>(state->signal) : std::nullopt);
}

tuner::TunedFrequencies V4l2Tuner::Tuned() const {
  const Node& node = NodeOf(mode_);
  const std::optional<v4l2_frequency> frequency = node.device->Frequency(node.index);
  // An unreadable frequency yields a default-constructed result.
  if (!frequency) return {};
  return tuner::FrequenciesOf(mode_, tuner::TunerUnitsToHz(frequency->frequency, node.capability));
}

// The card switches between TV and radio when it is tuned through the other
// node, so a new mode is taken by tuning its node to where it stands.
void V4l2Tuner::SetMode(TVLDSTVMode mode) {
  // tvmCurrent keeps the mode as it is.
  if (mode == tvmCurrent) return;
  if (!(AvailableModes() & ModeBit(mode)))
    throw EMediaError(QStringLiteral("The tuner has no %1 mode.").arg(QLatin1String(ModeName(mode))));
  mode_ = mode;
  const Node& node = NodeOf(mode);
  // mode_ is already set here, so when the frequency cannot be read only mode_ changes and the
  // card is not retuned.
  if (const auto frequency = node.device->Frequency(node.index))
    node.device->SetFrequency(node.index, node.type, frequency->frequency);
}

void V4l2Tuner::SetInputType(TVLDSTVInputType inputType) {
  // Any other type only changes which plan later TV channels are looked up in.
  if (inputType != tviCurrent) inputType_ = inputType;
}

void V4l2Tuner::SetFormat(TVLDSTVFormat format) {
  // Without a TV tuner the format is ignored.
  if (format != tvfCurrent && tv_) tv_->device->SetStandard(tuner::StandardOf(format));
}

void V4l2Tuner::SetChannel(int channel) {
  if (mode_ == tvmTV) {
    const auto carrier = tuner::TvChannelCarrierHz(inputType_, channel);
    // A channel that has no carrier in the plan for the input type throws.
    if (!carrier) throw EMediaError(QStringLiteral("Channel %1 is not in the channel plan.").arg(channel));
    Tune(*tv_, *carrier);
    return;
  }
  const TunerChannelRange band = Channels();
  // In radio modes the channel is a frequency; for example, 98000000 in FM radio must lie within
  // the band range that Channels gives.
  if (channel < band.lowest || channel > band.highest)
    throw EMediaError(QStringLiteral("%1 Hz lies outside the %2 band.").arg(channel).arg(QLatin1String(ModeName(mode_))));
  Tune(*radio_, channel);
}

void V4l2Tuner::Tune(const Node& node, std::int64_t hertz) {
  const auto units = tuner::HzToTunerUnits(hertz, node.capability);
  // Throws when the hertz value has no count in the node's tuner units.
  if (!units) throw EMediaError(QStringLiteral("The tuner cannot count %1 Hz.").arg(hertz));
  node.device->SetFrequency(node.index, node.type, *units);
}

}  // namespace vc::platform
