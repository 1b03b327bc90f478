#pragma once
// An engine page inside the browser control's widget: sends the control's
// requests and reports every completed document with its elements read.
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/web/WebEnginePage.h"

namespace vc::platform::web_engine {

class EnginePage : public QWebEnginePage, public WebEnginePage {
 public:
  EnginePage(QWidget* parent, WebEngineHost* host);
  ~EnginePage() override;

  void Navigate(const WebRequest& request) override;

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override;

 private:
  void watchFrames();
  void loadFinishedWith(bool ok);
  void reportDocument();

  WebEngineHost* host_;
  QPointer<QWebEngineView> view_;
  QString frameToken_;
};

}  // namespace vc::platform::web_engine
