/*
 * The tests add handlers to one listener list and invoke it. A handler pushes its number into a
 * shared vector, which then shows who ran and in what order. The vector lives at namespace scope
 * and outlasts a test, so the fixture empties it before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/GEMPEvent.h"
#include "core/Payload.h"

namespace {

using ::testing::ElementsAre;

std::vector<int> called;

template <int Id>
void Record(void*, const Payload&) {
  called.push_back(Id);
}

class GEMPEventTest : public ::testing::Test {
 protected:
  void SetUp() override { called.clear(); }
  void TearDown() override { event.Reset(); }

  template <int Id>
  EventHandler Handler() {
    return {nullptr, this, &Record<Id>};
  }

  // A handler that, while the list is pinned, makes it outgrow its block and drops one handler.
  static void Reshape(void* self, const Payload&) {
    auto* test = static_cast<GEMPEventTest*>(self);
    called.push_back(0);
    test->event.RemoveListener(test->Handler<1>());
    test->event.AddListener(test->Handler<3>());
    test->event.AddListener(test->Handler<4>());
    test->event.AddListener(test->Handler<5>());
    test->event.AddListener(test->Handler<6>());
  }

  GEMPEvent event;
};

TEST_F(GEMPEventTest, RemoveTakesTheLastEqualHandlerAway) {
  event.AddListener(Handler<1>());
  event.AddListener(Handler<2>());
  event.AddListener(Handler<1>());
  event.AddListener(Handler<3>());

  // The list 1, 2, 1, 3 loses its second 1 and becomes 1, 2, 3; taking the first one away would
  // give 2, 1, 3.
  event.RemoveListener(Handler<1>());
  event.Invoke({});
  EXPECT_THAT(called, ElementsAre(1, 2, 3));
}

TEST_F(GEMPEventTest, RemovingAHandlerThatIsNotThereChangesNothing) {
  event.AddListener(Handler<1>());
  event.RemoveListener(Handler<2>());
  event.RemoveListener(EventHandler{nullptr, nullptr, &Record<1>});  // same method, other object
  event.Invoke({});
  EXPECT_THAT(called, ElementsAre(1));
}

TEST_F(GEMPEventTest, ChangesDuringADispatchGoToACopyTheNextDispatchSees) {
  event.AddListener({nullptr, this, &Reshape});
  event.AddListener(Handler<1>());
  event.AddListener(Handler<2>());

  event.Invoke({});
  EXPECT_THAT(called, ElementsAre(0, 1, 2));

  // The list now holds Reshape, 2, 3, 4, 5, 6. Reshape has to go before the next dispatch, or it
  // would push 0 and edit the list again.
  called.clear();
  event.RemoveListener({nullptr, this, &Reshape});
  event.Invoke({});
  EXPECT_THAT(called, ElementsAre(2, 3, 4, 5, 6));
}

}  // namespace
