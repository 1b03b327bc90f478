// The run-state poll's status table, row by row, on a scripted encoder object.
#include "MainWindowFixture.h"
#include "platform/encoder/EncoderRunState.h"

namespace vc::test {
namespace {

using namespace vc::platform;

// Test double of the encoder object: reads the run state it is told, counts
// the state-5 operation.
class ScriptedEncoderForTest : public IWMEncoder2 {
 public:
  // Every operation except Reset does nothing, so a poll sees only the state it is given.
  void Load(const UnicodeString&) override {}
  void Start() override {}
  void Stop() override {}
  // Counted so the rows can check that only the state-5 poll resets the encoder.
  void Reset() override { ++resets; }
  std::int32_t RunState() const override { return state; }
  UnicodeString ErrorDescription() const override { return {}; }

  std::int32_t state = 0;
  int resets = 0;
};

TEST_F(MainWindowTest, PollShowsEachRunStateAsTheStatusTableSays) {
  struct Row {
    std::int32_t state;
    const char16_t* caption;  // nullptr: left as it was
    TColor color;
    bool broadcasting;
    bool retryOn;
    bool pollOn;
    int resets;
  };
  // Set before every poll, so a row with no caption proves that the poll left the colour
  // untouched.
  constexpr TColor kAsItWas = clBlue;
  const Row rows[] = {
      {1, u"Conectando...", clYellow, false, true, true, 0},
      {2, u"Conectado", clLime, true, false, true, 0},
      {4, u"Desconectando...", clYellow, false, true, true, 0},
      {5, u"Desconectado", clRed, false, true, false, 1},
      {0, nullptr, kAsItWas, true, true, true, 0},
      {3, nullptr, kAsItWas, true, true, true, 0},
      {6, nullptr, kAsItWas, true, true, true, 0},
      {255, nullptr, kAsItWas, true, true, true, 0},
  };
  // Each row runs with the flag set both ways; states outside the table must leave the flag as it
  // was.
  for (const bool flagBefore : {true, false}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "state " << row.state << ", flag before " << flagBefore);
      auto encoder = std::make_unique<ScriptedEncoderForTest>();
      // Kept to read resets after the form takes ownership; the checks run before the next row
      // replaces the encoder.
      ScriptedEncoderForTest& scripted = *encoder;
      scripted.state = row.state;
      form->FEncoder = std::move(encoder);
      form->FBroadcasting = flagBefore;
      form->LStatus->SetCaption(QStringLiteral("as it was"));
      form->LStatus->Font()->SetColor(kAsItWas);
      form->TimerStatus->SetEnabled(true);
      form->TimerVerificaServidor->SetEnabled(true);

      // Called directly, so the test does not have to wait for the timer to fire.
      form->TimerStatusTimer(form->TimerStatus);

      EXPECT_EQ(form->FEncoderState, static_cast<std::uint8_t>(row.state));
      const QString caption = row.caption ? QString::fromUtf16(row.caption) : QStringLiteral("as it was");
      EXPECT_EQ(form->LStatus->Caption(), caption);
      EXPECT_EQ(form->LStatus->Font()->Color(), row.color);
      EXPECT_EQ(form->FBroadcasting, row.caption ? row.broadcasting : flagBefore);
      EXPECT_EQ(form->TimerVerificaServidor->Enabled(), row.retryOn);
      EXPECT_EQ(form->TimerStatus->Enabled(), row.pollOn);
      EXPECT_EQ(scripted.resets, row.resets);
    }
  }
  // The rows leave both timers running, so they are stopped before the fixture ends.
  form->TimerStatus->SetEnabled(false);
  form->TimerVerificaServidor->SetEnabled(false);
}

// The status words are read from their labels at the moment of use.
TEST_F(MainWindowTest, PollReadsTheStatusWordsWhenItShowsThem) {
  auto encoder = std::make_unique<ScriptedEncoderForTest>();
  encoder->state = kEncoderStarting;
  form->FEncoder = std::move(encoder);
  form->lblConectando->SetCaption(QStringLiteral("Connecting"));
  form->TimerStatusTimer(form->TimerStatus);
  // The caption is the label's current text followed by "...", so "Connecting" becomes
  // "Connecting...".
  EXPECT_EQ(form->LStatus->Caption(), QStringLiteral("Connecting..."));
  form->TimerStatus->SetEnabled(false);
}

}  // namespace
}  // namespace vc::test
