/*
 * Serves a single request on each connection. Every socket buffers its bytes, and each readyRead
 * calls takeRequest, which finds the end of the head, parses it with parseHead, then takes the
 * body by chunked coding (dechunk) or by Content-Length. A complete request is recorded and
 * answered from responses_ by its host name. A request that breaks the protocol, or grows past
 * kMaxHead while still incomplete, is counted in malformed_ and answered 400. In both cases the
 * connection is then closed; incomplete input just waits for more bytes.
 */
#include "support/http/TestHttpServer.h"

#include <QTcpSocket>
#include <memory>
#include <optional>

namespace vc::test {
namespace {

// The limit is checked against everything buffered, so a request whose body keeps it incomplete
// past 64 KiB also ends as malformed.
constexpr int kMaxHead = 64 * 1024;

// Statuses not listed here still get a phrase, "Status".
QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The end of the head (after its empty line): CRLF CRLF, or LF LF which a
// recipient may accept (RFC 9112, 2.2).
std::optional<qsizetype> headEnd(const QByteArray& buffer) {
  // Whichever terminator comes first wins; "\r\n\r\n" contains no "\n\n", so the two searches
  // never overlap.
  const qsizetype crlf = buffer.indexOf("\r\n\r\n");
  const qsizetype lf = buffer.indexOf("\n\n");
  if (crlf < 0 && lf < 0) return std::nullopt;
  if (lf < 0 || (crlf >= 0 && crlf < lf)) return crlf + 4;
  // For example "GET / HTTP/1.1\n\n" has lf at 14, so the head ends at 16.
  return lf + 2;
}

// The trailing CR is stripped and empty lines are dropped, so the blank line that ends the head
// disappears.
QList<QByteArray> headLines(const QByteArray& head) {
  QList<QByteArray> lines;
  for (QByteArray line : head.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

// The request line must split on single spaces into exactly three parts, with a version starting
// "HTTP/1.". Fields keep their order and any duplicates, each with its value trimmed.
bool parseHead(const QByteArray& head, TestHttpServer::Request& request) {
  const QList<QByteArray> lines = headLines(head);
  if (lines.isEmpty()) return false;
  const QList<QByteArray> requestLine = lines.first().split(' ');
  if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) return false;
  request.method = requestLine[0];
  request.target = requestLine[1];
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const qsizetype colon = line.indexOf(':');
    // No field name, whitespace before the colon, or obsolete line folding.
    if (colon <= 0 || line[0] == ' ' || line[0] == '\t' || line[colon - 1] == ' ') return false;
    request.fields.append({line.left(colon), line.mid(colon + 1).trimmed()});
  }
  return true;
}

// Decodes a chunked body from `data`; the number of bytes it took, or none
// while incomplete; `bad` set when it breaks the coding.
std::optional<qsizetype> dechunk(const QByteArray& data, QByteArray& body, bool& bad) {
  qsizetype at = 0;
  for (;;) {
    const qsizetype lineEnd = data.indexOf("\r\n", at);
    if (lineEnd < 0) return std::nullopt;
    QByteArray size = data.mid(at, lineEnd - at);
    // Chunk extensions after ';' are ignored.
    if (const qsizetype ext = size.indexOf(';'); ext >= 0) size.truncate(ext);
    bool ok = false;
    // The size is hexadecimal: "1a" gives 26.
    const qsizetype length = size.trimmed().toLongLong(&ok, 16);
    if (!ok || length < 0) {
      bad = true;
      return std::nullopt;
    }
    at = lineEnd + 2;
    // The search for the last chunk's end starts at the size line's own CRLF, so "0\r\n\r\n" with
    // no trailers is found at once and all 5 bytes are consumed.
    if (length == 0) {
      // Trailer fields up to the empty line.
      const qsizetype end = data.indexOf("\r\n\r\n", at - 2);
      if (end < 0) return std::nullopt;
      return end + 4;
    }
    // Waits for the chunk's data plus the two bytes of the CRLF that ends it, then skips them.
    if (data.size() < at + length + 2) return std::nullopt;
    body += data.mid(at, length);
    at += length + 2;
  }
}

}  // namespace

// Linear search; the first match wins when a field repeats.
QByteArray TestHttpServer::Request::field(const QByteArray& name) const {
  for (const auto& [fieldName, value] : fields)
    if (fieldName.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QByteArray TestHttpServer::Request::hostName() const {
  QByteArray host = field("Host");
  // Cuts at the last colon: "Example.com:8080" gives "example.com", and "[::1]:80" gives "[::1]".
  if (const qsizetype colon = host.lastIndexOf(':'); colon >= 0) host.truncate(colon);
  return host.toLower();
}

TestHttpServer::TestHttpServer() {
  // Port 0 lets the system choose a free port; port() reports it.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::accept);
}

void TestHttpServer::setResponse(const QByteArray& host, const Response& response) {
  // Keys are lowercased because hostName() lowercases too, so hosts match without regard to case.
  responses_[host.toLower()] = response;
}

void TestHttpServer::accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // Each connection has its own buffer, kept alive by the lambda that owns a share of it.
    auto buffer = std::make_shared<QByteArray>();
    // The socket deletes itself after disconnecting, which also drops the lambda and its buffer.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
      *buffer += socket->readAll();
      Request request;
      bool bad = false;
      // Any bytes after the first request are ignored, because the connection closes after one
      // answer.
      if (takeRequest(*buffer, request, bad)) {
        requests_.push_back(request);
        socket->write(answer(request));
      } else if (bad || buffer->size() > kMaxHead) {
        // An empty Request has an empty method, which makes answer() reply 400.
        ++malformed_;
        socket->write(answer(Request{}));
      } else {
        // Still incomplete: keep what was buffered and wait for the next readyRead.
        return;
      }
      socket->disconnectFromHost();
    });
  }
}

// `buffer` is replaced by whatever follows the request only on success; `request.head` keeps the
// raw head bytes.
bool TestHttpServer::takeRequest(QByteArray& buffer, Request& request, bool& bad) const {
  const std::optional<qsizetype> end = headEnd(buffer);
  if (!end) return false;
  request.head = buffer.left(*end);
  if (!parseHead(request.head, request)) {
    bad = true;
    return false;
  }
  const QByteArray rest = buffer.mid(*end);
  // Chunked coding takes precedence over Content-Length whenever "chunked" appears anywhere in
  // Transfer-Encoding, in any case.
  if (request.field("Transfer-Encoding").toLower().contains("chunked")) {
    const std::optional<qsizetype> taken = dechunk(rest, request.body, bad);
    if (!taken) return false;
    buffer = rest.mid(*taken);
    return true;
  }
  const QByteArray lengthText = request.field("Content-Length");
  bool ok = true;
  // No Content-Length means an empty body; "abc" or "-5" sets `bad`.
  const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
  if (!ok || length < 0) {
    bad = true;
    return false;
  }
  if (rest.size() < length) return false;
  request.body = rest.left(length);
  buffer = rest.mid(length);
  return true;
}

QByteArray TestHttpServer::answer(const Request& request) const {
  // This 400 default serves only the malformed path. A parsed request gets its host's response, or
  // a 404 with the Response default HTML content type.
  Response response{400, "Bad request", "text/plain"};
  if (!request.method.isEmpty())
    response = responses_.value(request.hostName(), Response{404, "<html><body>Not found</body></html>"});
  // "Connection: close" matches the server closing the socket after each answer.
  return "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) +
         "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: " +
         QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n" + response.body;
}

// The probe releases the port when it is destroyed at return; nothing listens there unless
// something else binds it afterwards.
quint16 ClosedLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

}  // namespace vc::test
