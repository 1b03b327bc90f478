/*
 * Drives HttpPushSession against a local TestPushServer and checks what the server records: a
 * setup request, then start requests whose bodies carry the header and the data packets, the
 * server's push id echoed back in a cookie, the publishing point percent-encoded, and a failure
 * text for each way the server can misbehave. Events gathers the callbacks that the session makes
 * from its own thread, under a mutex, and lets a test wait for the first event with a given
 * prefix. PushTenPacketsTwoABody and ExpectTheHeaderAndTheTenPackets are shared by the tests that
 * push one fixed stream.
 */
#include "platform/encoder/HttpPushSession.h"

#include <gtest/gtest.h>

#include <condition_variable>

#include "platform/encoder/TestPushServer.h"
#include "support/TimeScale.h"
#include "support/WaitFor.h"

namespace vc::platform {
namespace {

using namespace std::chrono_literals;
using test::TestPushServer;

// Collects what the session reports from its thread.
class Events {
 public:
  // Each callback captures this, so an Events must outlive any session that holds its listener;
  // the tests declare it before the session for that reason.
  HttpPushSession::Listener listener() {
    return {[this] { note("streaming"); }, [this](const std::string& text) { note("failed: " + text); },
            [this] { note("finished"); }};
  }
  // The first event that starts with `prefix`, waiting up to `timeout`; empty when none came.
  std::string waitFor(const std::string& prefix, std::chrono::milliseconds timeout) {
    // The predicate rescans the whole list on every wake, so an event noted before the call still
    // counts, and a zero timeout only checks what has already come.
    std::unique_lock lock(mutex_);
    std::string found;
    changed_.wait_for(lock, test::Scaled(timeout), [&] {
      for (const std::string& event : events_)
        if (event.rfind(prefix, 0) == 0) found = event;
      return !found.empty();
    });
    return found;
  }

