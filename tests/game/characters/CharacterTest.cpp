/*
 * Checks a single die's own state: its tier, label and progress bar, its skin, its buff look and
 * its removal. Most tests paint one line, place one or two dice without moving them, call the die
 * directly and read its public parts. Time matters only for buffs and removal, where Frames runs
 * the countdowns. The dice are plain ones without feedback effects, so removing one destroys it
 * rather than handing it to a pool.
 */
#include <gtest/gtest.h>

#include "game/characters/CharacterSceneFixture.h"
#include "progression/UpgradeManager.h"

namespace {

// The shipped tiers: d4 1-3, d6 4-8, d8 9-15, d12 16-25, d20 26-40, d32 41 on.
class CharacterTest : public CharacterSceneTest {};

TEST_F(CharacterTest, PointsDecideTheTierByTruncationAndTheBarShowsProgressWithin) {
  Field({"o.o"});
  struct Case {
    float gain;
    const char* label;
    DiceType tier;
    float bar;
    bool levelUp;
  };
  Character& die = Place(3, {0, 0}, 1);
  EXPECT_EQ(die.LevelText->text, "1");
  EXPECT_FLOAT_EQ(die.ProgressSlider->value(), 0);
  // The cases share one die, so the gains add up and their order matters. From 1, a gain of 2.9
  // makes 3.9, which truncates to 3 and stays d4 with the bar at (3.9 - 1) / 3. Another 0.1 makes
  // 4, the first point of d6, so the bar is 0. Two more make 6, and the bar is (6 - 4) / 5.
  for (const Case c : {Case{2.9f, "1", DiceType::d4, 2.9f / 3, false}, Case{0.1f, "2", DiceType::d6, 0, true},
                       Case{2, "2", DiceType::d6, 2.0f / 5, false}}) {
    SCOPED_TRACE(testing::Message() << "gain " << c.gain);
    // Switched off before each gain, so an active effect afterwards can only come from this gain
    // and not from an earlier case.
    die.LevelUpEffect->SetActive(false);
    engine::GameObject* model = die.DiceObject;
    die.UpdateLevelText(c.gain);
    EXPECT_EQ(die.LevelText->text, c.label);
    EXPECT_EQ(die.CurrentDice.Type, c.tier);
    EXPECT_NEAR(die.ProgressSlider->value(), c.bar, 1e-5);
    EXPECT_EQ(die.LevelUpEffect->activeSelf(), c.levelUp);
    EXPECT_EQ(die.DiceObject != model, c.levelUp) << "only a new tier swaps the model";
    EXPECT_EQ(die.DiceObject->name(), Character::ModelKey(die.customize(), c.tier));
  }
}

TEST_F(CharacterTest, OnlyThePlayersWholePointsRaiseTheScore) {
  Field({"o.o"});
  Character& player = Place(PlayerId(), {0, 0}, 1);
  Character& bot = Place(2, {0, 2}, 1);
  // The player goes from 1 to 3.5, which counts as 3. The bot reaches 4, so a score that took bots
  // into account would show it.
  player.UpdateLevelText(2.5f);
  bot.UpdateLevelText(3);
  EXPECT_EQ(Character::PlayerScore(), 3);
}

TEST_F(CharacterTest, BotsWearTheFirstSkinWhateverThePlayerChose) {
  Field({"o.o"});
  // The index is set before either die is placed, and the configuration must hold at least three
  // skins for it to be valid.
  DataManager::PlayerData().CurrentDiceCustomizeIndex = 2;
  const auto& skins = DataManager::BaseData().DiceCustomize;
  EXPECT_EQ(Place(PlayerId(), {0, 0}, 1).customize().Id, skins[2].Id);
  EXPECT_EQ(Place(1, {0, 2}, 1).customize().Id, skins[0].Id);
}

TEST_F(CharacterTest, TheBuffPictureMovesLeftForLongPointCounts) {
  Field({"o.o"});
  // The template rests the picture at x = 1. Four digits push it 1.4 to the left, while the two
  // digits of 99 leave it where it was.
  Character& big = Place(1, {0, 0}, 1234);
  EXPECT_NEAR(big.BuffImage->transform().localPosition.x, 1 - 1.4f, 1e-5);
  Character& small = Place(2, {0, 2}, 99);
  EXPECT_FLOAT_EQ(small.BuffImage->transform().localPosition.x, 1);
}

TEST_F(CharacterTest, ABuffShowsItsColoursAndTheCountdownRestoresTheBareLook) {
  Field({"o.o"});
  Character& die = Place(PlayerId(), {0, 0}, 1);
  GEMP::Emit(EventType::Game::Play);
  die.BuffReceive(TableType::Buf3);
  EXPECT_EQ(die.CurrentBuff, TableType::Buf3);
  EXPECT_TRUE(die.WingsBuff->activeSelf());
  EXPECT_EQ(die.MainCircle->color, die.BuffColorsList[3].MainCircleColor);
  // Only Buf1's duration is waited for, because the second buff replaces Buf3 together with its
  // countdown. The three extra frames below cover the truncation to whole frames and the step in
  // which the buff ends.
  const float seconds = DataManager::PlayerData().CurrentLevelDataValue(DataManager::BaseData())
                            .BuffDictionary.at(TableType::Buf1).Duration;
  die.BuffReceive(TableType::Buf1);  // a second buff starts over with its own colours
  EXPECT_EQ(die.MainCircle->color, die.BuffColorsList[1].MainCircleColor);
  Frames(static_cast<int>(seconds * 30) + 3);
  EXPECT_EQ(die.CurrentBuff, TableType::Empty);
  EXPECT_FALSE(die.ShieldBuff->activeSelf());
  EXPECT_FALSE(die.WingsBuff->activeSelf()) << "no buff object outlives its buff";
  EXPECT_TRUE(die.LevelText->gameObject().activeSelf());
  EXPECT_EQ(die.MainCircle->color, die.BuffColorsList[0].MainCircleColor);
}

// The blinking fills the last two seconds of a buff; a buff that ends sooner, by its own short
// countdown or by the manager, must take its ring with it.
TEST_F(CharacterTest, TheBuffRingStaysHiddenOnceTheBuffHasEnded) {
  struct Case {
    const char* name;
    TableType buff;
    float endedByManagerAfter;  // 0: the countdown ends it
  };
  const LevelData& level = DataManager::PlayerData().CurrentLevelDataValue(DataManager::BaseData());
  Field({"o.o"});
  int cell = 0;
  for (const Case c : {Case{"spring, shorter than the blinking", TableType::Buf2, 0},
                       Case{"helmet ended by a fight", TableType::Buf1, 0.5f}}) {
    SCOPED_TRACE(c.name);
    // Each case gets its own die, id 1 on {0,0} and then id 3 on {0,2}, so a ring left over from
    // the first cannot be counted in the second.
    Character& die = Place(cell + 1, {0, cell}, 1);
    cell += 2;
    const float seconds = UpgradeManager::CalcBuffDuration(level.BuffDictionary.at(c.buff));
    die.BuffReceive(c.buff);
    ASSERT_EQ(die.CurrentBuff, c.buff);
    const float end = c.endedByManagerAfter > 0 ? c.endedByManagerAfter : seconds;
    if (c.endedByManagerAfter > 0) {
      Frames(static_cast<int>(c.endedByManagerAfter * 30));
      // The buff is cleared before the timeout is called, which imitates an ending from outside
      // while the die's own countdown still has time left.
      die.CurrentBuff = TableType::Empty;
      die.BuffTimeout();
    } else {
      Frames(static_cast<int>(seconds * 30) + 2);
    }
    ASSERT_EQ(die.CurrentBuff, TableType::Empty);
    int framesShown = 0;
    // The watch runs past the moment the full countdown would have ended, plus the blink lead and
    // one second more. If the countdown ended the buff, seconds - end is 0 and a two-second lead
    // gives 90 frames. If it was ended at 0.5 s, the unused rest of the duration is watched as
    // well.
    for (int frame = 0; frame < static_cast<int>((seconds - end + Character::kBlinkLead + 1) * 30); ++frame) {
      Frames(1);
      // The two flags are joined before they are added, so a frame showing both parts counts once.
      framesShown += die.BuffCircle->gameObject().activeSelf() || die.BuffCircleBar->gameObject().activeSelf();
    }
    EXPECT_EQ(framesShown, 0) << "frames with the ring up after the buff ended";
  }
}

TEST_F(CharacterTest, RemovalDestroysTheDieAQuarterSecondLater) {
  Field({"o.o"});
  Character& die = Place(1, {0, 0}, 1);
  die.Remove();
  EXPECT_TRUE(die.DeathEffect->activeSelf());
  EXPECT_FALSE(die.DiceObject->activeSelf());
  // Nine frames are 0.3 s, just past the quarter second. The search includes inactive objects, so
  // a die that was merely hidden would fail it. The reference must not be used after this point.
  Frames(9);
  EXPECT_TRUE(managerObject->GetComponentsInChildren<Character>(true).empty());
}

}  // namespace
