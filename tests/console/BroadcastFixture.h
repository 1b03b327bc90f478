#pragma once
// A main window ready to broadcast in a temporary program folder: an account,
// the broadcast timers shortened, and the encoder pushing to a loopback
// address where nothing listens unless the test starts a server there.
#include <QDir>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "console/PublishingHost.h"
#include "support/WaitFor.h"
#include "support/media/TestMediaFiles.h"

namespace vc::test {

// Divides the broadcast timers' intervals (1000, 10000 and 60000 ms in the
// window's design) by `factor`.
inline void ShortenBroadcastTimers(console::TfrmPrincipal& form, unsigned factor) {
  for (platform::TTimer* timer : {form.TimerStatus, form.TimerVerifica, form.TimerVerificaServidor})
    timer->SetInterval(timer->Interval() / factor);
}

// A row as the settings loader puts it in: the file list editor does not check it.
inline void AppendFileRow(console::TfrmPrincipal& form, const QString& path) {
  form.FSettingsLoaded = false;
  form.cdsArquivos->Append();
  form.cdsArquivosEndereco->SetAsString(path);
  form.cdsArquivos->Post();
  form.FSettingsLoaded = true;
}

class BroadcastTest : public MainWindowTest {
 protected:
  static constexpr unsigned kTimerFactor = 20;

  // Short video files shared by the tests of the suite.
  static void SetUpTestSuite() {
    videos_ = new QTemporaryDir;
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv"})
      ASSERT_TRUE(WriteTestVideoFile(videos_->filePath(QString::fromLatin1(name)), 0.6));
  }
  static void TearDownTestSuite() {
    delete videos_;
    videos_ = nullptr;
  }
  static QString Video(const char* name) { return videos_->filePath(QString::fromLatin1(name)); }

  // `host`: the loopback address the encoder pushes to.
  void SetUpBroadcast(const char* host) {
    console::OverridePublishingHost(QString::fromLatin1(host));
    form->sNome = QStringLiteral(u"Rádio Teste");
    form->sUsuario = QStringLiteral("radioteste");
    ShortenBroadcastTimers(*form, kTimerFactor);
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    SetUpBroadcast("127.0.0.9");
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    console::OverridePublishingHost({});
  }

  void UseFileList(std::initializer_list<const char*> names) {
    form->sTipoEntradaDados = QStringLiteral("A");
    for (const char* name : names) AppendFileRow(*form, Video(name));
  }
  QString DocumentPath() const { return folder.file(form->sUsuario + QStringLiteral(".xml")); }

  static inline QTemporaryDir* videos_ = nullptr;
};

}  // namespace vc::test
