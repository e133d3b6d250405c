// Every test runs in a game of its own: the state a test leaves behind ends with it, so tests may
// run in any order, repeated, in one process. Tests that build a whole game make their own on top.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameSession.h"

namespace {

class GameSessionPerTest : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { session_ = std::make_unique<GameSession>(); }
  void OnTestEnd(const testing::TestInfo&) override { session_.reset(); }

 private:
  std::unique_ptr<GameSession> session_;
};

// The listener list owns what it is given.
const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new GameSessionPerTest());
  return true;
}();

}  // namespace
