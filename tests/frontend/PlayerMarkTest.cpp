#include <gtest/gtest.h>

#include <string>

#include "PlayedGame.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {

// Bots that stand where they start, some a tier above the player's first die.
nlohmann::json StillBotsConfig() {
  nlohmann::json config = PlayedGame::FullFieldConfig(true);
  config["BotStarts"] = {0, 0, 0, 0};  // all at the first landing
  for (auto& level : config["LevelDatasList"]) {
    for (auto& bot : level["BotList"]) {
      bot["MinJumpLatency"] = bot["MaxJumpLatency"] = 1000;
      bot["LevelCoefficient"] = 1;
      bot["MinLevelOffset"] = bot["MaxLevelOffset"] = 4;
    }
  }
  return config;
}

}  // namespace

class PlayerMarkTest : public PlayedGame {
 protected:
  // The player's die alone wears the ring, the pointer and the gold outline; a bot wears the
  // spikes exactly when its tier is above the player's.
  static void ExpectMarks(const std::string& when) {
    SCOPED_TRACE(when);
    const Character* player = Player();
    ASSERT_NE(player, nullptr);
    int bots = 0;
    for (const auto& [id, die] : CharacterManager::_characters()) {
      SCOPED_TRACE("die " + std::to_string(id));
      ASSERT_TRUE(die->PlayerMark && die->PlayerPointer && die->MainCircleOutline && die->ThreatMark);
      const bool mine = die == player;
      EXPECT_EQ(die->PlayerMark->activeInHierarchy(), mine);
      EXPECT_EQ(die->PlayerPointer->activeInHierarchy(), mine);
      EXPECT_EQ(die->MainCircleOutline->color == die->PlayerOutlineColor, mine);
      EXPECT_EQ(die->ThreatMark->gameObject().activeInHierarchy(), !mine && die->CurrentDice.Type > player->CurrentDice.Type);
      bots += mine ? 0 : 1;
    }
    EXPECT_GT(bots, 0) << "no bot to tell the player from";
  }

  // Bots come with the player's landings.
  void HopAhead() {
    TapSide(true);
    Frames(10);
    TapSide(false);
    Frames(10);
  }

  // Taps left until the die goes into the water beside the field.
  void FallOffTheLeft() {
    for (int tap = 0; tap < 12 && !Player()->IsDead(); ++tap) {
      TapSide(false);
      Frames(10);
    }
    ASSERT_TRUE(Player()->IsDead());
    Frames(15);  // the model goes once the death effect has played
  }
};

TEST_F(PlayerMarkTest, OnlyThePlayersDieIsMarkedThroughASkinChangeAContinueAndATryAgain) {
  Launch(1080, 1920, StillBotsConfig());
  HopAhead();
  ExpectMarks("at the start");
  bool someThreat = false;
  for (const auto& [id, die] : CharacterManager::_characters()) someThreat |= die->IsThreat();
  EXPECT_TRUE(someThreat) << "the field must show a bot that beats the player";

  GEMP::Emit(EventType::Achievement::SelectNewCustomize, 1);
  Frames(2);
  ASSERT_NE(Player()->DiceObject, nullptr);
  EXPECT_EQ(Player()->customize().Id, 1);
  ExpectMarks("after a skin change");

  FallOffTheLeft();
  EXPECT_FALSE(Player()->PlayerMark->activeInHierarchy()) << "the ring went into the water with the die";
  GEMP::Emit(EventType::Game::Continue);
  Frames(10);
  ExpectMarks("after a continue");

  FallOffTheLeft();
  GEMP::Emit(EventType::Game::TryAgain);
  Frames(150);  // a new level loads and the main menu comes back
  Press("StartGameButton");
  Frames(30);
  HopAhead();
  ExpectMarks("after a try-again");
}
