/*
 * Carries one ASF push to a server over a single non-blocking socket on a worker thread. Callers
 * hand over the header, data packets and the finish through PushHeader, PushData and Finish, which
 * only queue under mutex_ and ring the eventfd; run drives stream, which sends PushSetup, waits
 * for the header, then sends PushStart bodies of fixed length that are filled, answered and
 * reopened as they run out. Every wait goes through waitFor, which polls the socket and the
 * eventfd together, so the destructor's abandon is seen within one poll. Any failure is thrown as
 * EOleException and reported once through the listener.
 */
#include "platform/encoder/HttpPushSession.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/encoder/AsfDataPacket.h"
#include "platform/encoder/EOleException.h"

namespace vc::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kUserAgent = "WMEncoder/9.0";
constexpr int kSendBufferBytes = 32 * 1024;  // small, so a peer that stops reading is noticed soon
constexpr std::size_t kMaxResponseHead = 16 * 1024;

// The publishing point goes into the request line: nothing in it may end the line or the path.
std::string PercentEncoded(const std::string& text) {
  // Characters outside the kept set become %XX; a space, 0x20, gives hex[2] and hex[0], so "%20".
  // The slash is kept, so a nested publishing point keeps its path separators.
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || std::strchr("-._~!$&'()*+,;=:@/", c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Lowered(std::string text) {
  // Casting to unsigned char keeps bytes above 127 valid as arguments to std::tolower.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The values of every header line called `name`, in order.
std::vector<std::string> HeaderValues(const std::string& head, const std::string& name) {
  std::vector<std::string> values;
  // Matching runs on a lowered copy, so names match in any case, while the values are cut from the
  // unchanged head at the same offsets.
  std::string lowered = Lowered(head);
  // The leading CRLF makes a name match only at the start of a header line, never inside a value
  // or on the status line; readResponse keeps the CRLF after the last header, so every line also
  // ends with one.
  std::string key = "\r\n" + Lowered(name) + ":";
  for (std::size_t at = lowered.find(key); at != std::string::npos; at = lowered.find(key, at + key.size())) {
    std::size_t start = head.find_first_not_of(" \t", at + key.size());
    std::size_t end = head.find("\r\n", at + key.size());
    // A header with nothing after its colon gives an empty value.
    values.push_back(start < end ? head.substr(start, end - start) : std::string());
  }
  return values;
}

std::string HeaderValue(const std::string& head, const std::string& name) {
  std::vector<std::string> values = HeaderValues(head, name);
  return values.empty() ? std::string() : values.front();
}

// The push-id is an opaque token: echoed exactly as the server set it. A
// Set-Cookie line may hold attributes or other cookies beside it.
std::string PushIdOf(const std::string& head) {
  // Each line is split at ';' and ','; for "Set-Cookie: a=1; push-id=abc; Path=/" the pair "
  // push-id=abc" matches and "abc" is returned.
  for (const std::string& line : HeaderValues(head, "Set-Cookie")) {
    std::size_t at = 0;
    while (at < line.size()) {
      std::size_t end = line.find_first_of(";,", at);
      if (end == std::string::npos) end = line.size();
      std::string pair = line.substr(at, end - at);
      std::size_t first = pair.find_first_not_of(" \t");
      std::size_t equals = pair.find('=');
      if (first != std::string::npos && equals != std::string::npos &&
          Lowered(pair.substr(first, equals - first)) == "push-id") {
        std::string value = pair.substr(equals + 1);
        // An all-blank value is erased whole, since find_last_not_of gives npos and npos + 1 is
        // zero, and the search goes on.
        value.erase(value.find_last_not_of(" \t") + 1);
        if (!value.empty()) return value;
      }
      at = end + 1;
    }
  }
  return {};
}

// The call found nothing to take or no room yet, or a signal came first: poll and try again.
bool TryAgainLater() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

// Answers that never carry a body, whatever their header says (RFC 9112 6.3).
bool Bodiless(int status) { return status / 100 == 1 || status == 204 || status == 304; }

// The length that the Content-Length lines of an answer give; none when they
// are not all the same number.
std::optional<std::int64_t> ContentLength(const std::vector<std::string>& lines) {
  std::optional<std::int64_t> length;
  for (const std::string& line : lines) {
    std::int64_t value = -1;
    // Every line must be digits only and name the same length: "12" with "12" gives 12, "12" with
    // "13" or "12a" gives none.
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size() || value < 0 || (length && value != *length))
      return std::nullopt;
    length = value;
  }
  return length;
}

}  // namespace

HttpPushSession::HttpPushSession(PublishTarget target, Listener listener, Limits limits)
    : target_(std::move(target)), listener_(std::move(listener)), limits_(limits) {
  // The eventfd is the worker's wake-up: each write adds to its counter, so several rings before a
  // poll are drained by one read.
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) throw EOleException(std::string("Cannot prepare the push: ") + std::strerror(errno));
  // The thread is started last, once wakeFd_ and every other member is ready.
  thread_ = std::thread([this] { run(); });
}

