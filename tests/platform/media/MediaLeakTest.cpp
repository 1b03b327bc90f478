// Every media component, run and torn down, must leave no GStreamer object
// behind: a pipeline kept alive by a stray reference keeps its devices and
// threads too. GStreamer's leaks tracer counts the live objects.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include <gst/gst.h>

#include "platform/media/TALAudioOut.h"
#include "platform/media/TVLDSCapture.h"
#include "platform/media/TVLDSVideoPlayer.h"
#include "platform/media/TVLImageDisplay.h"
#include "platform/media/TVLScreenCapture.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"
#include "support/media/TestMediaFiles.h"

using namespace vc::platform;

namespace {

GstTracer* LeaksTracer() {
  GList* tracers = gst_tracing_get_active_tracers();
  GstTracer* found = nullptr;
  for (GList* item = tracers; item != nullptr; item = item->next)
    if (found == nullptr && g_str_equal(G_OBJECT_TYPE_NAME(item->data), "GstLeaksTracer"))
      found = GST_TRACER(gst_object_ref(item->data));
  g_list_free_full(tracers, gst_object_unref);
  return found;
}

guint LiveObjects(GstTracer* tracer) {
  GstStructure* live = nullptr;
  g_signal_emit_by_name(tracer, "get-live-objects", &live);
  const guint count = gst_value_list_get_size(gst_structure_get_value(live, "live-objects-list"));
  gst_structure_free(live);
  return count;
}

// Plays a file, captures the fake devices and the screen, and shows and plays
// each on a display and an audio output; then everything goes away.
void RunEveryComponent(const QString& videoFile) {
  QWidget host;
  host.resize(320, 240);
  TALAudioOut out;
  TVLImageDisplay display(&host);
  TVLDSVideoPlayer player;
  bool ended = false;
  player.OnStop = [&](QObject*) { ended = true; };
  player.SetFileName(videoFile);
  player.SetEnabled(true);
  display.InputPin().Link(player.OutputPin());
  out.InputPin().Link(player.AudioOutputPin());
  ASSERT_TRUE(vc::test::WaitFor([&] { return ended; }));

  TVLDSCapture capture;
  capture.VideoCaptureDevice().SetDeviceName(QStringLiteral("Camera"));
  capture.AudioCaptureDevice().SetDeviceName(QStringLiteral("Microphone"));
  capture.Open();
  capture.Start();
  display.InputPin().Link(capture.OutputPin());
  out.InputPin().Link(capture.AudioOutputPin());
  vc::test::RunEventLoopFor(300);

  TVLScreenCapture screen;
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    screen.SetEnabled(true);
    display.InputPin().Link(screen.OutputPin());
    vc::test::RunEventLoopFor(300);
  }
  player.SetEnabled(true);  // torn down while playing
  vc::test::RunEventLoopFor(100);
}

TEST(MediaLeaks, ComponentsLeaveNoGStreamerObjectsBehind) {
  // Caps are left out: static caps of the plug-ins confuse the count.
  qputenv("GST_TRACERS", "leaks(filters=\"GstObject,GstBuffer\")");
  gst_init(nullptr, nullptr);
  GstTracer* tracer = LeaksTracer();
  ASSERT_NE(tracer, nullptr) << "the leaks tracer is not available";
  QTemporaryDir folder;
  const QString videoFile = folder.filePath(QStringLiteral("clip.mkv"));
  ASSERT_TRUE(vc::test::WriteTestVideoFile(videoFile, 0.5));
  auto hardware = std::make_shared<vc::test::FakeCaptureHardware>();
  hardware->AddVideoDevice({QStringLiteral("Camera")});
  hardware->AddAudioDevice(QStringLiteral("Microphone"));
  SetCaptureHardware(hardware);

  RunEveryComponent(videoFile);  // first run: one-time objects of the plug-ins
  vc::test::RunEventLoopFor(100);
  const guint before = LiveObjects(tracer);
  for (int run = 0; run < 3; ++run) RunEveryComponent(videoFile);
  vc::test::RunEventLoopFor(100);

  EXPECT_EQ(LiveObjects(tracer), before);
  SetCaptureHardware(nullptr);
  gst_object_unref(tracer);
}

}  // namespace
