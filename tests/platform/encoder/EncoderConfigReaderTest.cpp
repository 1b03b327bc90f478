/*
 * Checks ReadEncoderConfig against documents built by EncoderDocuments. Each test writes the text
 * into a temporary folder and reads it back, then compares profile fields, sources, file groups
 * and the publishing target. Unusable documents must raise EOleException with a message naming
 * both the problem and the document's path.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/encoder/EncoderConfigReader.h"
#include "platform/encoder/EncoderDocuments.h"
#include "platform/encoder/EOleException.h"

namespace vc::platform {
namespace {

using test::DocumentTarget;

class EncoderConfigReaderTest : public ::testing::Test {
 protected:
  // Each call overwrites the default user.xml unless given a name, and returns the full path.
  std::string write(const std::string& text, const std::string& name = "user.xml") {
    return test::WriteFile(folder_.path().toStdString(), name, text);
  }
  // The content is arbitrary; the missing-file case shows only that a listed file must exist.
  std::string mediaFile(const std::string& name) { return write("not really media", name); }
  QTemporaryDir folder_;
};

TEST_F(EncoderConfigReaderTest, ReadsEachProfileOfTheTable) {
  struct Case {
    int profile, width, height, numerator, denominator, video, audio, rate;
    std::int64_t keySpacing;
  };
  // The expectations follow each profile row of the document builder, for example 30000/1001
  // pictures a second for profile 2 against 15/1 for the others. Channels are always 2 because
  // every document writes nChannels 2.
  for (const Case& c : {Case{0, 240, 180, 15, 1, 86000, 16000, 16000, 100000000},
                        Case{1, 320, 240, 15, 1, 121000, 20000, 16000, 100000000},
                        Case{2, 320, 240, 30000, 1001, 241000, 32000, 32000, 80000000}}) {
    SCOPED_TRACE(c.profile);
    EncoderConfig config = ReadEncoderConfig(write(test::DeviceDocument(c.profile, "Cam", "Mic", {})));
    const EncodingProfile& p = config.profile;
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.frameRate.numerator, c.numerator);
    EXPECT_EQ(p.frameRate.denominator, c.denominator);
    EXPECT_EQ(p.videoBitrate, c.video);
    EXPECT_EQ(p.audioBitrate, c.audio);
    EXPECT_EQ(p.sampleRate, c.rate);
    EXPECT_EQ(p.channels, 2);
    EXPECT_EQ(p.keyFrameSpacing, c.keySpacing);
    EXPECT_EQ(p.videoBufferWindow, 5000);
  }
}

TEST_F(EncoderConfigReaderTest, ReadsDeviceSourcesAndTheTarget) {
  // The target is given as strings, and the port text "81" must come back as the number 81.
  EncoderConfig config = ReadEncoderConfig(write(test::DeviceDocument(0, "USB Cam", "Line In", {"host.example", "joao", "81"})));
  ASSERT_EQ(config.groups.size(), 1u);
  EXPECT_EQ(config.groups[0].video->scheme, SourceScheme::Device);
  EXPECT_EQ(config.groups[0].video->inputSource, "USB Cam");
  EXPECT_EQ(config.groups[0].audio->inputSource, "Line In");
  EXPECT_FALSE(config.playsFiles());
  EXPECT_EQ(config.target.server, "host.example");
  EXPECT_EQ(config.target.publishingPoint, "joao");
  EXPECT_EQ(config.target.port, 81);
}

TEST_F(EncoderConfigReaderTest, AGroupMayHoldOnlyAudio) {
  // An empty video device name makes DeviceDocument leave the video Source out, so the group holds
  // only audio.
  EncoderConfig config = ReadEncoderConfig(write(test::DeviceDocument(0, "", "Line In", {})));
  EXPECT_FALSE(config.groups[0].video);
  EXPECT_EQ(config.groups[0].audio->inputSource, "Line In");
}

TEST_F(EncoderConfigReaderTest, ReadsFileGroupsInOrderWithTheirRollover) {
  // Three files give three groups named Radio1 to Radio3 in list order, each taking video and
  // audio from the same file. Rollover is on by default, and the last read turns it off.
  std::vector<std::string> files{mediaFile("a.ogg"), mediaFile("b.ogg"), mediaFile("c.ogg")};
  EncoderConfig config = ReadEncoderConfig(write(test::FileDocument(1, files, {})));
  ASSERT_EQ(config.groups.size(), 3u);
  EXPECT_TRUE(config.playsFiles());
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(config.groups[i].name, "Radio" + std::to_string(i + 1));
    EXPECT_EQ(config.groups[i].video->inputSource, files[i]);
    EXPECT_EQ(config.groups[i].audio->scheme, SourceScheme::File);
    EXPECT_TRUE(config.groups[i].rollsOverToNext);
  }
  EXPECT_FALSE(ReadEncoderConfig(write(test::FileDocument(1, files, {}, false))).groups[0].rollsOverToNext);
}

TEST_F(EncoderConfigReaderTest, ReadsTheScreenAreaAndFrameInterval) {
  // The intervals match the frameInterval texts written for profiles 0 and 2.
  for (auto [profile, interval] : {std::pair{0, 0.0667}, std::pair{2, 0.0334}}) {
    EncoderConfig config = ReadEncoderConfig(write(test::ScreenDocument(profile, {})));
    const MediaSource& video = *config.groups[0].video;
    EXPECT_EQ(video.scheme, SourceScheme::ScreenCapture);
    EXPECT_EQ(video.screen.left, 0);
    EXPECT_EQ(video.screen.top, 0);
    EXPECT_EQ(video.screen.right, 1024);
    EXPECT_EQ(video.screen.bottom, 768);
    EXPECT_DOUBLE_EQ(video.screen.frameInterval, interval);
    EXPECT_EQ(config.groups[0].audio->inputSource, "Default_Audio_Device");
  }
}

TEST_F(EncoderConfigReaderTest, RaisesAClearErrorForADocumentItCannotUse) {
  std::string good = test::DeviceDocument(0, "Cam", "Mic", {});
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // Each case pairs a broken document with a fragment its error message must contain; the
  // missing-file case names a file that is never created.
  std::vector<Case> cases{
      {"not XML", "this is no XML <", "not well-formed XML"},
      {"other XML", "<?xml version=\"1.0\"?><html/>", "not an encoder configuration"},
      {"no source group", test::DocumentWithGroups(0, "", {}), "no source group"},
      {"empty group", test::DocumentWithGroups(0, "<SourceGroup Name=\"G\" />", {}), "has no source"},
      {"unknown scheme", replaced("Scheme=\"device\"", "Scheme=\"camera\""), "unknown scheme \"camera\""},
      {"missing file", test::FileDocument(0, {folder_.path().toStdString() + "/gone.ogg"}, {}), "gone.ogg\" of source group"},
      {"port not a number", test::DeviceDocument(0, "Cam", "Mic", {"127.0.0.1", "radio", "8o"}), "port \"8o\" is not"},
      {"port out of range", test::DeviceDocument(0, "Cam", "Mic", {"127.0.0.1", "radio", "70000"}), "is not a port"},
      {"no server", test::DeviceDocument(0, "Cam", "Mic", {"", "radio", "81"}), "no publishing server"},
      {"server with a path", test::DeviceDocument(0, "Cam", "Mic", {"evil/x", "radio", "81"}), "is not a host name"},
      {"no profile", replaced("WMEncoder_Profile", "Other"), "no readable profile"},
      {"no frame size", replaced("biwidth=\"240\"", "biwidth=\"wide\""), "frame width"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = write(c.text);
    try {
      ReadEncoderConfig(path);
      // Reached only when nothing was thrown. Any exception other than EOleException escapes the
      // loop and fails the whole test.
      ADD_FAILURE() << "no error";
    } catch (const EOleException& error) {
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

TEST_F(EncoderConfigReaderTest, AMissingDocumentSaysSo) {
  EXPECT_THROW(
      {
        try {
          ReadEncoderConfig(folder_.path().toStdString() + "/none.xml");
        } catch (const EOleException& error) {
          EXPECT_NE(std::string(error.what()).find("does not exist"), std::string::npos);
          // Rethrown after the message check so that EXPECT_THROW still sees the EOleException.
          throw;
        }
      },
      EOleException);
}

}  // namespace
}  // namespace vc::platform
