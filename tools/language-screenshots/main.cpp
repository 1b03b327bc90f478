// Draws the main window with its settings panel open, once in each language
// of the shipped language file: language_screenshots <lcf> <out-prefix>
// writes <out-prefix>-<locale>.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "console/TfrmPrincipal.h"
#include "console/artwork/Artwork.h"
#include "lang/LcUnit.h"
#include "platform/component/Application.h"
#include "platform/core/ProgramFolder.h"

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
  vc::console::RegisterArtwork();
  vc::platform::Application->Initialize();
  auto* form = new vc::console::TfrmPrincipal(nullptr);
  form->ScrollBoxConfig->SetVisible(true);
  form->Widget()->show();
  for (const int locale : {1046, 1033}) {
    if (vc::lang::LcLoadLanguage(languageFile, locale, nullptr, nullptr) != 1 || !vc::lang::LcTranslateForm(form)) {
      std::fprintf(stderr, "cannot load locale %d from %s\n", locale, argv[1]);
      return 1;
    }
    QApplication::processEvents();
    const QString out = QStringLiteral("%1-%2.png").arg(prefix).arg(locale);
    if (!form->Widget()->grab().save(out)) return 1;
    std::printf("%s\n", qPrintable(out));
  }
  vc::lang::LcUnitFinalization();
  vc::platform::Free(form);
  return 0;
}
