#pragma once
// The main window: owner of every component the program uses, from the
// program's start to its end. Its components and their design values are
// made in TfrmPrincipalDesign.cpp and TfrmPrincipalSettingsDesign.cpp; its
// life (creation, close, destruction, session end, exceptions)
// is TfrmPrincipal.cpp. Handlers of another concern go in a file of their own
// (TfrmPrincipal<Concern>.cpp), stay a few lines that call focused classes,
// and are attached to their components in ConnectEvents().
#include <QRect>
#include <cstdint>
#include <memory>

#include "console/BroadcastTrayIcon.h"
#include "console/SettingsFields.h"
#include "console/SettingsStore.h"
#include "platform/component/Application.h"
#include "platform/component/CheckListBox.h"
#include "platform/component/ComboBox.h"
#include "platform/component/Form.h"
#include "platform/component/GroupBox.h"
#include "platform/component/Image.h"
#include "platform/component/ImageList.h"
#include "platform/component/Label.h"
#include "platform/component/Menu.h"
#include "platform/component/OpenDialog.h"
#include "platform/component/PNGButton.h"
#include "platform/component/Panel.h"
#include "platform/component/RadioButton.h"
#include "platform/component/RadioGroup.h"
#include "platform/component/ScrollBox.h"
#include "platform/component/ScrollText.h"
#include "platform/component/SpinEdit.h"
#include "platform/component/TextEdit.h"
#include "platform/component/Timer.h"
#include "platform/encoder/IWMEncoder2.h"
#include "platform/grid/Grid.h"
#include "platform/locale/LocaleCodePages.h"
#include "platform/media/TALAudioOut.h"
#include "platform/media/TVLDSCapture.h"
#include "platform/media/TVLDSVideoPlayer.h"
#include "platform/media/TVLImageDisplay.h"
#include "platform/media/TVLScreenCapture.h"
#include "platform/shell/EndSessionSource.h"
#include "platform/shell/WindowMessages.h"
#include "platform/skin/ShapedForm.h"
#include "platform/table/ClientDataSet.h"
#include "platform/table/DataSource.h"
#include "platform/table/Field.h"
#include "platform/web/TWebBrowser.h"
#include "platform/xml/TXMLDocument.h"

namespace vc::console {

using platform::TMessage;
using platform::TObject;

// The settings fields (sNome, sUsuario, ..., FSettingsLoaded, FProfile) are the window's own.
class TfrmPrincipal : public platform::TForm, public platform::MessageReceiver, public TSettingsFields {
  VC_CLASS(TfrmPrincipal)

 public:
  // Creates the components, then runs FormCreate; a failure there goes to the
  // error log and the window is made all the same.
  // The place that the info, about, preview and settings panels share.
  static constexpr QRect kDisplayArea{34, 32, 652, 374};

  explicit TfrmPrincipal(platform::TComponent* owner);
  ~TfrmPrincipal() override;

  // The window's messages: the end of the session and the tray icon's callback.
  void WndProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

  // Lifecycle.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, platform::TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void WMEndSession(TMessage& Message);
  void ApplicationEvents1Exception(TObject* Sender, platform::Exception& E);
  void TimerIconeTimer(TObject* Sender);

  // The settings file: read into the fields and the file list, written back from them.
  void LoadSettings();
  void SaveSettings();

  // The broadcast: the start/stop toggle, the encoder document and the
  // encoder's supervision (TfrmPrincipalBroadcast.cpp).
  void BAtivarClick(TObject* Sender);
  void BDesativarClick(TObject* Sender);
  void MenuAtivar_DesativarClick(TObject* Sender);
  void BuildEncoderConfig();
  void StartEncoder();
  void TimerStatusTimer(TObject* Sender);
  void TimerVerificaTimer(TObject* Sender);
  void TimerVerificaServidorTimer(TObject* Sender);
  void PlayerVideoArquivoStop(TObject* Sender);

  // The account page and its bit-rate limit (TfrmPrincipalInfoPage.cpp).
  void LoadInfoPage();
  void WebBrowser1DocumentComplete(TObject* Sender, TObject* pDisp, const UnicodeString& URL);
  // Writes sKbps alone into the settings file.
  void WriteKbpsSetting();
  // The tray icon's callback and the tray menu (TfrmPrincipalTray.cpp).
  void WMTrayIcon(TMessage& Message);
  void TimerPopupTimer(TObject* Sender);
  void PopupTrayIconPopup(TObject* Sender);
  void MenuOcultar_RestaurarClick(TObject* Sender);
  void Fechar1Click(TObject* Sender);

