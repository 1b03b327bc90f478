// The main window's design, settings panel: language, account, source kind,
// the file list with its editor, the capture devices with their inputs and
// tuner, and the panel's own buttons.
#include "console/FormDesign.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using namespace vc::platform;
using namespace vc::console::design;

namespace {

// Shared layout in pixels. Each group on the scroll box starts 10 from the left and is 612 wide.
// Labels sit at 12 and their fields at 90 inside a group.
constexpr int kGroupLeft = 10;
constexpr int kGroupWidth = 612;
constexpr int kFieldLeft = 90;
// The file list and the device groups take turns at the same place.
constexpr int kSourceGroupTop = 280;

// Creates the control into the form's own field through the reference, sets its caption and
// returns the same pointer so a call can be used inline.
TcxGroupBox* CreateGroup(TcxGroupBox*& field, const char* name, TComponent* owner, TWinControl* parent,
                         const QRect& bounds, const UnicodeString& caption) {
  CreateControl(field, name, owner, parent, bounds);
  field->SetCaption(caption);
  return field;
}

TcxRadioButton* CreateOption(TcxRadioButton*& field, const char* name, TComponent* owner, TWinControl* parent,
                             const QRect& bounds, const UnicodeString& caption) {
  CreateControl(field, name, owner, parent, bounds);
  field->SetCaption(caption);
  return field;
}

}  // namespace

// The panel fills the display area, shows white text on black and starts hidden. It must exist
// before the builders below, since every group is parented to ScrollBoxConfig.
void TfrmPrincipal::CreateSettingsPanel() {
  CreateControl(VC_FIELD(ScrollBoxConfig), this, this, TfrmPrincipal::kDisplayArea);
  ScrollBoxConfig->SetColor(clBlack);
  ScrollBoxConfig->Font()->SetColor(clWhite);
  ScrollBoxConfig->SetBorder(false);
  // Scrolling moves the panel 5 pixels per step.
  ScrollBoxConfig->VertScrollBar()->SetIncrement(5);
  ScrollBoxConfig->Hide();

  CreateControl(VC_FIELD(LabelConfiguracaoArq), this, ScrollBoxConfig, {kGroupLeft, 8, kGroupWidth, 22});
  // With auto-size off, the title keeps the full 612 width, so the centring spans the whole panel.
  LabelConfiguracaoArq->SetAutoSize(false);
  LabelConfiguracaoArq->SetAlignment(taCenter);
  LabelConfiguracaoArq->SetCaption(QStringLiteral("Configurações"));
  LabelConfiguracaoArq->Font()->SetSize(12);
  LabelConfiguracaoArq->Font()->SetStyle(fsBold);
  LabelConfiguracaoArq->Font()->SetColor(clWhite);

  CreateSettingsAccountGroups();
  CreateFileList();
  CreateDeviceGroups();

  // Save and Cancel sit at 684, below the data-source group, which ends at 376 + 300 = 676.
  CreateCaptionButton(VC_FIELD(BSalvar), this, ScrollBoxConfig, {462, 684}, QStringLiteral("Salvar"));
  CreateCaptionButton(VC_FIELD(BCancelar), this, ScrollBoxConfig, {542, 684}, QStringLiteral("Cancelar"));
}

// The three groups are stacked with 8-pixel gaps. Language runs from 36 to 92, initial data from
// 100 to 212 and input type from 220 to 272. The source groups start 8 below, at 280.
void TfrmPrincipal::CreateSettingsAccountGroups() {
  CreateGroup(VC_FIELD(GroupBoxIdioma), this, ScrollBoxConfig, {kGroupLeft, 36, kGroupWidth, 56},
              QStringLiteral("Idioma"));
  CreateLabel(VC_FIELD(LabelIdioma), this, GroupBoxIdioma, {12, 26}, QStringLiteral("Idioma:"));
  CreateControl(VC_FIELD(CBIdiomas), this, GroupBoxIdioma, {kFieldLeft, 22, 250, 22});

  CreateGroup(VC_FIELD(GroupBoxDadosIniciais), this, ScrollBoxConfig, {kGroupLeft, 100, kGroupWidth, 112},
              QStringLiteral("Dados iniciais"));
  CreateLabel(VC_FIELD(LabelNome), this, GroupBoxDadosIniciais, {12, 28}, QStringLiteral("Nome:"));
  CreateControl(VC_FIELD(EditNome), this, GroupBoxDadosIniciais, {kFieldLeft, 24, 300, 22});
  CreateLabel(VC_FIELD(LabelUsuario), this, GroupBoxDadosIniciais, {12, 56}, QStringLiteral("Usuário:"));
  CreateControl(VC_FIELD(EditUsuario), this, GroupBoxDadosIniciais, {kFieldLeft, 52, 300, 22});
  CreateLabel(VC_FIELD(LabelSenha), this, GroupBoxDadosIniciais, {12, 84}, QStringLiteral("Senha:"));
  CreateControl(VC_FIELD(EditSenha), this, GroupBoxDadosIniciais, {kFieldLeft, 80, 300, 22});
  // The password field echoes masked characters.
  EditSenha->Properties()->SetEchoMode(eemPassword);

  CreateGroup(VC_FIELD(GroupBoxTipoEntrada), this, ScrollBoxConfig, {kGroupLeft, 220, kGroupWidth, 52},
              QStringLiteral("Tipo de entrada de dados"));
  // Both options share GroupBoxTipoEntrada, so choosing one clears the other. Both click handlers
  // lead to ShowSourceGroups.
  CreateOption(VC_FIELD(RadioButtonArquivo), this, GroupBoxTipoEntrada, {12, 22, 120, 20}, QStringLiteral("Arquivo"));
  CreateOption(VC_FIELD(RadioButtonDispositivos), this, GroupBoxTipoEntrada, {150, 22, 140, 20},
               QStringLiteral("Dispositivos"));
}

