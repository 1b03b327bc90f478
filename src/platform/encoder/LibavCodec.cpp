/*
 * Opens the libavcodec and libavutil libraries named after the headers' major versions and looks
 * up each function the encoder uses. The results fill one LibavCodec table, which Libav() builds
 * on its first call and hands out from then on. A library that fails to open, or a symbol it
 * lacks, raises EOleException with the reason.
 */
#include "platform/encoder/LibavCodec.h"

#include <dlfcn.h>

#include <string>

#include "platform/encoder/EOleException.h"

namespace vc::platform {
namespace {

// The libraries of the major versions the headers describe.
constexpr char kCodecLibrary[] = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr char kUtilLibrary[] = "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);

[[noreturn]] void Fail(const std::string& what) {
  throw EOleException("The video encoder cannot start: " + what + ".");
}

// Kept open for the rest of the process.
void* Open(const char* library) {
  // RTLD_NOW resolves every symbol while opening, so a library with unmet dependencies fails here
  // and not at a later call.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) Fail(std::string(library) + " cannot be loaded (" + dlerror() + ")");
  return handle;
}

template <class Function>
void Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) Fail(std::string("the media library has no ") + name);
}

LibavCodec Load() {
  void* codec = Open(kCodecLibrary);
  void* util = Open(kUtilLibrary);
  LibavCodec av{};
  Resolve(codec, "avcodec_find_encoder", av.find_encoder);
  Resolve(codec, "avcodec_alloc_context3", av.alloc_context3);
  Resolve(codec, "avcodec_open2", av.open2);
  Resolve(codec, "avcodec_send_frame", av.send_frame);
  Resolve(codec, "avcodec_receive_packet", av.receive_packet);
  Resolve(codec, "avcodec_free_context", av.free_context);
  Resolve(codec, "av_packet_alloc", av.packet_alloc);
  Resolve(codec, "av_packet_unref", av.packet_unref);
  Resolve(codec, "av_packet_free", av.packet_free);
  Resolve(util, "av_frame_alloc", av.frame_alloc);
  Resolve(util, "av_frame_free", av.frame_free);
  Resolve(util, "av_strerror", av.strerror);
  return av;
}

}  // namespace

const LibavCodec& Libav() {
  // A function-local static is initialized once, even with concurrent callers; if Load raises, the
  // next call tries again.
  static const LibavCodec av = Load();
  return av;
}

}  // namespace vc::platform