  // The window's own buttons (TfrmPrincipalWindowButtons.cpp).
  void BMinimizarClick(TObject* Sender);
  void BOcultarClick(TObject* Sender);
  void BSairClick(TObject* Sender);

  // The about and information panels (TfrmPrincipalPanels.cpp).
  void BSobreClick(TObject* Sender);
  void BInfoClick(TObject* Sender);

  // The local audio monitor and video preview (TfrmPrincipalPreview.cpp).
  void BSomAtivoClick(TObject* Sender);
  void BVideoAtivadoClick(TObject* Sender);
  void BVideoDesativadoClick(TObject* Sender);

  // The capture devices, their inputs and tuner (TfrmPrincipalDevices.cpp).
  void BCarregarClick(TObject* Sender);
  // The load's own step, after the devices were opened.
  void FillTunerAndSources();
  void CheckListBoxVideoSourceClickCheck(TObject* Sender, int AIndex, platform::TcxCheckBoxState APrevState,
                                         platform::TcxCheckBoxState ANewState);
  void CheckListBoxAudioSourceClickCheck(TObject* Sender, int AIndex, platform::TcxCheckBoxState APrevState,
                                         platform::TcxCheckBoxState ANewState);
  void RadioButtonTVClick(TObject* Sender);
  void RadioButtonFMClick(TObject* Sender);
  void RadioButtonSateliteClick(TObject* Sender);
  void RadioButtonAMClick(TObject* Sender);
  void EditCanalPropertiesChange(TObject* Sender);
  void RadioGroupInputTypeClick(TObject* Sender);
  void TimerAtualizaInformacaoTimer(TObject* Sender);
  // Keeps the input lists' and the input type's handlers still while a fill runs.
  bool FUpdatingSources = false;

  // The settings panel and the interface language (TfrmPrincipalSettings.cpp).
  void ApplySettingsToControls();
  void BConfigArqClick(TObject* Sender);
  void RadioButtonArquivoClick(TObject* Sender);
  void RadioButtonDispositivosClick(TObject* Sender);
  void BSalvarClick(TObject* Sender);
  void BCancelarClick(TObject* Sender);
  // The language file's enumeration callback; `data` is the main window.
  static int AddLanguageCallback(platform::LCID locale, void* data);
  void CBIdiomasPropertiesChange(TObject* Sender);

  // The file list editor (TfrmPrincipalFileList.cpp).
  void BNovoArquivoClick(TObject* Sender);
  void BAlterarArquivoClick(TObject* Sender);
  void BSalvarArquivoClick(TObject* Sender);
  void BCancelarArquivoClick(TObject* Sender);
  void BExcluirArquivoClick(TObject* Sender);
  void cdsArquivosBeforeInsert(platform::TDataSet* DataSet);
  void cdsArquivosBeforeEdit(platform::TDataSet* DataSet);
  void cdsArquivosAfterPost(platform::TDataSet* DataSet);
  void cdsArquivosAfterCancel(platform::TDataSet* DataSet);
  void cdsArquivosBeforeDelete(platform::TDataSet* DataSet);
  void cdsArquivosBeforePost(platform::TDataSet* DataSet);
  void grdCadArquivosDadosArquivoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void dtsArquivosStateChange(TObject* Sender);

  bool FBroadcasting = false;
  // The encoder object of the last start; replaced by every new one.
  std::unique_ptr<platform::IWMEncoder2> FEncoder;
  // Low byte of the encoder's last run state read; 0 before the first.
  std::uint8_t FEncoderState = 0;
  bool FInfoVisible = false;
  std::unique_ptr<BroadcastTrayIcon> FTrayIcon;

  // --- Components -----------------------------------------------------------
  platform::TdxfShapedForm* Skin = nullptr;
  platform::TApplicationEvents* ApplicationEvents1 = nullptr;

  // Window buttons and the button row.
  platform::TPNGButton* BMinimizar = nullptr;
  platform::TPNGButton* BOcultar = nullptr;
  platform::TPNGButton* BSair = nullptr;
  platform::TPNGButton* BAtivar = nullptr;
  platform::TPNGButton* BDesativar = nullptr;
  platform::TPNGButton* BConfigArq = nullptr;
  platform::TPNGButton* BInfo = nullptr;
  platform::TPNGButton* BSobre = nullptr;
  platform::TPNGButton* BSomAtivo = nullptr;
  platform::TPNGButton* BSomDesativo = nullptr;
  platform::TPNGButton* BVideoAtivado = nullptr;
  platform::TPNGButton* BVideoDesativado = nullptr;
  platform::TLabel* LStatus = nullptr;
  platform::TImage* ImgIcone1 = nullptr;
  platform::TImage* ImgIcone2 = nullptr;
  platform::TImage* ImgIcone3 = nullptr;
  platform::TImage* ImgIcone4 = nullptr;