HttpPushSession::~HttpPushSession() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that the worker's checks after each wake see it; it then throws
    // Abandoned out of whatever wait it is in.
    abandoning_ = true;
  }
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
  // Joining before closing the eventfd keeps the worker from polling or reading a closed
  // descriptor.
  thread_.join();
  close(wakeFd_);
}

std::string HttpPushSession::url() const {
  // Gives the target as text for messages only; the request line uses the percent-encoded
  // publishing point.
  return "http://" + target_.server + ":" + std::to_string(target_.port) + "/" + target_.publishingPoint;
}

void HttpPushSession::PushHeader(Bytes asfHeader) {
  std::lock_guard lock(mutex_);
  // A later header replaces an earlier one; stream copies it once, when it first finds it.
  header_ = std::move(asfHeader);
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

void HttpPushSession::PushData(Bytes asfPacket) {
  std::lock_guard lock(mutex_);
  // queuedBytes_ counts what waits in packets_; the worker fails the push once it passes
  // limits_.maxQueuedBytes.
  queuedBytes_ += asfPacket.size();
  packets_.push_back(std::move(asfPacket));
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

void HttpPushSession::Finish() {
  std::lock_guard lock(mutex_);
  finishing_ = true;
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

void HttpPushSession::run() {
  try {
    stream();
  } catch (const Abandoned&) {
  } catch (const EOleException& error) {
    closeSocket();
    listener_.failed(error.what());
  }
  // Runs on every way out; closing twice does nothing, since closeSocket marks the socket as
  // closed.
  closeSocket();
}

void HttpPushSession::fail(const std::string& what) {
  throw EOleException("The push to " + url() + " failed: " + what + ".");
}

void HttpPushSession::stream() {
  connectToServer();
  // PushSetup carries an empty body; its answer may set the push-id that later requests send back.
  Response setup = request("application/x-wms-pushsetup", "");
  follow(setup, "refused it");
  // A server that closes after the setup gets the PushStart on a new connection.
  if (setup.closes) {
    closeSocket();
    connectToServer();
  }

  Bytes header;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (abandoning_) throw Abandoned{};
      if (header_) {
        // The header is copied, so header_ stays set and waitFor keeps returning early for it.
        header = *header_;
        break;
      }
      // Finishing before any header came ends the push as finished without opening a body.
      if (finishing_) return listener_.finished();
    }
    // The long deadline lets this wait last as long as the media takes; the eventfd brings it back
    // early.
    waitFor(POLLIN, Clock::now() + std::chrono::hours(24), "waiting for the media");
    // Anything the server sends, or its close, while no body is open ends the push; with nothing
    // to read this just returns.
    checkPeer();
  }
  startBody();
  writeBody(PushHeaderPacket(header));
  listener_.streaming();

  for (;;) {
    Bytes packet;
    // A new packet is taken only once the previous bytes have all gone, so at most one packet
    // waits in pending_ and the rest stay counted in queuedBytes_.
    if (pending_.empty() && takeNext(packet)) writeBody(packet);
    if (pending_.empty()) {
      std::lock_guard lock(mutex_);
      if (finishing_ && packets_.empty()) break;
    }
    pollfd fds[2] = {{socket_, static_cast<short>(POLLIN | (pending_.empty() ? 0 : POLLOUT)), 0},
                     {wakeFd_, POLLIN, 0}};
    // The 250 ms timeout brings the loop round even with no event, so the queue limit and the
    // stall check in flushPending keep being tested.
    if (poll(fds, 2, 250) < 0 && errno != EINTR) fail(std::strerror(errno));
    if (fds[1].revents) {
      std::uint64_t count;
      [[maybe_unused]] ssize_t drained = read(wakeFd_, &count, sizeof count);
    }
    {
      std::lock_guard lock(mutex_);
      if (abandoning_) throw Abandoned{};
      if (queuedBytes_ > limits_.maxQueuedBytes) fail("the server does not take the data fast enough");
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) checkPeer();
    if (!pending_.empty()) flushPending();
  }
  // After the end-of-stream packet the bytes are drained with a stall deadline, and the write side
  // is shut so the server sees the request end.
  writeBody(PushEndOfStreamPacket());
  while (!pending_.empty()) {
    waitFor(POLLOUT, lastProgress_ + limits_.stallTimeout, "sending the end of the stream");
    flushPending();
  }
  shutdown(socket_, SHUT_WR);
  listener_.finished();
}

// Takes the push-id an answer sets; an answer that does not let the push go
// on ends it with what the server wanted.
void HttpPushSession::follow(const Response& answer, const std::string& refusal) {
  // The push-id is taken even from an answer that is then refused.
  if (!answer.pushId.empty()) pushId_ = answer.pushId;
  if (answer.status >= 200 && answer.status <= 299) return;
  std::string status = "HTTP " + std::to_string(answer.status) + " " + answer.reason;
  if (answer.status == 401 || answer.status == 407)
    fail("the " + std::string(answer.status == 407 ? "proxy" : "server") + " asks for a login (" + status +
         (answer.challenge.empty() ? "" : ", " + answer.challenge) + "), which this encoder cannot give");
  if (answer.status >= 300 && answer.status <= 399)
    fail("the server sends the push elsewhere (" + status +
         (answer.location.empty() ? "" : ", to " + answer.location) + "), which this encoder does not follow");
  fail("the server " + refusal + " (" + status + ")");
}

bool HttpPushSession::takeNext(Bytes& packet) {
  std::lock_guard lock(mutex_);
  if (packets_.empty()) return false;
  packet = std::move(packets_.front());
  packets_.pop_front();
  // The count drops by the size as queued, before the padding is stripped and the packet wrapped.
  queuedBytes_ -= packet.size();
  StripAsfPadding(packet);
  packet = PushDataPacket(packet);
  return true;
}

// A name look-up cannot be interrupted: it runs on a helper thread of its own,
// so that abandoning the push never waits for a slow name server. An address
// written as numbers needs no look-up.
std::shared_ptr<addrinfo> HttpPushSession::resolve() {
  struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int result = 0;
    addrinfo* found = nullptr;
    ~Lookup() {
      if (found) freeaddrinfo(found);
    }
  };
  auto lookup = std::make_shared<Lookup>();
  // The lambda holds its own share of the lookup, so a detached look-up that outlives this call
  // still writes into live memory and frees the addresses.
  auto run = [lookup, host = target_.server, port = std::to_string(target_.port)](int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    int result = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
    std::lock_guard lock(lookup->mutex);
    lookup->result = result;
    lookup->found = found;
    lookup->finished = true;
    lookup->done.notify_all();
  };
  run(AI_NUMERICHOST);
  if (lookup->result != 0) {
    lookup->finished = false;
    std::thread(run, 0).detach();
    auto deadline = Clock::now() + limits_.answerTimeout;
    std::unique_lock lock(lookup->mutex);
    // The wait wakes every 100 ms to check for an abandon and the answer deadline; on either, the
    // helper is left to finish alone.
    while (!lookup->done.wait_for(lock, std::chrono::milliseconds(100), [&] { return lookup->finished; })) {
      {
        std::lock_guard state(mutex_);
        if (abandoning_) throw Abandoned{};
      }
      if (Clock::now() > deadline) fail("the server name cannot be resolved in time");
    }
  }
  if (lookup->result != 0)
    fail("the server name cannot be resolved (" + std::string(gai_strerror(lookup->result)) + ")");
  // The aliasing pointer shares ownership of the whole lookup, so freeaddrinfo runs when the last
  // owner lets go.
  return std::shared_ptr<addrinfo>(lookup, lookup->found);
}

