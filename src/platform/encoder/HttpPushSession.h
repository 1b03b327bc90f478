#pragma once
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/encoder/EncoderConfig.h"
#include "platform/encoder/PushPacket.h"

namespace vc::platform {

// Pushes one ASF stream to a publishing point the way a Windows Media server
// expects it: a PushSetup request, then PushStart requests whose bodies carry
// the header packet and the data packets. Runs on a thread of its own; the
// listener is called from that thread.
class HttpPushSession {
 public:
  struct Listener {
    std::function<void()> streaming;                   // the server took the push; data flows
    std::function<void(const std::string&)> failed;    // refused, unreachable, dropped or stalled
    std::function<void()> finished;                    // Finish() done: end of stream sent
  };
  struct Limits {
    std::chrono::milliseconds answerTimeout{10000};    // connect and each response
    std::chrono::milliseconds stallTimeout{3000};      // no byte taken while data waits
    std::int64_t bodyLength = 2147483647;              // Content-Length of each PushStart
    std::size_t maxQueuedBytes = 8 << 20;
  };

  HttpPushSession(PublishTarget target, Listener listener, Limits limits);
  HttpPushSession(PublishTarget target, Listener listener) : HttpPushSession(std::move(target), std::move(listener), Limits{}) {}
  // Abandons the push at once (no end of stream) and joins the thread.
  ~HttpPushSession();
  HttpPushSession(const HttpPushSession&) = delete;
  HttpPushSession& operator=(const HttpPushSession&) = delete;

  // Thread-safe; never block.
  void PushHeader(Bytes asfHeader);
  void PushData(Bytes asfPacket);
  void Finish();

  std::string url() const;

 private:
  struct Abandoned {};
  struct Response {
    int status = 0;
    std::string reason;
    std::string pushId;
    std::string challenge;  // what a server or proxy asking for a login offers
    std::string location;   // where a redirection points
    bool closes = false;
  };

  void run();
  void stream();
  std::shared_ptr<addrinfo> resolve();
  void connectToServer();
  Response request(const std::string& contentType, const std::string& body);
  void startBody();
  Response readResponse();
  bool skipBody(const std::string& head, int status, std::string arrived, std::chrono::steady_clock::time_point deadline);
  void follow(const Response& answer, const std::string& refusal);
  void sendAll(const std::string& bytes);
  void waitFor(short events, std::chrono::steady_clock::time_point deadline, const char* what);
  bool takeNext(Bytes& packet);
  void writeBody(const Bytes& packet);
  void flushPending();
  void checkPeer();
  std::string requestHead(const std::string& contentType, std::int64_t length) const;
  [[noreturn]] void fail(const std::string& what);
  void closeSocket();

  const PublishTarget target_;
  const Listener listener_;
  const Limits limits_;

  std::mutex mutex_;
  std::optional<Bytes> header_;
  std::deque<Bytes> packets_;
  std::size_t queuedBytes_ = 0;
  bool finishing_ = false;
  bool abandoning_ = false;

  int wakeFd_ = -1;
  int socket_ = -1;
  std::string pushId_ = "0";
  std::int64_t bodyLeft_ = 0;
  std::string pending_;  // bytes handed to the socket but not yet taken
  std::chrono::steady_clock::time_point lastProgress_;
  std::thread thread_;
};

}  // namespace vc::platform