 private:
  void note(const std::string& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
    // Notifies under the lock, so a waiter cannot miss the change between its scan and its wait.
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

PublishTarget Target(std::uint16_t port) { return {"127.0.0.1", "radio", port}; }

Bytes Filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }

// A data packet without a padding field, so the push sends it as it is.
Bytes DataPacket(std::uint8_t value) {
  Bytes packet(4800, value);
  // Only the first byte differs from the fill, so packets made from different values stay distinct
  // when compared byte for byte.
  packet[0] = 0x40;
  return packet;
}

// Pushes a header and ten data packets, two packets a body, then ends the
// stream; what the server received by the end of the stream.
TestPushServer::Received PushTenPacketsTwoABody(TestPushServer& server) {
  Events events;
  HttpPushSession::Limits limits;
  // Two packets take 2 × 4800 = 9600 bytes, which is at most 12000, while three would take 14400;
  // ten packets therefore need at least five bodies.
  limits.bodyLength = 12000;  // room for two packets a body
  HttpPushSession session(Target(server.port()), events.listener(), limits);
  session.PushHeader(Filled(600, 0xAA));
  for (std::uint8_t i = 0; i < 10; ++i) session.PushData(DataPacket(i));
  // Finish comes only after the session has reported streaming; the zero-timeout check on the next
  // lines then confirms that no failure was reported along the way.
  EXPECT_EQ(events.waitFor("streaming", 5s), "streaming");
  session.Finish();
  EXPECT_EQ(events.waitFor("finished", 5s), "finished");
  EXPECT_EQ(events.waitFor("failed", 0ms), "");
  // The result of WaitFor is not checked here; each caller asserts endOfStream itself.
  test::WaitFor([&] { return server.received().endOfStream; }, 5000);
  return server.received();
}

void ExpectTheHeaderAndTheTenPackets(const TestPushServer::Received& received) {
  EXPECT_EQ(received.protocolError, "");
  EXPECT_EQ(received.asfHeader, Filled(600, 0xAA));
  ASSERT_EQ(received.dataPackets.size(), 10u);
  for (std::uint8_t i = 0; i < 10; ++i) EXPECT_EQ(received.dataPackets[i], DataPacket(i));
}

TEST(HttpPushSessionTest, SetsUpThenPushesHeaderAndPacketsAcrossSeveralBodies) {
  TestPushServer server;
  TestPushServer::Received received = PushTenPacketsTwoABody(server);
  ASSERT_TRUE(received.endOfStream);

  ASSERT_GE(received.requests.size(), 5u);
  // The setup request carries push-id=0, and every later request carries the id that the server
  // handed out.
  EXPECT_EQ(received.requests[0], "POST /radio application/x-wms-pushsetup");
  EXPECT_EQ(received.cookies[0], "push-id=0");
  for (std::size_t i = 1; i < received.requests.size(); ++i) {
    EXPECT_EQ(received.requests[i], "POST /radio application/x-wms-pushstart");
    EXPECT_EQ(received.cookies[i], "push-id=" + server.pushId());
  }
  ExpectTheHeaderAndTheTenPackets(received);
  // With two 4800-byte packets in each 12000-byte body, the server is expected to count filler
  // beyond the packets.
  EXPECT_GT(received.fillerBytes, 0u);
}

// Every answer of the server carries a body that comes in pieces. The push
// reads past it to the end the body announces, or, where the connection
// cannot carry another request, goes on over a new one.
TEST(HttpPushSessionTest, GoesOnPastAnswersWhoseBodiesComeInPieces) {
  using Body = TestPushServer::AnswerBody;
  for (auto [name, body] : {std::pair{"sized", Body::Sized}, std::pair{"sized, cut short", Body::SizedCutShort},
                            std::pair{"chunked", Body::Chunked}, std::pair{"until the connection closes", Body::UntilClose}}) {
    SCOPED_TRACE(name);
    // The same ten-packet push runs against each way the server can send the body of its answers.
    TestPushServer server(TestPushServer::Behaviour::Accept, 0, "127.0.0.1", TestPushServer::PushIds::Alphanumeric, body);
    TestPushServer::Received received = PushTenPacketsTwoABody(server);
    EXPECT_TRUE(received.endOfStream);
    EXPECT_GE(received.requests.size(), 5u);
    ExpectTheHeaderAndTheTenPackets(received);
  }
}

TEST(HttpPushSessionTest, EchoesThePushIdExactlyAsTheServerGaveIt) {
  for (auto ids : {TestPushServer::PushIds::Alphanumeric, TestPushServer::PushIds::Long,
                   TestPushServer::PushIds::Numeric}) {
    SCOPED_TRACE(static_cast<int>(ids));
    TestPushServer server(TestPushServer::Behaviour::Accept, 0, "127.0.0.1", ids);
    Events events;
    HttpPushSession session(Target(server.port()), events.listener());
    session.PushHeader(Filled(600, 0xAA));
    session.PushData(DataPacket(1));
    EXPECT_EQ(events.waitFor("streaming", 5s), "streaming");
    ASSERT_TRUE(test::WaitFor([&] { return server.received().dataPackets.size() == 1; }, 5000));

    TestPushServer::Received received = server.received();
    EXPECT_EQ(received.protocolError, "");
    ASSERT_EQ(received.pushIds.size(), 1u);
    const std::string& id = received.pushIds[0];
    // Only the Long kind may give an id of exactly 255 characters, and only the Numeric kind an id
    // made of digits alone.
    EXPECT_EQ(id.size() == 255, ids == TestPushServer::PushIds::Long) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789") == std::string::npos, ids == TestPushServer::PushIds::Numeric) << id;
    // One cookie on the setup request and one on the single start request that carried the packet.
    ASSERT_EQ(received.cookies.size(), 2u);
    EXPECT_EQ(received.cookies[1], "push-id=" + id);
  }
}

TEST(HttpPushSessionTest, PercentEncodesThePublishingPoint) {
  TestPushServer server;
  Events events;
  HttpPushSession session({"127.0.0.1", "a b\r\nX: y", server.port()}, events.listener());
  session.PushHeader(Filled(100, 1));
  EXPECT_EQ(events.waitFor("streaming", 5s), "streaming");
  // The space, CR and LF come out as %20, %0D and %0A, so the point stays inside the request line
  // and cannot start a header of its own.
  EXPECT_EQ(server.received().requests.at(0), "POST /a%20b%0D%0AX:%20y application/x-wms-pushsetup");
}

TEST(HttpPushSessionTest, ReportsEveryWayThePushCanFail) {
  struct Case {
    const char* name;
    TestPushServer::Behaviour behaviour;
    bool killAfterStart;
    const char* says;
    TestPushServer::AnswerBody answers = TestPushServer::AnswerBody::None;
  };
  for (const Case& c : {Case{"refused", TestPushServer::Behaviour::Refuse, false, "refused it (HTTP 403 Forbidden)"},
                        Case{"killed", TestPushServer::Behaviour::Accept, true, "failed: the "},
                        Case{"stops reading", TestPushServer::Behaviour::StopReading, false, "stopped taking data"},
                        Case{"asks for a login", TestPushServer::Behaviour::AskForLogin, false,
                             "asks for a login (HTTP 401 Unauthorized, Digest realm=\"WMS\", nonce=\"4e6f6e6365\"), "
                             "which this encoder cannot give"},
                        Case{"sends elsewhere", TestPushServer::Behaviour::Redirect, false,
                             "sends the push elsewhere (HTTP 302 Found, to http://127.0.0.2:8080/radio), "
                             "which this encoder does not follow"},
                        Case{"answers with two lengths", TestPushServer::Behaviour::Accept, false,
                             "the server's answer is not HTTP", TestPushServer::AnswerBody::TwoLengths}}) {
    SCOPED_TRACE(c.name);
    TestPushServer server(c.behaviour, 0, "127.0.0.1", TestPushServer::PushIds::Alphanumeric, c.answers);
    Events events;
    HttpPushSession session(Target(server.port()), events.listener());
    session.PushHeader(Filled(600, 1));
    // The killed case first needs a running push, so the server is killed only after streaming has
    // been reported.
    if (c.killAfterStart) {
      ASSERT_EQ(events.waitFor("streaming", 5s), "streaming");
      server.Kill();
    }
    // Data keeps coming, as from a live source: 40 kB/s.
    std::string failure;
    // At most 200 ticks of 100 ms, so about 20 s, with 4000 bytes each tick; the loop ends at the
    // first failure reported.
    for (int tick = 0; tick < 200 && failure.empty(); ++tick) {
      session.PushData(Filled(4000, 2));
      failure = events.waitFor("failed", 100ms);
    }
    EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
  }
}

TEST(HttpPushSessionTest, AHostNameIsLookedUpAndEachOfItsAddressesTried) {
  TestPushServer server;  // on 127.0.0.1 only, while localhost may come first as ::1
  Events events;
  HttpPushSession session({"localhost", "radio", server.port()}, events.listener());
  session.PushHeader(Filled(100, 1));
  EXPECT_EQ(events.waitFor("streaming", 5s), "streaming");
}

TEST(HttpPushSessionTest, ANameWithoutServerIsRefusedAtOnce) {
  std::uint16_t port;
  { port = TestPushServer().port(); }  // a port that nobody listens on now
  Events events;
  HttpPushSession session(Target(port), events.listener());
  std::string failure = events.waitFor("failed", 5s);
  EXPECT_NE(failure.find("does not accept connections (Connection refused)"), std::string::npos) << failure;
  // The failure names both the reason and the URL that was built from the host, the port and the
  // publishing point.
  EXPECT_NE(failure.find("http://127.0.0.1:" + std::to_string(port) + "/radio"), std::string::npos) << failure;
}

}  // namespace
}  // namespace vc::platform