  // The panels that share the display area, bottom to top.
  platform::TPanel* PInfo = nullptr;
  platform::TWebBrowser* WebBrowser1 = nullptr;
  platform::TPanel* PSobre = nullptr;
  platform::TLMDScrollText* Scroll = nullptr;
  platform::TPanel* PDisplayVideo = nullptr;
  platform::TScrollBox* ScrollBoxConfig = nullptr;

  // Settings panel.
  platform::TLabel* LabelConfiguracaoArq = nullptr;
  platform::TcxGroupBox* GroupBoxIdioma = nullptr;
  platform::TLabel* LabelIdioma = nullptr;
  platform::TcxComboBox* CBIdiomas = nullptr;
  platform::TcxGroupBox* GroupBoxDadosIniciais = nullptr;
  platform::TLabel* LabelNome = nullptr;
  platform::TcxTextEdit* EditNome = nullptr;
  platform::TLabel* LabelUsuario = nullptr;
  platform::TcxTextEdit* EditUsuario = nullptr;
  platform::TLabel* LabelSenha = nullptr;
  platform::TcxTextEdit* EditSenha = nullptr;
  platform::TcxGroupBox* GroupBoxTipoEntrada = nullptr;
  platform::TcxRadioButton* RadioButtonArquivo = nullptr;
  platform::TcxRadioButton* RadioButtonDispositivos = nullptr;
  platform::TcxGroupBox* GroupBoxArquivos = nullptr;
  platform::TcxGroupBox* GroupBoxDispositivo = nullptr;
  platform::TLabel* LabelVideoDevice = nullptr;
  platform::TcxComboBox* ComboBoxVideoDevice = nullptr;
  platform::TLabel* LabelAudioDevice = nullptr;
  platform::TcxComboBox* ComboBoxAudioDevice = nullptr;
  platform::TPNGButton* BCarregar = nullptr;
  platform::TcxGroupBox* GroupBoxFonteDados = nullptr;
  platform::TLabel* LabelVideoSource = nullptr;
  platform::TcxCheckListBox* CheckListBoxVideoSource = nullptr;
  platform::TLabel* LabelAudioSource = nullptr;
  platform::TcxCheckListBox* CheckListBoxAudioSource = nullptr;
  platform::TcxGroupBox* GroupBoxTuner = nullptr;
  platform::TcxGroupBox* GroupBoxMode = nullptr;
  platform::TcxRadioButton* RadioButtonTV = nullptr;
  platform::TcxRadioButton* RadioButtonFM = nullptr;
  platform::TcxRadioButton* RadioButtonSatelite = nullptr;
  platform::TcxRadioButton* RadioButtonAM = nullptr;
  platform::TLabel* LabelCanal = nullptr;
  platform::TcxSpinEdit* EditCanal = nullptr;
  platform::TcxRadioGroup* RadioGroupInputType = nullptr;
  platform::TLabel* TVSignalLabel = nullptr;
  platform::TLabel* TVVideoFqLabel = nullptr;
  platform::TLabel* TVAudioFqLabel = nullptr;
  platform::TPNGButton* BSalvar = nullptr;
  platform::TPNGButton* BCancelar = nullptr;

  // File list and its editor.
  platform::TClientDataSet* cdsArquivos = nullptr;
  platform::TStringField* cdsArquivosEndereco = nullptr;
  platform::TDataSource* dtsArquivos = nullptr;
  platform::TcxGrid* grdCadArquivos = nullptr;
  platform::TcxGridDBTableView* grdCadArquivosDados = nullptr;
  platform::TcxGridDBColumn* grdCadArquivosDadosArquivo = nullptr;
  platform::TPanel* PBotoesArquivo = nullptr;
  platform::TPNGButton* BNovoArquivo = nullptr;
  platform::TPNGButton* BAlterarArquivo = nullptr;
  platform::TPNGButton* BSalvarArquivo = nullptr;
  platform::TPNGButton* BCancelarArquivo = nullptr;
  platform::TPNGButton* BExcluirArquivo = nullptr;
  platform::TOpenDialog* dlgAbrirArquivo = nullptr;

  // Parses the encoder document and saves it.
  platform::TXMLDocument* XML = nullptr;

