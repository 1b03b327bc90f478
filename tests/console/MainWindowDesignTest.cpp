// The main window as designed: its class chain, its components by name, their
// places, texts and visibility, the timers and the shaped, frameless window.
#include <QBitmap>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegion>

#include "MainWindowFixture.h"
#include "platform/component/Collection.h"
#include "platform/component/MetaClass.h"

namespace vc::test {
namespace {

using namespace vc::platform;

// Looks a component up by name on its owner and casts it to C. A missing name is reported as a
// failure here, while a component of the wrong kind only shows up as the returned nullptr, which
// each caller asserts against.
template <class C>
C* Found(TComponent* owner, const char* name) {
  TComponent* component = owner->FindComponent(QString::fromLatin1(name));
  EXPECT_NE(component, nullptr) << name;
  return dynamic_cast<C*>(component);
}

TEST_F(MainWindowTest, ClassChainIsTheOneTheLanguageFileAddresses) {
  QStringList chain;
  // Walks parent classes from the form's own class up to, but not including, TPersistent,
  // prepending each one so the list reads from the most basic class to TfrmPrincipal; TPersistent
  // must be an ancestor for the walk to stop.
  for (const TMetaClass* cls = &form->ClassType(); cls != &TPersistent::StaticClass(); cls = cls->ClassParent())
    chain.prepend(cls->ClassName());
  EXPECT_EQ(chain, (QStringList{"TComponent", "TControl", "TWinControl", "TScrollingWinControl", "TCustomForm", "TForm",
                                "TfrmPrincipal"}));
  EXPECT_EQ(form->Name(), "frmPrincipal");
  EXPECT_EQ(form->Caption(), "Vistacast");
}

// Names are given in mixed case ("bativar", "LSTATUS") so the lookup must ignore case, while the
// class name is compared exactly.
TEST_F(MainWindowTest, ComponentsAreFoundByNameWithoutRegardToCaseAndHaveTheirKind) {
  const struct {
    const char* name;
    const char* className;
  } cases[] = {
      {"bativar", "TPNGButton"},
      {"LSTATUS", "TLabel"},
      {"Skin", "TdxfShapedForm"},
      {"ApplicationEvents1", "TApplicationEvents"},
      {"ScrollBoxConfig", "TScrollBox"},
      {"PDisplayVideo", "TPanel"},
      {"Scroll", "TLMDScrollText"},
      {"CBIdiomas", "TcxComboBox"},
      {"EditSenha", "TcxTextEdit"},
      {"GroupBoxTuner", "TcxGroupBox"},
      {"RadioButtonAM", "TcxRadioButton"},
      {"RadioGroupInputType", "TcxRadioGroup"},
      {"EditCanal", "TcxSpinEdit"},
      {"CheckListBoxAudioSource", "TcxCheckListBox"},
      {"cdsArquivos", "TClientDataSet"},
      {"cdsArquivosEndereco", "TStringField"},
      {"dtsArquivos", "TDataSource"},
      {"grdCadArquivos", "TcxGrid"},
      {"grdCadArquivosDados", "TcxGridDBTableView"},
      {"grdCadArquivosDadosArquivo", "TcxGridDBColumn"},
      {"dlgAbrirArquivo", "TOpenDialog"},
      {"PopupTrayIcon", "TPopupMenu"},
      {"ListaImagemTray", "TImageList"},
      {"Fechar1", "TMenuItem"},
      {"ImgIcone3", "TImage"},
      {"TimerAtualizaInformacao", "TTimer"},
  };
  for (const auto& c : cases) {
    const TComponent* component = form->FindComponent(QString::fromLatin1(c.name));
    // An ASSERT ends the whole test, so cases after the first missing name are not checked.
    ASSERT_NE(component, nullptr) << c.name;
    EXPECT_EQ(component->ClassName(), c.className) << c.name;
  }
}

// Follows a property path ("Caption", "Font.Name", "Properties.Items<1>.Caption")
// from a component to the string property it ends at; none when it ends elsewhere.
const TPropInfo* StringPropertyAt(TObject* object, const QString& path, TObject** holder) {
  // Splits on dots. A part such as "Items<1>" names the property before the '<' and carries an
  // index inside the angle brackets.
  const QStringList parts = path.split(QLatin1Char('.'));
  for (qsizetype i = 0; object != nullptr && i < parts.size(); ++i) {
    // Strips any "<n>" suffix so that only the property name is looked up in the current object's
    // class.
    const QString name = parts[i].section(QLatin1Char('<'), 0, 0);
    const TPropInfo* property = object->ClassType().FindProperty(name);
    if (property == nullptr) return nullptr;
    // Only the last part must be a string property. The object that holds it is handed back
    // through holder so the caller reads the value from it rather than from the starting
    // component.
    if (i == parts.size() - 1) {
      *holder = object;
      return property->Kind() == TPropKind::String ? property : nullptr;
    }
    // Intermediate parts must be object-valued properties; if one yields nullptr, the loop
    // condition ends the walk.
    object = property->GetObjectProp(*object);
    // For "Items<1>", the text after '<' is "1>", which is chopped to "1", so collection item 1
    // becomes the next object; the object read must be a collection, as the static_cast does not
    // check.
    if (parts[i].contains(QLatin1Char('<')))
      object = static_cast<TCollection*>(object)->Items(parts[i].section(QLatin1Char('<'), 1).chopped(1).toInt());
  }
  // Reached when the walk meets a null object before the last part.
  return nullptr;
}

// Each text must be reachable by its path, be a string property, be writable and hold the design
// value, so that a loaded translation can overwrite it.
TEST_F(MainWindowTest, TextsAreWritableStringPropertiesThatALanguageFileCanAddress) {
  const struct {
    const char* component;
    const char* path;
    const char16_t* value;
  } cases[] = {
      {"frmPrincipal", "Caption", u"Vistacast"},
      {"BAtivar", "Hint", u"Transmitir"},
      {"BCarregar", "Caption", u"Carregar"},
      {"LStatus", "Caption", u"Desconectado"},
      {"lblParar", "Caption", u"Parar Transmissão"},
      {"MenuOcultar_Restaurar", "Caption", u"Ocultar"},
      {"GroupBoxMode", "Caption", u"Modo"},
      {"RadioButtonTV", "Caption", u"TV"},
      {"RadioGroupInputType", "Properties.Items<1>.Caption", u"Antena"},
      {"grdCadArquivosDadosArquivo", "Caption", u"Endereço do arquivo"},
      {"dlgAbrirArquivo", "Title", u"Abrir arquivo de vídeo"},
      {"LabelConfiguracaoArq", "Caption", u"Configurações"},
  };
  for (const auto& c : cases) {
    const QString component = QString::fromLatin1(c.component);
    // The form's own name is matched here, case-insensitively, instead of being searched among its
    // components.
    TObject* target = component.compare(form->Name(), Qt::CaseInsensitive) == 0 ? form : form->FindComponent(component);
    ASSERT_NE(target, nullptr) << c.component;
    TObject* holder = nullptr;
    const TPropInfo* property = StringPropertyAt(target, QString::fromLatin1(c.path), &holder);
    ASSERT_NE(property, nullptr) << c.component << "-" << c.path;
    EXPECT_TRUE(property->IsWritable()) << c.component << "-" << c.path;
    // The value is read from holder, the object the path ends at: for
    // "Properties.Items<1>.Caption" that is the second radio item.
    EXPECT_EQ(property->GetStrProp(*holder), QString::fromUtf16(c.value)) << c.component << "-" << c.path;
  }
}

// Bounds are given as left, top, width, height. The four display panels share one rectangle, and
// each button pair shares one spot with one of the pair hidden.
TEST_F(MainWindowTest, ControlsSitAtTheirPlacesWithTheirSizeAndVisibility) {
  const struct {
    const char* name;
    QRect bounds;
    bool visible;
  } cases[] = {
      {"PInfo", {34, 32, 652, 374}, true},
      {"PSobre", {34, 32, 652, 374}, false},
      {"PDisplayVideo", {34, 32, 652, 374}, true},
      {"ScrollBoxConfig", {34, 32, 652, 374}, false},
      {"BMinimizar", {650, 8, 22, 22}, true},
      {"BOcultar", {670, 8, 22, 22}, true},
      {"BSair", {690, 8, 22, 22}, true},
      {"BInfo", {500, 410, 34, 34}, true},
      {"BSobre", {534, 410, 34, 34}, true},
      {"BSomAtivo", {606, 410, 34, 34}, true},
      {"BSomDesativo", {606, 410, 34, 34}, false},
      {"BVideoAtivado", {642, 410, 34, 34}, true},
      {"BVideoDesativado", {642, 410, 34, 34}, false},
      {"ImgIcone1", {589, 452, 32, 32}, false},
      {"ImgIcone2", {621, 452, 32, 32}, false},
      {"ImgIcone3", {652, 452, 32, 32}, false},
      {"ImgIcone4", {683, 452, 32, 32}, false},
      {"BNovoArquivo", {0, 4, 70, 28}, true},
      {"BExcluirArquivo", {304, 4, 70, 28}, true},
  };
  // The client size matches the 722 by 488 skin picture checked further down.
  EXPECT_EQ(form->ClientWidth(), 722);
  EXPECT_EQ(form->ClientHeight(), 488);
  for (const auto& c : cases) {
    const auto* control = Found<TControl>(form, c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()), c.bounds) << c.name;
    EXPECT_EQ(control->Visible(), c.visible) << c.name;
  }
  EXPECT_TRUE(form->BAtivar->Visible());
  EXPECT_FALSE(form->BDesativar->Visible());
  // BAtivar and BDesativar share a left edge, so one takes the other's place.
  EXPECT_EQ(form->BAtivar->Left(), form->BDesativar->Left());
}

TEST_F(MainWindowTest, DisplayPanelsStackInfoAboutPreviewSettingsFromTheBottom) {
  // Qt keeps a widget's children in stacking order with the bottom first, so a lower index means
  // the panel is drawn beneath.
  const QObjectList& children = form->Widget()->children();
  const auto position = [&](TControl* panel) { return children.indexOf(panel->Widget()); };
  EXPECT_LT(position(form->PInfo), position(form->PSobre));
  EXPECT_LT(position(form->PSobre), position(form->PDisplayVideo));
  // With PInfo and PDisplayVideo both visible, the preview panel therefore covers the info panel,
  // and the settings box, when shown, covers both.
  EXPECT_LT(position(form->PDisplayVideo), position(form->ScrollBoxConfig));
}

TEST_F(MainWindowTest, ButtonsCarryTheirHintsAndTheHandCursor) {
  const struct {
    const char* name;
    const char16_t* hint;
  } cases[] = {
      {"BAtivar", u"Transmitir"},
      {"BDesativar", u"Parar transmissão"},
      {"BMinimizar", u"Minimizar"},
      {"BOcultar", u"Ocultar"},
      {"BSair", u"Sair"},
      {"BInfo", u"Informação"},
      {"BSobre", u"Sobre"},
      {"BSomAtivo", u"Som ativado"},
      {"BSomDesativo", u"Som desativado"},
      {"BVideoAtivado", u"Video ativado"},
      {"BVideoDesativado", u"Video desativado"},
  };
  for (const auto& c : cases) {
    const auto* button = Found<TPNGButton>(form, c.name);
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->Hint(), QString::fromUtf16(c.hint)) << c.name;
    EXPECT_EQ(button->Cursor(), crHandPoint) << c.name;
  }
}

