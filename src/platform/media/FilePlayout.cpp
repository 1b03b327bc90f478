/*
 * Lets a watcher take the pictures and sound of one file while a playout plays a sequence of
 * files. Each FilePlayout registers in a global list; Begin records each file with the stream time
 * it starts at, and pad probes send every buffer through Pass, which picks the file whose start
 * the timestamp has reached, moves reached_ forward, updates positions and ends watches of earlier
 * files. When a watch of that file has its pin linked, the buffer is converted and handed to the
 * pins. FileWatch and FilePlayout unlink each other under the one board mutex.
 */
#include "platform/media/FilePlayout.h"

#include <QFileInfo>
#include <algorithm>

#include <gst/audio/audio.h>
#include <gst/video/video.h>

namespace vc::platform {
namespace {

// One lock for every playout and watch: media crosses it on the playouts'
// threads, the watches come and go on the user-interface thread.
std::mutex& BoardMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<FilePlayout*>& Playouts() {
  static std::vector<FilePlayout*> playouts;
  return playouts;
}

// Absolute paths, so relative and absolute spellings of one file compare equal.
QString SameFileKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

// Each is used by one streaming thread only: the pictures' or the sound's.
struct FilePlayout::Converters {
  ~Converters() {
    if (video) gst_video_converter_free(video);
    if (audio) gst_audio_converter_free(audio);
  }
  GstVideoConverter* video = nullptr;
  GstVideoInfo videoIn{};
  GstAudioConverter* audio = nullptr;
  GstAudioInfo audioIn{};
};

namespace {

bool InfoFromPad(GstPad* pad, GstVideoInfo* info) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  // False when no caps are negotiated yet or they do not parse; the caps reference is dropped
  // either way.
  const bool known = caps != nullptr && gst_video_info_from_caps(info, caps);
  if (caps != nullptr) gst_caps_unref(caps);
  return known;
}

bool InfoFromPad(GstPad* pad, GstAudioInfo* info) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  const bool known = caps != nullptr && gst_audio_info_from_caps(info, caps);
  if (caps != nullptr) gst_caps_unref(caps);
  return known;
}

VideoFrame ToImage(GstVideoConverter*& converter, GstVideoInfo& in, GstPad* pad, GstBuffer* buffer) {
  // The converter is built once, from the caps current at the first buffer, and reused for every
  // later one.
  if (converter == nullptr) {
    if (!InfoFromPad(pad, &in)) return {};
    GstVideoInfo out;
    gst_video_info_set_format(&out, GST_VIDEO_FORMAT_BGRx, GST_VIDEO_INFO_WIDTH(&in), GST_VIDEO_INFO_HEIGHT(&in));
    GST_VIDEO_INFO_FPS_N(&out) = GST_VIDEO_INFO_FPS_N(&in);
    GST_VIDEO_INFO_FPS_D(&out) = GST_VIDEO_INFO_FPS_D(&in);
    converter = gst_video_converter_new(&in, &out, nullptr);
    if (converter == nullptr) return {};
  }
  const GstVideoInfo* out = gst_video_converter_get_out_info(converter);
  VideoFrame image(GST_VIDEO_INFO_WIDTH(out), GST_VIDEO_INFO_HEIGHT(out), QImage::Format_RGB32);
  // The converter writes rows with GStreamer's stride; when the image's row length differs, the
  // frame is dropped.
  if (image.bytesPerLine() != GST_VIDEO_INFO_PLANE_STRIDE(out, 0)) return {};
  // Wraps the image's own memory without copying and without a free function, so the image stays
  // the owner; the wrapper is released before the image is returned.
  GstBuffer* target = gst_buffer_new_wrapped_full(static_cast<GstMemoryFlags>(0), image.bits(),
                                                   static_cast<gsize>(image.sizeInBytes()), 0,
                                                   static_cast<gsize>(image.sizeInBytes()), nullptr, nullptr);
  GstVideoFrame source, destination;
  bool converted = false;
  if (gst_video_frame_map(&source, &in, buffer, GST_MAP_READ)) {
    if (gst_video_frame_map(&destination, out, target, GST_MAP_WRITE)) {
      gst_video_converter_frame(converter, &source, &destination);
      gst_video_frame_unmap(&destination);
      converted = true;
    }
    gst_video_frame_unmap(&source);
  }
  gst_buffer_unref(target);
  return converted ? image : VideoFrame();
}

AudioPacket ToPacket(GstAudioConverter*& converter, GstAudioInfo& in, GstPad* pad, GstBuffer* buffer) {
  if (converter == nullptr) {
    if (!InfoFromPad(pad, &in)) return {};
    GstAudioInfo out;
    gst_audio_info_set_format(&out, GST_AUDIO_FORMAT_S16LE, AudioPacket::kRate, AudioPacket::kChannels, nullptr);
    converter = gst_audio_converter_new(GST_AUDIO_CONVERTER_FLAG_NONE, &in, &out, nullptr);
    if (converter == nullptr) return {};
  }
  GstMapInfo map;
  if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return {};
  // Example: 4096 bytes of stereo 16-bit input, 4 bytes per frame, are 1024 frames; the converter
  // says how many frames that makes at the output rate.
  const gsize inFrames = map.size / static_cast<gsize>(GST_AUDIO_INFO_BPF(&in));
  const gsize outFrames = gst_audio_converter_get_out_frames(converter, inFrames);
  AudioPacket packet{QByteArray(static_cast<qsizetype>(outFrames * AudioPacket::kChannels * 2), Qt::Uninitialized)};
  gpointer inPlanes[] = {map.data};
  gpointer outPlanes[] = {packet.samples.data()};
  const bool converted = gst_audio_converter_samples(converter, GST_AUDIO_CONVERTER_FLAG_NONE, inPlanes, inFrames,
                                                     outPlanes, outFrames);
  gst_buffer_unmap(buffer, &map);
  return converted ? packet : AudioPacket();
}

}  // namespace

