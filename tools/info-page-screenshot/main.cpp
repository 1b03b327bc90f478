// Draws the main window with the info panel open on the account page that a
// local HTTP server serves: info_page_screenshot <output png>. The web
// engine's host resolver sends the account's "info." host to that server.
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>

#include "console/TfrmPrincipal.h"
#include "console/artwork/Artwork.h"
#include "platform/component/Application.h"
#include "platform/core/ProgramFolder.h"
#include "support/WaitFor.h"
#include "support/http/TestHttpServer.h"

namespace {

const QByteArray kAccountPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Conta</title></head>
<body style="margin:0;background:#10243a;color:#e8eef5;font-family:'DejaVu Sans',sans-serif">
<div style="padding:18px 24px">
<h2 style="margin:0 0 6px 0;color:#ffd24a">Rádio Exemplo</h2>
<p style="margin:0 0 18px 0;color:#9fb3c8">Conta radioexemplo &middot; info.exemplo.test</p>
<table style="border-collapse:collapse;font-size:14px">
<tr><td style="padding:4px 16px 4px 0">Plano</td><td>Transmissão ao vivo</td></tr>
<tr><td style="padding:4px 16px 4px 0">Situação</td><td style="color:#7ddc7d">Ativa</td></tr>
<tr><td style="padding:4px 16px 4px 0">Limite (kbps)</td>
<td><input id="limitekbps" value="282" readonly style="width:60px;background:#0b1a2a;color:#fff;border:1px solid #3b5673"></td></tr>
<tr><td style="padding:4px 16px 4px 0">Ouvintes agora</td><td>37</td></tr>
</table>
</div></body></html>)";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output png>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  vc::test::TestHttpServer server;
  server.setResponse("info.exemplo.test", {200, kAccountPage});
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          QStringLiteral("--host-resolver-rules=\"MAP info.exemplo.test 127.0.0.1:%1, MAP * ~NOTFOUND\"")
              .arg(server.port())
              .toLatin1());
  // A scratch folder, so no settings file of a real installation is touched.
  vc::OverrideProgramFolder(QDir::tempPath() + QStringLiteral("/vistacast-info-page-screenshot/"));
  QDir().mkpath(vc::ProgramFolder());

  vc::console::RegisterArtwork();
  vc::platform::Application->Initialize();
  auto* form = new vc::console::TfrmPrincipal(nullptr);
  form->sUsuario = QStringLiteral("radioexemplo");
  form->sServidor = QStringLiteral("exemplo.test");
  bool loaded = false;
  const auto handler = form->WebBrowser1->OnDocumentComplete;
  form->WebBrowser1->OnDocumentComplete = [&](vc::platform::TObject* s, vc::platform::TObject* d,
                                             const vc::UnicodeString& u) {
    handler(s, d, u);
    loaded = true;
  };
  form->LoadInfoPage();
  // The operator has opened the info panel.
  form->PInfo->BringToFront();
  form->FInfoVisible = true;
  form->Widget()->show();

  vc::test::WaitFor([&] { return loaded; }, 30000);
  vc::test::RunEventLoopFor(1500);  // the page drawn
  const bool saved = loaded && form->Widget()->grab().save(QString::fromLocal8Bit(argv[1]));
  vc::platform::Free(form);
  if (!loaded) std::fprintf(stderr, "the account page did not load\n");
  if (saved) std::printf("%s\n", argv[1]);
  return saved ? 0 : 1;
}
