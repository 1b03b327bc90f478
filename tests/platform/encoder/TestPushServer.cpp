/*
 * Plays the receiving server of an ASF push over HTTP for tests: it accepts connections on a
 * background thread, answers each push setup according to the chosen Behaviour and AnswerBody, and
 * records request lines, cookies, issued push ids and the framed packets of each push body. The
 * constructor binds, listens and starts the thread. serve polls an eventfd, the listener and every
 * connection, and hands new bytes to handle, which parses request heads and then packets. The
 * thread writes received_ and pushId_ under mutex_, and the test reads copies through received,
 * pushId and asfFile. Kill wakes and joins the thread, and the destructor calls it before closing
 * the eventfd.
 */
#include "platform/encoder/TestPushServer.h"

#include "platform/encoder/AsfDataPacket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <random>
#include <stdexcept>
#include <thread>

namespace vc::test {

// Per-connection parse state; `in` holds bytes received but not yet consumed by handle.
struct TestPushServer::Connection {
  int fd = -1;
  std::string in;
  long long bodyLeft = -1;  // -1 while reading a request head
  // When false, serve stops asking poll for input on this socket, so the client's sends back up.
  bool reading = true;
};

namespace {

// Matches only after a CRLF, so the request line is never taken as a header, and the match is
// case-sensitive; for "Cookie", start skips 2 + 6 + 2 bytes of CRLF, name, colon and space.
// Returns empty when the header is absent.
std::string Header(const std::string& head, const std::string& name) {
  std::size_t at = head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  std::size_t start = at + name.size() + 4;
  return head.substr(start, head.find("\r\n", start) - start);
}

// The minimum data packet size of the header's file properties object.
std::size_t PacketSizeOf(const TestPushServer::Bytes& header) {
  static const std::uint8_t kFilePropertiesId[] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                                   0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
  auto at = std::search(header.begin(), header.end(), std::begin(kFilePropertiesId), std::end(kFilePropertiesId));
  constexpr std::size_t kMinPacketSizeAt = 92;
  // A failed search leaves `at` at end, so a missing object or a truncated field yields 0.
  if (header.end() - at < static_cast<long>(kMinPacketSizeAt + 4)) return 0;
  // The 4-byte field is read little-endian, 92 bytes past the start of the matched identifier.
  return platform::ReadLittleEndian(header, static_cast<std::size_t>(at - header.begin()) + kMinPacketSizeAt, 4);
}

}  // namespace

TestPushServer::TestPushServer(Behaviour behaviour, std::uint16_t port, const char* address, PushIds ids,
                               AnswerBody answerBody)
    : behaviour_(behaviour), ids_(ids), answerBody_(answerBody) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (behaviour == Behaviour::StopReading) {
    int small = 4096;  // a peer that stops reading soon shows a closed window
    // Set before listen so accepted sockets start with the small buffer.
    setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  }
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = htons(port);
  // Port 0 is allowed; the port actually bound is read back below.
  if (inet_pton(AF_INET, address, &local.sin_addr) != 1 ||
      bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || listen(listener_, 8) != 0)
    throw std::runtime_error(std::string("test push server cannot listen on ") + address);
  socklen_t size = sizeof local;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &size);
  port_ = ntohs(local.sin_port);
  // serve stops once this eventfd becomes readable.
  wake_ = eventfd(0, EFD_CLOEXEC);
  // Started last, so every member the thread uses is already set.
  thread_ = std::thread([this] { serve(); });
}

TestPushServer::~TestPushServer() {
  Kill();
  close(wake_);
}

void TestPushServer::Kill() {
  // A second call, or a call after the thread has ended, does nothing.
  if (!thread_.joinable()) return;
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wake_, &one, sizeof one);
  thread_.join();
}

std::string TestPushServer::pushId() const {
  std::lock_guard lock(mutex_);
  return pushId_;
}

