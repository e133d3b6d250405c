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

  int target = 0;  // handlers only compare the target's address
  EventHandler one{nullptr, &target, &Record<1>};
  EventHandler two{nullptr, &target, &Record<2>};
  EventHandler three{nullptr, &target, &Record<3>};
  GEMPEvent event;
};

TEST_F(GEMPEventTest, RemoveTakesTheLastEqualHandlerAway) {
  event.AddListener(one);
  event.AddListener(two);
  event.AddListener(one);
  event.AddListener(three);

  event.RemoveListener(one);
  event.Invoke({});
  EXPECT_THAT(called, ElementsAre(1, 2, 3));
}

TEST_F(GEMPEventTest, RemovingAHandlerThatIsNotThereChangesNothing) {
  event.AddListener(one);
  event.RemoveListener(two);
  event.RemoveListener(EventHandler{nullptr, nullptr, &Record<1>});  // same method, other object
  event.Invoke({});
  EXPECT_THAT(called, ElementsAre(1));
}

}  // namespace
