#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/encoder/EncoderConfig.h"

namespace vc::platform {

// Paces pictures the way a live encoder does: it picks each picture's
// quantizer from what the last pictures cost, so that the start of a
// broadcast or a change of content does not overshoot the rate; where even
// the coarsest quantizer gives more than the rate, it leaves pictures out
// evenly, picture by picture, against a leaky bucket that drains at the
// profile's video rate. A hard cap keeps every buffer window of pictures
// within the rate. Key pictures come at least as often as the profile asks,
// whatever is left out.
class PicturePacer {
 public:
  static constexpr int kFinestQuantizer = 2;
  static constexpr int kCoarsestQuantizer = 31;

  struct Choice {
    std::int64_t frame = 0;
    int quantizer = kCoarsestQuantizer;
    bool key = false;
    bool keyOverdue = false;  // goes whatever the bucket holds
  };
  enum class Verdict { Send, EncodeAgain, LeaveOut };

  explicit PicturePacer(const EncodingProfile& profile);

  // How to encode the picture shown at `frame`, or nothing when it is left out.
  std::optional<Choice> Choose(std::int64_t frame);
  // Told what the picture cost as encoded (`key`: it came out a key picture).
  // EncodeAgain changes `choice` to a key picture at a coarser quantizer;
  // after LeaveOut the next picture is a key picture, since the encoder's
  // reference is no longer what the viewer has.
  Verdict Judge(Choice& choice, double bits, bool key);

 private:
  // What a picture's bits times its quantizer to this power stays near.
  struct Cost {
    double complexity = 0;
    bool known() const { return complexity > 0; }
    double bitsAt(int quantizer) const;
    int quantizerFor(double bits) const;
    void learn(double bits, int quantizer);
  };

  void drainTo(std::int64_t frame);
  bool keyDue(std::int64_t frame) const;
  bool keyOverdue(std::int64_t frame) const;
  double targetBits(bool key) const;
  const Cost& costOf(bool key) const { return key || !deltaCost_.known() ? keyCost_ : deltaCost_; }
  bool bucketTakes(const Choice& choice, double bits, double overfill) const;
  bool windowTakes(double bits) const;
  bool fits(const Choice& choice, double bits) const;
  void send(const Choice& choice, double bits, bool key);

  double bitsPerFrame_ = 0;
  double bucketSize_ = 0;
  double bucketAim_ = 0;
  double framesToSettle_ = 1;
  std::int64_t windowFrames_ = 1;
  double windowBudget_ = 0;
  std::int64_t keyInterval_ = 1;

  double bucket_ = 0;  // bits not yet drained
  std::int64_t drainedTo_ = 0;
  bool started_ = false;
  bool keyNeeded_ = true;
  std::int64_t lastKey_ = 0;
  Cost keyCost_;
  Cost deltaCost_;

  struct Sent {
    std::int64_t frame;
    double bits;
  };
  std::deque<Sent> window_;  // the pictures sent within the last buffer window
  double windowBits_ = 0;
};

}  // namespace vc::platform