void HttpPushSession::connectToServer() {
  std::shared_ptr<addrinfo> addresses = resolve();
  std::string lastError = "no address";
  // Each address is tried in turn until one connects; closeSocket puts socket_ back to -1, which
  // moves the loop on.
  for (addrinfo* address = addresses.get(); address && socket_ < 0; address = address->ai_next) {
    socket_ = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
    if (socket_ < 0) continue;
    // The small send buffer makes the stall timeout fire soon after the server stops reading.
    setsockopt(socket_, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
    int error = 0;
    if (connect(socket_, address->ai_addr, address->ai_addrlen) != 0) {
      error = errno;
      // A non-blocking connect reports EINPROGRESS; writability then marks its end, and SO_ERROR
      // gives its result, zero on success.
      if (error == EINPROGRESS) {
        waitFor(POLLOUT, Clock::now() + limits_.answerTimeout, "connecting");
        socklen_t size = sizeof error;
        getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size);
      }
    }
    if (error != 0) {
      lastError = std::strerror(error);
      closeSocket();
    }
  }
  if (socket_ < 0) fail("the server does not accept connections (" + lastError + ")");
}

// Until a server sets a push-id the cookie carries the initial "0".
std::string HttpPushSession::requestHead(const std::string& contentType, std::int64_t length) const {
  return "POST /" + PercentEncoded(target_.publishingPoint) + " HTTP/1.1\r\n" +
         "Content-Type: " + contentType + "\r\n" +
         "User-Agent: " + kUserAgent + "\r\n" +
         "Host: " + target_.server + ":" + std::to_string(target_.port) + "\r\n" +
         "Content-Length: " + std::to_string(length) + "\r\n" +
         "Cache-Control: no-cache\r\n" +
         "Cookie: push-id=" + pushId_ + "\r\n\r\n";
}

