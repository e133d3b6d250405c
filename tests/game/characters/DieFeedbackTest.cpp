/*
 * Checks the effects a die shows when it lands, gains points, is knocked off or sinks, and that
 * they never delay the game's rules. The fixture wraps the plain die template with a DieFeedback
 * and its parts, and Die sends finished dice to an idle pool instead of having them destroyed. A
 * typical test moves a die, settles, checks at once that the rules are done, then counts frames
 * through the effect. Tests with several cases must clear the character map, let the last effects
 * finish and empty the pool before the next case, or its counts would be wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "characters/DieFeedback.h"
#include "characters/IdleObjects.h"
#include "game/characters/CharacterSceneFixture.h"
#include "progression/UpgradeManager.h"

namespace {

using Position = CharacterManager::Position;
using engine::Vector3;

// Rounds up to whole frames and adds one, so an effect of that length is surely over: 0.25 s is
// 7.5 frames, which becomes 8 and then 9.
int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / (1.0f / 30.0f))) + 1; }

// The game's rules over a painted field, with dice that carry the feedback and its parts.
class DieFeedbackTest : public CharacterSceneTest {
 protected:
  // Known point values make the text of the pop predictable: 7 for a fight won, and 5 as the base
  // of the level bonus.
  void Tune(nlohmann::json& config) override {
    CharacterSceneTest::Tune(config);
    config["FragPointCount"] = 7;
    config["D2LevelPointCount"] = 5;
  }

  void SetUp() override {
    CharacterSceneTest::SetUp();
    // The builder is copied into the new template, so the plain "Character" stays available for
    // the test that compares the two. It has to run before AddFeedback, which looks up the
    // Character on the root.
    const auto build = scene.resources().FindTemplate("Character")->build;
    scene.resources().AddTemplate("FeedbackCharacter", engine::Template{"FeedbackCharacter", [build](GameObject& root) {
                                    build(root);
                                    AddFeedback(root);
                                  }});
    GEMP::Emit(EventType::Game::Play);
  }

  static void AddFeedback(GameObject& root) {
    engine::Scene& s = root.scene();
    auto& feedback = root.AddComponent<DieFeedback>();
    root.GetComponent<Character>()->Feedback = &feedback;
    // Parts directly under the root start hidden. Those under Splash start active but stay out of
    // sight with their parent, so switching on Splash alone shows the crown and the ripple too.
    auto part = [&](const char* name, GameObject* parent) {
      GameObject& made = s.CreateObject(name, parent);
      made.SetActive(parent != &root);
      return &made;
    };
    feedback.Dust = part("Dust", &root);
    feedback.Splash = part("Splash", &root);
    feedback.Crown = part("Crown", feedback.Splash);
    feedback.Ripple = part("Ripple", feedback.Splash);
    feedback.Flash = part("Flash", &root);
    feedback.GainPop = part("GainPop", &root);
    feedback.GainText = &feedback.GainPop->AddComponent<engine::Text>();
  }

  Character& Die(int id, engine::Vector2Int cell, int level) {
    Character& die = Place(id, cell, level, "FeedbackCharacter");
    // Without this the die would be destroyed once its effect ends. Here it goes to the pool,
    // where a test can count it and still read its fields.
    die.ReturnTo(&idle);
    return die;
  }

  static Vector3 CellPosition(engine::Vector2Int cell) { return LevelGenerator::ConvertIndexToVector3(cell, 0); }

  // A member rather than a local, so that dice still holding its address find it alive through
  // TearDown.
  IdleObjects idle;
};

// The rules are done with the loser at once; only its look lingers, flying off the board.
TEST_F(DieFeedbackTest, AKnockedOffLoserTumblesAwayWhileTheWinnerAloneHoldsTheTable) {
  struct Case {
    const char* name;
    int moverId, moverLevel, holderLevel;
    bool moverWins;
  };
  for (const Case& c : {Case{"a bot beaten on its table", 7, 5, 1, true}, Case{"a bot beaten as it lands", 7, 1, 5, false},
                        Case{"the player beaten as it lands", PlayerId(), 1, 5, false}}) {
    SCOPED_TRACE(c.name);
    GEMP::Emit(EventType::Game::Play);
    // The ids are used again in the next case, so the old entries have to go first.
    CharacterManager::_characters().clear();
    Field({"o.o", ".o.", "o.o"});
    Character& mover = Die(c.moverId, {0, 0}, c.moverLevel);
    Character& holder = Die(8, {1, 1}, c.holderLevel);
    Character& winner = c.moverWins ? mover : holder;
    Character& loser = c.moverWins ? holder : mover;
    const bool playerLost = !loser.IsBot();
    Move(c.moverId, Position::Right);
    Settle();

    EXPECT_EQ(manager->OccupantOf({1, 1}), winner.CharacterId);
    EXPECT_EQ(LevelManager::GetCellById({1, 1})->CharacterId, winner.CharacterId);
    // The two kinds of loser end differently: the player stays registered as dead so that it can
    // be revived, while a bot leaves the map at once.
    if (playerLost) {
      EXPECT_TRUE(loser.IsDead());
    } else {
      EXPECT_EQ(CharacterManager::Find(loser.CharacterId), nullptr);
    }
    // The model is remembered here because a die that goes to the pool gives it up.
    GameObject* model = loser.DiceObject;
    ASSERT_NE(model, nullptr);
    // Read right after the landing, before the flight has carried the model off; the player's
    // model must come back to exactly this place.
    const Vector3 home = model->transform().localPosition;
    Frames(6);
    ASSERT_TRUE(model->activeSelf()) << "still flying";
    EXPECT_GT(Vector3::Distance(model->transform().position(), CellPosition({1, 1})), 0.5f);
    EXPECT_TRUE(loser.Feedback->Flash->activeSelf());
    Frames(4);  // past the quarter second a removed die used to vanish in
    EXPECT_TRUE(model->activeSelf());
    // The die is not handed back while its model still flies, or it could be dealt out again in
    // mid-air.
    EXPECT_EQ(idle.size(), 0u);
    Frames(FramesFor(DieFeedback::kKnockOffSeconds));
    EXPECT_FALSE(model->activeSelf()) << "gone once off the board";
    if (playerLost) {
      EXPECT_EQ(model->transform().localPosition, home) << "ready for a revive";
    } else {
      EXPECT_EQ(idle.size(), 1u);
    }
    EXPECT_EQ(manager->OccupantOf({1, 1}), winner.CharacterId);
    // The winner is a bot in all three cases. It is taken off, given time to fly away and drained
    // from the pool, so that the next case starts its count from 0.
    manager->KillBot(winner.CharacterId);
    Frames(FramesFor(DieFeedback::kKnockOffSeconds));
    while (idle.Take()) {
    }
  }
}

TEST_F(DieFeedbackTest, ThePopShowsThePointsGivenAndFades) {
  // The 5 is the D2LevelPointCount set in Tune. With a ratio of 1 the pop would read "+5"; a
  // fractional bonus would not survive the cast to a whole number below, hence the check.
  const float bonus = UpgradeManager::UpgradeRatio(Upgrade::Level) * 5;
  ASSERT_EQ(bonus, std::round(bonus)) << "the case below shows whole points";
  struct Case {
    const char* name;
    const char* middle;
    int botLevel;
    std::string shown;
  };
  // In the first case both dice are at level 1 and the arriving player wins the tie. In the second
  // there is no bot, and the table itself gives the points.
  for (const Case& c : {Case{"a fight won", "o", 1, "+7"},
                        Case{"a level bonus", "4", 0, fmt::format("+{}", static_cast<int>(bonus))}}) {
    SCOPED_TRACE(c.name);
    GEMP::Emit(EventType::Game::Play);
    CharacterManager::_characters().clear();
    Field({"o.o", std::string(".") + c.middle + ".", "o.o"});
    Character& player = Die(PlayerId(), {0, 0}, 1);
    if (c.botLevel > 0) Die(4, {1, 1}, c.botLevel);
    Move(PlayerId(), Position::Right);
    Settle();
    const DieFeedback& feedback = *player.Feedback;
    ASSERT_TRUE(feedback.GainPop->activeSelf());
    EXPECT_EQ(feedback.GainText->text, c.shown);
    EXPECT_GT(feedback.GainPop->transform().position().y, 1) << "over the die";
    Frames(FramesFor(DieFeedback::kGainSeconds));
    EXPECT_FALSE(feedback.GainPop->activeSelf());
    manager->KillPlayer();
    Frames(FramesFor(DieFeedback::kKnockOffSeconds));
  }
}

// The puff stays on the table it was raised on while the die hops on.
TEST_F(DieFeedbackTest, ALandingSquashesTheDieAndPuffsDustOnATableOrSplashesOnWater) {
  struct Case {
    const char* name;
    const char* middle;
    bool winged;
  };
  for (const Case& c : {Case{"on a table", ".o.", false}, Case{"on the water, winged", "...", true}}) {
    SCOPED_TRACE(c.name);
    GEMP::Emit(EventType::Game::Play);
    CharacterManager::_characters().clear();
    // The third line is tables all across, so the second hop, from {1,1} to {2,1}, has firm ground
    // in both cases.
    Field({"o.o", c.middle, "ooo", "o.o"});
    Character& die = Die(5, {0, 0}, 1);
    // Set directly instead of through BuffReceive, so no countdown is started that could end the
    // wings in the middle of the test. Without them the die would sink in the second case.
    if (c.winged) die.CurrentBuff = TableType::Buf3;
    const DieFeedback& feedback = *die.Feedback;
    Move(5, Position::Right);
    Settle();
    Frames(2);
    EXPECT_EQ(feedback.Dust->activeSelf(), !c.winged);
    EXPECT_EQ(feedback.Splash->activeSelf(), c.winged);
    // One line covers both cases: the landing on a table must flatten the model, and the one on
    // water must leave it at full height.
    EXPECT_EQ(die.DiceObject->transform().localScale.y < 1, !c.winged) << "squashed";
    GameObject* puff = c.winged ? feedback.Splash : feedback.Dust;
    // The puff is a child of the die, so unless it is held in place its world position would
    // follow the next hop.
    const Vector3 raised = puff->transform().position();
    EXPECT_NEAR(raised.x, CellPosition({1, 1}).x, 1e-4f);
    Move(5, Position::Forward);
    Frames(3);
    EXPECT_TRUE(puff->activeSelf());
    EXPECT_FLOAT_EQ(puff->transform().position().x, raised.x) << "left where it was raised";
    EXPECT_FLOAT_EQ(puff->transform().position().z, raised.z);
    Frames(FramesFor(DieFeedback::kSplashSeconds));
    EXPECT_FALSE(puff->activeSelf());
    EXPECT_EQ(die.DiceObject->transform().localScale, Vector3::One());
    manager->KillBot(5);
    Frames(FramesFor(DieFeedback::kSinkSeconds));
    while (idle.Take()) {
    }
  }
}

TEST_F(DieFeedbackTest, ADieFallingInSinksUnderASplashAfterTheRulesAreDoneWithIt) {
  Field({"o.o", "...", "o.o"});
  Character& bot = Die(5, {0, 0}, 1);
  Move(5, Position::Right);
  Settle();
  EXPECT_EQ(CharacterManager::Find(5), nullptr);
  EXPECT_FALSE(manager->OccupantOf({1, 1}).has_value());
  GameObject* model = bot.DiceObject;
  ASSERT_NE(model, nullptr);
  // The height at the landing is the reference; six frames later the model must be more than 0.1
  // below it.
  const float surface = model->transform().position().y;
  Frames(6);
  EXPECT_TRUE(bot.Feedback->Splash->activeSelf());
  ASSERT_TRUE(model->activeSelf());
  EXPECT_LT(model->transform().position().y, surface - 0.1f);
  Frames(FramesFor(DieFeedback::kSinkSeconds));
  EXPECT_EQ(idle.size(), 1u);
}

// A try again takes the player's die off while it still sinks, and it sinks again from where it
// got to: its model goes back to the pool as it was dealt, not tilted and halfway under.
TEST_F(DieFeedbackTest, ADieRemovedWhileItSinksHandsItsModelBackUpright) {
  Field({"o.o", "...", "o.o"});
  Character& player = Die(PlayerId(), {0, 0}, 1);
  Move(PlayerId(), Position::Right);
  Settle();
  ASSERT_TRUE(player.Feedback->leaving());
  GameObject* model = player.DiceObject;
  // Read on the landing frame, before the model starts to tilt. The check five frames later proves
  // that it really has turned, so the final comparison cannot pass for lack of movement.
  const engine::Quaternion dealtRotation = model->transform().localRotation;
  Frames(5);
  ASSERT_NE(model->transform().localRotation, dealtRotation) << "going under";
  player.Remove();
  Frames(FramesFor(DieFeedback::kSinkSeconds));
  // Exactly one: the sinking already under way and the one started by the removal must not both
  // hand the die back.
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(player.DiceObject, nullptr) << "the model went back to the pool";
  EXPECT_EQ(model->transform().localRotation, dealtRotation);
  EXPECT_EQ(model->transform().localScale, Vector3::One());
}

// Effects follow the rules and never hold them up: a die with them lands on the same frame.
TEST_F(DieFeedbackTest, TheLandingFrameIsTheSameWithOrWithoutTheFeedback) {
  int landingFrame[2] = {0, 0};
  for (int withFeedback = 0; withFeedback < 2; ++withFeedback) {
    CharacterManager::_characters().clear();
    Field({"o.o", ".o.", "o.o"});
    Place(5, {0, 0}, 1, withFeedback ? "FeedbackCharacter" : "Character");
    // Counted after placing, since only the landing's own message should end the loop below.
    const int occupied = Count("Level.OccupyCell");
    Move(5, Position::Right);
    // Steps one frame at a time and keeps the number of the last one, which is the frame in which
    // the cell was taken.
    for (int frame = 1; frame < 30 && Count("Level.OccupyCell") == occupied; ++frame) {
      scene.Step(kFrame);
      landingFrame[withFeedback] = frame;
    }
    manager->KillBot(5);
    Frames(FramesFor(DieFeedback::kKnockOffSeconds));
  }
  // A landing after the first frame shows that the hop took time, so the comparison of the two
  // runs means something.
  EXPECT_GT(landingFrame[0], 1);
  EXPECT_EQ(landingFrame[1], landingFrame[0]);
}

}  // namespace
