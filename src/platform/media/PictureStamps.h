#pragma once
#include <gst/gst.h>

namespace vc::platform {

// Lays the pictures that leave `pad` (a video decoder's output) in line where
// their stamps are not, so a clocked pipeline never waits on a bogus time.
void RepairPictureStamps(GstPad* pad);

}  // namespace vc::platform