HttpPushSession::Response HttpPushSession::request(const std::string& contentType, const std::string& body) {
  sendAll(requestHead(contentType, static_cast<std::int64_t>(body.size())) + body);
  return readResponse();
}

void HttpPushSession::startBody() {
  // No answer is read here: the server answers only once the announced length has come, which
  // writeBody fills.
  sendAll(requestHead("application/x-wms-pushstart", limits_.bodyLength));
  bodyLeft_ = limits_.bodyLength;
}

// A body is closed with filler when the next packet would not leave room for
// one; the server answers and the push goes on in a new PushStart request.
void HttpPushSession::writeBody(const Bytes& packet) {
  // With kPushFramingSize as F, a body of 1000 bytes left takes a 900-byte packet only if 100 is
  // at least F; otherwise the 1000 bytes go as filler, the answer is read and a new body begins
  // before the packet is sent.
  if (bodyLeft_ - static_cast<std::int64_t>(packet.size()) < static_cast<std::int64_t>(kPushFramingSize)) {
    Bytes filler = PushFillerPacket(static_cast<std::size_t>(bodyLeft_));
    // sendAll appends to pending_, so any packet bytes still waiting go out before the filler.
    sendAll(std::string(filler.begin(), filler.end()));
    Response answer = readResponse();
    follow(answer, "ended it");
    if (answer.closes) {
      closeSocket();
      connectToServer();
    }
    startBody();
  }
  // The stall clock starts when bytes are added to an empty pending_, not at each call.
  if (pending_.empty()) lastProgress_ = Clock::now();
  pending_.append(packet.begin(), packet.end());
  bodyLeft_ -= static_cast<std::int64_t>(packet.size());
}

void HttpPushSession::sendAll(const std::string& bytes) {
  if (pending_.empty()) lastProgress_ = Clock::now();
  pending_ += bytes;
  while (!pending_.empty()) {
    // Blocks until every byte has gone; the stall deadline moves on each time flushPending gets
    // some bytes out.
    waitFor(POLLOUT, lastProgress_ + limits_.stallTimeout, "sending");
    flushPending();
  }
}

void HttpPushSession::flushPending() {
  while (!pending_.empty()) {
    ssize_t sent = send(socket_, pending_.data(), pending_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      pending_.erase(0, static_cast<std::size_t>(sent));
      lastProgress_ = Clock::now();
      continue;
    }
    // A full send buffer leaves the rest for the next writable poll.
    if (sent < 0 && TryAgainLater()) break;
    fail("the connection was lost (" + std::string(std::strerror(errno)) + ")");
  }
  // Bytes that have waited longer than stallTimeout since the last progress fail the push.
  if (!pending_.empty() && Clock::now() - lastProgress_ > limits_.stallTimeout)
    fail("the server stopped taking data");
}

void HttpPushSession::checkPeer() {
  char buffer[4096];
  ssize_t received = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
  if (received == 0) fail("the server closed the connection");
  if (received < 0) {
    if (TryAgainLater()) return;
    fail("the connection was lost (" + std::string(std::strerror(errno)) + ")");
  }
  std::string answer(buffer, static_cast<std::size_t>(received));
  // The server should send nothing while a body is open, so any bytes are taken as its ending the
  // push, quoted up to their first line end.
  fail("the server ended it (" + answer.substr(0, answer.find("\r\n")) + ")");
}

void HttpPushSession::waitFor(short events, Clock::time_point deadline, const char* what) {
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) fail(std::string("the server did not answer in time (") + what + ")");
    pollfd fds[2] = {{socket_, events, 0}, {wakeFd_, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(std::min<long long>(left, 250))) < 0 && errno != EINTR)
      fail(std::strerror(errno));
    if (fds[1].revents) {
      std::uint64_t count;
      [[maybe_unused]] ssize_t drained = read(wakeFd_, &count, sizeof count);
      std::lock_guard lock(mutex_);
      if (abandoning_) throw Abandoned{};
      // Only the wait for the media returns on a header or a finish; other waits see them as well,
      // but they then find nothing to read and go on.
      if (events == POLLIN && (header_ || finishing_)) return;
    }
    // Any event on the socket returns, error and hang-up included, so the caller's next send or
    // receive reports them.
    if (fds[0].revents) return;
  }
}

