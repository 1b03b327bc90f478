// A file player of the file that the encoder's list plays shows what the
// encoder has decoded (at the encoder profile's size, 240x180 here, where the
// files are 320x240) instead of decoding the file again; it ends with the
// encoder's file, and decodes by itself from where the encoder went away.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/encoder/AsfProbe.h"
#include "platform/encoder/CoWMEncoder.h"
#include "platform/encoder/EncoderDocuments.h"
#include "platform/encoder/TestPushServer.h"
#include "platform/gst/MediaWorker.h"
#include "platform/media/PinProbe.h"
#include "platform/media/TVLDSVideoPlayer.h"
#include "support/WaitFor.h"

namespace vc::platform {
namespace {

using test::TestPushServer;
using test::WaitFor;

constexpr QSize kProfileSize(240, 180);
constexpr QSize kFileSize(320, 240);

class FilePlayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_ = {dir() + "/one.ogg", dir() + "/two.ogg"};
    test::MakeMediaFile(files_[0], 2.0, 0);
    test::MakeMediaFile(files_[1], 2.0, 18);
    player_.OnStop = [this](QObject*) { ++stops_; };
    pictures_.pin.Link(player_.OutputPin());
    sound_.pin.Link(player_.AudioOutputPin());
  }

  std::string dir() const { return folder_.path().toStdString(); }
  QString file(int index) const { return QString::fromStdString(files_[index]); }

  std::unique_ptr<IWMEncoder2> startedEncoder() {
    const std::string path = test::WriteFile(
        dir(), "user.xml", test::FileDocument(0, files_, {"127.0.0.1", "radio", std::to_string(server_.port())}));
    auto encoder = CoWMEncoder::Create();
    encoder->Load(QString::fromStdString(path));
    encoder->Start();
    return encoder;
  }
  void play(int index) {
    player_.SetFileName(file(index));
    player_.Open();
    player_.SetEnabled(true);
  }
  // Waits for new pictures and tells their size.
  QSize nextPictureSize() {
    const int seen = pictures_.Count();
    if (!WaitFor([&] { return pictures_.Count() > seen + 3; })) return {};
    return pictures_.Last().size();
  }

  QTemporaryDir folder_;
  std::vector<std::string> files_;
  TestPushServer server_;
  TVLDSVideoPlayer player_;
  test::VideoProbe pictures_;
  test::AudioProbe sound_;
  int stops_ = 0;
};

TEST_F(FilePlayoutTest, ThePlayerShowsTheEncodersPicturesAndEndsWithItsFile) {
  auto encoder = startedEncoder();
  play(0);
  EXPECT_EQ(nextPictureSize(), kProfileSize);
  EXPECT_TRUE(WaitFor([&] { return sound_.Count() > 10; }));
  EXPECT_EQ(stops_, 0);

  // The list goes on to the next file: the player's stop event, and the next file shown the same way.
  ASSERT_TRUE(WaitFor([&] { return stops_ == 1; }));
  EXPECT_FALSE(player_.Enabled());
  play(1);
  EXPECT_EQ(nextPictureSize(), kProfileSize);
  ASSERT_TRUE(WaitFor([&] { return stops_ == 2; }));
  play(0);  // and the first again after the last
  EXPECT_EQ(nextPictureSize(), kProfileSize);
  player_.SetEnabled(false);
  encoder->Stop();
}

TEST_F(FilePlayoutTest, WhenTheEncoderGoesAwayThePlayerDecodesTheRestOfTheFile) {
  auto encoder = startedEncoder();
  play(0);
  ASSERT_EQ(nextPictureSize(), kProfileSize);
  encoder.reset();

  EXPECT_EQ(nextPictureSize(), kFileSize);
  EXPECT_TRUE(player_.Enabled());
  EXPECT_TRUE(WaitFor([&] { return stops_ == 1; }));
  // With no encoder the next file is decoded by the player alone.
  play(1);
  EXPECT_EQ(nextPictureSize(), kFileSize);
  player_.Close();
}

// The player takes the file up on a pipeline of its own that the media worker
// opens: a player destroyed meanwhile waits for it, and nothing reaches its
// pins afterwards.
TEST_F(FilePlayoutTest, APlayerDestroyedWhileItTakesTheFileUpEndsCleanly) {
  auto encoder = startedEncoder();
  auto player = std::make_unique<TVLDSVideoPlayer>();
  test::VideoProbe pictures;
  pictures.pin.Link(player->OutputPin());
  player->SetFileName(file(0));
  player->Open();
  player->SetEnabled(true);
  ASSERT_TRUE(WaitFor([&] { return pictures.Count() > 3; }));

  encoder.reset();
  gst::MediaWorker::Shared().Drain();  // the encoder's playout has gone: the player hears of it next
  QCoreApplication::processEvents();
  player.reset();

  EXPECT_FALSE(pictures.pin.IsLinked());
  const int seen = pictures.Count();
  test::RunEventLoopFor(500);
  EXPECT_EQ(pictures.Count(), seen);
}

TEST_F(FilePlayoutTest, AFileTheEncoderDoesNotShowNowIsDecodedByThePlayer) {
  auto encoder = startedEncoder();
  play(1);
  EXPECT_EQ(nextPictureSize(), kFileSize);
  player_.Close();
  encoder->Stop();
}

}  // namespace
}  // namespace vc::platform