// The table of video file paths, its grid and the editor's buttons under it.
void TfrmPrincipal::CreateFileList() {
  // The dataset, its field, the data source and the dialog are components owned by the form, not
  // visual children. The 500-character Endereco field is attached here, before FormCreate calls
  // CreateDataSet.
  CreateComponent(VC_FIELD(cdsArquivos), this);
  CreateComponent(VC_FIELD(cdsArquivosEndereco), this);
  cdsArquivosEndereco->SetFieldName(QStringLiteral("Endereco"));
  cdsArquivosEndereco->SetSize(500);
  cdsArquivosEndereco->SetDisplayLabel(QStringLiteral("Endereço do arquivo"));
  cdsArquivosEndereco->SetDataSet(cdsArquivos);
  CreateComponent(VC_FIELD(dtsArquivos), this);
  dtsArquivos->SetDataSet(cdsArquivos);
  CreateComponent(VC_FIELD(dlgAbrirArquivo), this);
  dlgAbrirArquivo->SetTitle(QStringLiteral("Abrir arquivo de vídeo"));

  CreateGroup(VC_FIELD(GroupBoxArquivos), this, ScrollBoxConfig, {kGroupLeft, kSourceGroupTop, kGroupWidth, 260},
              QStringLiteral("Arquivos"));
  CreateControl(VC_FIELD(grdCadArquivos), this, GroupBoxArquivos, {10, 22, 592, 186});
  CreateComponent(VC_FIELD(grdCadArquivosDados), this);
  grdCadArquivosDados->DataController()->SetDataSource(dtsArquivos);
  // The column binds by the name "Endereco", which must stay equal to the field name set above or
  // the grid shows no data.
  grdCadArquivosDadosArquivo = grdCadArquivosDados->CreateColumn();
  grdCadArquivosDadosArquivo->SetName(QStringLiteral("grdCadArquivosDadosArquivo"));
  grdCadArquivosDadosArquivo->SetCaption(QStringLiteral("Endereço do arquivo"));
  grdCadArquivosDadosArquivo->SetHeaderAlignmentHorz(taCenter);
  grdCadArquivosDadosArquivo->DataBinding()->SetFieldName(QStringLiteral("Endereco"));
  // Without an active view, the grid shows none of the table view built above.
  grdCadArquivos->SetActiveView(grdCadArquivosDados);

  // The button strip starts at 214, 6 below the grid's bottom (22 + 186 = 208). The five buttons
  // are placed 76 apart.
  CreateControl(VC_FIELD(PBotoesArquivo), this, GroupBoxArquivos, {10, 214, 592, 36});
  PBotoesArquivo->SetBevelOuter(bvNone);
  CreateCaptionButton(VC_FIELD(BNovoArquivo), this, PBotoesArquivo, {0, 4}, QStringLiteral("Novo"));
  CreateCaptionButton(VC_FIELD(BAlterarArquivo), this, PBotoesArquivo, {76, 4}, QStringLiteral("Alterar"));
  CreateCaptionButton(VC_FIELD(BSalvarArquivo), this, PBotoesArquivo, {152, 4}, QStringLiteral("Salvar"));
  CreateCaptionButton(VC_FIELD(BCancelarArquivo), this, PBotoesArquivo, {228, 4}, QStringLiteral("Cancelar"));
  CreateCaptionButton(VC_FIELD(BExcluirArquivo), this, PBotoesArquivo, {304, 4}, QStringLiteral("Excluir"));
}

