/*
 * Tests screen capture under X11. While enabled it must deliver pictures no larger than its fixed
 * capture area, after disabling it must deliver none, and enabling against a display that cannot
 * be opened must raise a media error and leave it disabled.
 */
#include "platform/media/TVLScreenCapture.h"

#include <gtest/gtest.h>

#include "PinProbe.h"
#include "platform/gst/MediaError.h"
#include "support/WaitFor.h"

using vc::platform::EMediaError;
using vc::platform::TVLScreenCapture;
using vc::test::VideoProbe;
using vc::test::WaitFor;

namespace {

TEST(ScreenCapture, CapturesTheScreenAreaWhileEnabled) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X11 display (DISPLAY is not set); run under xvfb-run";
  TVLScreenCapture capture;
  VideoProbe pictures;
  pictures.pin.Link(capture.OutputPin());

  capture.SetEnabled(true);
  ASSERT_TRUE(capture.Enabled());
  ASSERT_TRUE(WaitFor([&] { return pictures.Count() >= 3; }));
  const QSize size = pictures.Last().size();
  EXPECT_GT(size.width(), 0);
  EXPECT_LE(size.width(), TVLScreenCapture::kCaptureArea.width());
  EXPECT_LE(size.height(), TVLScreenCapture::kCaptureArea.height());

  capture.SetEnabled(false);
  const int picturesAtStop = pictures.Count();
  // Any picture delivered after SetEnabled(false) would raise the count during this wait.
  vc::test::RunEventLoopFor(400);
  EXPECT_FALSE(capture.Enabled());
  EXPECT_EQ(pictures.Count(), picturesAtStop);
}

TEST(ScreenCapture, EnablingWithoutAUsableDisplayRaises) {
  const QByteArray display = qgetenv("DISPLAY");
  // Points DISPLAY at a display number with no server so opening the screen fails; the old value
  // is put back below.
  qputenv("DISPLAY", ":9999");
  TVLScreenCapture capture;
  try {
    capture.SetEnabled(true);
    ADD_FAILURE() << "no error raised";
  } catch (const EMediaError& error) {
    EXPECT_TRUE(error.Message().contains(QLatin1String("screen"))) << error.what();
  }
  EXPECT_FALSE(capture.Enabled());
  if (display.isEmpty())
    qunsetenv("DISPLAY");
  else
    qputenv("DISPLAY", display);
}

}  // namespace
