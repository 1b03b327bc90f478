// Draws the settings panel, whole, with the file list and with capture
// devices, once in each language of the shipped language file:
// language_screenshots <lcf> <out-prefix> writes
// <out-prefix>-<files|devices>-<locale>.png. The capture devices are the
// stand-in TV card and microphone of the tests, since no capture card exists here.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "console/InterfaceLanguage.h"
#include "console/TfrmPrincipal.h"
#include "console/artwork/Artwork.h"
#include "lang/LcUnit.h"
#include "platform/component/Application.h"
#include "platform/core/ProgramFolder.h"
#include "support/capture/FakeCaptureHardware.h"

namespace {

using vc::console::TfrmPrincipal;
using vc::test::FakeCaptureHardware;

// What an operator has entered: the account, three video files and a TV card
// on channel 7 with its composite input.
void EnterSettings(TfrmPrincipal& form) {
  form.sNome = QString::fromUtf8("Rádio Vistacast");
  form.sUsuario = QStringLiteral("vistacast");
  form.sSenha = QStringLiteral("segredo");
  form.FSettingsLoaded = false;  // as the settings loader puts the rows in
  for (const char* path :
       {"/srv/videos/abertura.mp4", "/srv/videos/programa-da-manha.mp4", "/srv/videos/encerramento.mp4"}) {
    form.cdsArquivos->Append();
    form.cdsArquivosEndereco->SetAsString(QString::fromLatin1(path));
    form.cdsArquivos->Post();
  }
  form.FSettingsLoaded = true;
  form.sVideoDevice = QString::fromLatin1(FakeCaptureHardware::kTvCard);
  form.sAudioDevice = QString::fromLatin1(FakeCaptureHardware::kTvMicrophone);
  form.sVideoSource = QStringLiteral("Composite");
  form.sAudioSource = QStringLiteral("Line");
  form.iModo = 1;
  form.iTipoEntrada = 0;
  form.iCanal = 7;
}

bool ChooseLanguage(TfrmPrincipal& form, vc::platform::LCID locale) {
  const vc::platform::TStrings& entries = *form.CBIdiomas->Properties()->Items();
  for (int i = 0; i < entries.Count(); ++i) {
    if (entries.Objects(i) != static_cast<std::intptr_t>(locale)) continue;
    form.CBIdiomas->SetItemIndex(i);  // loads the language and translates the window
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <language file> <output prefix>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  const QString languageFile = QString::fromLocal8Bit(argv[1]);
  const QString prefix = QString::fromLocal8Bit(argv[2]);
  // A scratch folder, so no settings file of a real installation is touched.
  vc::OverrideProgramFolder(QDir::tempPath() + QStringLiteral("/vistacast-screenshots"));
  QDir().mkpath(vc::ProgramFolder());
  vc::console::OverrideLanguageFilePath(languageFile);
  auto studio = FakeCaptureHardware::MakeTvStudio();
  studio.tuner->videoHz = 175'250'000;  // what channel 7 gives
  studio.tuner->audioHz = 179'750'000;
  vc::platform::SetCaptureHardware(studio.hardware);
  vc::console::RegisterArtwork();
  vc::platform::Application->Initialize();

  auto* form = new TfrmPrincipal(nullptr);
  // The language list as the start-up fills it.
  if (form->CBIdiomas->Properties()->Items()->Count() == 0)
    vc::lang::LcLoadLanguage(languageFile, 1046, &TfrmPrincipal::AddLanguageCallback, form);
  EnterSettings(*form);
  form->Show();

  int result = 0;
  for (const auto& [kind, code] : {std::pair{"files", "A"}, std::pair{"devices", "D"}}) {
    form->sTipoEntradaDados = QString::fromLatin1(code);
    form->BConfigArqClick(form);  // shows the panel with the settings
    form->TimerAtualizaInformacao->OnTimer()(form->TimerAtualizaInformacao);
    for (const vc::platform::LCID locale : {1046u, 1033u}) {
      if (!ChooseLanguage(*form, locale)) {
        std::fprintf(stderr, "%s lists no locale %u\n", argv[1], locale);
        result = 1;
        continue;
      }
      QApplication::processEvents();
      const QString out = QStringLiteral("%1-%2-%3.png").arg(prefix).arg(QString::fromLatin1(kind)).arg(locale);
      if (!form->ScrollBoxConfig->ClientWidget()->grab().save(out)) result = 1;
      std::printf("%s\n", qPrintable(out));
    }
    form->BConfigArqClick(form);  // hides it and lets the devices go
  }
  vc::lang::LcUnitFinalization();
  vc::platform::Free(form);
  vc::platform::SetCaptureHardware(nullptr);
  return result;
}
