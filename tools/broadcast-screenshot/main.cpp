// Draws the main window broadcasting a video file with the preview on:
// broadcast_screenshot <video file> <output png>. The encoder pushes to the
// test push server on port 81 of 127.0.0.1, so the status reads "Conectado".
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>

#include "console/PublishingHost.h"
#include "console/TfrmPrincipal.h"
#include "console/artwork/Artwork.h"
#include "platform/component/Application.h"
#include "platform/core/ProgramFolder.h"
#include "platform/encoder/TestPushServer.h"
#include "support/WaitFor.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <video file> <output png>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  // A scratch folder, so no settings file of a real installation is touched.
  vc::OverrideProgramFolder(QDir::tempPath() + QStringLiteral("/vistacast-broadcast-screenshot/"));
  QDir().mkpath(vc::ProgramFolder());
  vc::test::TestPushServer server(vc::test::TestPushServer::Behaviour::Accept, 81, "127.0.0.1");
  vc::console::OverridePublishingHost(QStringLiteral("127.0.0.1"));

  vc::console::RegisterArtwork();
  vc::platform::Application->Initialize();
  auto* form = new vc::console::TfrmPrincipal(nullptr);
  form->sNome = QStringLiteral(u"Rádio Exemplo");
  form->sUsuario = QStringLiteral("radioexemplo");
  form->sTipoEntradaDados = QStringLiteral("A");
  form->iSomAtivo = 1;
  form->iVideoAtivo = 1;
  form->cdsArquivos->Append();
  form->cdsArquivosEndereco->SetAsString(QString::fromLocal8Bit(argv[1]));
  form->cdsArquivos->Post();
  form->Widget()->show();

  form->BAtivarClick(form);
  vc::test::WaitFor([&] { return form->LStatus->Caption() == QStringLiteral("Conectado"); });
  vc::test::RunEventLoopFor(1500);  // a few animation frames and pictures
  const bool onAir = form->LStatus->Caption() == QStringLiteral("Conectado");
  const bool saved = form->Widget()->grab().save(QString::fromLocal8Bit(argv[2]));
  form->BDesativarClick(form);
  vc::platform::Free(form);
  if (!onAir) std::fprintf(stderr, "the broadcast did not reach the server\n");
  if (saved) std::printf("%s\n", argv[2]);
  return onAir && saved ? 0 : 1;
}