std::string TestPushServer::newPushId() {
  static const char alphanumeric[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static thread_local std::mt19937 random{std::random_device{}()};
  // Long ids are always 255 characters; others take a random length from 8 to 32.
  std::size_t length = ids_ == PushIds::Long ? 255 : std::uniform_int_distribution<std::size_t>(8, 32)(random);
  std::size_t kinds = ids_ == PushIds::Numeric ? 10 : 62;
  // Numeric ids draw only from the last 10 table characters, the digits, starting at index 52.
  std::size_t first = ids_ == PushIds::Numeric ? 52 : 0;
  std::string id;
  // Never "0" alone: that asks for a new session.
  while (id.empty() || id == "0") {
    id.clear();
    for (std::size_t i = 0; i < length; ++i)
      id += alphanumeric[first + std::uniform_int_distribution<std::size_t>(0, kinds - 1)(random)];
  }
  return id;
}

TestPushServer::Received TestPushServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

// A push may send data packets without their padding; a file holds them at
// the header's fixed packet size again.
TestPushServer::Bytes TestPushServer::asfFile() const {
  std::lock_guard lock(mutex_);
  Bytes file = received_.asfHeader;
  std::size_t packetSize = PacketSizeOf(received_.asfHeader);
  // Each packet is copied, so received_ keeps the bytes as they arrived.
  for (Bytes packet : received_.dataPackets) {
    auto fields = platform::FindAsfPacketLengthFields(packet);
    // With no header, packetSize is 0 and every packet is appended unchanged. Example: packetSize
    // 1000, a 900-byte packet with padding 10 gets padding 110, its packet length field set to
    // 1000, and 100 zero bytes appended.
    if (fields && fields->paddingSize && packet.size() < packetSize) {
      std::uint32_t padding = platform::ReadLittleEndian(packet, fields->paddingAt, fields->paddingSize);
      padding += static_cast<std::uint32_t>(packetSize - packet.size());
      platform::WriteLittleEndian(packet, fields->paddingAt, fields->paddingSize, padding);
      if (fields->packetLengthSize)
        platform::WriteLittleEndian(packet, fields->packetLengthAt, fields->packetLengthSize,
                                    static_cast<std::uint32_t>(packetSize));
      packet.resize(packetSize, 0);
    }
    file.insert(file.end(), packet.begin(), packet.end());
  }
  return file;
}

void TestPushServer::serve() {
  std::list<Connection> connections;
  for (;;) {
    // Rebuilt on every pass: the eventfd, then the listener, then connections in list order, so
    // entry index - 2 is the matching connection.
    std::vector<pollfd> fds{{wake_, POLLIN, 0}, {listener_, POLLIN, 0}};
    for (Connection& connection : connections)
      fds.push_back({connection.fd, static_cast<short>(connection.reading ? POLLIN : 0), 0});
    // The one-second timeout only bounds the wait; a timeout simply leaves all revents at zero.
    poll(fds.data(), fds.size(), 1000);
    // A stop request wins over any pending input.
    if (fds[0].revents) break;
    if (fds[1].revents) {
      int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      // A connection accepted here has no pollfd entry yet, which the index check below allows
      // for.
      if (fd >= 0) connections.push_back({fd});
    }
    std::size_t index = 2;
    for (auto it = connections.begin(); it != connections.end(); ++index) {
      bool keep = true;
      // revents can be set for hangup or error even when no input was requested; recv then returns
      // 0 or -1 and the connection is dropped.
      if (index < fds.size() && fds[index].revents) {
        char buffer[65536];
        ssize_t got = recv(it->fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
          keep = false;
        } else {
          it->in.append(buffer, static_cast<std::size_t>(got));
          keep = handle(*it);
        }
      }
      if (keep) {
        ++it;
      } else {
        close(it->fd);
        it = connections.erase(it);
      }
    }
  }
  // A zero linger time makes close reset each remaining connection instead of closing it
  // gracefully.
  linger reset{1, 0};
  for (Connection& connection : connections) {
    setsockopt(connection.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(connection.fd);
  }
  close(listener_);
}

void TestPushServer::reply(Connection& connection, const std::string& status, const std::string& headers) {
  // Every reply here has an empty body; the cookie is sent only once a push id exists.
  std::string answer = "HTTP/1.1 " + status + "\r\nServer: Cougar/9.01.01.3814\r\n" + headers +
                       (pushId_.empty() ? "" : "Set-Cookie: push-id=" + pushId_ + "\r\n") + "Content-Length: 0\r\n\r\n";
  [[maybe_unused]] ssize_t sent = send(connection.fd, answer.data(), answer.size(), MSG_NOSIGNAL);
}

// A 200 answer with a body framed as `answerBody_` says, written in pieces
// with pauses between them, so that the client meets each piece on its own.
bool TestPushServer::accept(Connection& connection) {
  if (answerBody_ == AnswerBody::None) {
    reply(connection, "204 No Content");
    return true;
  }
  const std::string text = "<html><body>Push accepted.</body></html>";  // 40 bytes
  std::string framing;
  std::vector<std::string> pieces;
  switch (answerBody_) {
    case AnswerBody::Sized:
      framing = "Content-Length: 40\r\n";
      // Pieces of 1, 20 and 19 bytes.
      pieces = {text.substr(0, 1), text.substr(1, 20), text.substr(21)};
      break;
    case AnswerBody::SizedCutShort:
      framing = "Content-Length: 40\r\n";
      // Only 25 of the 40 announced bytes are sent before the connection is closed.
      pieces = {text.substr(0, 25)};
      break;
    case AnswerBody::Chunked:
      // Sizes in hexadecimal of either case, an extension, a trailer field.
      framing = "Transfer-Encoding: chunked\r\n";
      // 0x1a is 26 bytes, split 13 + 13; E is 14, the remaining 40 - 26 bytes, followed by the
      // last chunk and a trailer.
      pieces = {"1a;piece=first\r\n" + text.substr(0, 13), text.substr(13, 13) + "\r\n",
                "E\r\n" + text.substr(26) + "\r\n0\r\n", "X-Push-Note: taken\r\n\r\n"};
      break;
    case AnswerBody::TwoLengths:
      // Two Content-Length values that disagree.
      framing = "Content-Length: 40\r\nContent-Length: 41\r\n";
      pieces = {text};
      break;
    default:  // until the connection closes: no framing header
      pieces = {text.substr(0, 10), text.substr(10)};
  }
  const std::string head = "HTTP/1.1 200 OK\r\nServer: Cougar/9.01.01.3814\r\n" + framing +
                           "Set-Cookie: push-id=" + pushId_ + "\r\n\r\n";
  [[maybe_unused]] ssize_t sent = send(connection.fd, head.data(), head.size(), MSG_NOSIGNAL);
  for (const std::string& piece : pieces) {
    // Sleeps on the server thread, so other connections wait meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    sent = send(connection.fd, piece.data(), piece.size(), MSG_NOSIGNAL);
  }
  // Only the framings that delimit the body fully keep the connection; the others close it so the
  // client sees the end.
  return answerBody_ == AnswerBody::Sized || answerBody_ == AnswerBody::Chunked;
}

// Consumes as many complete heads and packets as are buffered; false tells serve to close the
// connection.
bool TestPushServer::handle(Connection& connection) {
  for (;;) {
    if (connection.bodyLeft < 0) {
      std::size_t end = connection.in.find("\r\n\r\n");
      if (end == std::string::npos) return true;
      // Keeps the last header's CRLF so Header can find the end of its value.
      std::string head = connection.in.substr(0, end + 2);
      connection.in.erase(0, end + 4);
      std::string line = head.substr(0, head.find("\r\n"));
      std::string type = Header(head, "Content-Type");
      // A missing or unparsable length gives 0.
      long long length = std::atoll(Header(head, "Content-Length").c_str());
      std::string cookie = Header(head, "Cookie");
      std::string echoed = cookie.rfind("push-id=", 0) == 0 ? cookie.substr(8) : std::string();
      {
        std::lock_guard lock(mutex_);
        // Records method and target without the version, then the content type, e.g. "POST /x
        // application/x-wms-pushsetup".
        received_.requests.push_back(line.substr(0, line.rfind(' ')) + " " + type);
        received_.cookies.push_back(cookie);
      }
      if (type == "application/x-wms-pushsetup") {
        // A PushSetup without the session's id opens a new session.
        if (echoed.empty() || echoed != pushId_) {
          std::lock_guard lock(mutex_);
          pushId_ = newPushId();
          received_.pushIds.push_back(pushId_);
        }
        if (behaviour_ == Behaviour::Refuse) {
          reply(connection, "403 Forbidden");
          return false;
        }
        if (behaviour_ == Behaviour::AskForLogin) {
          reply(connection, "401 Unauthorized", "WWW-Authenticate: Digest realm=\"WMS\", nonce=\"4e6f6e6365\"\r\n");
          return false;
        }
        if (behaviour_ == Behaviour::Redirect) {
          reply(connection, "302 Found", "Location: http://127.0.0.2:8080/radio\r\n");
          return false;
        }
        // The setup body is dropped from whatever is buffered; erase stops at the end if less has
        // arrived.
        connection.in.erase(0, static_cast<std::size_t>(length));
        if (!accept(connection)) return false;
        if (behaviour_ == Behaviour::StopReading) connection.reading = false;
        continue;
      }
      // Any request other than a PushSetup must echo the current push id.
      if (echoed != pushId_) {
        std::lock_guard lock(mutex_);
        if (received_.protocolError.empty()) received_.protocolError = "PushStart with an unknown push-id: " + cookie;
        reply(connection, "400 Bad Request");
        return false;
      }
      connection.bodyLeft = length;
    }
    // Reached for an empty body or once the packets have used up the announced length.
    if (connection.bodyLeft == 0) {
      if (!accept(connection)) return false;
      connection.bodyLeft = -1;
      continue;
    }
    // Each packet has a 4-byte prefix: '$', a type letter, then a little-endian 16-bit payload
    // length; "$D" followed by bytes 0x10, 0x00 announces 16 payload bytes, 20 in all.
    if (connection.in.size() < 4) return true;
    auto* bytes = reinterpret_cast<const std::uint8_t*>(connection.in.data());
    std::size_t length = bytes[2] | (bytes[3] << 8);
    if (connection.in.size() < 4 + length) return true;
    char type = static_cast<char>(bytes[1]);
    bool framed = bytes[0] == '$';
    Bytes payload(bytes + 4, bytes + 4 + length);
    connection.in.erase(0, 4 + length);
    // The prefix counts against the body length too.
    connection.bodyLeft -= static_cast<long long>(4 + length);
    std::lock_guard lock(mutex_);
    if (!framed && received_.protocolError.empty()) received_.protocolError = "packet without framing";
    if (type == 'H') received_.asfHeader = payload;
    else if (type == 'D') received_.dataPackets.push_back(payload);
    else if (type == 'F') received_.fillerBytes += 4 + length;
    else if (type == 'E') received_.endOfStream = true;
    // An end-of-stream packet closes the connection without an answer.
    if (type == 'E') return false;
  }
}

}  // namespace vc::test
