// A broadcast from the window's toggle through the real encoder to a push
// server on port 81 of a loopback address of its own; the server goes away
// and comes back, and the restart check puts a new encoder on air.
#include <QPointer>
#include <optional>

#include "BroadcastFixture.h"
#include "platform/encoder/TestPushServer.h"
#include "support/capture/FakeCaptureHardware.h"

namespace vc::test {
namespace {

using namespace vc::platform;

class BroadcastEndToEndTest : public BroadcastTest {
 protected:
  void SetUp() override { MainWindowTest::SetUp(); }
  void TearDown() override {
    BroadcastTest::TearDown();
    SetCaptureHardware(nullptr);
  }

  bool StatusReads(const char16_t* caption, TColor color) const {
    return WaitFor([&] {
      return form->LStatus->Caption() == QString::fromUtf16(caption) && form->LStatus->Font()->Color() == color;
    });
  }
  static bool Receives(const TestPushServer& server) {
    return WaitFor([&] { return server.received().dataPackets.size() >= 3; });
  }

  // The start road, the stream on air, the server killed and started again.
  void BroadcastThroughServerLoss(const char* address) {
    std::optional<TestPushServer> server(std::in_place, TestPushServer::Behaviour::Accept, 81, address);
    form->BAtivarClick(form);
    ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].Text.toStdString();
    ASSERT_TRUE(StatusReads(u"Conectado", clLime)) << form->LStatus->Caption().toStdString();
    EXPECT_TRUE(Receives(*server));
    EXPECT_TRUE(server->received().protocolError.empty()) << server->received().protocolError;
    EXPECT_TRUE(form->FBroadcasting);
    EXPECT_FALSE(form->TimerVerificaServidor->Enabled());
    // Watched through its destruction: a new object can take a freed one's address.
    const QPointer<QObject> first = dynamic_cast<QObject*>(form->FEncoder.get());
    ASSERT_FALSE(first.isNull());

    server->Kill();
    ASSERT_TRUE(StatusReads(u"Desconectado", clRed)) << form->LStatus->Caption().toStdString();
    EXPECT_FALSE(form->FBroadcasting);

    server.reset();
    server.emplace(TestPushServer::Behaviour::Accept, 81, address);
    ASSERT_TRUE(StatusReads(u"Conectado", clLime)) << form->LStatus->Caption().toStdString();
    EXPECT_TRUE(first.isNull()) << "the stopped encoder object is still alive";
    ASSERT_NE(form->FEncoder, nullptr);
    EXPECT_EQ(form->FEncoder->RunState(), 2);
    EXPECT_TRUE(Receives(*server));

    form->BDesativarClick(form);
    EXPECT_FALSE(form->FBroadcasting);
    EXPECT_EQ(form->LStatus->Caption(), QStringLiteral("Desconectado"));
  }
};

TEST_F(BroadcastEndToEndTest, FileListGoesOnAirAndComesBackAfterTheServer) {
  SetUpBroadcast("127.0.0.21");
  UseFileList({"a.mkv", "b.mkv"});
  BroadcastThroughServerLoss("127.0.0.21");
}

TEST_F(BroadcastEndToEndTest, ScreenGoesOnAirAndComesBackAfterTheServer) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display to capture";
  // The default audio input that the screen document names is the fake studio's microphone.
  SetCaptureHardware(FakeCaptureHardware::Studio());
  SetUpBroadcast("127.0.0.22");
  form->sTipoEntradaDados = QStringLiteral("T");
  BroadcastThroughServerLoss("127.0.0.22");
  EXPECT_EQ(form->DisplayVideo->InputPin().Source(), &form->PlayerCapturaTela->OutputPin());
}

}  // namespace
}  // namespace vc::test
