#include "platform/encoder/PicturePacer.h"

#include <algorithm>
#include <cmath>

namespace vc::platform {
namespace {

// The leaky bucket holds one second of the rate, a fifth of the buffer
// window, and the quantizer is picked to keep it half full.
constexpr double kBucketSeconds = 1;
constexpr double kBucketAim = 0.5;
// A drift of the bucket from its aim is made up over this long.
constexpr double kSettleSeconds = 1;
// What the pictures of one buffer window may carry beyond the rate.
constexpr double kWindowAllowance = 0.05;
// A picture's bits fall with its quantizer to about this power (WMV8 over
// quantizers 8 to 31, from a still scene to noise: 0.45 to 0.85).
constexpr double kQuantizerExponent = 0.7;
// Before the first picture, a busy camera picture is assumed: this many
// bits per pixel at quantizer 1 (in the sense above).
constexpr double kFirstComplexityPerPixel = 2;
// A key picture carries the following ones: it may take this many times a
// picture's share.
constexpr double kKeyShare = 3;
// A key picture that comes out this much above its share is encoded again
// at the quantizer its cost now calls for.
constexpr double kKeyOvershoot = 1.5;
// An encoded picture still goes when it overfills the bucket by up to this
// share of it (a guess that fell short); beyond, it is left out.
constexpr double kOverfill = 0.5;

}  // namespace

double PicturePacer::Cost::bitsAt(int quantizer) const {
  return complexity / std::pow(quantizer, kQuantizerExponent);
}

int PicturePacer::Cost::quantizerFor(double bits) const {
  double quantizer = std::ceil(std::pow(complexity / bits, 1 / kQuantizerExponent));
  return static_cast<int>(std::clamp(quantizer, double{kFinestQuantizer}, double{kCoarsestQuantizer}));
}

void PicturePacer::Cost::learn(double bits, int quantizer) {
  complexity = bits * std::pow(quantizer, kQuantizerExponent);
}

PicturePacer::PicturePacer(const EncodingProfile& profile) {
  const Fraction& rate = profile.frameRate;
  double framesPerSecond = static_cast<double>(rate.numerator) / rate.denominator;
  double windowSeconds = profile.videoBufferWindow / 1000.0;
  bitsPerFrame_ = profile.videoBitrate / framesPerSecond;
  bucketSize_ = profile.videoBitrate * kBucketSeconds;
  bucketAim_ = bucketSize_ * kBucketAim;
  bucket_ = bucketAim_;
  framesToSettle_ = std::max(1.0, kSettleSeconds * framesPerSecond);
  windowFrames_ = std::max<std::int64_t>(1, std::llround(windowSeconds * framesPerSecond));
  windowBudget_ = profile.videoBitrate * windowSeconds * (1 + kWindowAllowance);
  keyInterval_ = std::max<std::int64_t>(1, static_cast<std::int64_t>(profile.keyFrameSpacing / 1e7 * framesPerSecond));
  keyCost_.complexity = kFirstComplexityPerPixel * profile.width * profile.height;
}

void PicturePacer::drainTo(std::int64_t frame) {
  if (!started_) drainedTo_ = frame;
  bucket_ = std::max(0.0, bucket_ - static_cast<double>(frame - drainedTo_) * bitsPerFrame_);
  drainedTo_ = frame;
  while (!window_.empty() && window_.front().frame <= frame - windowFrames_) {
    windowBits_ -= window_.front().bits;
    window_.pop_front();
  }
}

// A key picture is asked for early enough that one fits into the bucket
// before the distance between key pictures has passed.
bool PicturePacer::keyDue(std::int64_t frame) const {
  auto lead = static_cast<std::int64_t>(std::ceil(keyCost_.bitsAt(kCoarsestQuantizer) / bitsPerFrame_));
  return keyNeeded_ || frame - lastKey_ + lead >= keyInterval_;
}

bool PicturePacer::keyOverdue(std::int64_t frame) const { return !started_ || frame - lastKey_ >= keyInterval_; }

double PicturePacer::targetBits(bool key) const {
  double bits = std::max(bitsPerFrame_ / 8, bitsPerFrame_ + (bucketAim_ - bucket_) / framesToSettle_);
  return key ? bits * kKeyShare : bits;
}

// The bucket takes a picture that fits into what it has left (and `overfill`
// more); one bigger than the whole bucket waits until it is empty. The first
// picture and an overdue key picture go whatever it holds.
bool PicturePacer::bucketTakes(const Choice& choice, double bits, double overfill) const {
  return choice.keyOverdue || bucket_ + bits <= std::max(bucketSize_, bits) + overfill;
}

// No buffer window may pass its budget, unless a lone picture is bigger than it.
bool PicturePacer::windowTakes(double bits) const { return window_.empty() || windowBits_ + bits <= windowBudget_; }

bool PicturePacer::fits(const Choice& choice, double bits) const {
  return bucketTakes(choice, bits, 0) && windowTakes(bits);
}

std::optional<PicturePacer::Choice> PicturePacer::Choose(std::int64_t frame) {
  drainTo(frame);
  Choice choice{frame, kCoarsestQuantizer, keyDue(frame), keyOverdue(frame)};
  const Cost& cost = costOf(choice.key);
  choice.quantizer = cost.quantizerFor(targetBits(choice.key));
  if (fits(choice, cost.bitsAt(choice.quantizer))) return choice;
  choice.quantizer = kCoarsestQuantizer;
  if (fits(choice, cost.bitsAt(choice.quantizer))) return choice;
  return std::nullopt;
}

PicturePacer::Verdict PicturePacer::Judge(Choice& choice, double bits, bool key) {
  if (key) keyCost_.learn(bits, choice.quantizer);
  if (!choice.key) deltaCost_.learn(bits, choice.quantizer);
  // Nothing refers to a key picture yet: it can be made again, coarser.
  int coarser = std::max(choice.quantizer + 1, keyCost_.quantizerFor(targetBits(true)));
  bool overshot = bits > kKeyOvershoot * targetBits(choice.key) || !fits(choice, bits);
  if (key && overshot && choice.quantizer < kCoarsestQuantizer) {
    choice.key = true;
    choice.quantizer = std::min(coarser, kCoarsestQuantizer);
    return Verdict::EncodeAgain;
  }
  if (!bucketTakes(choice, bits, kOverfill * bucketSize_) || !windowTakes(bits)) {
    keyNeeded_ = true;
    return Verdict::LeaveOut;
  }
  send(choice, bits, key);
  return Verdict::Send;
}

void PicturePacer::send(const Choice& choice, double bits, bool key) {
  bucket_ += bits;
  window_.push_back({choice.frame, bits});
  windowBits_ += bits;
  if (key) {
    lastKey_ = choice.frame;
    keyNeeded_ = false;
  }
  started_ = true;
}

}  // namespace vc::platform
