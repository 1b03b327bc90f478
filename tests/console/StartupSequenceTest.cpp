// The main window's start-up sequence in the real window: what a first start
// and a start from stored settings leave behind, and a failing step.
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "StartupFixture.h"
#include "platform/shell/ShellNotifyIcon.h"
#include "support/capture/FakeCaptureHardware.h"
#include "support/capture/PrivateSoundServer.h"
#include "support/WaitFor.h"

namespace vc::test {
namespace {

using namespace vc::platform;

TEST_F(StartupTest, FirstStartWritesTheDefaultFileAndEndsWithTheTrayIconAndTheTunerTimer) {
  Start();
  EXPECT_TRUE(SettingsText().contains("[Config]"));
  EXPECT_TRUE(form->FSettingsLoaded);
  EXPECT_FALSE(form->FBroadcasting);
  EXPECT_FALSE(form->FInfoVisible);
  EXPECT_TRUE(form->DoubleBuffered());
  EXPECT_TRUE(form->cdsArquivos->Active());
  EXPECT_NE(NotificationAreaIcon(form, 1), nullptr);
  EXPECT_TRUE(form->TimerAtualizaInformacao->Enabled());
  EXPECT_FALSE(form->Visible()) << "the window is shown by the program entry, not by its creation";
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));
}

TEST_F(StartupTest, DeviceListsHoldTheirFixedEntriesThenTheCaptureDevices) {
  SetCaptureHardware(FakeCaptureHardware::Studio());
  Start();
  SetCaptureHardware(nullptr);
  EXPECT_EQ(Entries(*form->ComboBoxVideoDevice),
            (QStringList{"Em branco", "Captura de tela", FakeCaptureHardware::kCamera}));
  EXPECT_EQ(Entries(*form->ComboBoxAudioDevice),
            (QStringList{"Em branco", FakeCaptureHardware::kMicrophone, "Share Video Device"}));
}

// Listing the devices, opening the stored ones and restoring the monitor and
// preview leave the media library alone, so that it costs the first window
// nothing; the machine's sound device is listed all the same. Once the window
// has been drawn, the library is made ready off the user-interface thread.
TEST_F(StartupTest, TheMediaLibraryWaitsForTheFirstWindow) {
  PrivateSoundServer server;
  ASSERT_TRUE(server.Running());
  WriteSettings(QStringLiteral("[Config]\r\niSomAtivo=1\r\niVideoAtivo=1\r\nsTipoEntradaDados=D\r\n"
                               "[Fonte]\r\nsAudioDevice=%1\r\niNoArquivos=-1\r\n")
                    .arg(QLatin1String(PrivateSoundServer::kMonitorName))
                    .toLatin1());
  Start();
  EXPECT_EQ(Entries(*form->ComboBoxAudioDevice),
            (QStringList{"Em branco", PrivateSoundServer::kMonitorName, "Share Video Device"}));
  EXPECT_EQ(form->ComboBoxAudioDevice->Text(), PrivateSoundServer::kMonitorName);
  EXPECT_EQ(form->SaidaSom->InputPin().Source(), &form->PlayerCapturaVideo->AudioOutputPin());
  EXPECT_FALSE(gst_is_initialized());

  form->Show();
  EXPECT_TRUE(WaitFor([] { return gst_is_initialized() == TRUE; }));
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log"))) << ErrorLogText().constData();
}

// The settings panel starts hidden: its controls hold what the start-up
// steps wrote into them and make their widgets when it is first opened.
TEST_F(StartupTest, TheSettingsPanelsWidgetsWaitUntilItIsFirstOpened) {
  WriteSettings("[Config]\r\nsNome=Radio\r\nsUsuario=radio1\r\nsTipoEntradaDados=A\r\n[Fonte]\r\niNoArquivos=-1\r\n");
  Start();
  form->Show();
  for (const TControl* control : {static_cast<TControl*>(form->EditNome), static_cast<TControl*>(form->CBIdiomas),
                                  static_cast<TControl*>(form->grdCadArquivos)})
    EXPECT_FALSE(control->HandleAllocated()) << control->Name().toStdString();
  EXPECT_EQ(form->EditNome->Text(), QStringLiteral("Radio"));

  form->BConfigArq->Click();
  EXPECT_TRUE(form->ScrollBoxConfig->Visible());
  EXPECT_EQ(qobject_cast<QLineEdit*>(form->EditUsuario->Widget())->text(), QStringLiteral("radio1"));
  EXPECT_TRUE(form->grdCadArquivos->HandleAllocated());
}

// A stored 0 leaves the switch off; any other value turns it on and leaves 1.
TEST_F(StartupTest, MonitorAndPreviewStartInTheirStoredStates) {
  const struct {
    int stored;
    bool on;
  } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  for (const auto& c : cases) {
    WriteSettings(QStringLiteral("[Config]\r\niSomAtivo=%1\r\niVideoAtivo=%1\r\nsTipoEntradaDados=A\r\n"
                                 "[Fonte]\r\niNoArquivos=-1\r\n")
                      .arg(c.stored)
                      .toLatin1());
    Start();
    EXPECT_EQ(form->iSomAtivo, c.on ? 1 : 0) << c.stored;
    EXPECT_EQ(form->iVideoAtivo, c.on ? 1 : 0) << c.stored;
    EXPECT_EQ(form->BSomAtivo->Visible(), c.on) << c.stored;
    EXPECT_EQ(form->BSomDesativo->Visible(), !c.on) << c.stored;
    EXPECT_EQ(form->BVideoAtivado->Visible(), c.on) << c.stored;
    EXPECT_EQ(form->BVideoDesativado->Visible(), !c.on) << c.stored;
    EXPECT_EQ(form->PDisplayVideo->Visible(), c.on) << c.stored;
    EXPECT_EQ(form->SaidaSom->InputPin().Source(), c.on ? &form->PlayerVideoArquivo->AudioOutputPin() : nullptr)
        << c.stored;
    EXPECT_EQ(form->DisplayVideo->InputPin().IsLinked(), c.on) << c.stored;
    Free(form);
    form = nullptr;
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("iSomAtivo=%1\r\n").arg(c.on ? 1 : 0).toLatin1())) << c.stored;
  }
}

// A settings file that cannot be written (a link into a folder that does not
// exist) fails the first settings load: the failure is logged, nothing is
// shown, the steps after it do not run and the window is made all the same.
TEST_F(StartupTest, AFailingStepEndsTheSequenceThereAndIsLogged) {
  ASSERT_TRUE(QFile::link(folder.file("missing/Vistacast.ini"), folder.file("Vistacast.ini")));
  Start();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(boxes.boxes.empty());
  const QByteArray log = ErrorLogText();
  EXPECT_TRUE(log.contains("Tipo de Erro...........: EIniFileException\r\n")) << log.toStdString();
  EXPECT_TRUE(form->cdsArquivos->Active()) << "the step before the failing one ran";
  EXPECT_TRUE(Entries(*form->ComboBoxVideoDevice).isEmpty());
  EXPECT_EQ(NotificationAreaIcon(form, 1), nullptr);
  EXPECT_FALSE(form->TimerAtualizaInformacao->Enabled());
  form->Show();
  EXPECT_TRUE(form->Visible());
  QFile::remove(folder.file("Vistacast.ini"));
}

}  // namespace
}  // namespace vc::test
