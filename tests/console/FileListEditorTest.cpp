// The file list editor in the settings panel, worked through its buttons,
// its grid and its browse button: which buttons a state allows, the check of
// a row before it is stored, the question before a row goes, and the
// settings loader's rebuild, which neither asks nor checks.
#include <QDir>
#include <QFile>
#include <QToolButton>

#include "SettingsPanelFixture.h"
#include "platform/component/MessageBox.h"

namespace vc::test {
namespace {

using namespace vc::platform;

// Warning texts compared character for character with the message box the editor shows.
const QString kMustBeGiven = QString::fromUtf8("O endereço do arquivo deve ser informado.");
const QString kNotValid = QString::fromUtf8("O endereço do arquivo informado não é válido.");

// Opens the file-list part of the settings panel before each test; files are created in a
// temporary folder so typed paths can name real files.
class FileListEditorTest : public SettingsPanelTest {
 protected:
  void SetUp() override {
    SettingsPanelTest::SetUp();
    Press(form->BConfigArq);  // the default settings choose the file list
    // Without the group box shown, none of the editor's controls is reachable.
    ASSERT_TRUE(form->GroupBoxArquivos->Visible());
  }

  // Creates an empty file and returns its full path. It uses EXPECT because ASSERT cannot be used
  // in a function that returns a value.
  QString MakeFile(const QString& name) const {
    QFile file(videos.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
  }

  // Enabled state of the five editor buttons, compared as a whole so a failure prints every flag.
  struct Buttons {
    bool novo, alterar, salvar, cancelar, excluir;
    bool operator==(const Buttons&) const = default;
  };
  Buttons Enabled() const {
    return {form->BNovoArquivo->Enabled(), form->BAlterarArquivo->Enabled(), form->BSalvarArquivo->Enabled(),
            form->BCancelarArquivo->Enabled(), form->BExcluirArquivo->Enabled()};
  }

  // Holds the test's files; declared before videos, which is initialized from its path.
  QTemporaryDir videosFolder;
  QDir videos{videosFolder.path()};
};

// Names for Buttons flags, so expected states read as rows.
constexpr bool on = true, off = false;

TEST_F(FileListEditorTest, ButtonsAndInPlaceEditingFollowTheTableState) {
  // Browsing allows new, change and delete. A pending insert or edit allows only save and cancel.
  const Buttons browsing{on, on, off, off, on};
  const Buttons pending{off, off, on, on, off};
  EXPECT_EQ(Enabled(), browsing) << "Salvar and Cancelar start disabled";
  EXPECT_FALSE(form->grdCadArquivosDados->Editing());

  Press(form->BNovoArquivo);
  EXPECT_EQ(form->cdsArquivos->State(), dsInsert);
  EXPECT_EQ(Enabled(), pending);
  EXPECT_TRUE(form->grdCadArquivosDados->Editing());
  EXPECT_TRUE(form->grdCadArquivosDados->CellSelect());
  // The grid takes focus so the path can be typed at once.
  EXPECT_TRUE(form->grdCadArquivos->Focused());

  Press(form->BCancelarArquivo);
  EXPECT_EQ(form->cdsArquivos->State(), dsBrowse);
  EXPECT_EQ(Enabled(), browsing);
  EXPECT_FALSE(form->grdCadArquivosDados->Editing());
  EXPECT_FALSE(form->grdCadArquivosDados->CellSelect());
  EXPECT_TRUE(Rows().isEmpty()) << "the new row is discarded";

  const QString clip = MakeFile("clip.avi");
  AddFile(clip);
  EXPECT_EQ(Rows(), QStringList{clip});
  EXPECT_EQ(Enabled(), browsing);
  EXPECT_FALSE(form->grdCadArquivosDados->Editing());

  Press(form->BAlterarArquivo);
  EXPECT_EQ(form->cdsArquivos->State(), dsEdit);
  EXPECT_EQ(Enabled(), pending);
  EXPECT_TRUE(form->grdCadArquivosDados->Editing());
  const QString other = MakeFile("other.avi");
  // Typing replaces the current row's path, and saving stores it in place of the old one.
  TypeInGrid(other);
  Press(form->BSalvarArquivo);
  EXPECT_EQ(Rows(), QStringList{other}) << "Alterar changes the current row";
  // Paths that name real files raise no box at any step.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FileListEditorTest, BlankPathIsRefusedAndTheNewRowStaysOpen) {
  // Every character in each typed value has a code of 32 or less, so each counts as blank.
  for (const QString& typed : {QString(), QStringLiteral("   "), QStringLiteral(" \t\x01\x1f ")}) {
    boxes.boxes.clear();
    Press(form->BNovoArquivo);
    TypeInGrid(typed);
    Press(form->BSalvarArquivo);
    ASSERT_EQ(boxes.boxes.size(), 1u) << typed.toStdString();
    EXPECT_EQ(boxes.boxes[0].Text, kMustBeGiven);
    EXPECT_EQ(boxes.boxes[0].Caption, "Vistacast");
    EXPECT_EQ(boxes.boxes[0].Icon(), unsigned{MB_ICONWARNING});
    EXPECT_EQ(boxes.boxes[0].Buttons(), unsigned{MB_OK});
    EXPECT_EQ(form->cdsArquivos->State(), dsInsert) << "the row stays open";
    EXPECT_EQ(form->cdsArquivosEndereco->AsString(), typed) << "with the operator's text";
    EXPECT_TRUE(form->BSalvarArquivo->Enabled());
    // Cancel closes the open row, so the next case starts from browsing.
    Press(form->BCancelarArquivo);
  }
  EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(FileListEditorTest, PathNamingNoFileIsRefusedAsNotValid) {
  const QString clip = MakeFile("clip.avi");
  // None of these names a regular file. The cases are the folder itself, the folder with a
  // trailing separator, a missing file, a Windows-style path, a bare name resolved against the
  // current folder, and the real file with a trailing space, which is not trimmed.
  for (const QString& typed : {videos.path(), videos.path() + QLatin1Char('/'), videos.filePath("missing.avi"),
                               QStringLiteral("Z:\\videos\\clip.avi"), QStringLiteral("clip.avi"), clip + " "}) {
    boxes.boxes.clear();
    Press(form->BNovoArquivo);
    TypeInGrid(typed);
    Press(form->BSalvarArquivo);
    ASSERT_EQ(boxes.boxes.size(), 1u) << typed.toStdString();
    EXPECT_EQ(boxes.boxes[0].Text, kNotValid) << typed.toStdString();
    EXPECT_EQ(boxes.boxes[0].Icon(), unsigned{MB_ICONWARNING});
    EXPECT_EQ(form->cdsArquivos->State(), dsInsert);
    Press(form->BCancelarArquivo);
  }
  EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(FileListEditorTest, PathIsStoredExactlyAsTypedBlanksIncluded) {
  // A path that begins with blanks names a file of the current folder whose
  // name has them; the blanks count only for the emptiness test.
  const QString surrounded = QStringLiteral("  clip.avi  ");
  // Created in the videos folder, so the bare name resolves only while that folder is current.
  MakeFile(surrounded);
  const QString trailing = MakeFile("trail.avi \t");
  const QString previous = QDir::currentPath();
  // The current folder is process-wide, so it changes only around the first add and is restored at
  // once.
  ASSERT_TRUE(QDir::setCurrent(videos.path()));
  AddFile(surrounded);
  QDir::setCurrent(previous);
  AddFile(trailing);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Rows(), (QStringList{surrounded, trailing}));
}

TEST_F(FileListEditorTest, AlterarOnAnEmptyListStartsANewRow) {
  // With no row to change, Alterar opens an insert instead.
  Press(form->BAlterarArquivo);
  EXPECT_EQ(form->cdsArquivos->State(), dsInsert);
  EXPECT_TRUE(form->grdCadArquivos->Focused());
  const QString clip = MakeFile("clip.avi");
  TypeInGrid(clip);
  Press(form->BSalvarArquivo);
  EXPECT_EQ(Rows(), QStringList{clip});
}

TEST_F(FileListEditorTest, DeleteAsksAndOnlyYesRemovesTheCurrentRow) {
  const QString first = MakeFile("first.avi");
  const QString second = MakeFile("second.avi");
  AddFile(first);
  AddFile(second);
  // Makes the first row current, so the delete targets first.avi.
  form->cdsArquivos->First();

  // The recorder answers No to the next box, and the rows must stay as they are.
  boxes.Answer(IDNO);
  Press(form->BExcluirArquivo);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, QString::fromUtf8("Deseja realmente excluir esse arquivo?")) << "no full stop";
  EXPECT_EQ(boxes.boxes[0].Caption, "Vistacast");
  EXPECT_EQ(boxes.boxes[0].Buttons(), unsigned{MB_YESNO});
  EXPECT_EQ(boxes.boxes[0].Icon(), unsigned{MB_ICONQUESTION});
  EXPECT_EQ(Rows(), (QStringList{first, second}));

  boxes.Answer(IDYES);
  Press(form->BExcluirArquivo);
  // The count includes the earlier box: one question per press.
  EXPECT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(Rows(), QStringList{second});
}

TEST_F(FileListEditorTest, ExcluirOnAnEmptyListLogsOneErrorAndShowsNothing) {
  // Deleting from an empty table raises an error that goes to the log, not to a box.
  Press(form->BExcluirArquivo);
  EXPECT_TRUE(boxes.boxes.empty());
  QFile log(folder.file(QStringLiteral("Erros.log")));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  // Read as Latin-1, which agrees with the log's single-byte code page for the accented letters
  // the check looks for.
  const QString text = QString::fromLatin1(log.readAll());
  EXPECT_EQ(text.count(QStringLiteral("Tipo de Erro")), 1);
  // In the language the start-up loaded.
  EXPECT_TRUE(text.contains(QStringLiteral("Não é possível executar esta operação em uma tabela vazia")))
      << text.toStdString();
}

TEST_F(FileListEditorTest, BrowseWorksOnlyOnAPendingRowAndStartsInTheTypedFolder) {
  std::vector<QString> initialFolders;
  QString pick;
  // The hook takes the open dialog's place. It records the start folder, checks the title and
  // filter, then accepts with pick when one is set and cancels otherwise.
  SetOpenDialogHook([&](TOpenDialog& dialog) {
    initialFolders.push_back(dialog.InitialDir());
    EXPECT_EQ(dialog.Title(), QString::fromUtf8("Abrir arquivo de vídeo"));
    EXPECT_TRUE(dialog.Filter().isEmpty()) << "every file is offered";
    if (pick.isEmpty()) return false;
    dialog.SetFileName(pick);
    return true;
  });

  // The grid's button handler, called directly while the list is only browsed, must not reach the
  // dialog.
  form->grdCadArquivosDadosArquivoPropertiesButtonClick(form->grdCadArquivosDadosArquivo, 0);
  EXPECT_TRUE(initialFolders.empty()) << "nothing while the list is only browsed";

  Press(form->BNovoArquivo);
  TypeInGrid(videos.filePath("not-yet.avi"));
  // The browse button is a tool button inside the editor widget of the current grid cell.
  auto* browse = Grid()->indexWidget(Grid()->currentIndex())->findChild<QToolButton*>();
  ASSERT_NE(browse, nullptr);
  QTest::mouseClick(browse, Qt::LeftButton);
  ASSERT_EQ(initialFolders.size(), 1u);
  EXPECT_EQ(initialFolders[0], videos.path() + QLatin1Char('/')) << "the typed path's folder, which exists";
  EXPECT_EQ(form->cdsArquivosEndereco->AsString(), videos.filePath("not-yet.avi")) << "a cancel changes nothing";

  pick = MakeFile("picked.avi");
  TypeInGrid(QStringLiteral("/no/such/folder/x.avi"));
  // The hook accepts this time, so the picked path replaces the typed one in the pending row.
  QTest::mouseClick(browse, Qt::LeftButton);
  ASSERT_EQ(initialFolders.size(), 2u);
  EXPECT_EQ(initialFolders[1], videos.path() + QLatin1Char('/')) << "a missing folder keeps the earlier one";
  EXPECT_EQ(form->cdsArquivosEndereco->AsString(), pick);
  EXPECT_EQ(form->cdsArquivos->State(), dsInsert) << "picking does not store the row";
  EXPECT_TRUE(Rows().isEmpty());
  Press(form->BSalvarArquivo);
  EXPECT_EQ(Rows(), QStringList{pick});
}

TEST_F(FileListEditorTest, SettingsLoaderRebuildsTheListUnaskedAndUnchecked) {
  // A row added through the editor before the load; the load drops it without asking.
  AddFile(MakeFile("old.avi"));
  {
    QFile ini(folder.file(QStringLiteral("Vistacast.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Stored settings with two paths, one that does not exist and one empty, neither of which the
    // editor itself would accept.
    ini.write(
        "[Config]\r\nsTipoEntradaDados=A\r\n[Fonte]\r\niNoArquivos=1\r\n"
        "sEnderecoArq0=/gone/one.avi\r\nsEnderecoArq1=\r\n");
  }
  // A No here would keep the old row if the load asked before dropping it.
  boxes.Answer(IDNO);
  form->LoadSettings();
  EXPECT_TRUE(boxes.boxes.empty()) << "no question for the old row, no check of the stored paths";
  EXPECT_EQ(Rows(), (QStringList{QStringLiteral("/gone/one.avi"), QString()}));
  EXPECT_TRUE(form->FSettingsLoaded);

  // Excluir asks again after the load, so the silence holds only while loading.
  Press(form->BExcluirArquivo);
  EXPECT_EQ(boxes.boxes.size(), 1u) << "after the load the editor asks again";
}

}  // namespace
}  // namespace vc::test
