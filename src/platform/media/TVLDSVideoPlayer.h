#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/Text.h"
#include "platform/media/FilePlayout.h"
#include "platform/media/MediaPins.h"

namespace vc::platform {

class MediaPipeline;

// Plays one video file at a time into its picture and sound pins.
// Everything here is called on the user-interface thread; decoding runs on
// threads of its own. A file that another component plays at this moment
// (the encoder's file list) is not decoded again: the player hands on what
// that playout shows, and decodes by itself only from where the playout
// went away. A file that the playout has not begun to show yet is opened here
// first all the same, so that one which cannot be played is told at once.
class TVLDSVideoPlayer : public QObject {
 public:
  explicit TVLDSVideoPlayer(QObject* owner = nullptr);
  ~TVLDSVideoPlayer() override;

  // The file to play. A new name takes effect at the next Open() or at the
  // next enabling; the file playing now goes on until then.
  UnicodeString FileName() const { return fileName_; }
  void SetFileName(const UnicodeString& fileName) { fileName_ = fileName; }

  // Loads FileName and makes it ready to play, without playing. Does nothing
  // when that file is already loaded. Raises EMediaError when no name is set,
  // the file does not exist or cannot be played.
  void Open();
  // Stops playback and lets go of the file.
  void Close();
  bool IsOpen() const;

  // True while a file plays. Enabling plays FileName from its start (loading
  // it first when it is not the file loaded, and opening a closed player);
  // it raises as Open() does. Disabling stops playback.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Fired on the user-interface thread, once, when the file playing has
  // ended; Enabled already reads false then. Not fired by Close() or
  // SetEnabled(false), nor when playback stops on an error (that is logged).
  std::function<void(QObject* sender)> OnStop;

  VideoSourcePin& OutputPin() { return video_; }
  AudioSourcePin& AudioOutputPin() { return audio_; }

 private:
  // How the media worker reaches this object: through the owner, until the
  // destructor cuts it under the lock.
  struct Link {
    std::mutex mutex;
    TVLDSVideoPlayer* owner = nullptr;
  };
  void Load();
  // Loads the file into a pipeline of the player's own, paused.
  void LoadPipeline(const UnicodeString& path);
  static std::shared_ptr<MediaPipeline> MakePipeline(VideoSourcePin& video, AudioSourcePin& audio);
  static void LoadInto(MediaPipeline& pipeline, const UnicodeString& path);
  void Attach(std::shared_ptr<MediaPipeline> pipeline);
  // Takes over the pipeline that the worker has brought to where the playout went away.
  void Resumed(unsigned run, std::shared_ptr<MediaPipeline> pipeline, const UnicodeString& failure);
  // Binds to a playout of the file when one shows it now.
  bool Watch();
  void StopWatching();
  void HandleLostPlayout(GstClockTime position);
  void HandleEndOfStream();
  void HandleError(const UnicodeString& message);

  UnicodeString fileName_;
  UnicodeString loadedFile_;
  bool enabled_ = false;
  bool decodes_ = false;  // the file is loaded into the player's own pipeline
  VideoSourcePin video_;
  AudioSourcePin audio_;
  std::shared_ptr<MediaPipeline> pipeline_;
  std::unique_ptr<FileWatch> watch_;
  unsigned watchRun_ = 0;  // tells a watch's late events, and a late resumption, from the current one's
  int resuming_ = 0;  // pipelines of the player's own that the worker is bringing up
  std::shared_ptr<Link> link_ = std::make_shared<Link>();
};

}  // namespace vc::platform