TEST_F(MainWindowTest, DesignCaptionsAreTheSystemsOwnTexts) {
  const struct {
    const char* name;
    const char16_t* caption;
  } cases[] = {
      {"LabelConfiguracaoArq", u"Configurações"},
      {"GroupBoxIdioma", u"Idioma"},
      {"GroupBoxDadosIniciais", u"Dados iniciais"},
      {"GroupBoxTipoEntrada", u"Tipo de entrada de dados"},
      {"RadioButtonArquivo", u"Arquivo"},
      {"RadioButtonDispositivos", u"Dispositivos"},
      {"GroupBoxArquivos", u"Arquivos"},
      {"GroupBoxDispositivo", u"Dispositivo"},
      {"BCarregar", u"Carregar"},
      {"GroupBoxFonteDados", u"Fonte de dados"},
      {"GroupBoxTuner", u"Sintonizador de TV"},
      {"GroupBoxMode", u"Modo"},
      {"RadioButtonFM", u"Rádio FM"},
      {"RadioButtonSatelite", u"Satélite"},
      {"LabelCanal", u"Canal:"},
      {"RadioGroupInputType", u"Tipo de entrada"},
      {"TVSignalLabel", u"Sem sinal"},
      {"TVVideoFqLabel", u"Vídeo Fq. = 0"},
      {"TVAudioFqLabel", u"Áudio Fq. = 0"},
      {"BSalvar", u"Salvar"},
      {"BCancelar", u"Cancelar"},
      {"BAlterarArquivo", u"Alterar"},
  };
  for (const auto& c : cases) {
    const auto* control = Found<TControl>(form, c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->Caption(), QString::fromUtf16(c.caption)) << c.name;
  }
  // The radio group's choices live in its Properties' Items, not among the form's components:
  // there must be exactly two, in this order.
  const TcxRadioGroupItems* items = form->RadioGroupInputType->Properties()->Items();
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->At(0)->Caption(), "Cabo");
  EXPECT_EQ(items->At(1)->Caption(), "Antena");
  EXPECT_EQ(form->dlgAbrirArquivo->Title(), QStringLiteral("Abrir arquivo de vídeo"));
  // The password edit must mask its input.
  EXPECT_EQ(form->EditSenha->Properties()->EchoMode(), eemPassword);
}

