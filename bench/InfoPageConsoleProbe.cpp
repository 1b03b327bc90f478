// The console as the program starts it, for info_page_bench: the main window
// in a temporary program folder whose settings name the bench's server. With
// "browser" it requests the account page as the start-up does; with
// "no-browser" it does not. Prints "window" at the window's first paint and
// "loaded" when the page has completed, then runs until it is killed.
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "console/SettingsStore.h"
#include "console/TfrmPrincipal.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ini/TIniFile.h"

namespace {

class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      std::puts("window");
      std::fflush(stdout);
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace vc;
  QApplication app(argc, argv);
  const bool withBrowser = argc > 1 && std::strcmp(argv[1], "browser") == 0;
  QTemporaryDir folder;
  OverrideProgramFolder(folder.path() + QLatin1Char('/'));
  platform::TIniFile(console::SettingsFilePath())
      .WriteString(QStringLiteral("Config"), QStringLiteral("sServidor"), QStringLiteral("bench.test"));
  platform::TIniFile(console::SettingsFilePath())
      .WriteString(QStringLiteral("Config"), QStringLiteral("sUsuario"), QStringLiteral("radio"));

  platform::Application->Initialize();
  platform::Application->CreateForm(&console::frmPrincipal);
  FirstPaint firstPaint;
  console::frmPrincipal->Widget()->installEventFilter(&firstPaint);
  const auto handler = console::frmPrincipal->WebBrowser1->OnDocumentComplete;
  console::frmPrincipal->WebBrowser1->OnDocumentComplete = [handler](platform::TObject* s, platform::TObject* d,
                                                                     const UnicodeString& u) {
    handler(s, d, u);
    std::puts("loaded");
    std::fflush(stdout);
  };
  if (withBrowser) console::frmPrincipal->LoadInfoPage();
  platform::Application->Run();
  return 0;
}
