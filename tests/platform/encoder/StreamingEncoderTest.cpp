/*
 * Runs CoWMEncoder end to end against a local TestPushServer, fed by fake capture hardware or by
 * media files generated in a temporary folder, and then probes or decodes what the server
 * received. Each test writes a document, loads it, starts the encoder, follows RunState from
 * starting through running to stopped as a poll would, and stops it; stopAndReceive writes the
 * server's ASF file to disk for ProbeAsf or DecodeAsf. Sources start on the shared media worker,
 * so HeldWorker blocks that worker to catch the encoder before its run begins. Counts of threads
 * and descriptors under /proc/self show whether released objects leave anything behind.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/encoder/AsfProbe.h"
#include "platform/encoder/CoWMEncoder.h"
#include "platform/encoder/DecodedStream.h"
#include "platform/encoder/EncoderDocuments.h"
#include "platform/encoder/TestPushServer.h"
#include "platform/gst/MediaWorker.h"
#include "support/TimeScale.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"
#include "support/media/TestMediaFiles.h"

namespace vc::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::DocumentTarget;
using test::FakeCaptureHardware;
using test::TestPushServer;

// Counts directory entries; on /proc/self/task this is the process's threads and on /proc/self/fd
// its open descriptors. directory_iterator throws if the folder does not exist.
std::size_t EntriesIn(const char* folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// Keeps the media worker busy until released, so that a test meets the
// encoder before its run has begun.
class HeldWorker {
 public:
  HeldWorker() {
    // The gate is captured by a copy of the shared pointer, so it stays alive even if the task
    // runs or wakes after the HeldWorker is gone.
    gst::MediaWorker::Shared().Post([gate = gate_] {
      std::unique_lock lock(gate->mutex);
      gate->opened.wait(lock, [&] { return gate->open; });
    });
  }
  // Releasing in the destructor means a test that ends early, for instance on a failed ASSERT,
  // never leaves the shared worker blocked.
  ~HeldWorker() { Release(); }
  // Release may be called more than once, and the destructor calls it again after an explicit
  // call; opening the gate under the mutex means the waiting task cannot miss it.
  void Release() {
    std::lock_guard lock(gate_->mutex);
    gate_->open = true;
    gate_->opened.notify_all();
  }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

class StreamingEncoderTest : public ::testing::Test {
 protected:
  // Every test starts with the fake hardware installed; AMissingDeviceRaisesAtStart removes it
  // partway through to meet the machine's own devices.
  void SetUp() override { SetCaptureHardware(FakeCaptureHardware::Studio()); }
  void TearDown() override { SetCaptureHardware(nullptr); }

  DocumentTarget target(std::uint16_t port) const { return {"127.0.0.1", "radio", std::to_string(port)}; }
  // Always writes user.xml, so each call replaces the previous document; tests that need two
  // documents at once write them under other names.
  std::string document(const std::string& text) { return test::WriteFile(dir(), "user.xml", text); }
  std::string dir() const { return folder_.path().toStdString(); }

  // Nothing here checks that Start worked; an exception from Load or Start reaches the calling
  // test.
  std::unique_ptr<IWMEncoder2> started(const std::string& path) {
    auto encoder = CoWMEncoder::Create();
    encoder->Load(QString::fromStdString(path));
    encoder->Start();
    return encoder;
  }
  // Records each run state the poll would see, until `done` or `timeout`.
  std::vector<int> watch(IWMEncoder2& encoder, std::chrono::milliseconds timeout,
                         const std::function<bool(int)>& done) {
    // The first entry is the state at the call, and later entries are added only when the state
    // changes, so a state that comes and goes between two polls is not recorded.
    std::vector<int> seen{encoder.RunState()};
    test::WaitFor([&] {
      if (encoder.RunState() != seen.back()) seen.push_back(encoder.RunState());
      // A done that never returns true turns the call into a fixed-length watch, which the tests
      // use to check that running holds throughout.
      return done(seen.back());
    }, static_cast<int>(timeout.count()));
    // Whether done was reached or the timeout ran out, the caller gets only the list and judges by
    // it.
    return seen;
  }
  // Stops, waits for state 5, and gives the file of what the server got.
  std::string stopAndReceive(IWMEncoder2& encoder, TestPushServer& server) {
    encoder.Stop();
    EXPECT_TRUE(test::WaitFor([&] { return encoder.RunState() == kEncoderStopped; }, 5000));
    // The file is read only after the end of stream has arrived, so it holds the whole push and
    // not just part of it.
    EXPECT_TRUE(test::WaitFor([&] { return server.received().endOfStream; }, 5000));
    TestPushServer::Bytes file = server.asfFile();
    std::string path = dir() + "/received.asf";
    // Each call overwrites received.asf in the test's folder.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    return path;
  }
  test::AsfFacts stopAndProbe(IWMEncoder2& encoder, TestPushServer& server) {
    return test::ProbeAsf(stopAndReceive(encoder, server));
  }

  QTemporaryDir folder_;
};

TEST_F(StreamingEncoderTest, StreamsAFileListThatRollsOverAndStartsAgainAfterTheLast) {
  std::vector<std::string> files{dir() + "/one.ogg", dir() + "/two.ogg"};
  test::MakeMediaFile(files[0], 1.5, 0);
  test::MakeMediaFile(files[1], 1.5, 18);
  TestPushServer server;
  auto encoder = started(document(test::FileDocument(0, files, target(server.port()))));
  // Right after Start the run has not begun, since the sources start on the media worker.
  EXPECT_EQ(encoder->RunState(), kEncoderStarting);

  std::vector<int> seen = watch(*encoder, 5s, [](int state) { return state == kEncoderRunning; });
  EXPECT_EQ(seen, (std::vector<int>{kEncoderStarting, kEncoderRunning}));
  // Both files and the start of the first again: the stream never stops.
  EXPECT_EQ(watch(*encoder, 4s, [](int) { return false; }), std::vector<int>{kEncoderRunning});

  test::AsfFacts facts = stopAndProbe(*encoder, server);
  EXPECT_EQ(facts.error, "");
  // Profile 0 is 240x180, so the 320x240 files are scaled to the profile's size.
  EXPECT_EQ(facts.width, 240);
  EXPECT_EQ(facts.height, 180);
  EXPECT_GT(facts.seconds, 3.5);
  EXPECT_GT(facts.decodedFrames, 50);
  EXPECT_GT(facts.decodedAudioBuffers, 0);
  EXPECT_GT(facts.audioKbps, 24 * 0.5);  // the audio encoder's least, above the profile's 16
  EXPECT_LT(facts.audioKbps, 24 * 2.0);
  EXPECT_EQ(encoder->ErrorDescription(), "");
}

// The start of each file in a stream that plays files in turn, the first
// again after the last, where file k shows as runs of `order[k]`: starts[k]
// is where file k % order.size() starts.
std::vector<double> FileStarts(const std::vector<test::Run>& runs, const std::vector<int>& order) {
  std::vector<double> starts;
  for (const test::Run& run : runs)
    if (run.what == order[starts.size() % order.size()]) starts.push_back(run.start);
  return starts;
}

// Each of three files lasts its own length, to within one sound packet, and
// picture and sound change files together.
void ExpectEachFileItsLength(const std::vector<double>& sound, const std::vector<double>& pictures,
                             double fileSeconds) {
  for (std::size_t file = 0; file < 3; ++file) {
    SCOPED_TRACE("file " + std::to_string(file));
    // Each file must last its own length within 20 ms, and the two media must change files within
    // one frame at 15 pictures a second, 1/15 s ≈ 67 ms.
    EXPECT_NEAR(sound[file + 1] - sound[file], fileSeconds, 0.020);
    EXPECT_NEAR(pictures[file + 1] - pictures[file], fileSeconds, 0.020);
    EXPECT_NEAR(sound[file + 1], pictures[file + 1], 1 / 15.0);
  }
}

TEST_F(StreamingEncoderTest, FilesOfAListFollowEachOtherWithoutSilenceOrStillPictures) {
  const std::vector<int> tones{300, 600, 1200};
  const std::vector<test::Colour> colours{test::Colour::Red, test::Colour::Green, test::Colour::Blue};
  constexpr int kFrames = 24;
  // 24 frames at 15 pictures a second make 1.6 s a file, and 4.8 s for all three.
  constexpr double kFileSeconds = kFrames / 15.0;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    files.push_back(dir() + "/tone" + std::to_string(i) + ".mkv");
    test::MakeToneFile(files.back(), kFrames, tones[i], colours[i]);
  }
  TestPushServer server;
  auto encoder = started(document(test::FileDocument(0, files, target(server.port()))));
  ASSERT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
  // The three files and the start of the first again.
  test::RunEventLoopFor(static_cast<int>((3 * kFileSeconds + 1.2) * 1000) * test::TimeScale());
  test::DecodedStream stream = test::DecodeAsf(stopAndReceive(*encoder, server));
  ASSERT_EQ(stream.error, "");

  // The longest silence within the stream, recorded and then required to stay under 20 ms.
  double silence = test::LongestInnerSilence(stream);
  RecordProperty("longest_silence_ms", std::to_string(silence * 1000));
  EXPECT_LT(silence, 0.020);
  std::vector<double> sound = FileStarts(test::ToneRuns(stream, tones), {0, 1, 2});
  std::vector<double> pictures = FileStarts(test::ColourRuns(stream, colours), {0, 1, 2});
  ASSERT_GE(sound.size(), 4u);
  ASSERT_GE(pictures.size(), 4u);
  ExpectEachFileItsLength(sound, pictures, kFileSeconds);
  for (std::size_t file = 0; file < 3; ++file)
    RecordProperty("file_" + std::to_string(file) + "_sound_ms", std::to_string((sound[file + 1] - sound[file]) * 1000));
  // The whole cycle must come to 4.8 s within 50 ms, so small errors in each file cannot add up.
  EXPECT_NEAR(sound[3] - sound[0], 3 * kFileSeconds, 0.050);
  EXPECT_NEAR(pictures[3] - pictures[0], 3 * kFileSeconds, 0.050);
}

// A file's pictures at their own rate: the profile's, or one that the change
// of rate does not divide evenly.
class FileWithOneMediaTest : public StreamingEncoderTest, public ::testing::WithParamInterface<int> {};

TEST_P(FileWithOneMediaTest, AFileWithoutSoundOrPicturesIsFilledWithSilenceOrBlackForItsLength) {
  constexpr double kFileSeconds = 1.2;
  // 1.2 s gives 18 frames at 15 pictures a second and 30 frames at 25.
  const int frames = static_cast<int>(kFileSeconds * GetParam());
  const std::vector<std::string> files{dir() + "/both.mkv", dir() + "/pictures.mkv", dir() + "/sound.mkv"};
  test::MakeToneFile(files[0], frames, 1200, test::Colour::Blue, GetParam());
  // The second file has pictures but no sound, and the third has sound but no pictures.
  test::MakeToneFile(files[1], frames, std::nullopt, test::Colour::Red, GetParam());
  test::MakeToneFile(files[2], frames, 600, std::nullopt, GetParam());
  TestPushServer server;
  auto encoder = started(document(test::FileDocument(0, files, target(server.port()))));
  ASSERT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
  test::RunEventLoopFor(static_cast<int>((3 * kFileSeconds + 1.2) * 1000) * test::TimeScale());
  EXPECT_EQ(encoder->RunState(), kEncoderRunning);
  test::DecodedStream stream = test::DecodeAsf(stopAndReceive(*encoder, server));
  ASSERT_EQ(stream.error, "");

  constexpr int kSilent = -1;
  // The file without sound has to show as a run whose value is kSilent, and the file without
  // pictures as black.
  std::vector<double> sound = FileStarts(test::ToneRuns(stream, {1200, 600}), {0, kSilent, 1});
  std::vector<double> pictures = FileStarts(
      test::ColourRuns(stream, {test::Colour::Blue, test::Colour::Red, test::Colour::Black}), {0, 1, 2});
  ASSERT_GE(sound.size(), 4u);
  ASSERT_GE(pictures.size(), 4u);
  ExpectEachFileItsLength(sound, pictures, kFileSeconds);
}

INSTANTIATE_TEST_SUITE_P(PicturesPerSecond, FileWithOneMediaTest, ::testing::Values(15, 25));

// Files as operators have them, at picture rates, sound rates and in
// containers other than the profile's.
struct RolloverCase {
  const char* name;
  int profile;
  const test::TestVideoFormat* format;
  int rateNumerator, rateDenominator;  // 0: sound alone
  int soundRate, channels;
};

void PrintTo(const RolloverCase& c, std::ostream* out) { *out << c.name; }

class FileRolloverTest : public StreamingEncoderTest, public ::testing::WithParamInterface<RolloverCase> {
 protected:
  // Three clips, each with a tone of its own to tell them apart by.
  static constexpr int kTones[] = {300, 600, 1200};
  static constexpr double kClipSeconds = 2;

  // Writes one clip for each tone, named by the tone and the format's suffix; a failed write is an
  // EXPECT, which the caller catches with HasFailure.
  std::vector<std::string> writeClips() {
    const RolloverCase& c = GetParam();
    std::vector<std::string> files;
    for (int tone : kTones) {
      files.push_back(dir() + "/" + std::to_string(tone) + "." + c.format->suffix);
      test::TestClip clip{kClipSeconds, test::ClipPicture::Ball, 320,       240,       c.rateNumerator,
                          c.rateDenominator, c.soundRate,         c.channels, tone};
      EXPECT_TRUE(test::WriteTestClip(QString::fromStdString(files.back()), clip, *c.format));
    }
    return files;
  }
};

// Where one file hands over to the next the sound goes on: the next file
// starts where this one's sound ends, even where its last picture, made at
// the profile's picture rate, would last longer.
TEST_P(FileRolloverTest, EachFileLastsItsOwnLengthWithoutAddedSilence) {
  // The case fails at once if test::MissingElements reports anything for its format, before any
  // clip is written.
  ASSERT_EQ(test::MissingElements(*GetParam().format), QStringList());
  const std::vector<std::string> files = writeClips();
  ASSERT_FALSE(HasFailure());
  std::vector<test::DecodedStream> own;
  double sum = 0;
  for (const std::string& file : files) {
    // Each file's own sound end, decoded from the file alone, is what the stream must give it; the
    // sum is the length expected for one pass through the list.
    own.push_back(test::DecodeSoundOf(file));
    ASSERT_EQ(own.back().error, "") << file;
    sum += own.back().soundEnd();
  }

  TestPushServer server;
  auto encoder = started(document(test::FileDocument(GetParam().profile, files, target(server.port()))));
  ASSERT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
  // The three files and the start of the first again.
  test::RunEventLoopFor(static_cast<int>((sum + 1.2) * 1000));
  test::DecodedStream stream = test::DecodeAsf(stopAndReceive(*encoder, server));
  ASSERT_EQ(stream.error, "");

  const std::vector<double> starts =
      FileStarts(test::ToneRuns(stream, {std::begin(kTones), std::end(kTones)}), {0, 1, 2});
  ASSERT_GE(starts.size(), 4u);
  for (std::size_t file = 0; file < 3; ++file) {
    // For the third file the next one is the first again, which the fourth start in starts marks.
    const std::size_t next = (file + 1) % 3;
    SCOPED_TRACE("from file " + std::to_string(file) + " to " + std::to_string(next));
    // The silence the clips themselves have at their ends (encoder delay and padding) is theirs.
    const double silence = test::LongestSilenceBetween(stream, starts[file + 1] - 0.25, starts[file + 1] + 0.02);
    // The clips' own silence at the end of this file and at the start of the next is taken off, so
    // only silence added by the encoder counts toward the 20 ms.
    const double ownSilence = test::SilenceAtEnd(own[file]) + test::SilenceAtStart(own[next]);
    RecordProperty("silence_ms_" + std::to_string(file), std::to_string(silence * 1000));
    RecordProperty("own_silence_ms_" + std::to_string(file), std::to_string(ownSilence * 1000));
    RecordProperty("file_ms_" + std::to_string(file), std::to_string((starts[file + 1] - starts[file]) * 1000));
    EXPECT_LE(silence - ownSilence, 0.020);
  }
  RecordProperty("files_ms", std::to_string(sum * 1000));
  RecordProperty("stream_ms", std::to_string((starts[3] - starts[0]) * 1000));
  // One pass through the stream must match the sum of the files' own lengths within 50 ms.
  EXPECT_NEAR(starts[3] - starts[0], sum, 0.050);
}

// Each picture rate, sound rate and container once; profile 282 takes 29.97
// pictures a second, the others 15.
const RolloverCase kRolloverCases[] = {
    {"Matroska_25fps_48kHzStereo_148", 1, &test::kMjpegInMatroska, 25, 1, 48000, 2},
    {"Mp4_23976fps_44kHzStereo_109", 0, &test::kH264InMp4, 24000, 1001, 44100, 2},
    {"Avi_24fps_32kHzStereo_282", 2, &test::kMpeg4InAvi, 24, 1, 32000, 2},
    {"MpegTs_2997fps_22kHzMono_148", 1, &test::kH264InMpegTs, 30000, 1001, 22050, 1},
    {"Webm_30fps_44kHzMono_109", 0, &test::kVp8InWebm, 30, 1, 44100, 1},
    {"Matroska_50fps_48kHzMono_282", 2, &test::kMjpegInMatroska, 50, 1, 48000, 1},
    {"Mp4_60fps_32kHzMono_148", 1, &test::kH264InMp4, 60, 1, 32000, 1},
    {"Mp3_44kHzStereo_148", 1, &test::kMp3Sound, 0, 1, 44100, 2},
    {"Wav_22kHzMono_109", 0, &test::kWavSound, 0, 1, 22050, 1},
};

INSTANTIATE_TEST_SUITE_P(SourceRates, FileRolloverTest, ::testing::ValuesIn(kRolloverCases),
                         [](const ::testing::TestParamInfo<RolloverCase>& info) { return info.param.name; });

TEST_F(StreamingEncoderTest, AListWhoseGroupsDoNotRollOverEndsAfterTheFirstFile) {
  std::string file = dir() + "/one.ogg";
  test::MakeMediaFile(file, 1.0, 0);
  TestPushServer server;
  // The same file twice, with rollover turned off by the last argument.
  auto encoder = started(document(test::FileDocument(0, {file, file}, target(server.port()), false)));
  std::vector<int> seen = watch(*encoder, 8s, [](int state) { return state == kEncoderStopped; });
  // At least starting, running and stopped; other states may appear between them.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], kEncoderStarting);
  EXPECT_EQ(seen[1], kEncoderRunning);
  EXPECT_EQ(seen.back(), kEncoderStopped);
  EXPECT_EQ(encoder->ErrorDescription(), "");
  EXPECT_TRUE(test::WaitFor([&] { return server.received().endOfStream; }, 5000));
}

TEST_F(StreamingEncoderTest, AFileOfTheListThatCannotBePlayedStopsTheEncoderWithAClearError) {
  std::string file = dir() + "/one.ogg";
  test::MakeMediaFile(file, 1.0, 0);
  TestPushServer server;
  // A text file with an Ogg name; the encoder plays the first file and reaches this one only after
  // it.
  std::string broken = test::WriteFile(dir(), "broken.ogg", "OggS, or so it says");
  auto encoder = started(document(test::FileDocument(0, {file, broken}, target(server.port()))));
  std::vector<int> seen = watch(*encoder, 8s, [](int state) { return state == kEncoderStopped; });
  // The run must have been running before it stops, which shows the error came from the second
  // file and not from the start.
  EXPECT_EQ(seen, (std::vector<int>{kEncoderStarting, kEncoderRunning, kEncoderStopped}));
  EXPECT_NE(encoder->ErrorDescription().toStdString().find("A file of the list cannot be played"), std::string::npos)
      << encoder->ErrorDescription().toStdString();
}

TEST_F(StreamingEncoderTest, StreamsLiveSourcesAtTheProfilesSize) {
  struct Case {
    const char* name;
    std::function<std::string(const DocumentTarget&)> document;
    int width, height;
    bool needsScreen;
  };
  const Case cases[] = {
      {"capture devices, 148", [](const DocumentTarget& t) {
         return test::DeviceDocument(1, FakeCaptureHardware::kCamera, FakeCaptureHardware::kMicrophone, t); },
       320, 240, false},
      {"screen, 282", [](const DocumentTarget& t) { return test::ScreenDocument(2, t); }, 320, 240, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without DISPLAY the screen case is counted as a failure rather than skipped, and the loop
    // goes on to the next case.
    if (c.needsScreen && qEnvironmentVariableIsEmpty("DISPLAY")) {
      ADD_FAILURE() << "no X display: run the tests under xvfb-run";
      continue;
    }
    TestPushServer server;
    auto encoder = started(document(c.document(target(server.port()))));
    std::vector<int> seen = watch(*encoder, 5s, [](int state) { return state == kEncoderRunning; });
    EXPECT_EQ(seen, (std::vector<int>{kEncoderStarting, kEncoderRunning}));
    EXPECT_EQ(watch(*encoder, 3s, [](int) { return false; }), std::vector<int>{kEncoderRunning});
    test::AsfFacts facts = stopAndProbe(*encoder, server);
    EXPECT_EQ(facts.error, "");
    EXPECT_EQ(facts.width, c.width);
    EXPECT_EQ(facts.height, c.height);
    EXPECT_GT(facts.decodedFrames, 10);
    EXPECT_GT(facts.decodedAudioBuffers, 0);
    EXPECT_GT(facts.audioKbps, 12);
    EXPECT_LT(facts.audioKbps, 64);
    RecordProperty(std::string(c.name) + " video kbps", std::to_string(facts.videoKbps));
    // Packets go without their padding: the push carries little besides the media.
    std::size_t pushed = 0;
    for (const auto& packet : server.received().dataPackets) pushed += packet.size();
    // Bytes × 8 / 1000 / seconds; for example 150000 bytes over 3 s make 400 kbit/s.
    double pushedKbps = pushed * 8 / 1000.0 / facts.seconds;
    // The push may carry at most 30% more than the probed video and audio rates together.
    EXPECT_LT(pushedKbps, (facts.videoKbps + facts.audioKbps) * 1.3);
    RecordProperty(std::string(c.name) + " pushed kbps", std::to_string(pushedKbps));
  }
}

TEST_F(StreamingEncoderTest, RunsWithWhateverPushIdTheServerGives) {
  for (auto ids : {TestPushServer::PushIds::Alphanumeric, TestPushServer::PushIds::Long,
                   TestPushServer::PushIds::Numeric}) {
    SCOPED_TRACE(static_cast<int>(ids));
    TestPushServer server(TestPushServer::Behaviour::Accept, 0, "127.0.0.1", ids);
    auto encoder = started(document(test::DeviceDocument(0, FakeCaptureHardware::kCamera,
                                                         FakeCaptureHardware::kMicrophone, target(server.port()))));
    // The done check ignores the state and waits for five data packets to arrive.
    std::vector<int> seen = watch(*encoder, 5s, [&](int) { return server.received().dataPackets.size() >= 5; });
    EXPECT_EQ(seen, (std::vector<int>{kEncoderStarting, kEncoderRunning}));
    EXPECT_GE(server.received().dataPackets.size(), 5u);
    EXPECT_EQ(server.received().protocolError, "");
    EXPECT_EQ(encoder->ErrorDescription(), "");
  }
}

TEST_F(StreamingEncoderTest, AGroupWithOneSourceStreamsThatOneAlone) {
  // One case with a camera only and one with a microphone only; in the second the trace shows an
  // empty name.
  for (auto [video, audio] : {std::pair{FakeCaptureHardware::kCamera, ""}, std::pair{"", FakeCaptureHardware::kMicrophone}}) {
    SCOPED_TRACE(video);
    TestPushServer server;
    auto encoder = started(document(test::DeviceDocument(0, video, audio, target(server.port()))));
    EXPECT_TRUE(test::WaitFor([&] { return !server.received().dataPackets.empty(); }, 5000));
    EXPECT_EQ(encoder->RunState(), kEncoderRunning);
  }
}

TEST_F(StreamingEncoderTest, AKilledServerStopsTheEncoderAndANewObjectRunsWhenItReturns) {
  auto server = std::make_unique<TestPushServer>();
  std::uint16_t port = server->port();
  std::string path = document(test::DeviceDocument(0, FakeCaptureHardware::kCamera, FakeCaptureHardware::kMicrophone,
                                                   target(port)));
  auto encoder = started(path);
  ASSERT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
  test::RunEventLoopFor(500 * test::TimeScale());

  server->Kill();
  // The time from the kill until the encoder stops is recorded, not checked; the wait allows up to
  // 5 s.
  auto killed = Clock::now();
  EXPECT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderStopped; }, 5000));
  RecordProperty("stopped_after_kill_ms",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed).count()));
  EXPECT_NE(encoder->ErrorDescription().toStdString().find("http://127.0.0.1:" + std::to_string(port) + "/radio"),
            std::string::npos);
  // The stopped object is reset before a new object is made, with the same document, against a
  // server on the same port.
  encoder->Reset();

  server = std::make_unique<TestPushServer>(TestPushServer::Behaviour::Accept, port);
  auto again = started(path);
  EXPECT_TRUE(test::WaitFor([&] { return again->RunState() == kEncoderRunning; }, 5000));
}

TEST_F(StreamingEncoderTest, AServerThatCannotBeReachedOrRefusesStopsWithAClearError) {
  std::uint16_t closedPort;
  { closedPort = TestPushServer().port(); }
  TestPushServer refusing(TestPushServer::Behaviour::Refuse);
  TestPushServer askingForLogin(TestPushServer::Behaviour::AskForLogin);
  TestPushServer redirecting(TestPushServer::Behaviour::Redirect);
  struct Case {
    const char* name;
    std::uint16_t port;
    const char* says;
  };
  for (const Case& c : {Case{"nobody listens", closedPort, "does not accept connections"},
                        Case{"refused", refusing.port(), "refused it (HTTP 403 Forbidden)"},
                        Case{"asks for a login", askingForLogin.port(), "asks for a login (HTTP 401 Unauthorized"},
                        Case{"sends elsewhere", redirecting.port(), "sends the push elsewhere (HTTP 302 Found"}}) {
    SCOPED_TRACE(c.name);
    auto encoder = started(document(test::DeviceDocument(0, FakeCaptureHardware::kCamera,
                                                         FakeCaptureHardware::kMicrophone, target(c.port))));
    std::vector<int> seen = watch(*encoder, 5s, [](int state) { return state == kEncoderStopped; });
    // None of these cases ever reaches running: the failure comes while the push is being set up.
    EXPECT_EQ(seen, (std::vector<int>{kEncoderStarting, kEncoderStopped}));
    EXPECT_NE(encoder->ErrorDescription().toStdString().find(c.says), std::string::npos)
        << encoder->ErrorDescription().toStdString();
  }
}

TEST_F(StreamingEncoderTest, APeerThatStopsReadingIsNoticedWithinSeconds) {
  TestPushServer server(TestPushServer::Behaviour::StopReading);
  auto encoder = started(document(test::DeviceDocument(2, FakeCaptureHardware::kCamera,
                                                       FakeCaptureHardware::kMicrophone, target(server.port()))));
  ASSERT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
  auto running = Clock::now();
  // Up to 15 s for the encoder to notice a peer that has stopped reading.
  EXPECT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderStopped; }, 15000));
  RecordProperty("stopped_after_ms",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - running).count()));
  EXPECT_NE(encoder->ErrorDescription().toStdString().find("stopped taking data"), std::string::npos)
      << encoder->ErrorDescription().toStdString();
}

TEST_F(StreamingEncoderTest, AMissingDeviceRaisesAtStart) {
  TestPushServer server;
  struct Case {
    const char* name;
    bool systemDevices;
    std::string video, audio;
    const char* says;
  };
  for (const Case& c : {Case{"no such camera", false, "Studio Cam", FakeCaptureHardware::kMicrophone,
                             "The video capture device \"Studio Cam\" was not found."},
                        Case{"no such microphone", false, FakeCaptureHardware::kCamera, "Desk Mic",
                             "The audio capture device \"Desk Mic\" was not found."},
                        Case{"this machine has none", true, "", "Default_Audio_Device",
                             "The audio capture device \"Default_Audio_Device\" was not found."}}) {
    SCOPED_TRACE(c.name);
    if (c.systemDevices) SetCaptureHardware(nullptr);
    auto encoder = CoWMEncoder::Create();
    encoder->Load(QString::fromStdString(document(test::DeviceDocument(0, c.video, c.audio, target(server.port())))));
    try {
      encoder->Start();
      ADD_FAILURE() << "no error";
    } catch (const EOleException& error) {
      // The text of the exception and the error description must be the same message.
      EXPECT_EQ(std::string(error.what()), c.says);
    }
    EXPECT_EQ(encoder->RunState(), kEncoderStopped);
    EXPECT_EQ(encoder->ErrorDescription().toStdString(), c.says);
  }
  // A device error must not get as far as sending a header to the server.
  EXPECT_TRUE(server.received().requests.empty() || server.received().asfHeader.empty());
}

// The sources start on the media worker: Start() does not wait for them, and
// a stop before they have started ends the run without ever beginning it.
TEST_F(StreamingEncoderTest, AStopBeforeTheRunHasBegunEndsItUnbegun) {
  TestPushServer server;
  // Holding the worker before the start means the encoder's source start waits behind the blocked
  // task.
  HeldWorker held;
  auto encoder = started(document(test::DeviceDocument(0, FakeCaptureHardware::kCamera,
                                                       FakeCaptureHardware::kMicrophone, target(server.port()))));
  EXPECT_EQ(encoder->RunState(), kEncoderStarting);
  test::RunEventLoopFor(200 * test::TimeScale());
  EXPECT_EQ(encoder->RunState(), kEncoderStarting);

  encoder->Stop();
  // The stop takes effect at once, without waiting for the worker.
  EXPECT_EQ(encoder->RunState(), kEncoderStopped);
  held.Release();
  // Releases the worker and lets it run the held task and whatever the encoder posted, so any late
  // start would have its chance to go on air.
  gst::MediaWorker::Shared().Drain();
  test::RunEventLoopFor(300 * test::TimeScale());
  EXPECT_EQ(encoder->RunState(), kEncoderStopped);
  EXPECT_EQ(encoder->ErrorDescription(), "");
  EXPECT_TRUE(server.received().requests.empty());

  // The object starts again as a new one would.
  encoder->Start();
  EXPECT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
}

// Released while its run starts, before the worker came to it or while the
// sources start and the push connects: the run ends on the worker and leaves
// nothing behind, and what it still reports reaches no one.
TEST_F(StreamingEncoderTest, AnObjectReleasedWhileItsRunStartsLeavesNothingBehind) {
  TestPushServer server;
  const std::string path = document(test::DeviceDocument(0, FakeCaptureHardware::kCamera,
                                                         FakeCaptureHardware::kMicrophone, target(server.port())));
  auto settle = [] {
    // Drains the worker, then runs the event loop so that anything the worker posted back is
    // delivered too.
    gst::MediaWorker::Shared().Drain();
    test::RunEventLoopFor(200 * test::TimeScale());
  };
  {
    auto warmUp = started(path);
    ASSERT_TRUE(test::WaitFor([&] { return warmUp->RunState() == kEncoderRunning; }, 5000));
  }
  settle();
  const std::size_t threads = EntriesIn("/proc/self/task");
  const std::size_t descriptors = EntriesIn("/proc/self/fd");
  const std::size_t requests = server.received().requests.size();

  {
    HeldWorker held;
    // The object is released while the worker is still held, so its run has not begun.
    started(path).reset();
  }
  settle();
  EXPECT_EQ(server.received().requests.size(), requests) << "a run let go before it began went on air";

  for (int i = 0; i < 3; ++i) {
    auto encoder = started(path);
    // Released only once the server has seen a new request, that is, while the push connects.
    ASSERT_TRUE(test::WaitFor([&] { return server.received().requests.size() > requests; }, 5000));
    encoder.reset();
    settle();
  }
  // Two spare threads are allowed for the framework's own pool.
  EXPECT_LE(EntriesIn("/proc/self/task"), threads + 2);
  EXPECT_EQ(EntriesIn("/proc/self/fd"), descriptors);
}

TEST_F(StreamingEncoderTest, OperationsOutOfTurnRaiseOrDoNothing) {
  TestPushServer server;
  auto encoder = CoWMEncoder::Create();
  EXPECT_EQ(encoder->RunState(), kEncoderStopped);
  EXPECT_THROW(encoder->Start(), EOleException);  // nothing loaded
  // With nothing started, Stop and Reset do nothing and raise nothing.
  encoder->Stop();                               // nothing to stop
  encoder->Reset();
  EXPECT_THROW(encoder->Load(QString::fromStdString(document("<nonsense"))), EOleException);
  EXPECT_THROW(encoder->Start(), EOleException);  // the bad document left nothing loaded

  std::string path = document(test::DeviceDocument(0, FakeCaptureHardware::kCamera, FakeCaptureHardware::kMicrophone,
                                                   target(server.port())));
  encoder->Load(QString::fromStdString(path));
  encoder->Start();
  // A second Start or a Load during a run raises, and the run goes on.
  EXPECT_THROW(encoder->Start(), EOleException);
  EXPECT_THROW(encoder->Load(QString::fromStdString(path)), EOleException);
  encoder->Stop();  // before the server answered: stops at once
  EXPECT_EQ(encoder->RunState(), kEncoderStopped);
}

TEST_F(StreamingEncoderTest, ObjectsReleasedWithoutStopLeaveNoThreadsOrDescriptors) {
  TestPushServer server;
  std::string file = dir() + "/one.ogg";
  test::MakeMediaFile(file, 1.0, 0);
  std::string devices = test::WriteFile(dir(), "devices.xml", test::DeviceDocument(0, FakeCaptureHardware::kCamera,
                                                                                   FakeCaptureHardware::kMicrophone,
                                                                                   target(server.port())));
  std::string files = test::WriteFile(dir(), "files.xml", test::FileDocument(0, {file, file}, target(server.port())));
  // Each object goes out of scope at the end of the lambda while it is still running, without a
  // Stop.
  auto cycle = [&](const std::string& path) {
    auto encoder = started(path);
    EXPECT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
  };
  // Each round makes one device object and one file object, so four rounds make eight objects.
  auto cycles = [&](int count) {
    for (int i = 0; i < count; ++i) {
      cycle(devices);
      cycle(files);
    }
    gst::MediaWorker::Shared().Drain();
    test::RunEventLoopFor(200 * test::TimeScale());
  };
  // The media framework keeps some threads and files of its own (a pool of
  // idle threads among them, whose size varies a little): what the first
  // objects leave is the baseline, and later objects must not add to it.
  cycles(2);
  std::size_t threads = EntriesIn("/proc/self/task");
  std::size_t descriptors = EntriesIn("/proc/self/fd");
  cycles(4);
  EXPECT_LE(EntriesIn("/proc/self/task"), threads + 2);  // a leak would show 8 or more
  EXPECT_EQ(EntriesIn("/proc/self/fd"), descriptors);
}

}  // namespace
}  // namespace vc::platform
