/*
 * Holds the three bit-rate profiles' values as the exact texts the documents write.
 */
#include "console/EncoderDocumentProfile.h"

namespace vc::console {

// audioBytesPerSecond is audioBitrate / 8: 16000 / 8 = 2000 here, and 2500 and 4000 in the
// profiles below. screenFrameInterval is timePerFrame in seconds: 666666 × 100 ns = 0.0666666 s,
// written as 0.0667.
const EncoderDocumentProfile kProfile109 = {
    .audioBitrate = "16000", .audioBlockBytes = "640", .audioSampleRate = "16000",
    .audioBytesPerSecond = "2000", .audioCodecData = "002200002E0000000000",
    .videoBitrate = "86000", .maxKeyFrameSpacing = "100000000", .videoQuality = "55",
    .timePerFrame = "666666", .frameWidth = "240", .frameHeight = "180",
    .screenFrameInterval = "0.0667", .deviceTargetTopBlank = false};

// The only profile whose device document gets the blank after the target's top="0".
const EncoderDocumentProfile kProfile148 = {
    .audioBitrate = "20000", .audioBlockBytes = "800", .audioSampleRate = "16000",
    .audioBytesPerSecond = "2500", .audioCodecData = "00220000360000000000",
    .videoBitrate = "121000", .maxKeyFrameSpacing = "100000000", .videoQuality = "60",
    .timePerFrame = "666666", .frameWidth = "320", .frameHeight = "240",
    .screenFrameInterval = "0.0667", .deviceTargetTopBlank = true};

// Here timePerFrame 333667 × 100 ns = 0.0333667 s, written as 0.0334.
const EncoderDocumentProfile kProfile282 = {
    .audioBitrate = "32000", .audioBlockBytes = "768", .audioSampleRate = "32000",
    .audioBytesPerSecond = "4000", .audioCodecData = "008800001F0000000000",
    .videoBitrate = "241000", .maxKeyFrameSpacing = "80000000", .videoQuality = "60",
    .timePerFrame = "333667", .frameWidth = "320", .frameHeight = "240",
    .screenFrameInterval = "0.0334", .deviceTargetTopBlank = false};

}  // namespace vc::console
