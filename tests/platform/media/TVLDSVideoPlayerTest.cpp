/*
 * Plays generated test files through the video player and checks what the broadcast relies on.
 * Pictures and sound must reach the linked pins, and OnStop must fire once, on the user-interface
 * thread, at the end of a file. A name that cannot be played must raise a message that names the
 * file. A stop handler must be able to chain the next file. Disabling, closing or destroying the
 * player must end playback without a stop event. A parameterised suite writes a clip in each
 * common format whose elements are installed, plays it into an on-screen display and checks that
 * the pictures show the test ball.
 */
#include "platform/media/TVLDSVideoPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <mutex>

#include "PinProbe.h"
#include "platform/gst/MediaError.h"
#include "platform/media/TVLImageDisplay.h"
#include "support/WaitFor.h"
#include "support/media/TestMediaFiles.h"

using vc::platform::EMediaError;
using vc::platform::TVLDSVideoPlayer;
using vc::test::AudioProbe;
using vc::test::VideoProbe;
using vc::test::WaitFor;

namespace {

class VideoPlayer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder is shared by the whole suite: two real clips and one text file with a video
    // suffix are written once for all its tests.
    folder_ = new QTemporaryDir();
    ASSERT_TRUE(vc::test::WriteTestVideoFile(File("first.mkv"), 1.0));
    ASSERT_TRUE(vc::test::WriteTestVideoFile(File("second.mkv"), 0.6, false));
    QFile text(File("not-a-video.mkv"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text, no pictures");
  }
  static void TearDownTestSuite() { delete folder_; }
  static QString File(const QString& name) { return folder_->filePath(name); }

  // Counts stop events and checks where and how each one arrives.
  void CountStops() {
    // Checks that each stop comes from this player, on the application thread, with the player
    // already disabled.
    player.OnStop = [this](QObject* sender) {
      ++stops;
      EXPECT_EQ(sender, &player);
      EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
      EXPECT_FALSE(player.Enabled());
    };
  }

  static QTemporaryDir* folder_;
  TVLDSVideoPlayer player;
  int stops = 0;
};

QTemporaryDir* VideoPlayer::folder_ = nullptr;

TEST_F(VideoPlayer, PlaysAFileToItsEndAndFiresOnStopOnceOnTheUserInterfaceThread) {
  VideoProbe pictures;
  AudioProbe sound;
  pictures.pin.Link(player.OutputPin());
  sound.pin.Link(player.AudioOutputPin());
  CountStops();
  player.SetFileName(File("first.mkv"));

  player.Open();
  EXPECT_TRUE(player.IsOpen());
  EXPECT_FALSE(player.Enabled());
  player.SetEnabled(true);
  EXPECT_TRUE(player.Enabled());

  // After the first stop, half a second more of the event loop gives a second stop event time to
  // show up.
  ASSERT_TRUE(WaitFor([&] { return stops > 0; }));
  vc::test::RunEventLoopFor(500);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(player.Enabled());
  EXPECT_TRUE(player.IsOpen());
  EXPECT_GT(pictures.Count(), 5);
  EXPECT_EQ(pictures.Last().size(), QSize(160, 120));
  EXPECT_GT(sound.Count(), 0);
}

TEST_F(VideoPlayer, OpeningWhatCannotBePlayedRaisesAClearError) {
  struct Case {
    QString fileName;
    const char* expected;
  };
  // Covers a missing file, no file at all, and a file that is not video. In each case the message
  // must give the reason and the name, the player must stay closed, and enabling it must then
  // raise.
  const Case cases[] = {
      {File("missing.mkv"), "does not exist"},
      {QString(), "No video file"},
      {File("not-a-video.mkv"), "cannot be played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName.toStdString());
    player.SetFileName(c.fileName);
    try {
      player.Open();
      ADD_FAILURE() << "no error raised";
    } catch (const EMediaError& error) {
      EXPECT_TRUE(error.Message().contains(QLatin1String(c.expected))) << error.what();
      EXPECT_TRUE(error.Message().contains(c.fileName)) << error.what();
    }
    EXPECT_FALSE(player.IsOpen());
    EXPECT_THROW(player.SetEnabled(true), EMediaError);
    EXPECT_FALSE(player.Enabled());
  }
}

// The broadcast's file list: the stop handler names the next file and
// enables the player, without opening it again.
TEST_F(VideoPlayer, StopHandlerPlaysTheNextFile) {
  const QString playList[] = {File("first.mkv"), File("second.mkv")};
  QStringList ended;
  // The handler runs at the end of each file and empties the name before setting the next one.
  // Since ended.size() % 2 picks the next entry, three stops give first, second, first.
  player.OnStop = [&](QObject*) {
    ended << player.FileName();
    player.SetFileName(QString());
    player.SetFileName(playList[ended.size() % 2]);
    player.SetEnabled(true);
  };
  player.SetFileName(playList[0]);
  player.Open();
  player.SetEnabled(true);

  ASSERT_TRUE(WaitFor([&] { return ended.size() >= 3; }, 30000));
  player.OnStop = nullptr;
  EXPECT_EQ(ended.mid(0, 3), QStringList({playList[0], playList[1], playList[0]}));
}

TEST_F(VideoPlayer, EnablingAClosedPlayerOpensItAndDisablingStopsWithoutStopEvent) {
  VideoProbe pictures;
  pictures.pin.Link(player.OutputPin());
  CountStops();
  player.SetFileName(File("first.mkv"));

  // Enabling a closed player is expected to open it and start playback.
  player.SetEnabled(true);
  EXPECT_TRUE(player.IsOpen());
  ASSERT_TRUE(WaitFor([&] { return pictures.Count() > 0; }));
  player.SetEnabled(false);
  const int picturesAtStop = pictures.Count();
  // During 1.5 seconds of event loop after disabling, neither new pictures nor a stop event may
  // arrive.
  vc::test::RunEventLoopFor(1500);

  EXPECT_FALSE(player.Enabled());
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(pictures.Count(), picturesAtStop);
}

// The broadcast's stop: the name emptied, the player disabled and closed.
TEST_F(VideoPlayer, ClosingOrDestroyingWhilePlayingEndsCleanly) {
  VideoProbe pictures;
  AudioProbe sound;
  auto other = std::make_unique<TVLDSVideoPlayer>();
  // Both players are started before the probes are linked; the pictures of this fixture's player
  // and the sound of the other player are watched.
  for (TVLDSVideoPlayer* p : {&player, other.get()}) {
    p->SetFileName(File("first.mkv"));
    p->SetEnabled(true);
  }
  pictures.pin.Link(player.OutputPin());
  sound.pin.Link(other->AudioOutputPin());
  CountStops();
  ASSERT_TRUE(WaitFor([&] { return pictures.Count() > 0 && sound.Count() > 0; }));

  // The broadcast's stop order is to empty the name, disable, then close; destroying the other
  // player is the second way of ending.
  player.SetFileName(QString());
  player.SetEnabled(false);
  player.Close();
  other.reset();
  vc::test::RunEventLoopFor(1500);

  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(stops, 0);
  // Closing leaves the sink linked to the player's pin, while destroying the other player unlinks
  // the sink that took its sound.
  EXPECT_TRUE(pictures.pin.IsLinked());
  EXPECT_FALSE(sound.pin.IsLinked());
}

}  // namespace

namespace {

using vc::test::TestVideoFormat;

// The test files show a white ball on black: a picture decoded wrong comes
// out black, grey or smeared, without that ball.
bool ShowsTheBall(const QImage& picture) {
  // A picture counts as showing the ball when over 1% of its pixels are near white (every channel
  // above 200) and over half are near black (every channel below 40). At 160 by 120, that is 19200
  // pixels, so more than 192 white and more than 9600 dark.
  int white = 0, dark = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (std::min({pixel.red(), pixel.green(), pixel.blue()}) > 200) ++white;
      if (std::max({pixel.red(), pixel.green(), pixel.blue()}) < 40) ++dark;
    }
  const int pixels = picture.width() * picture.height();
  return white * 100 > pixels && dark * 2 > pixels;
}

// Counts the pictures that reach the pin and those that show the ball.
struct PictureCheck {
  std::mutex mutex;
  int pictures = 0;
  int withBall = 0;
  QSize lastSize;
  // The ball check runs on the delivering thread before the lock is taken, so the lock guards only
  // the counters.
  vc::platform::VideoSinkPin pin{[this](const vc::platform::VideoFrame& frame) {
    const bool ball = ShowsTheBall(frame);
    std::lock_guard lock(mutex);
    ++pictures;
    withBall += ball ? 1 : 0;
    lastSize = frame.size();
  }};
};

class VideoPlayerFormat : public ::testing::TestWithParam<TestVideoFormat> {
 protected:
  void SetUp() override {
    const QStringList missing = vc::test::MissingElements(GetParam());
    // A format whose elements are not installed is skipped rather than failed.
    if (!missing.isEmpty()) GTEST_SKIP() << "not installed here: " << missing.join(QLatin1String(", ")).toStdString();
    ASSERT_TRUE(folder.isValid());
  }
  QTemporaryDir folder;
};

TEST_P(VideoPlayerFormat, PlaysThePicturesIntoThePreviewAndStopsAtTheEnd) {
  const QString file = folder.filePath(QStringLiteral("clip.") + QLatin1String(GetParam().suffix));
  ASSERT_TRUE(vc::test::WriteTestVideoFile(file, 2.0, true, GetParam()));

  QWidget host;
  host.resize(160, 120);
  vc::platform::TVLImageDisplay display(&host);
  host.show();
  TVLDSVideoPlayer player;
  PictureCheck pictures;
  AudioProbe sound;
  display.InputPin().Link(player.OutputPin());
  pictures.pin.Link(player.OutputPin());
  sound.pin.Link(player.AudioOutputPin());
  int stops = 0;
  player.OnStop = [&](QObject*) { ++stops; };
  player.SetFileName(file);

  player.SetEnabled(true);
  // The preview is checked by grabbing the host widget while the clip plays, before the stop
  // arrives.
  const bool previewShowedBall = WaitFor([&] { return ShowsTheBall(host.grab().toImage()); });
  ASSERT_TRUE(WaitFor([&] { return stops > 0; }));

  EXPECT_TRUE(previewShowedBall);
  // The lock keeps the delivering thread off the counters while they are read.
  std::lock_guard lock(pictures.mutex);
  EXPECT_GT(pictures.pictures, 15);
  // More than 90% of the pictures must show the ball; for example, 20 pictures need at least 19.
  EXPECT_GT(pictures.withBall * 10, pictures.pictures * 9) << pictures.withBall << " of " << pictures.pictures;
  EXPECT_EQ(pictures.lastSize, QSize(160, 120));
  EXPECT_GT(sound.Count(), 0);
}

// Creates one instance per common test format, named after the format's name field.
INSTANTIATE_TEST_SUITE_P(CommonFiles, VideoPlayerFormat, ::testing::ValuesIn(vc::test::CommonTestVideoFormats()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
