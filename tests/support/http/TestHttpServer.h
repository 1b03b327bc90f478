#pragma once
// An HTTP/1.1 origin server on 127.0.0.1 (an ephemeral port), written from
// RFC 9112: it reads each request (request line, header fields, a body by
// Content-Length or chunked transfer coding), records it byte for byte, and
// answers with the response set for the request's Host, then closes the
// connection. It runs on the Qt event loop of the thread that made it.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <utility>
#include <vector>

namespace vc::test {

class TestHttpServer : public QObject {
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/html; charset=utf-8";
  };
  struct Request {
    QByteArray head;  // request line and header fields, as received
    QByteArray method;
    QByteArray target;
    QList<std::pair<QByteArray, QByteArray>> fields;
    QByteArray body;  // the message body, transfer coding removed
    // The first field of that name (case ignored); empty when absent.
    QByteArray field(const QByteArray& name) const;
    // The Host field without its port.
    QByteArray hostName() const;
  };

  TestHttpServer();
  quint16 port() const { return server_.serverPort(); }

  // The answer to requests for `host` (a name without port); other hosts get 404.
  void setResponse(const QByteArray& host, const Response& response);
  const std::vector<Request>& requests() const { return requests_; }
  // Requests that broke the protocol: answered 400 and not recorded.
  int malformed() const { return malformed_; }

 private:
  void accept();
  // Consumes one whole request from `buffer`; false while it is incomplete.
  bool takeRequest(QByteArray& buffer, Request& request, bool& bad) const;
  QByteArray answer(const Request& request) const;

  QTcpServer server_;
  QMap<QByteArray, Response> responses_;
  std::vector<Request> requests_;
  int malformed_ = 0;
};

// A port on 127.0.0.1 where nothing listens (bound once, then released).
quint16 ClosedLoopbackPort();

}  // namespace vc::test
