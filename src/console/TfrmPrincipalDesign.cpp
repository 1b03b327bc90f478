// The main window's design: the window itself, its button row, the panels of
// the display area, the tray menu, the timers, the hidden message labels and
// the media components. The settings panel and the file list are in
// TfrmPrincipalSettingsDesign.cpp.
#include <QGuiApplication>
#include <QScreen>

#include "console/FormDesign.h"
#include "console/MakerContact.h"
#include "console/ProgramMessageBox.h"
#include "console/TfrmPrincipal.h"
#include "console/TrayMenuImages.h"
#include "platform/resource/PackedPicture.h"
#include "platform/resource/PngPicture.h"

namespace vc::console {

using namespace vc::platform;
using namespace vc::console::design;

namespace {

// With a button row at 410, the display area, which runs from y 32 to 406 (32 + 374), sits just
// above the buttons inside the 722 × 488 window.
constexpr int kClientWidth = 722;
constexpr int kClientHeight = 488;
constexpr int kButtonRowTop = 410;

// The field is passed by reference, so the member itself is set. Every black panel covers exactly
// kDisplayArea, which lets the panels replace one another in place.
TPanel* CreateBlackPanel(TPanel*& field, const char* name, TComponent* owner, TWinControl* parent) {
  CreateControl(field, name, owner, parent, TfrmPrincipal::kDisplayArea);
  field->SetBevelOuter(bvNone);
  field->SetColor(clBlack);
  return field;
}

// Centres the size inside the primary screen's usable area. For example, an area of 1920 × 1040 at
// the origin and a 722 × 488 window give (599, 276). With no screen the window goes to (0, 0).
QPoint CenteredOnScreen(QSize size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->availableGeometry();
  return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

// A member pointer, the component name and the default caption. These let CreateMessageLabels make
// every hidden label in one loop.
struct MessageLabel {
  TLabel* TfrmPrincipal::*field;
  const char* name;
  const char16_t* caption;
};

// The field name is stringized, so each label's component name is its member name.
#define VC_MESSAGE_LABEL(field, caption) \
  { &TfrmPrincipal::field, #field, caption }

// These captions are the texts the program shows until a language replaces them. Other code reads
// them from the labels, for example FillDeviceLists reads lblEmBranco and lblCapturaTela.
const MessageLabel kMessageLabels[] = {
    VC_MESSAGE_LABEL(lblConectando, u"Conectando"),
    VC_MESSAGE_LABEL(lblConectado, u"Conectado"),
    VC_MESSAGE_LABEL(lblDesconectando, u"Desconectando"),
    VC_MESSAGE_LABEL(lblDesconectado, u"Desconectado"),
    VC_MESSAGE_LABEL(lblParar, u"Parar Transmissão"),
    VC_MESSAGE_LABEL(lblTransmitir, u"Transmitir"),
    VC_MESSAGE_LABEL(lblOcultar, u"Ocultar"),
    VC_MESSAGE_LABEL(lblRestaurar, u"Restaurar"),
    VC_MESSAGE_LABEL(lblEmBranco, u"Em branco"),
    VC_MESSAGE_LABEL(lblCapturaTela, u"Captura de tela"),
    VC_MESSAGE_LABEL(lblSinalDesconhecido, u"Sinal desconhecido"),
    VC_MESSAGE_LABEL(lblSemSinal, u"Sem sinal"),
    VC_MESSAGE_LABEL(lblSintonizado, u"Sintonizado"),
    VC_MESSAGE_LABEL(lblSemDispositivoEntradaVideoConfig, u"Sem dispositivo de entrada de vídeo configurado"),
    VC_MESSAGE_LABEL(lblNomeDeveSerInformado, u"O nome deve ser informado"),
    VC_MESSAGE_LABEL(lblUsuarioDeveSerInformado, u"O usuário deve ser informado"),
    VC_MESSAGE_LABEL(lblInformeUmArquivoParaTransmissao, u"Informe ao menos um arquivo para transmissão"),
    VC_MESSAGE_LABEL(lblInformeDispositivoVideoParaTransmissao, u"Informe o dispositivo de vídeo para transmissão"),
    VC_MESSAGE_LABEL(lblInformeDispositivoAudioParaTransmissao, u"Informe o dispositivo de áudio para transmissão"),
    VC_MESSAGE_LABEL(lblIdiomaDeveSerInformado, u"O idioma deve ser informado"),
    VC_MESSAGE_LABEL(lblConfiguracoesSalvasComSucesso, u"Configurações salvas com sucesso"),
    VC_MESSAGE_LABEL(lblDesejaRealmenteExcluirEsseArquivo, u"Deseja realmente excluir esse arquivo?"),
    VC_MESSAGE_LABEL(lblEnderecoArquivoDeveSerInformado, u"O endereço do arquivo deve ser informado"),
    VC_MESSAGE_LABEL(lblEnderecoArquivoInformadoInvalido, u"O endereço do arquivo informado não é válido"),
    VC_MESSAGE_LABEL(lblNecessarioPararTransmissaoFinalizarSistema,
                     u"É necessário parar a transmissão para finalizar o sistema"),
    VC_MESSAGE_LABEL(lblNecessarioPararTransmissaoAntesDesligarWindows,
                     u"É necessário parar a transmissão antes de desligar o Windows!"),
};

#undef VC_MESSAGE_LABEL

// The about scroller's lines. Each empty string becomes a blank line once the lines are joined
// with line breaks, and the maker contact lines follow the last blank line.
QStringList AboutLines() {
  return QStringList{kProgramName,    QStringLiteral("Versão 0.1"),
                     UnicodeString(), QStringLiteral("Desenvolvido por"),
                     kMakerName,      QStringLiteral("Todos os direitos reservados"),
                     UnicodeString()} +
         MakerContactLines();
}

}  // namespace

// The display panels are made before the settings panel, so the settings panel lies above them.
// The media components come after CreateDisplayPanels because DisplayVideo draws into
// PDisplayVideo's widget.
void TfrmPrincipal::CreateComponents() {
  CreateWindowFrame();
  CreateDisplayPanels();
  CreateSettingsPanel();
  CreateButtonRow();
  CreateAnimationIcons();
  CreateTrayMenu();
  CreateTimers();
  CreateMessageLabels();
  CreateMediaComponents();
  CreateComponent(VC_FIELD(XML), this);
}

// The window has no border and is centred at its 722 × 488 size; its outline comes from the skin
// picture.
void TfrmPrincipal::CreateWindowFrame() {
  SetName(QStringLiteral("frmPrincipal"));
  SetCaption(kProgramName);
  SetBorderStyle(bsNone);
  const QPoint place = CenteredOnScreen({kClientWidth, kClientHeight});
  SetBounds(place.x(), place.y(), kClientWidth, kClientHeight);
  Skin = new TdxfShapedForm(this);
  Skin->SetName(QStringLiteral("Skin"));
  Skin->SetPicture(PackedPicture(QStringLiteral(":/skin/main.pixels")));
  Skin->SetAlwaysMove(true);
  CreateComponent(VC_FIELD(ApplicationEvents1), this);
}

void TfrmPrincipal::CreateButtonRow() {
  CreateImageButton(VC_FIELD(BMinimizar), this, this, {650, 8}, QStringLiteral("Minimizar"));
  CreateImageButton(VC_FIELD(BOcultar), this, this, {670, 8}, QStringLiteral("Ocultar"));
  CreateImageButton(VC_FIELD(BSair), this, this, {690, 8}, QStringLiteral("Sair"));

  // The start button and the stop button share the point (38, 410). The stop button starts hidden,
  // and the sound and video button pairs below are stacked the same way.
  CreateImageButton(VC_FIELD(BAtivar), this, this, {38, kButtonRowTop}, QStringLiteral("Transmitir"));
  CreateImageButton(VC_FIELD(BDesativar), this, this, {38, kButtonRowTop}, QStringLiteral("Parar transmissão"));
  BDesativar->Hide();
  // The status label sits 9 pixels lower than the buttons, at y 419, beside the toggle, and starts
  // in bold red.
  CreateLabel(VC_FIELD(LStatus), this, this, {82, kButtonRowTop + 9}, QStringLiteral("Desconectado"));
  LStatus->Font()->SetSize(11);
  LStatus->Font()->SetStyle(fsBold);
  LStatus->Font()->SetColor(clRed);

  CreateImageButton(VC_FIELD(BConfigArq), this, this, {466, kButtonRowTop}, UnicodeString());
  CreateImageButton(VC_FIELD(BInfo), this, this, {500, kButtonRowTop}, QStringLiteral("Informação"));
  CreateImageButton(VC_FIELD(BSobre), this, this, {534, kButtonRowTop}, QStringLiteral("Sobre"));
  CreateImageButton(VC_FIELD(BSomAtivo), this, this, {606, kButtonRowTop}, QStringLiteral("Som ativado"));
  CreateImageButton(VC_FIELD(BSomDesativo), this, this, {606, kButtonRowTop}, QStringLiteral("Som desativado"));
  BSomDesativo->Hide();
  CreateImageButton(VC_FIELD(BVideoAtivado), this, this, {642, kButtonRowTop}, QStringLiteral("Video ativado"));
  CreateImageButton(VC_FIELD(BVideoDesativado), this, this, {642, kButtonRowTop}, QStringLiteral("Video desativado"));
  BVideoDesativado->Hide();
}

// Bottom to top: info, about, preview, settings.
void TfrmPrincipal::CreateDisplayPanels() {
  // PInfo is made first, so it is the bottom panel. The browser fills it from the panel's own
  // origin, at (0, 0, 652, 374).
  CreateBlackPanel(VC_FIELD(PInfo), this, this);
  CreateControl(VC_FIELD(WebBrowser1), this, PInfo, QRect(QPoint(), kDisplayArea.size()));
  CreateBlackPanel(VC_FIELD(PSobre), this, this);
  // Only PSobre is hidden here. PDisplayVideo, made after it, is left visible and lies above
  // PInfo.
  PSobre->Hide();
  CreateControl(VC_FIELD(Scroll), this, PSobre, QRect(QPoint(), kDisplayArea.size()));
  Scroll->SetColor(clBlack);
  Scroll->Font()->SetName(QStringLiteral("Verdana"));
  Scroll->Font()->SetHeight(-11);
  Scroll->Font()->SetColor(clWhite);
  Scroll->Lines()->SetText(AboutLines().join(QLatin1Char('\n')));
  CreateBlackPanel(VC_FIELD(PDisplayVideo), this, this);
}

// The four frames of the broadcast animation; the pictures only hold them.
void TfrmPrincipal::CreateAnimationIcons() {
  // Three parallel arrays walked by one index. For example, i = 0 gives ImgIcone1 at x 589, y 452,
  // with the picture ":/icons/ONAIR1/32.png".
  TImage** images[] = {&ImgIcone1, &ImgIcone2, &ImgIcone3, &ImgIcone4};
  const char* names[] = {"ImgIcone1", "ImgIcone2", "ImgIcone3", "ImgIcone4"};
  const int lefts[] = {589, 621, 652, 683};
  for (int i = 0; i < 4; ++i) {
    TImage* image = CreateControl(*images[i], names[i], this, this, {lefts[i], 452, 32, 32});
    image->SetPicture(ReadPngPixmap(QStringLiteral(":/icons/ONAIR%1/32.png").arg(i + 1)));
    image->Hide();
  }
}

void TfrmPrincipal::CreateTrayMenu() {
  CreateComponent(VC_FIELD(ListaImagemTray), this);
  // The list's indices follow this order: close 0, hide 1, restore 2, start 3, stop 4.
  for (const char* picture : {"close", "hide", "restore", "start", "stop"})
    ListaImagemTray->Add(ReadPngPixmap(QStringLiteral(":/menu/%1.png").arg(QLatin1String(picture))));
  CreateComponent(VC_FIELD(PopupTrayIcon), this);
  PopupTrayIcon->SetImages(ListaImagemTray);

  // The field is held by reference, so CreateComponent sets the window's member.
  struct Entry {
    TMenuItem*& field;
    const char* name;
    const char* caption;
    int image;
  };
  // The two "-" entries have image index -1, so they take no picture from the list.
  const Entry entries[] = {{VC_FIELD(MenuAtivar_Desativar), "Gravar", kStartImage},
                           {VC_FIELD(N1), "-", -1},
                           {VC_FIELD(MenuOcultar_Restaurar), "Ocultar", kHideImage},
                           {VC_FIELD(N2), "-", -1},
                           {VC_FIELD(Fechar1), "Fechar", kCloseImage}};
  for (const Entry& entry : entries) {
    TMenuItem* item = CreateComponent(entry.field, entry.name, this);
    item->SetCaption(QString::fromLatin1(entry.caption));
    item->SetImageIndex(entry.image);
    // Items are added in array order, so the menu reads: start/stop, separator, hide, separator,
    // close.
    PopupTrayIcon->Items()->Add(item);
  }
}

void TfrmPrincipal::CreateTimers() {
  // Intervals are in milliseconds: 1 s, 10 s, 60 s, 600 ms, 200 ms and 250 ms.
  CreateTimer(VC_FIELD(TimerStatus), this, 1000);
  CreateTimer(VC_FIELD(TimerVerifica), this, 10000);
  CreateTimer(VC_FIELD(TimerVerificaServidor), this, 60000);
  CreateTimer(VC_FIELD(TimerIcone), this, 600);
  CreateTimer(VC_FIELD(TimerPopup), this, 200);
  CreateTimer(VC_FIELD(TimerAtualizaInformacao), this, 250);
}

void TfrmPrincipal::CreateMessageLabels() {
  // this->*label.field yields the member itself, so CreateLabel sets it. Every label is placed at
  // (0, 0) and hidden, and is used only for its caption.
  for (const MessageLabel& label : kMessageLabels) {
    TLabel* created =
        CreateLabel(this->*label.field, label.name, this, this, {0, 0}, QString::fromUtf16(label.caption));
    created->Hide();
  }
}

// The monitor listens to the capture component from the start; the preview
// draws into its panel.
void TfrmPrincipal::CreateMediaComponents() {
  PlayerCapturaVideo = std::make_unique<TVLDSCapture>();
  // The tuner format (PAL-M) is set on the capture component as soon as the component is made.
  PlayerCapturaVideo->TVTuner().SetFormat(tvfPAL_M);
  PlayerVideoArquivo = std::make_unique<TVLDSVideoPlayer>();
  PlayerCapturaTela = std::make_unique<TVLScreenCapture>();
  SaidaSom = std::make_unique<TALAudioOut>();
  // The link needs both objects, so SaidaSom is made after PlayerCapturaVideo.
  SaidaSom->InputPin().Link(PlayerCapturaVideo->AudioOutputPin());
  // PDisplayVideo must already exist; CreateComponents makes it earlier, in CreateDisplayPanels.
  DisplayVideo = std::make_unique<TVLImageDisplay>(PDisplayVideo->Widget());
}

}  // namespace vc::console
