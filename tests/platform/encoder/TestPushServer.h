#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vc::test {

// The server side of a Windows Media HTTP push, on a loopback address
// (127.0.0.1 unless told), written from the public protocol description. It
// records what the encoder sends.
class TestPushServer {
 public:
  enum class Behaviour {
    Accept,       // takes the push
    Refuse,       // answers the PushSetup with 403
    StopReading,  // takes the PushSetup, then never reads again
    AskForLogin,  // answers the PushSetup with 401 and a Digest challenge
    Redirect,     // answers the PushSetup with 302 to another server
  };
  // The push-ids it gives out: opaque tokens of up to 255 characters.
  enum class PushIds {
    Alphanumeric,  // random letters and digits, 8 to 32 of them
    Long,          // random letters and digits, 255 of them
    Numeric,       // random digits, as some servers give
  };
  // How it answers a request it takes (an HTTP/1.1 200, or the usual 204
  // without a body); a body goes in pieces, with pauses between them.
  enum class AnswerBody {
    None,           // 204 No Content
    Sized,          // Content-Length; the connection stays open
    SizedCutShort,  // Content-Length, but the connection closes before its end
    Chunked,        // chunked, with a chunk extension and a trailer; the connection stays open
    UntilClose,     // no length: the body ends where the connection closes
    TwoLengths,     // two Content-Length lines that differ: no framing a client may trust
  };
  using Bytes = std::vector<std::uint8_t>;

  struct Received {
    std::vector<std::string> requests;  // "POST /point application/x-wms-pushsetup"
    std::vector<std::string> cookies;   // the Cookie header of each request
    Bytes asfHeader;
    std::vector<Bytes> dataPackets;
    std::size_t fillerBytes = 0;
    bool endOfStream = false;
    std::string protocolError;  // the first thing that broke the protocol
    std::vector<std::string> pushIds;  // each push-id it gave out
  };

  explicit TestPushServer(Behaviour behaviour = Behaviour::Accept, std::uint16_t port = 0,
                          const char* address = "127.0.0.1", PushIds ids = PushIds::Alphanumeric,
                          AnswerBody answerBody = AnswerBody::None);
  ~TestPushServer();
  std::uint16_t port() const { return port_; }
  // The push-id of the session now open; empty before the first PushSetup.
  std::string pushId() const;

  // Drops every connection at once (reset) and stops listening, like a killed server.
  void Kill();
  Received received() const;
  // The header and the data packets as an ASF file, each packet at the header's size again.
  Bytes asfFile() const;

 private:
  struct Connection;
  void serve();
  void onReadable(Connection& connection);
  bool handle(Connection& connection);  // false: close it
  void reply(Connection& connection, const std::string& status, const std::string& headers = "");
  bool accept(Connection& connection);  // false: the answer ends the connection
  std::string newPushId();

  Behaviour behaviour_;
  PushIds ids_;
  AnswerBody answerBody_;
  std::string pushId_;  // only the server's thread writes it
  std::uint16_t port_ = 0;
  int listener_ = -1;
  int wake_ = -1;
  std::thread thread_;
  mutable std::mutex mutex_;
  Received received_;
};

}  // namespace vc::test