void TfrmPrincipal::CreateDeviceGroups() {
  // Placed at the same top as the file group (280) and hidden. The two take turns, and only one is
  // meant to show at a time.
  CreateGroup(VC_FIELD(GroupBoxDispositivo), this, ScrollBoxConfig, {kGroupLeft, kSourceGroupTop, kGroupWidth, 88},
              QStringLiteral("Dispositivo"));
  GroupBoxDispositivo->Hide();
  CreateLabel(VC_FIELD(LabelVideoDevice), this, GroupBoxDispositivo, {12, 28}, QStringLiteral("Vídeo:"));
  CreateControl(VC_FIELD(ComboBoxVideoDevice), this, GroupBoxDispositivo, {kFieldLeft, 24, 300, 22});
  CreateLabel(VC_FIELD(LabelAudioDevice), this, GroupBoxDispositivo, {12, 58}, QStringLiteral("Áudio:"));
  CreateControl(VC_FIELD(ComboBoxAudioDevice), this, GroupBoxDispositivo, {kFieldLeft, 54, 300, 22});
  CreateCaptionButton(VC_FIELD(BCarregar), this, GroupBoxDispositivo, {410, 38}, QStringLiteral("Carregar"));

  // Starts at 376, which is 280 + 88 + 8: just under the device group, with the usual 8-pixel gap.
  // It is hidden like the device group.
  CreateGroup(VC_FIELD(GroupBoxFonteDados), this, ScrollBoxConfig, {kGroupLeft, 376, kGroupWidth, 300},
              QStringLiteral("Fonte de dados"));
  GroupBoxFonteDados->Hide();
  CreateLabel(VC_FIELD(LabelVideoSource), this, GroupBoxFonteDados, {12, 24}, QStringLiteral("Vídeo:"));
  CreateControl(VC_FIELD(CheckListBoxVideoSource), this, GroupBoxFonteDados, {12, 42, 290, 90});
  CreateLabel(VC_FIELD(LabelAudioSource), this, GroupBoxFonteDados, {310, 24}, QStringLiteral("Áudio:"));
  CreateControl(VC_FIELD(CheckListBoxAudioSource), this, GroupBoxFonteDados, {310, 42, 290, 90});
  CreateTunerGroup();
}

void TfrmPrincipal::CreateTunerGroup() {
  // Nested inside the data-source group at 140, below the check lists, which end at 42 + 90 = 132.
  // Its 150 height ends at 290, inside the parent's 300.
  CreateGroup(VC_FIELD(GroupBoxTuner), this, GroupBoxFonteDados, {12, 140, 588, 150},
              QStringLiteral("Sintonizador de TV"));
  CreateGroup(VC_FIELD(GroupBoxMode), this, GroupBoxTuner, {10, 20, 270, 120}, QStringLiteral("Modo"));
  // The four mode options share GroupBoxMode in a two-by-two grid, so exactly one can be checked.
  CreateOption(VC_FIELD(RadioButtonTV), this, GroupBoxMode, {12, 24, 110, 20}, QStringLiteral("TV"));
  CreateOption(VC_FIELD(RadioButtonFM), this, GroupBoxMode, {12, 50, 110, 20}, QStringLiteral("Rádio FM"));
  CreateOption(VC_FIELD(RadioButtonSatelite), this, GroupBoxMode, {140, 24, 110, 20}, QStringLiteral("Satélite"));
  CreateOption(VC_FIELD(RadioButtonAM), this, GroupBoxMode, {140, 50, 110, 20}, QStringLiteral("Rádio AM"));
  CreateLabel(VC_FIELD(LabelCanal), this, GroupBoxMode, {12, 86}, QStringLiteral("Canal:"));
  CreateControl(VC_FIELD(EditCanal), this, GroupBoxMode, {70, 82, 90, 22});

  CreateControl(VC_FIELD(RadioGroupInputType), this, GroupBoxTuner, {290, 20, 130, 80});
  RadioGroupInputType->SetCaption(QStringLiteral("Tipo de entrada"));
  // Items are added in this order, so item index 0 is "Cabo" and index 1 is "Antena".
  for (const char16_t* caption : {u"Cabo", u"Antena"})
    RadioGroupInputType->Properties()->Items()->Add()->SetCaption(QString::fromUtf16(caption));

  // Starting texts, with no signal and both frequencies at 0, shown until the tuner information is
  // first displayed.
  CreateLabel(VC_FIELD(TVSignalLabel), this, GroupBoxTuner, {436, 28}, QStringLiteral("Sem sinal"));
  CreateLabel(VC_FIELD(TVVideoFqLabel), this, GroupBoxTuner, {436, 54}, QStringLiteral("Vídeo Fq. = 0"));
  CreateLabel(VC_FIELD(TVAudioFqLabel), this, GroupBoxTuner, {436, 80}, QStringLiteral("Áudio Fq. = 0"));
}

}  // namespace vc::console
