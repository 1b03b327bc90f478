// The start/stop toggle of the main window through the real encoder, which
// pushes to a loopback address where nothing listens.
#include <QFileInfo>

#include "BroadcastFixture.h"
#include "console/EncoderConfigFile.h"
#include "platform/encoder/EncoderConfigReader.h"
#include "platform/shell/IconHandle.h"
#include "support/media/UnplayableFiles.h"

namespace vc::test {
namespace {

using namespace vc::platform;

// Every stop road must leave exactly this idle state. The start, failure and refusal tests all
// share it, including all four timers being off.
void ExpectIdleAfterStop(console::TfrmPrincipal& form) {
  EXPECT_FALSE(form.FBroadcasting);
  EXPECT_TRUE(form.BAtivar->Visible());
  EXPECT_TRUE(form.BAtivar->Enabled());
  EXPECT_FALSE(form.BDesativar->Visible());
  EXPECT_EQ(form.MenuAtivar_Desativar->Caption(), QStringLiteral("Transmitir"));
  EXPECT_EQ(form.MenuAtivar_Desativar->ImageIndex(), 3);
  EXPECT_TRUE(form.MenuAtivar_Desativar->Enabled());
  EXPECT_EQ(form.LStatus->Caption(), QStringLiteral("Desconectado"));
  EXPECT_EQ(form.LStatus->Font()->Color(), clRed);
  EXPECT_FALSE(form.PDisplayVideo->Visible());
  for (TTimer* timer : {form.TimerStatus, form.TimerVerifica, form.TimerVerificaServidor, form.TimerIcone})
    EXPECT_FALSE(timer->Enabled()) << timer->Name().toStdString();
}

TEST_F(BroadcastTest, StartRoadThenStopRoad) {
  UseFileList({"a.mkv", "b.mkv"});
  // This is the frame-one icon. Two animation ticks must change it, and the stop must bring it
  // back.
  const HICON firstFrame = ApplicationIcon();  // shown since creation
  form->BAtivarClick(form);

  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(form->FBroadcasting);
  EXPECT_FALSE(form->BAtivar->Visible());
  EXPECT_TRUE(form->BDesativar->Visible());
  EXPECT_TRUE(form->BDesativar->Enabled());
  EXPECT_EQ(form->MenuAtivar_Desativar->Caption(), QStringLiteral(u"Parar Transmissão"));
  EXPECT_EQ(form->MenuAtivar_Desativar->ImageIndex(), 4);
  EXPECT_TRUE(form->MenuAtivar_Desativar->Enabled());
  EXPECT_EQ(form->LStatus->Caption(), QStringLiteral("Conectando..."));
  EXPECT_EQ(form->LStatus->Font()->Color(), clYellow);
  // While broadcasting, all four timers run: the status poll, the restart check, the server retry
  // and the icon animation.
  for (TTimer* timer : {form->TimerStatus, form->TimerVerifica, form->TimerVerificaServidor, form->TimerIcone})
    EXPECT_TRUE(timer->Enabled()) << timer->Name().toStdString();

  // The document names both files, in the program's folder under the user's name.
  const EncoderConfig config = ReadEncoderConfig(DocumentPath().toStdString());
  // There is one group per file row. The group name is sNome followed by an index starting at 1,
  // and the publishing point is sUsuario.
  ASSERT_EQ(config.groups.size(), 2u);
  EXPECT_EQ(config.groups[0].name, "Rádio Teste1");
  EXPECT_EQ(config.target.publishingPoint, "radioteste");
  ASSERT_NE(form->FEncoder, nullptr);

  // The first file plays, heard and shown; its end moves the list on.
  EXPECT_EQ(form->cdsArquivos->RecNo(), 1);
  EXPECT_EQ(form->PlayerVideoArquivo->FileName(), Video("a.mkv"));
  EXPECT_TRUE(form->PlayerVideoArquivo->Enabled());
  // The OnStop handler is what moves the list on when a file ends.
  EXPECT_TRUE(static_cast<bool>(form->PlayerVideoArquivo->OnStop));
  EXPECT_EQ(form->SaidaSom->InputPin().Source(), &form->PlayerVideoArquivo->AudioOutputPin());
  EXPECT_EQ(form->DisplayVideo->InputPin().Source(), &form->PlayerVideoArquivo->OutputPin());
  EXPECT_TRUE(form->PDisplayVideo->Visible());
  // The tray counter starts at 0, so the first tick shows frame 1 again and only the second shows
  // frame 2.
  form->TimerIconeTimer(form->TimerIcone);
  form->TimerIconeTimer(form->TimerIcone);
  ASSERT_FALSE(ApplicationIcon() == firstFrame);

  form->BDesativarClick(form);

  ExpectIdleAfterStop(*form);
  EXPECT_TRUE(boxes.boxes.empty());
  // The stop shows frame 1 in the application and the tray but keeps the counter at 2, so the next
  // tick shows frame 3.
  EXPECT_TRUE(ApplicationIcon() == firstFrame);
  EXPECT_TRUE(form->FTrayIcon->FTrayIconData().hIcon == firstFrame);
  EXPECT_EQ(form->FTrayIcon->FIconFrame(), 2);  // the next broadcast goes on from there
  ASSERT_NE(form->FEncoder, nullptr);
  // The stop may still be in progress, so both the stopping and the stopped states are accepted.
  EXPECT_TRUE(form->FEncoder->RunState() == kEncoderStopping || form->FEncoder->RunState() == kEncoderStopped);
  EXPECT_FALSE(static_cast<bool>(form->PlayerVideoArquivo->OnStop));
  EXPECT_TRUE(form->PlayerVideoArquivo->FileName().isEmpty());
  EXPECT_FALSE(form->PlayerVideoArquivo->Enabled());
  EXPECT_FALSE(form->PlayerVideoArquivo->IsOpen());
  // The switches stay as they were; only the panel goes.
  EXPECT_EQ(form->iVideoAtivo, 1);
  EXPECT_TRUE(form->BVideoAtivado->Visible());
  // The display stays wired to the file player's output after the stop.
  EXPECT_EQ(form->DisplayVideo->InputPin().Source(), &form->PlayerVideoArquivo->OutputPin());
}

// The encoder starts on threads of its own: a stop before its start has come
// through ends it at once, and nothing of the run it let go reaches the
// window afterwards.
TEST_F(BroadcastTest, StopWhileTheEncoderStartsEndsItAtOnce) {
  UseFileList({"a.mkv", "b.mkv"});
  form->BAtivarClick(form);
  ASSERT_NE(form->FEncoder, nullptr);
  // Directly after the press, the encoder is still starting on its own threads.
  ASSERT_EQ(form->FEncoder->RunState(), kEncoderStarting);

  form->BDesativarClick(form);

  // The stop takes the encoder straight to stopped rather than through stopping.
  EXPECT_EQ(form->FEncoder->RunState(), kEncoderStopped);
  ExpectIdleAfterStop(*form);
  RunEventLoopFor(1500);  // the push to where nothing listens fails meanwhile
  EXPECT_EQ(form->FEncoder->RunState(), kEncoderStopped);
  // An empty description shows that the failed push of the abandoned run was never recorded.
  EXPECT_EQ(form->FEncoder->ErrorDescription(), QString());
  ExpectIdleAfterStop(*form);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(BroadcastTest, StopRoadBeforeAnyEncoderCompletes) {
  // The flag is set while there is no encoder, so the menu toggle takes the stop road with
  // FEncoder still null.
  form->FBroadcasting = true;
  form->MenuAtivar_DesativarClick(form->MenuAtivar_Desativar);
  EXPECT_EQ(form->FEncoder, nullptr);
  ExpectIdleAfterStop(*form);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(BroadcastTest, StartEncoderWithoutTheFileDoesNothing) {
  form->LStatus->SetCaption(QStringLiteral("as it was"));
  // No configuration document has been built, so StartEncoder leaves the encoder, its state, the
  // timer and the caption as they were.
  form->StartEncoder();
  EXPECT_EQ(form->FEncoder, nullptr);
  EXPECT_EQ(form->FEncoderState, 0);
  EXPECT_FALSE(form->TimerStatus->Enabled());
  EXPECT_EQ(form->LStatus->Caption(), QStringLiteral("as it was"));
}

TEST_F(BroadcastTest, PressWhileThePollHasClearedTheFlagStartsAgain) {
  UseFileList({"a.mkv", "b.mkv"});
  form->BAtivarClick(form);
  const IWMEncoder2* first = form->FEncoder.get();
  form->TimerStatusTimer(form->TimerStatus);  // reads 1 (or already 5): the flag is cleared
  ASSERT_FALSE(form->FBroadcasting);
  // Simulates the end of the first file, which moves the list to row 2.
  form->PlayerVideoArquivoStop(form);  // the list has moved on
  ASSERT_EQ(form->cdsArquivos->RecNo(), 2);

  // The toggle chooses its road by FBroadcasting, not by the button pressed. With the flag
  // cleared, the stop button starts a new encoder and rewinds the list to row 1.
  form->BDesativarClick(form);

  EXPECT_TRUE(form->FBroadcasting);
  EXPECT_NE(form->FEncoder.get(), first);
  EXPECT_EQ(form->LStatus->Caption(), QStringLiteral("Conectando..."));
  EXPECT_EQ(form->LStatus->Font()->Color(), clYellow);
  EXPECT_EQ(form->cdsArquivos->RecNo(), 1);
  EXPECT_EQ(form->PlayerVideoArquivo->FileName(), Video("a.mkv"));
  EXPECT_TRUE(boxes.boxes.empty());
}

// The warning box shows the exception's message; the toggle then takes the
// stop road, which leaves no timer to start the encoder again.
TEST_F(BroadcastTest, FailedStartShowsTheMessageThenStops) {
  struct Case {
    const char* what;
    QString user;
    QString file;
    QString message;
  };
  const QString missing = folder.file(QStringLiteral("missing.mkv"));
  const QString text = folder.file(QStringLiteral("garbage.mkv"));
  const QString empty = folder.file(QStringLiteral("empty.mkv"));
  const QString unknownCodec = folder.file(QStringLiteral("unknown-codec.mkv"));
  ASSERT_TRUE(WriteTextFile(text, 20'000));
  ASSERT_TRUE(WriteEmptyFile(empty));
  ASSERT_TRUE(WriteMatroskaOfUnknownCodec(unknownCodec));
  // The expected message quotes the file path.
  const auto cannotBePlayed = [](const QString& file) { return QStringLiteral("\"%1\" cannot be played").arg(file); };
  const Case cases[] = {
      {"a user name that names a file elsewhere", QStringLiteral("../fora"), Video("a.mkv"), QStringLiteral("../fora")},
      {"a file the encoder cannot find", QStringLiteral("radioteste"), missing, missing},
      {"a file of text", QStringLiteral("radioteste"), text, cannotBePlayed(text)},
      {"a file of no bytes", QStringLiteral("radioteste"), empty, cannotBePlayed(empty)},
      {"a file whose only stream no decoder knows", QStringLiteral("radioteste"), unknownCodec,
       cannotBePlayed(unknownCodec)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no boxes and a recreated data set that holds only its own row.
    boxes.boxes.clear();
    form->cdsArquivos->Close();
    form->cdsArquivos->CreateDataSet();
    form->sUsuario = c.user;
    form->sTipoEntradaDados = QStringLiteral("A");
    AppendFileRow(*form, c.file);

    form->BAtivarClick(form);

    // Each failure shows exactly one warning box titled "Vistacast" with an OK button.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].Text.contains(c.message)) << boxes.boxes[0].Text.toStdString();
    EXPECT_EQ(boxes.boxes[0].Caption, QStringLiteral("Vistacast"));
    EXPECT_EQ(boxes.boxes[0].Icon(), unsigned{MB_ICONWARNING});
    EXPECT_EQ(boxes.boxes[0].Buttons(), unsigned{MB_OK});
    ExpectIdleAfterStop(*form);
  }
}

// A poll that clears the flag while the box is open makes the toggle start again.
TEST_F(BroadcastTest, FlagClearedWhileTheBoxIsOpenRunsTheStartRoadAgain) {
  UseFileList({"a.mkv"});
  form->sUsuario = QStringLiteral("../fora");
  int shown = 0;
  // The previous hook is kept so it can be restored after the press. The first box clears the
  // flag, so the toggle runs the start road again.
  const TMessageBoxHook previous = SetMessageBoxHook([&](const TMessageBoxRequest&) {
    if (++shown == 1) form->FBroadcasting = false;
    return IDOK;
  });
  form->BAtivarClick(form);
  SetMessageBoxHook(previous);
  EXPECT_EQ(shown, 2);  // the second start fails too, and then the flag selects the stop road
  ExpectIdleAfterStop(*form);
}

TEST_F(BroadcastTest, UserNamesThatCannotNameTheDocumentAreRefused) {
  UseFileList({"a.mkv"});
  const QDir parent(folder.path() + QStringLiteral(".."));
  // The names cover empty and dot-only names, both kinds of path separator, an absolute path, a
  // leading dot and a doubled dot inside.
  for (const char* user : {"", ".", "..", "../fora", "a/b", "/tmp/fora", "a\\b", "..\\fora", ".oculto", "a..b"}) {
    SCOPED_TRACE(user);
    boxes.boxes.clear();
    form->sUsuario = QString::fromLatin1(user);
    form->BAtivarClick(form);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].Text.contains(QStringLiteral(u"usuário"))) << boxes.boxes[0].Text.toStdString();
    ExpectIdleAfterStop(*form);
    EXPECT_EQ(form->FEncoder, nullptr);
  }
  // No document may be written, including hidden files, either in the folder or outside it.
  EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_FALSE(parent.exists(QStringLiteral("fora.xml")));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/fora.xml")));

  form->sUsuario = QStringLiteral("radio.teste");  // a dot inside is a name like any other
  // The refused names are rejected by the start road. Building the document directly shows that a
  // dotted name is accepted.
  form->BuildEncoderConfig();
  EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("radio.teste.xml"))));
}

TEST_F(BroadcastTest, ProfileOutsideTheTableWritesAnEmptyDocument) {
  // There are only three profiles, 0 to 2, so 3 falls outside the table and the document is
  // created with no content.
  form->FProfile = 3;
  form->BuildEncoderConfig();
  ASSERT_TRUE(QFileInfo::exists(DocumentPath()));
  EXPECT_EQ(QFileInfo(DocumentPath()).size(), 0);
}

TEST_F(BroadcastTest, RestartCheckReplacesOnlyAStoppedEncoder) {
  UseFileList({"a.mkv"});
  form->BuildEncoderConfig();
  // For each state, a fresh encoder is started, its state is forced, and the restart check runs.
  for (const std::uint8_t state : {1, 2, 4, 5}) {
    SCOPED_TRACE(int{state});
    form->StartEncoder();
    const IWMEncoder2* before = form->FEncoder.get();
    form->FEncoderState = state;
    form->TimerVerificaTimer(form->TimerVerifica);
    // The encoder is replaced only when the forced state is kEncoderStopped. The check's timer
    // stays enabled either way.
    EXPECT_EQ(form->FEncoder.get() != before, state == kEncoderStopped);
    EXPECT_TRUE(form->TimerVerifica->Enabled());
  }
}

TEST_F(BroadcastTest, RetryRebuildsAndStartsUntilTheEncoderHasRun) {
  UseFileList({"a.mkv"});
  for (const std::uint8_t state : {0, 1, 2, 4, 5}) {
    SCOPED_TRACE(int{state});
    // The document and the encoder are removed first, so that their reappearance shows the retry
    // ran.
    QFile::remove(DocumentPath());
    form->FEncoder.reset();
    form->FEncoderState = state;
    form->TimerVerificaServidorTimer(form->TimerVerificaServidor);
    // Every state except kEncoderRunning counts as not yet run, and that includes 0.
    const bool retried = state != kEncoderRunning;
    EXPECT_EQ(QFileInfo::exists(DocumentPath()), retried);
    EXPECT_EQ(form->FEncoder != nullptr, retried);
  }
}

// The file player's stop event: the row after the file that has ended, the first after the last.
TEST_F(BroadcastTest, EndedFilePlaysTheNextRowAndTheFirstAfterTheLast) {
  struct Case {
    std::initializer_list<const char*> rows;
    const char* ended;
    const char* next;
  };
  const Case cases[] = {
      {{"a.mkv"}, "a.mkv", "a.mkv"},
      {{"a.mkv", "b.mkv", "c.mkv"}, "a.mkv", "b.mkv"},
      {{"a.mkv", "b.mkv", "c.mkv"}, "b.mkv", "c.mkv"},
      {{"a.mkv", "b.mkv", "c.mkv"}, "c.mkv", "a.mkv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ended) + " of " + std::to_string(c.rows.size()));
    form->cdsArquivos->Close();
    form->cdsArquivos->CreateDataSet();
    UseFileList(c.rows);
    // The ended file is set directly, without playing it.
    form->PlayerVideoArquivo->SetFileName(Video(c.ended));
    form->PlayerVideoArquivoStop(form);
    EXPECT_EQ(form->PlayerVideoArquivo->FileName(), Video(c.next));
    // The current record also moves to the row now playing.
    EXPECT_EQ(form->cdsArquivosEndereco->AsString(), Video(c.next));
    EXPECT_TRUE(form->PlayerVideoArquivo->Enabled());
  }
  // A file that no row names: the row after the current one.
  form->cdsArquivos->First();
  // The current row is the first one, so an unknown file continues with "b.mkv".
  form->PlayerVideoArquivo->SetFileName(folder.file(QStringLiteral("gone.mkv")));
  form->PlayerVideoArquivoStop(form);
  EXPECT_EQ(form->PlayerVideoArquivo->FileName(), Video("b.mkv"));
  form->PlayerVideoArquivo->SetEnabled(false);
}

// Real playback of the short fixture videos: each file's end advances the list, and the last wraps
// back to the first.
TEST_F(BroadcastTest, PlaybackGoesThroughTheListAndBackToTheFirstFile) {
  UseFileList({"a.mkv", "b.mkv"});
  form->BAtivarClick(form);
  EXPECT_TRUE(WaitFor([&] { return form->PlayerVideoArquivo->FileName() == Video("b.mkv"); }));
  EXPECT_TRUE(WaitFor([&] { return form->PlayerVideoArquivo->FileName() == Video("a.mkv"); }));
  form->FBroadcasting = true;  // whatever the poll read meanwhile, the press stops
  form->BAtivarClick(form);
}

TEST_F(BroadcastTest, StopRoadDoesNotAdvanceTheList) {
  UseFileList({"a.mkv", "b.mkv"});
  form->BAtivarClick(form);
  form->FBroadcasting = true;
  form->BAtivarClick(form);
  // Any stop event the player raises during the stop must not advance the list, so the row stays
  // at 1 and no file is loaded.
  RunEventLoopFor(300);
  EXPECT_TRUE(form->PlayerVideoArquivo->FileName().isEmpty());
  EXPECT_FALSE(form->PlayerVideoArquivo->Enabled());
  EXPECT_EQ(form->cdsArquivos->RecNo(), 1);
}

}  // namespace
}  // namespace vc::test