TEST_F(MainWindowTest, StatusLabelReadsDisconnectedInBoldRed) {
  EXPECT_EQ(form->LStatus->Caption(), "Desconectado");
  EXPECT_EQ(form->LStatus->Font()->Color(), clRed);
  // Style is a set of flags; bold must be among them and others are allowed.
  EXPECT_TRUE(form->LStatus->Font()->Style() & fsBold);
}

// Every one of these labels must start hidden; they only hold texts for messages.
TEST_F(MainWindowTest, HiddenMessageLabelsHoldTheTextsTheProgramShows) {
  const struct {
    const char* name;
    const char16_t* caption;
  } cases[] = {
      {"lblConectando", u"Conectando"},
      {"lblConectado", u"Conectado"},
      {"lblDesconectando", u"Desconectando"},
      {"lblDesconectado", u"Desconectado"},
      {"lblParar", u"Parar Transmissão"},
      {"lblTransmitir", u"Transmitir"},
      {"lblOcultar", u"Ocultar"},
      {"lblRestaurar", u"Restaurar"},
      {"lblEmBranco", u"Em branco"},
      {"lblCapturaTela", u"Captura de tela"},
      {"lblSinalDesconhecido", u"Sinal desconhecido"},
      {"lblSemSinal", u"Sem sinal"},
      {"lblSintonizado", u"Sintonizado"},
      {"lblSemDispositivoEntradaVideoConfig", u"Sem dispositivo de entrada de vídeo configurado"},
      {"lblNomeDeveSerInformado", u"O nome deve ser informado"},
      {"lblUsuarioDeveSerInformado", u"O usuário deve ser informado"},
      {"lblInformeUmArquivoParaTransmissao", u"Informe ao menos um arquivo para transmissão"},
      {"lblInformeDispositivoVideoParaTransmissao", u"Informe o dispositivo de vídeo para transmissão"},
      {"lblInformeDispositivoAudioParaTransmissao", u"Informe o dispositivo de áudio para transmissão"},
      {"lblIdiomaDeveSerInformado", u"O idioma deve ser informado"},
      {"lblConfiguracoesSalvasComSucesso", u"Configurações salvas com sucesso"},
      {"lblDesejaRealmenteExcluirEsseArquivo", u"Deseja realmente excluir esse arquivo?"},
      {"lblEnderecoArquivoDeveSerInformado", u"O endereço do arquivo deve ser informado"},
      {"lblEnderecoArquivoInformadoInvalido", u"O endereço do arquivo informado não é válido"},
      {"lblNecessarioPararTransmissaoFinalizarSistema", u"É necessário parar a transmissão para finalizar o sistema"},
      {"lblNecessarioPararTransmissaoAntesDesligarWindows",
       u"É necessário parar a transmissão antes de desligar o Windows!"},
  };
  for (const auto& c : cases) {
    const auto* label = Found<TLabel>(form, c.name);
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->Caption(), QString::fromUtf16(c.caption)) << c.name;
    EXPECT_FALSE(label->Visible()) << c.name;
  }
}