HttpPushSession::Response HttpPushSession::readResponse() {
  // One deadline covers the whole answer, head and body, however many reads it takes.
  auto deadline = Clock::now() + limits_.answerTimeout;
  std::string arrived;
  while (arrived.find("\r\n\r\n") == std::string::npos) {
    // A head that grows past kMaxResponseHead without a blank line is rejected rather than
    // buffered further.
    if (arrived.size() > kMaxResponseHead) fail("the server's answer is not HTTP");
    waitFor(POLLIN, deadline, "waiting for the answer");
    char buffer[1024];
    ssize_t received = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (received == 0) fail("the server closed the connection without an answer");
    if (received < 0 && !TryAgainLater()) fail("the connection was lost (" + std::string(std::strerror(errno)) + ")");
    if (received > 0) arrived.append(buffer, static_cast<std::size_t>(received));
  }
  std::size_t bodyStart = arrived.find("\r\n\r\n") + 4;
  // The head keeps the CRLF after its last header line, which HeaderValues relies on; bytes after
  // the blank line go to skipBody.
  std::string head = arrived.substr(0, bodyStart - 2);
  arrived.erase(0, bodyStart);
  if (head.rfind("HTTP/1.", 0) != 0) fail("the server's answer is not HTTP");

  Response response;
  std::size_t space = head.find(' ');
  // The status is the number after the first space: "HTTP/1.1 204 No Content" gives 204 and the
  // reason "No Content".
  response.status = std::atoi(head.c_str() + space + 1);
  std::size_t reasonAt = head.find(' ', space + 1);
  std::size_t lineEnd = head.find("\r\n");
  if (reasonAt < lineEnd) response.reason = head.substr(reasonAt + 1, lineEnd - reasonAt - 1);
  response.pushId = PushIdOf(head);
  if (response.status == 401 || response.status == 407)
    response.challenge = HeaderValue(head, response.status == 401 ? "WWW-Authenticate" : "Proxy-Authenticate");
  if (response.status >= 300 && response.status <= 399) response.location = HeaderValue(head, "Location");
  std::string connection = Lowered(HeaderValue(head, "Connection"));
  // HTTP/1.0 closes unless it asks for keep-alive; HTTP/1.1 closes only on "close".
  response.closes = connection == "close" || (head.rfind("HTTP/1.0", 0) == 0 && connection != "keep-alive");
  // A body that cannot be read to a known end leaves the connection unusable, so a new one is
  // opened.
  if (!skipBody(head, response.status, std::move(arrived), deadline)) response.closes = true;
  return response;
}

// Reads past the body of an answer, so that nothing of it is left before the
// next answer on the connection. False when the connection cannot carry
// another request: the body ends only when the server closes, or is chunked
// (its end unknown without decoding it), or the connection ended before the
// announced length came, or more came than announced.
bool HttpPushSession::skipBody(const std::string& head, int status, std::string arrived, Clock::time_point deadline) {
  std::int64_t length = 0;
  if (!Bodiless(status)) {
    // A Transfer-Encoding header gives a body whose end is unknown without decoding it; so does a
    // missing Content-Length.
    if (!HeaderValues(head, "Transfer-Encoding").empty()) return false;
    std::vector<std::string> lengths = HeaderValues(head, "Content-Length");
    if (lengths.empty()) return false;
    std::optional<std::int64_t> announced = ContentLength(lengths);
    // Conflicting or malformed lengths end the push rather than guessing where the body ends.
    if (!announced) fail("the server's answer is not HTTP");
    length = *announced;
  }
  while (static_cast<std::int64_t>(arrived.size()) < length) {
    waitFor(POLLIN, deadline, "reading the answer");
    char buffer[1024];
    ssize_t received = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (received > 0) arrived.append(buffer, static_cast<std::size_t>(received));
    else if (received == 0 || !TryAgainLater()) return false;
  }
  // More bytes than announced also make this false, since their meaning is unknown.
  return static_cast<std::int64_t>(arrived.size()) == length;
}

void HttpPushSession::closeSocket() {
  // Marking the socket as -1 makes a second call do nothing and tells connectToServer to try the
  // next address.
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

}  // namespace vc::platform
