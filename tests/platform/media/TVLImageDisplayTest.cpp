/*
 * Tests the preview display against two fake cameras that each deliver one solid colour. The
 * fixture installs fake capture hardware, opens and starts both captures, and each test links the
 * display's input pin to one of them and reads pixels from a grab of the host widget. Pictures
 * arrive asynchronously, so checks either poll with WaitFor or run the event loop for a while
 * before sampling.
 */
#include "platform/media/TVLImageDisplay.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "Colors.h"
#include "platform/media/TVLDSCapture.h"
#include "platform/media/VideoSurface.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"

using vc::platform::TVLDSCapture;
using vc::platform::TVLImageDisplay;
using vc::test::FakeCaptureHardware;
using vc::test::IsNear;
using vc::test::WaitFor;

namespace {

// A host as wide as the preview panel is against its height: the picture
// takes a 4:3 box in the middle, with black bars left and right.
class ImageDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake hardware is installed before any capture is opened, so Open and Start in the loop
    // below find the two named devices; TearDown uninstalls it again.
    auto hardware = std::make_shared<FakeCaptureHardware>();
    hardware->AddVideoDevice({QStringLiteral("Red Camera"), QStringLiteral("red")});
    hardware->AddVideoDevice({QStringLiteral("Blue Camera"), QStringLiteral("blue")});
    vc::platform::SetCaptureHardware(hardware);
    host.resize(400, 200);
    host.show();
    for (auto [capture, name] : {std::pair{&red, "Red Camera"}, std::pair{&blue, "Blue Camera"}}) {
      capture->VideoCaptureDevice().SetDeviceName(QString::fromLatin1(name));
      capture->Open();
      capture->Start();
    }
  }
  void TearDown() override { vc::platform::SetCaptureHardware(nullptr); }

  QColor At(int x, int y) { return host.grab().toImage().pixelColor(x, y); }
  bool CentreIs(Qt::GlobalColor color) { return IsNear(At(200, 100), color); }
  // Samples every seventh pixel in both directions and demands exact black, so a leftover picture
  // anywhere in the sample fails it.
  bool AllBlack() {
    const QImage shot = host.grab().toImage();
    for (int y = 0; y < shot.height(); y += 7)
      for (int x = 0; x < shot.width(); x += 7)
        if (shot.pixelColor(x, y) != QColor(Qt::black)) return false;
    return true;
  }

  // Declared before display so the display can take it as parent, because members are built in
  // declaration order.
  QWidget host;
  TVLImageDisplay display{&host};
  TVLDSCapture red, blue;
};

TEST_F(ImageDisplay, ShowsThePictureStretchedTo4By3OnBlack) {
  display.InputPin().Link(red.OutputPin());

  ASSERT_TRUE(WaitFor([&] { return CentreIs(Qt::red); }));
  // For a 400 by 200 host the 4:3 box is 200 high and 266 wide (266.67 rounded down), centred at
  // left (400 - 266) / 2 = 67.
  const QRect box = vc::platform::VideoSurface::PictureArea(host.size());
  EXPECT_EQ(box, QRect(67, 0, 266, 200));
  EXPECT_EQ(At(box.left() - 5, 100), QColor(Qt::black));
  EXPECT_EQ(At(box.right() + 5, 100), QColor(Qt::black));
  EXPECT_TRUE(IsNear(At(box.left() + 2, 2), Qt::red));
  EXPECT_TRUE(IsNear(At(box.right() - 2, 197), Qt::red));
}

TEST_F(ImageDisplay, ClearLeavesOnlyTheBlackBackground) {
  display.InputPin().Link(red.OutputPin());
  ASSERT_TRUE(WaitFor([&] { return CentreIs(Qt::red); }));

  // Unlinking first stops new pictures, so the next frame cannot undo Clear.
  display.InputPin().Unlink();
  display.Clear();
  vc::test::RunEventLoopFor(300);  // a picture already on its way must not come back

  EXPECT_TRUE(AllBlack());
}

TEST_F(ImageDisplay, ADisabledDisplayIgnoresPictures) {
  display.SetEnabled(false);
  display.InputPin().Link(red.OutputPin());
  vc::test::RunEventLoopFor(300);
  EXPECT_TRUE(AllBlack());

  // Re-enabling shows the still-linked source again without relinking.
  display.SetEnabled(true);
  EXPECT_TRUE(WaitFor([&] { return CentreIs(Qt::red); }));
}

// Relinking while both sources run swaps the picture without stopping either.
TEST_F(ImageDisplay, RelinkingWhileRunningShowsTheNewSource) {
  display.InputPin().Link(red.OutputPin());
  ASSERT_TRUE(WaitFor([&] { return CentreIs(Qt::red); }));

  display.InputPin().Link(blue.OutputPin());
  ASSERT_TRUE(WaitFor([&] { return CentreIs(Qt::blue); }));
  display.InputPin().Link(red.OutputPin());
  EXPECT_TRUE(WaitFor([&] { return CentreIs(Qt::red); }));
  // Switching the link only changes what is shown; both captures keep running.
  EXPECT_TRUE(red.IsCapturing());
  EXPECT_TRUE(blue.IsCapturing());
}

TEST_F(ImageDisplay, FollowsTheHostsSize) {
  host.resize(640, 480);
  EXPECT_EQ(display.Surface()->geometry(), QRect(0, 0, 640, 480));
  EXPECT_EQ(display.Surface()->parentWidget(), &host);
}

TEST(ImageDisplayWithoutHost, OffersItsOwnWidget) {
  TVLImageDisplay display(nullptr);
  ASSERT_NE(display.Surface(), nullptr);
  // With no host the surface has no parent, so it is a top-level widget.
  EXPECT_EQ(display.Surface()->parentWidget(), nullptr);
}

}  // namespace
