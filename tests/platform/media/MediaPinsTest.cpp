/*
 * Checks the linking rules of source and sink pins. A sink has at most one source, and a source
 * feeds every sink linked to it. Relinking or unlinking detaches the old source, and the
 * destruction of either end undoes the link. Once Unlink returns, nothing more arrives, even while
 * another thread keeps delivering. Each test links a PinProbe's pin and reads back its count and
 * last payload.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "PinProbe.h"
#include "platform/media/MediaPins.h"

using vc::platform::SourcePin;
using vc::test::PinProbe;

TEST(MediaPins, LinkingReplacesTheSinksOnlySource) {
  SourcePin<int> first, second;
  PinProbe<int> sink;

  sink.pin.Link(first);
  first.Deliver(1);
  sink.pin.Link(second);
  // Payload 2 goes to the replaced source and is lost, so the count ends at 2: one for payload 1
  // and one for payload 3.
  first.Deliver(2);
  second.Deliver(3);

  EXPECT_EQ(sink.pin.Source(), &second);
  EXPECT_FALSE(first.IsLinked());
  EXPECT_EQ(sink.Count(), 2);
  EXPECT_EQ(sink.Last(), 3);
}

TEST(MediaPins, UnlinkingLeavesNoSource) {
  SourcePin<int> source;
  PinProbe<int> sink;
  sink.pin.Link(source);

  sink.pin.Unlink();
  source.Deliver(1);
  sink.pin.Unlink();  // unlinking an unlinked pin changes nothing

  EXPECT_FALSE(sink.pin.IsLinked());
  EXPECT_EQ(sink.pin.Source(), nullptr);
  EXPECT_FALSE(source.IsLinked());
  EXPECT_EQ(sink.Count(), 0);
}

TEST(MediaPins, LinkingTheSameSourceAgainKeepsOneLink) {
  SourcePin<int> source;
  PinProbe<int> sink;
  sink.pin.Link(source);
  // Linking the same source a second time must not add a second delivery path, so one Deliver
  // gives a count of 1, not 2.
  sink.pin.Link(source);

  source.Deliver(1);

  EXPECT_EQ(sink.Count(), 1);
}

TEST(MediaPins, OneSourceFeedsEverySinkLinkedToIt) {
  SourcePin<int> source;
  PinProbe<int> a, b;
  a.pin.Link(source);
  b.pin.Link(source);

  source.Deliver(7);

  EXPECT_EQ(a.Last(), 7);
  EXPECT_EQ(b.Last(), 7);
}

TEST(MediaPins, EitherEndGoingAwayUndoesTheLink) {
  PinProbe<int> sink;
  {
    SourcePin<int> source;
    sink.pin.Link(source);
  }
  EXPECT_FALSE(sink.pin.IsLinked());

  SourcePin<int> source;
  {
    PinProbe<int> shortLived;
    shortLived.pin.Link(source);
  }
  EXPECT_FALSE(source.IsLinked());
  source.Deliver(1);  // must not reach the sink that is gone
}

// Sources deliver on their streaming threads while links change on the
// user-interface thread: after Unlink returns nothing more may arrive.
TEST(MediaPins, NothingArrivesAfterUnlinkWhileAnotherThreadDelivers) {
  SourcePin<int> first, second;
  std::atomic<bool> running{true};
  std::thread producer([&] {
    while (running) {
      first.Deliver(1);
      second.Deliver(2);
    }
  });

  for (int round = 0; round < 2000; ++round) {
    // Each round uses a fresh probe, and its destruction at the end of the round is a further
    // unlink that happens while the producer runs.
    auto sink = std::make_unique<PinProbe<int>>();
    // Each round links one source and at once relinks to the other, so Unlink meets a link that
    // was just replaced while both sources deliver.
    sink->pin.Link(round % 2 == 0 ? first : second);
    sink->pin.Link(round % 2 == 0 ? second : first);
    sink->pin.Unlink();
    // The count is read right after Unlink returns; the yield gives the producer a chance to run,
    // so a late delivery would show up as a higher count.
    const int countAtUnlink = sink->Count();
    std::this_thread::yield();
    ASSERT_EQ(sink->Count(), countAtUnlink);
  }
  // The flag is atomic because it is written here and read on the producer thread; it must be
  // cleared before the join, or the join would never return.
  running = false;
  producer.join();
}