FilePlayout::FilePlayout() : converters_(std::make_unique<Converters>()) {
  std::lock_guard lock(BoardMutex());
  Playouts().push_back(this);
}

FilePlayout::~FilePlayout() {
  std::lock_guard lock(BoardMutex());
  auto& all = Playouts();
  // Watches outlive their playout: each is cut loose, and one that has not ended hears lost with
  // its last position. Events run with the board lock held, so they must not destroy a FileWatch
  // or call Plays or Start, which take the same lock.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  for (FileWatch* watch : watches_) {
    watch->playout_ = nullptr;
    if (!watch->ended_ && watch->events_.lost) watch->events_.lost(watch->position_);
  }
}

void FilePlayout::Begin(const QString& path, GstClockTime streamStart) {
  std::lock_guard lock(BoardMutex());
  // Ids rise with each Begin. Pruning example: ids 1, 2, 3 with reached_ 2: the second entry is
  // reached, so 1 goes; then the second is 3, not reached, and pruning stops; it never goes below
  // two entries.
  entries_.push_back({nextId_++, SameFileKey(path), streamStart});
  // Only what is shown now or later is ever looked up.
  while (entries_.size() > 2 && entries_[1].id <= reached_) entries_.erase(entries_.begin());
}

void FilePlayout::TapPictures(GstPad* pad) {
  // The probe gets this playout as a raw pointer with no destroy notify.
  gst_pad_add_probe(pad, static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                    &FilePlayout::OnPicture, this, nullptr);
}

void FilePlayout::TapSound(GstPad* pad) {
  gst_pad_add_probe(pad, static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                    &FilePlayout::OnSound, this, nullptr);
}

unsigned FilePlayout::EntryAt(GstClockTime stamp) const {
  unsigned found = 0;
  // The last entry, in Begin order, whose start the stamp has reached; 0 when none has. Example:
  // starts 0 and 10 s with stamp 12 s give the second id.
  for (const Entry& entry : entries_)
    if (entry.start <= stamp) found = entry.id;
  return found;
}

const FilePlayout::Entry* FilePlayout::Current() const {
  for (const Entry& entry : entries_)
    if (entry.id == reached_) return &entry;
  // Before anything is reached, the first entry counts as current.
  return entries_.empty() || reached_ != 0 ? nullptr : &entries_.front();
}

// Under the board's lock: media of `entry` is shown; the watches of earlier files have ended.
void FilePlayout::Reached(unsigned entry, GstClockTime stamp) {
  reached_ = std::max(reached_, entry);
  for (FileWatch* watch : watches_) {
    // Position is the stamp minus the file's start, held at zero for a stamp before it.
    if (watch->entry_ == entry) watch->position_ = stamp - std::min(stamp, watch->start_);
    // Media of a later file ends every unfinished watch of an earlier one, once.
    if (watch->entry_ < entry && !watch->ended_) {
      watch->ended_ = true;
      if (watch->events_.ended) watch->events_.ended();
    }
  }
}

void FilePlayout::EndOfStream() {
  std::lock_guard lock(BoardMutex());
  // End of stream on either pad ends every watch still running.
  for (FileWatch* watch : watches_)
    if (!watch->ended_) {
      watch->ended_ = true;
      if (watch->events_.ended) watch->events_.ended();
    }
}

