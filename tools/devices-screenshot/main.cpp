// Draws the settings panel's device groups after a load: the device lists
// filled as the start-up fills them, a TV card chosen with the sound
// server's capture device, and one tick of the tuner information.
// devices_screenshot <out.png>
// The sound server is a private one with a null sink, so its monitor is a
// real capture device; the TV card is a stand-in, since no capture card
// exists here.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "console/TfrmPrincipal.h"
#include "console/artwork/Artwork.h"
#include "platform/component/Application.h"
#include "platform/core/ProgramFolder.h"
#include "support/capture/FakeVideoWithSystemSound.h"
#include "support/capture/PrivateSoundServer.h"

namespace {

using vc::console::TfrmPrincipal;

void FillDeviceLists(TfrmPrincipal& form) {
  vc::platform::TStrings* video = form.ComboBoxVideoDevice->Properties()->Items();
  video->Add(form.lblEmBranco->Caption());
  video->Add(form.lblCapturaTela->Caption());
  for (const QString& name : form.PlayerCapturaVideo->VideoCaptureDevice().DeviceNames()) video->Add(name);
  vc::platform::TStrings* audio = form.ComboBoxAudioDevice->Properties()->Items();
  audio->Add(form.lblEmBranco->Caption());
  for (const QString& name : form.PlayerCapturaVideo->AudioCaptureDevice().DeviceNames()) audio->Add(name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  vc::test::PrivateSoundServer server;
  if (!server.Running()) {
    std::fprintf(stderr, "the sound server did not start\n");
    return 1;
  }
  auto studio = vc::test::FakeCaptureHardware::MakeTvStudio();
  studio.tuner->videoHz = 175'250'000;  // what channel 7 gives
  studio.tuner->audioHz = 179'750'000;
  auto hardware = std::make_shared<vc::test::FakeVideoWithSystemSound>();
  hardware->AddVideoDevice({QString::fromLatin1(vc::test::FakeCaptureHardware::kTvCard), QStringLiteral("smpte"), false,
                            0, 15, studio.videoInputs, studio.tuner});
  vc::platform::SetCaptureHardware(hardware);

  // A scratch folder, so no settings file of a real installation is touched.
  vc::OverrideProgramFolder(QDir::tempPath() + QStringLiteral("/vistacast-screenshots"));
  QDir().mkpath(vc::ProgramFolder());
  vc::console::RegisterArtwork();
  vc::platform::Application->Initialize();
  auto* form = new TfrmPrincipal(nullptr);
  form->ScrollBoxConfig->SetVisible(true);
  form->RadioButtonDispositivos->SetChecked(true);
  form->GroupBoxArquivos->Hide();
  form->GroupBoxDispositivo->Show();
  form->GroupBoxFonteDados->Show();
  form->Widget()->show();

  FillDeviceLists(*form);
  form->ComboBoxVideoDevice->SetText(QString::fromLatin1(vc::test::FakeCaptureHardware::kTvCard));
  form->ComboBoxAudioDevice->SetText(QString::fromLatin1(vc::test::PrivateSoundServer::kMonitorName));
  form->BCarregar->Click();
  form->EditCanal->SetValue(7);
  form->TimerAtualizaInformacao->OnTimer()(form->TimerAtualizaInformacao);
  QApplication::processEvents();

  QWidget* panel = form->ScrollBoxConfig->ClientWidget();
  const QRect groups = form->GroupBoxDispositivo->Widget()->geometry().united(form->GroupBoxFonteDados->Widget()->geometry());
  const bool saved = panel->grab(groups.adjusted(-4, -4, 4, 4)).save(QString::fromLocal8Bit(argv[1]));
  vc::platform::Free(form);
  vc::platform::SetCaptureHardware(nullptr);
  if (!saved) return 1;
  std::printf("%s\n", argv[1]);
  return 0;
}
