#pragma once
// libavcodec, opened when the first video encoder starts rather than with the
// program: with the codec libraries it pulls in, some sixty of them, loading
// it costs every start of the program about a hundred milliseconds.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
}

namespace vc::platform {

struct LibavCodec {
  decltype(&avcodec_find_encoder) find_encoder;
  decltype(&avcodec_alloc_context3) alloc_context3;
  decltype(&avcodec_open2) open2;
  decltype(&avcodec_send_frame) send_frame;
  decltype(&avcodec_receive_packet) receive_packet;
  decltype(&avcodec_free_context) free_context;
  decltype(&av_packet_alloc) packet_alloc;
  decltype(&av_packet_unref) packet_unref;
  decltype(&av_packet_free) packet_free;
  decltype(&av_frame_alloc) frame_alloc;
  decltype(&av_frame_free) frame_free;
  decltype(&av_strerror) strerror;
};

// The library's functions, opened once for the process; raises
// EOleException when the installed libraries are not there or lack one.
const LibavCodec& Libav();

}  // namespace vc::platform