FilePlayout::Passing FilePlayout::Pass(GstPadProbeInfo* info, bool pictures) {
  if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) EndOfStream();
    // Events pass untouched and yield no buffer, so nothing is converted for them.
    return {};
  }
  Passing passing{GST_PAD_PROBE_INFO_BUFFER(info)};
  const GstClockTime stamp = GST_BUFFER_PTS(passing.buffer);
  std::lock_guard lock(BoardMutex());
  passing.entry = EntryAt(stamp);
  Reached(passing.entry, stamp);
  // watched needs a watch of this very file whose pin for this kind of media is linked.
  for (const FileWatch* watch : watches_)
    passing.watched = passing.watched || (watch->entry_ == passing.entry &&
                                          (pictures ? watch->pictures_.IsLinked() : watch->sound_.IsLinked()));
  return passing;
}

GstPadProbeReturn FilePlayout::OnPicture(GstPad* pad, GstPadProbeInfo* info, gpointer data) {
  auto* self = static_cast<FilePlayout*>(data);
  const Passing passing = self->Pass(info, true);
  if (!passing.watched) return GST_PAD_PROBE_OK;
  const VideoFrame picture = ToImage(self->converters_->video, self->converters_->videoIn, pad, passing.buffer);
  if (!picture.isNull()) self->Deliver(passing.entry, &picture, nullptr);
  return GST_PAD_PROBE_OK;
}

// The converter keeps the sound continuous across buffers: it sees them all.
GstPadProbeReturn FilePlayout::OnSound(GstPad* pad, GstPadProbeInfo* info, gpointer data) {
  auto* self = static_cast<FilePlayout*>(data);
  const Passing passing = self->Pass(info, false);
  if (passing.buffer == nullptr) return GST_PAD_PROBE_OK;
  const AudioPacket sound = ToPacket(self->converters_->audio, self->converters_->audioIn, pad, passing.buffer);
  if (passing.watched && !sound.samples.isEmpty()) self->Deliver(passing.entry, nullptr, &sound);
  return GST_PAD_PROBE_OK;
}

void FilePlayout::Deliver(unsigned entry, const VideoFrame* picture, const AudioPacket* sound) {
  std::lock_guard lock(BoardMutex());
  for (FileWatch* watch : watches_) {
    // The lock was released after Pass, so watches are checked again: one may have ended or
    // arrived since.
    if (watch->entry_ != entry || watch->ended_) continue;
    if (picture != nullptr) watch->pictures_.Deliver(*picture);
    if (sound != nullptr) watch->sound_.Deliver(*sound);
  }
}

bool FileWatch::Plays(const QString& path) {
  const QString key = SameFileKey(path);
  std::lock_guard lock(BoardMutex());
  return std::any_of(Playouts().begin(), Playouts().end(), [&](const FilePlayout* playout) {
    const FilePlayout::Entry* current = playout->Current();
    // The id check excludes Current()'s first-entry answer before anything is reached, unless that
    // entry's id is zero.
    return current != nullptr && current->id == playout->reached_ && current->path == key;
  });
}

std::unique_ptr<FileWatch> FileWatch::Start(const QString& path, VideoSourcePin& pictures, AudioSourcePin& sound,
                                            Events events) {
  const QString key = SameFileKey(path);
  std::lock_guard lock(BoardMutex());
  for (FilePlayout* playout : Playouts()) {
    const FilePlayout::Entry* current = playout->Current();
    // This accepts Current()'s answer as it is, so a playout whose first file has shown no media
    // yet also matches; the first matching playout wins, and null means none matched.
    if (current == nullptr || current->path != key) continue;
    std::unique_ptr<FileWatch> watch(
        new FileWatch(*playout, current->id, current->start, pictures, sound, std::move(events)));
    playout->watches_.push_back(watch.get());
    return watch;
  }
  return nullptr;
}

FileWatch::FileWatch(FilePlayout& playout, unsigned entry, GstClockTime start, VideoSourcePin& pictures,
                     AudioSourcePin& sound, Events events)
    : playout_(&playout), entry_(entry), start_(start), pictures_(pictures), sound_(sound), events_(std::move(events)) {}

FileWatch::~FileWatch() {
  std::lock_guard lock(BoardMutex());
  // Null once the playout's destructor has run; there is nothing left to unlink.
  if (playout_ == nullptr) return;
  auto& all = playout_->watches_;
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace vc::platform
