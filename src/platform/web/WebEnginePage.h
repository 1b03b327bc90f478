#pragma once
// What the browser control and the web engine module say to each other. The
// engine (QtWebEngine) lives in a module of its own that the control loads
// when it first needs it, so that a program with a browser starts as fast as
// one without: linking the engine costs the first window hundreds of
// milliseconds (its library and the shared OpenGL context it wants).
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace vc::platform {

// The document as it stood when it completed: every element with an id, in
// document order, with its current value (none when the element has no
// value property). No document at all when the load failed.
struct WebDocumentContents {
  struct Element {
    QString id;
    std::optional<QString> value;
  };
  bool loaded = false;
  std::vector<Element> elements;
};

using HttpHeaderList = QList<std::pair<QByteArray, QByteArray>>;

// A navigation as the engine sends it.
struct WebRequest {
  QString url;
  std::optional<QByteArray> postData;  // given: a POST with exactly these bytes
  HttpHeaderList headers;
};

// The side of the control that the engine reports to, on the UI thread.
class WebEngineHost {
 public:
  virtual void DocumentCompleted(const QString& url, const WebDocumentContents& contents) = 0;

 protected:
  ~WebEngineHost() = default;
};

// One engine page shown inside a widget of the control.
class WebEnginePage {
 public:
  virtual ~WebEnginePage() = default;
  virtual void Navigate(const WebRequest& request) = 0;
};

// The module's one entry point: a page drawn inside `parent`, filling it.
using CreateWebEnginePageFunction = WebEnginePage* (*)(QWidget* parent, WebEngineHost* host);
inline constexpr char kCreateWebEnginePageSymbol[] = "vc_create_web_engine_page";

}  // namespace vc::platform
