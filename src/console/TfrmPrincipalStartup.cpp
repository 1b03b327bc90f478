// The main window's creation event: the start-up sequence, in order. A
// failing step ends the sequence there; the constructor hands the failure to
// the application's exception event (the error log) and the window opens all
// the same.
#include "console/LocalPreview.h"
#include "console/StartupLanguage.h"
#include "console/StartupSteps.h"
#include "console/TfrmPrincipal.h"
#include "platform/core/DateTimeText.h"

namespace vc::console {

using platform::TObject;

void TfrmPrincipal::FormCreate(TObject*) {
  SetDoubleBuffered(true);
  FBroadcasting = false;
  FormatSettings().ShortDateFormat = QStringLiteral("dd/MM/yyyy");
  FInfoVisible = false;
  cdsArquivos->CreateDataSet();
  LoadSettings();
  startup::ListLanguages(*this);
  startup::ChooseLanguageEntry(*this);
  startup::LoadChosenLanguage(*this);
  startup::FillDeviceLists(*this);
  startup::LoadSettingsKeepingLanguage(*this);
  ApplySettingsToControls();
  ReapplyMonitorAndPreview(*this);
  LoadInfoPage();
  startup::AddIcons(*this);
  TimerAtualizaInformacao->SetEnabled(true);
}

}  // namespace vc::console
