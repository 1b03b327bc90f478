// The smallest QtWebEngine program that posts to the account page and shows
// it: the floor that info_page_bench holds the console's memory against.
// Prints "loaded" when the page has completed, then runs until it is killed.
#include <QApplication>
#include <QWebEngineHttpRequest>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QWebEngineView view;
  view.resize(652, 374);
  QWebEngineHttpRequest request(QUrl(QStringLiteral("http://info.bench.test")), QWebEngineHttpRequest::Post);
  request.setPostData("Usuario=radio&Senha=");
  request.setHeader("Content-type", "application/x-www-form-urlencoded");
  QObject::connect(&view, &QWebEngineView::loadFinished, [] {
    std::puts("loaded");
    std::fflush(stdout);
  });
  view.load(request);
  view.show();
  return app.exec();
}