// After creation only TimerAtualizaInformacao is enabled; every other timer waits for the code to
// start it.
TEST_F(MainWindowTest, TimersHaveTheirIntervalsAndOnlyTheTunerInformationRunsAfterCreation) {
  const struct {
    const char* name;
    unsigned interval;
    bool enabled;
  } cases[] = {
      {"TimerStatus", 1000, false}, {"TimerVerifica", 10000, false}, {"TimerVerificaServidor", 60000, false},
      {"TimerIcone", 600, false},   {"TimerPopup", 200, false},      {"TimerAtualizaInformacao", 250, true},
  };
  for (const auto& c : cases) {
    const auto* timer = Found<TTimer>(form, c.name);
    ASSERT_NE(timer, nullptr) << c.name;
    EXPECT_EQ(timer->Interval(), c.interval) << c.name;
    EXPECT_EQ(timer->Enabled(), c.enabled) << c.name;
  }
}

TEST_F(MainWindowTest, TrayMenuHoldsItsEntriesWithTheirImages) {
  const TMenuItem* items = form->PopupTrayIcon->Items();
  // Exactly five entries are required, since the loop below reads indexes 0 to 4.
  ASSERT_EQ(items->Count(), 5);
  const struct {
    const char* name;
    const char* caption;
    // An index into ListaImagemTray; the two entries captioned "-" carry -1.
    int image;
  } expected[] = {{"MenuAtivar_Desativar", "Gravar", 3},
                  {"N1", "-", -1},
                  {"MenuOcultar_Restaurar", "Ocultar", 1},
                  {"N2", "-", -1},
                  {"Fechar1", "Fechar", 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(items->Items(i)->Name(), expected[i].name);
    EXPECT_EQ(items->Items(i)->Caption(), expected[i].caption);
    EXPECT_EQ(items->Items(i)->ImageIndex(), expected[i].image);
  }
  EXPECT_EQ(form->PopupTrayIcon->Images(), form->ListaImagemTray);
  // The list holds five images, so 3, the highest index an entry uses, lies within it.
  EXPECT_EQ(form->ListaImagemTray->Count(), 5);
}

// The client table must be open at creation with one field, Endereco of size 500, which is also
// the field bound to the grid's column.
TEST_F(MainWindowTest, FileListTableIsOpenWithItsOneFieldAndFeedsTheGrid) {
  EXPECT_TRUE(form->cdsArquivos->Active());
  ASSERT_EQ(form->cdsArquivos->FieldCount(), 1);
  const TField* field = form->cdsArquivos->Fields(0);
  EXPECT_EQ(field, form->cdsArquivosEndereco);
  EXPECT_EQ(field->FieldName(), "Endereco");
  EXPECT_EQ(field->Size(), 500);
  EXPECT_EQ(form->dtsArquivos->DataSet(), form->cdsArquivos);
  EXPECT_EQ(form->grdCadArquivos->ActiveView(), form->grdCadArquivosDados);
  EXPECT_EQ(form->grdCadArquivosDadosArquivo->DataBinding()->FieldName(), "Endereco");
  EXPECT_EQ(form->grdCadArquivosDadosArquivo->HeaderAlignmentHorz(), taCenter);
}


TEST_F(MainWindowTest, WindowIsFramelessAndShapedLikeItsSkin) {
  QWidget* window = form->Widget();
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form->Skin->Picture().size(), QSize(722, 488));
  EXPECT_TRUE(form->Skin->AlwaysMove());
  // The mask is the region the window keeps; a point inside it is part of the window, and a point
  // outside is cut away.
  const QRegion shape = window->mask();
  // (361, 244) lies about in the middle of the 722 by 488 window.
  EXPECT_TRUE(shape.contains(QPoint(361, 244)));
  EXPECT_FALSE(shape.contains(QPoint(0, 0)));  // rounded corner
  // (721, 487) is the bottom-right pixel, which lies outside the shape like the top-left one.
  EXPECT_FALSE(shape.contains(QPoint(721, 487)));
}

// Builds a mouse event at a point local to target, taking its global position from the widget's
// current place. The changing button is left for press and release and none for a move; held gives
// the buttons down.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
  const QPointF global = target->mapToGlobal(QPointF(local));
  QMouseEvent event(type, QPointF(local), global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                    Qt::NoModifier);
  // sendEvent delivers synchronously, so the effect can be checked right after the call.
  QCoreApplication::sendEvent(target, &event);
}

TEST_F(MainWindowTest, WindowIsDraggedFromAnyPointThatNoControlTakes) {
  QWidget* window = form->Widget();
  // The window is shown so that its position and global mapping hold real values.
  form->Show();
  const QPoint start = window->pos();
  // Inside the info panel: the panel leaves the press to the window.
  QWidget* panel = form->PInfo->Widget();
  SendMouse(panel, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
  SendMouse(panel, QEvent::MouseMove, {150, 120}, Qt::LeftButton);
  SendMouse(panel, QEvent::MouseButtonRelease, {150, 120}, Qt::NoButton);
  // A press at (100, 100) and a move to (150, 120) must shift the window by the same (50, 20).
  EXPECT_EQ(window->pos(), start + QPoint(50, 20));
}

}  // namespace
}  // namespace vc::test
