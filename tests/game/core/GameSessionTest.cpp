#include "core/GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "level/LevelManager.h"

namespace {

struct Counter {
  int value = 7;
};

// Records the order parts end in.
std::vector<std::string>* endings = nullptr;

struct EndsFirstMade {
  ~EndsFirstMade() {
    if (endings) endings->push_back("first made");
  }
};
struct EndsLaterMade {
  ~EndsLaterMade() {
    if (endings) endings->push_back("later made");
  }
};

TEST(GameSessionTest, EachSessionMakesItsOwnPartsFreshAndTheOneBeforeComesBack) {
  GameSession::Get<Counter>().value = 1;
  {
    GameSession inner;
    EXPECT_EQ(GameSession::Get<Counter>().value, 7);
    GameSession::Get<Counter>().value = 2;
  }
  EXPECT_EQ(GameSession::Get<Counter>().value, 1);
}

TEST(GameSessionTest, SessionsEndingOutOfOrderLeaveTheNewestLiveOneCurrent) {
  GameSession& outer = GameSession::Current();
  auto first = std::make_unique<GameSession>();
  auto second = std::make_unique<GameSession>();
  GameSession::Get<Counter>().value = 2;
  first.reset();
  EXPECT_EQ(&GameSession::Current(), second.get());
  EXPECT_EQ(GameSession::Get<Counter>().value, 2);
  second.reset();
  EXPECT_EQ(&GameSession::Current(), &outer);
}

TEST(GameSessionTest, PartsEndNewestFirst) {
  std::vector<std::string> ended;
  endings = &ended;
  {
    GameSession session;
    GameSession::Get<EndsFirstMade>();
    GameSession::Get<EndsLaterMade>();
  }
  endings = nullptr;
  EXPECT_EQ(ended, (std::vector<std::string>{"later made", "first made"}));
}

// The named statics are accessors onto the current game's state, so a second game in one
// process starts from the defaults whatever the first left.
TEST(GameSessionTest, ASecondGameSeesNoneOfTheFirstsState) {
  {
    GameSession first;
    LevelManager::Level()[0];
    LevelManager::FinishLine() = 40;
    Character::PlayerScore() = 99;
  }
  GameSession second;
  EXPECT_TRUE(LevelManager::Level().empty());
  EXPECT_EQ(LevelManager::FinishLine(), 0);
  EXPECT_EQ(Character::PlayerScore(), 1);
}

TEST(GameSessionDeathTest, StateAskedForWithNoGameRunningStopsWithAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        // End every session this process has, the test's own included, then ask.
        while (GameSession::AnyLive()) GameSession::Current().~GameSession();
        GameSession::Get<Counter>();
      },
      "no game running");
}

}  // namespace
