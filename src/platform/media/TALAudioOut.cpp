#include "platform/media/TALAudioOut.h"

#include <QMetaObject>
#include <QtDebug>

#include <gst/app/gstappsrc.h>

#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaWorker.h"
#include "platform/gst/MediaError.h"
#include "platform/media/MediaPipeline.h"
#include "platform/media/PinTaps.h"

namespace vc::platform {
namespace {
// Half a second of sound may wait; beyond that the oldest is dropped, so a
// stalled output never holds the source up.
constexpr int kQueuedBytes = AudioPacket::kRate * AudioPacket::kChannels * 2 / 2;
constexpr int kDropOldest = 2;  // GST_APP_LEAKY_TYPE_DOWNSTREAM

UnicodeString ChosenOutput(GstElement* pipeline) {
  GstElement* output = gst_bin_get_by_name(GST_BIN(pipeline), "output");
  UnicodeString name;
  GstIterator* children = gst_bin_iterate_elements(GST_BIN(output));
  GValue child = G_VALUE_INIT;
  if (gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
    GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&child)));
    name = QString::fromUtf8(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)));
    g_value_unset(&child);
  }
  gst_iterator_free(children);
  gst_object_unref(output);
  return name;
}

void ReleasePacket(gpointer packet) { delete static_cast<QByteArray*>(packet); }
}  // namespace

TALAudioOut::TALAudioOut(QObject* owner)
    : QObject(owner), input_([this](const AudioPacket& packet) { Play(packet); }) {
  link_->owner = this;
}

TALAudioOut::~TALAudioOut() {
  // Unlink first: once that returns, no source is inside Play() any more.
  input_.Unlink();
  {
    std::lock_guard lock(link_->mutex);
    link_->owner = nullptr;
  }
  pipeline_.reset();
}

// The worker hands the running output over to this object's thread, where
// its reports then arrive; an output whose owner has gone meanwhile ends there.
void TALAudioOut::StartOutput() {
  gst::MediaWorker::Shared().Post([link = link_] {
    std::shared_ptr<MediaPipeline> pipeline = MakeOutput(link);
    if (pipeline == nullptr) return;
    std::lock_guard lock(link->mutex);
    TALAudioOut* const owner = link->owner;
    if (owner == nullptr) return;
    pipeline->moveToThread(owner->thread());
    QMetaObject::invokeMethod(owner, [owner, pipeline] { owner->Adopt(pipeline); }, Qt::QueuedConnection);
  });
}

// The input's own thread carries the sound to the output: a queue between
// them would only add a thread more to wake for every packet.
std::shared_ptr<MediaPipeline> TALAudioOut::MakeOutput(const std::shared_ptr<Link>& link) {
  try {
    auto pipeline = std::make_shared<MediaPipeline>(gst::MakePipeline(
        QStringLiteral("appsrc name=input is-live=true do-timestamp=true format=time max-bytes=%1 leaky-type=%2 "
                       "caps=%3 ! audioconvert ! audioresample ! autoaudiosink name=output sync=false")
            .arg(kQueuedBytes)
            .arg(kDropOldest)
            .arg(PinAudioCaps())));
    // Reported on the owner's thread, once the output has been handed over.
    pipeline->OnError = [link](const UnicodeString& message) {
      qWarning().noquote() << "Audio output stopped:" << message;
      std::lock_guard lock(link->mutex);
      if (link->owner != nullptr) link->owner->source_ = nullptr;
    };
    // The output prerolls on the first sound, which may never come.
    pipeline->Start(GST_STATE_PLAYING, MediaPipeline::Wait::kNo);
    return pipeline;
  } catch (const EMediaError& error) {
    qWarning().noquote() << "No audio output:" << error.Message();
    return nullptr;
  }
}

void TALAudioOut::Adopt(std::shared_ptr<MediaPipeline> pipeline) {
  outputName_ = ChosenOutput(pipeline->Element());
  GstElement* input = gst_bin_get_by_name(GST_BIN(pipeline->Element()), "input");
  pipeline_ = std::move(pipeline);
  source_ = input;
  gst_object_unref(input);
  if (!HasOutputDevice()) qWarning() << "No audio output device: the audio monitor plays into nothing.";
}

// Runs on the source's streaming thread. Sound that comes before the output
// runs is dropped: the output is started once.
void TALAudioOut::Play(const AudioPacket& packet) {
  GstElement* const source = source_;
  if (source == nullptr && !starting_.exchange(true)) StartOutput();
  if (source == nullptr || packet.samples.isEmpty()) return;
  auto* held = new QByteArray(packet.samples);
  GstBuffer* buffer = gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, const_cast<char*>(held->constData()),
                                                  static_cast<gsize>(held->size()), 0,
                                                  static_cast<gsize>(held->size()), held, &ReleasePacket);
  gst_app_src_push_buffer(GST_APP_SRC(source), buffer);
}

}  // namespace vc::platform