  // Tray menu.
  platform::TPopupMenu* PopupTrayIcon = nullptr;
  platform::TImageList* ListaImagemTray = nullptr;
  platform::TMenuItem* MenuAtivar_Desativar = nullptr;
  platform::TMenuItem* N1 = nullptr;
  platform::TMenuItem* MenuOcultar_Restaurar = nullptr;
  platform::TMenuItem* N2 = nullptr;
  platform::TMenuItem* Fechar1 = nullptr;

  // Timers, all off until something switches them on.
  platform::TTimer* TimerStatus = nullptr;
  platform::TTimer* TimerVerifica = nullptr;
  platform::TTimer* TimerVerificaServidor = nullptr;
  platform::TTimer* TimerIcone = nullptr;
  platform::TTimer* TimerPopup = nullptr;
  platform::TTimer* TimerAtualizaInformacao = nullptr;

  // Hidden labels whose captions are the texts the program shows.
  platform::TLabel* lblConectando = nullptr;
  platform::TLabel* lblConectado = nullptr;
  platform::TLabel* lblDesconectando = nullptr;
  platform::TLabel* lblDesconectado = nullptr;
  platform::TLabel* lblParar = nullptr;
  platform::TLabel* lblTransmitir = nullptr;
  platform::TLabel* lblOcultar = nullptr;
  platform::TLabel* lblRestaurar = nullptr;
  platform::TLabel* lblEmBranco = nullptr;
  platform::TLabel* lblCapturaTela = nullptr;
  platform::TLabel* lblSinalDesconhecido = nullptr;
  platform::TLabel* lblSemSinal = nullptr;
  platform::TLabel* lblSintonizado = nullptr;
  platform::TLabel* lblSemDispositivoEntradaVideoConfig = nullptr;
  platform::TLabel* lblNomeDeveSerInformado = nullptr;
  platform::TLabel* lblUsuarioDeveSerInformado = nullptr;
  platform::TLabel* lblInformeUmArquivoParaTransmissao = nullptr;
  platform::TLabel* lblInformeDispositivoVideoParaTransmissao = nullptr;
  platform::TLabel* lblInformeDispositivoAudioParaTransmissao = nullptr;
  platform::TLabel* lblIdiomaDeveSerInformado = nullptr;
  platform::TLabel* lblConfiguracoesSalvasComSucesso = nullptr;
  platform::TLabel* lblDesejaRealmenteExcluirEsseArquivo = nullptr;
  platform::TLabel* lblEnderecoArquivoDeveSerInformado = nullptr;
  platform::TLabel* lblEnderecoArquivoInformadoInvalido = nullptr;
  platform::TLabel* lblNecessarioPararTransmissaoFinalizarSistema = nullptr;
  platform::TLabel* lblNecessarioPararTransmissaoAntesDesligarWindows = nullptr;

  // Media components (not components of the class library: owned here directly).
  std::unique_ptr<platform::TVLDSCapture> PlayerCapturaVideo;
  std::unique_ptr<platform::TVLDSVideoPlayer> PlayerVideoArquivo;
  std::unique_ptr<platform::TVLScreenCapture> PlayerCapturaTela;
  std::unique_ptr<platform::TALAudioOut> SaidaSom;
  std::unique_ptr<platform::TVLImageDisplay> DisplayVideo;

 private:
  // The design: every component with its design values (TfrmPrincipalDesign*.cpp).
  void CreateComponents();
  void CreateWindowFrame();
  void CreateButtonRow();
  void CreateDisplayPanels();
  void CreateAnimationIcons();
  void CreateSettingsPanel();
  void CreateSettingsAccountGroups();
  void CreateDeviceGroups();
  void CreateTunerGroup();
  void CreateFileList();
  void CreateTrayMenu();
  void CreateTimers();
  void CreateMessageLabels();
  void CreateMediaComponents();
  void ConnectEvents();
  void ConnectBroadcastEvents();
  void ConnectPreviewEvents();
  void ConnectInfoPageEvents();
  void ConnectDeviceEvents();
  void ConnectFileListEvents();
  void ConnectSettingsEvents();
  void ConnectTrayEvents();
  void ConnectWindowButtonEvents();
  void ConnectPanelEvents();
  // Shows the window and brings it to the front.
  void ShowInFront();

  std::unique_ptr<SettingsStore> settingsStore_;
  std::unique_ptr<platform::EndSessionSource> endSession_;
};

// The program's one main window, made by ProgramMain.
extern TfrmPrincipal* frmPrincipal;

}  // namespace vc::console
