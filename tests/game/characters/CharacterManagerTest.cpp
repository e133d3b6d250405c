/*
 * Checks the rules of the character manager on small hand-made fields: fights, deadly cells,
 * sliders, springs, buffs, colours, and the player's return after a loss. A test lays out the
 * field, places dice with chosen ids and levels, starts a move and lets it end, then compares
 * three records that must agree: the die's own cell, the manager's occupant and the mark on the
 * level's cell. Tests that loop over cases must also clear dice and marks away between them, as
 * the scene and the table of characters are shared within a test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/messages/MoveCameraParams.h"
#include "progression/UpgradeManager.h"
#include "game/characters/CharacterSceneFixture.h"

namespace {

using Position = CharacterManager::Position;

class CharacterManagerTest : public CharacterSceneTest {
 protected:
  // Moves are dropped unless the game is running, so play is started for every test; this also
  // puts a Game.Play at the head of the recorded events.
  void SetUp() override {
    CharacterSceneTest::SetUp();
    GEMP::Emit(EventType::Game::Play);
  }

  // Keeps the order of the events and their repeats, so a test can compare a whole sequence and
  // not just a count.
  std::vector<std::string> Events(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& e : emitted) {
      if (e.starts_with(prefix)) found.push_back(e);
    }
    return found;
  }
};

// Helmets first, then tiers; a tie goes to the mover.
TEST_F(CharacterManagerTest, FightsFollowHelmetsThenTiers) {
  struct Case {
    const char* name;
    bool moverHelmet;
    int moverLevel;
    bool holderHelmet;
    int holderLevel;
    bool moverWins;
  };
  // The levels stand for tiers: 1 is a d4 and 50 a d32, so the second pair of cases shows a helmet
  // beating even the widest gap, from either side of the fight.
  for (const Case c : {Case{"bare tie", false, 5, false, 5, true}, Case{"bare lower", false, 1, false, 5, false},
                       Case{"helmeted d4 on bare d32", true, 1, false, 50, true},
                       Case{"bare d32 on helmeted d4", false, 50, true, 1, false},
                       Case{"helmets, higher holder", true, 1, true, 5, false},
                       Case{"helmets, tie", true, 5, true, 5, true}}) {
    SCOPED_TRACE(c.name);
    // The table is not tied to the scene, so it is emptied before the ids 7 and 8 are used again.
    CharacterManager::_characters().clear();
    Field({"o.o", ".o.", "o.o"});
    manager->RemoveAllBots({});
    Character& mover = Place(7, {0, 0}, c.moverLevel);
    Character& holder = Place(8, {1, 1}, c.holderLevel);
    if (c.moverHelmet) mover.CurrentBuff = TableType::Buf1;
    if (c.holderHelmet) holder.CurrentBuff = TableType::Buf1;
    // Right from (0, 0) is (1, 1), where the holder stands, so the landing is the fight.
    Move(7, Position::Right);
    Settle();
    Character& winner = c.moverWins ? mover : holder;
    const int loserId = c.moverWins ? 8 : 7;
    EXPECT_EQ(CharacterManager::Find(loserId), nullptr);
    EXPECT_EQ(manager->OccupantOf({1, 1}), winner.CharacterId);
    EXPECT_EQ(LevelManager::GetCellById({1, 1})->CharacterId, winner.CharacterId);
    const float before = static_cast<float>(c.moverWins ? c.moverLevel : c.holderLevel);
    // The winner adds a fixed award to its own points; the loser's level plays no part in it.
    EXPECT_FLOAT_EQ(winner.FragPointsCount, before + DataManager::BaseData().FragPointCount);
    const bool winnerHadHelmet = c.moverWins ? c.moverHelmet : c.holderHelmet;
    // Two helmets cancel out and the winner is left bare, while a helmet that met a bare die is
    // kept.
    const bool helmetEnds = c.moverHelmet && c.holderHelmet;
    EXPECT_EQ(winner.CurrentBuff, winnerHadHelmet && !helmetEnds ? TableType::Buf1 : TableType::Empty);
    // The loop runs over a copy, because killing a bot takes it out of the table and would break
    // an iteration over the table itself.
    for (auto& [id, character] : std::map(CharacterManager::_characters())) manager->KillBot(id);
    Frames(10);
  }
}

TEST_F(CharacterManagerTest, ThePlayerLosingAFightDiesWithoutTakingTheCell) {
  // The table fought over is a coin, so the checks below would also catch a loser that is paid
  // before it dies.
  Field({"o.o", ".$.", "o.o"});
  Place(PlayerId(), {0, 0}, 1);
  Character& bot = Place(4, {1, 1}, 10);
  Move(PlayerId(), Position::Right);
  Settle();
  EXPECT_EQ(manager->OccupantOf({1, 1}), 4);
  EXPECT_EQ(bot.CurrentCellId, (engine::Vector2Int{1, 1}));
  EXPECT_EQ(Count("Achievement.AddJumpScore"), 0);
  EXPECT_EQ(Count("Player.ItemConsumed"), 0);
  // The first entry comes from the set-up, as the list was not cleared; the pause goes before the
  // loss.
  EXPECT_EQ(Events("Game."), (std::vector<std::string>{"Game.Play", "Game.Pause", "Game.PlayerLose"}));
}

TEST_F(CharacterManagerTest, WaterAndTrapsKillUnlessWingsOrAHelmetHoldTheDieUntilTheyEnd) {
  struct Case {
    char table;
    TableType buff;
    bool survivesLanding;
  };
  // Each buff guards against one danger only: wings (Buf3) hold over water but not on a trap, and
  // a helmet (Buf1) holds on a trap.
  for (const Case c : {Case{'.', TableType::Empty, false}, Case{'.', TableType::Buf3, true},
                       Case{'^', TableType::Empty, false}, Case{'^', TableType::Buf1, true},
                       Case{'^', TableType::Buf3, false}}) {
    SCOPED_TRACE(testing::Message() << c.table << " buff " << static_cast<int>(c.buff));
    Field({"o.o", std::string(".") + c.table + ".", "o.o"});
    Character& bot = Place(5, {0, 0}, 1);
    bot.CurrentBuff = c.buff;
    Move(5, Position::Right);
    Settle();
    EXPECT_EQ(CharacterManager::Find(5) != nullptr, c.survivesLanding);
    if (c.survivesLanding) {
      bot.CurrentBuff = TableType::Empty;  // as when the buff runs out there
      // Surviving the landing is not the end of it: the same cell refuses the die once the buff is
      // gone.
      EXPECT_FALSE(manager->CharacterCanBeOnThatCell(bot, {1, 1}));
      manager->KillBot(5);
    }
    Frames(10);
  }
}

// A bot killed away from its recorded cell must not free a cell another die has taken since.
TEST_F(CharacterManagerTest, KillingABotFreesItsCellOnlyWhileItStillHoldsIt) {
  Field({"o.o.o"});
  Character& stale = Place(1, {0, 0}, 1);
  Place(2, {0, 2}, 1);
  // The bot's own record is made wrong on purpose: it now names a cell that bot 2 holds, so the
  // kill has to compare the holder's id before it frees anything.
  stale.CurrentCellId = {0, 2};
  manager->KillBot(1);
  EXPECT_EQ(manager->OccupantOf({0, 2}), 2);
  EXPECT_EQ(LevelManager::GetCellById({0, 2})->CharacterId, 2);
  manager->KillBot(2);
  // A free cell shows as no occupant in the manager and as id 0 on the level's cell; both have to
  // be cleared.
  EXPECT_EQ(manager->OccupantOf({0, 2}), std::nullopt);
  EXPECT_EQ(LevelManager::GetCellById({0, 2})->CharacterId, 0);
}

TEST_F(CharacterManagerTest, TheFinishLineHoldsEveryDie) {
  Field({"o.o", ".^.", "o.o"}, 1);
  Character& bot = Place(5, {0, 0}, 1);
  EXPECT_TRUE(manager->CharacterCanBeOnThatCell(bot, {1, 1}));
  EXPECT_TRUE(manager->CharacterCanBeOnThatCell(bot, {1, 7}));
  EXPECT_FALSE(manager->CharacterCanBeOnThatCell(bot, {2, 1}));
}

// 0.1333333 s onto the first slider, 0.0125 s quicker each step along it, then off diagonally.
TEST_F(CharacterManagerTest, SlidersCarryTheDieQuickerEachStepAndDropItOffDiagonally) {
  Field({".o...", "..S..", "..S..", "..S..", ".o.o.", "....."});
  Character& player = Place(PlayerId(), {0, 1}, 1);
  std::vector<float> durations;
  std::vector<engine::Vector2Int> cells;
  Move(PlayerId(), Position::Right);
  for (int frame = 0; frame < 60 && cells.size() < 5; ++frame) {
    // A new next cell marks a new hop, so each is recorded once, with the duration it has while
    // that hop is under way.
    if (player.IsMovingNow && (cells.empty() || cells.back() != player.NextCellId)) {
      cells.push_back(player.NextCellId);
      durations.push_back(manager->jumpDuration(player));
    }
    scene.Step(kFrame);
  }
  // The indexes below reach 3, so a ride that ended early has to stop the test here.
  ASSERT_GE(cells.size(), 4u);
  EXPECT_EQ(cells[0], (engine::Vector2Int{1, 2}));
  EXPECT_EQ(cells[1], (engine::Vector2Int{2, 2}));
  EXPECT_EQ(cells[3], (engine::Vector2Int{4, 1})) << "off to the left where a table stands";
  EXPECT_NEAR(durations[0], 0.1333333f, 1e-6);
  EXPECT_NEAR(durations[1], 0.1208333f, 1e-6);
  // The third hop is down by 0.0125 twice, from 0.1333333 to 0.1083333; the step off the slider is
  // an ordinary jump again and takes the full time.
  EXPECT_NEAR(durations[2], 0.1083333f, 1e-6);
  EXPECT_NEAR(durations[3], 0.1333333f, 1e-6);
  Settle();
  EXPECT_EQ(player.CurrentCellId, (engine::Vector2Int{4, 1}));
}

TEST_F(CharacterManagerTest, ASpringLandsOnTheFinishLineWhenItWouldOvershoot) {
  std::vector<std::string> lines(30, "o.o.o");
  for (int x = 1; x < 30; x += 2) lines[x] = ".o.o.";
  lines[20] = "2o.o.";
  Field(lines, 23);
  Character& player = Place(PlayerId(), {19, 1}, 1);
  Move(PlayerId(), Position::Left);
  Settle(240);
  EXPECT_EQ(player.CurrentCellId.x, 23);
  // Being on the right line is not enough: the die must also have come down on a cell that holds
  // it.
  EXPECT_TRUE(LevelManager::GetCellById(player.CurrentCellId)->IsCellSafe());
}

// The shipped spring jumps six lines: from line 1 to line 7.
TEST_F(CharacterManagerTest, ASpringBeyondTheStoreKillsThePlayer) {
  Field({"o.o.o", ".2.o.", "o.o.o", ".o.o.", "o.o.o"});
  Place(PlayerId(), {0, 0}, 1);
  Move(PlayerId(), Position::Right);
  Settle();
  EXPECT_EQ(Count("Game.PlayerLose"), 1);
}

// The player dies on the spring (1, 1), its jump beyond the store, as a bot flying from (0, 2)
// comes down there: the dead die is not fought, the bot takes the table, and the loss is told once.
TEST_F(CharacterManagerTest, ABotLandingOnTheDeadPlayersTableTakesItWithoutAFight) {
  // The levels lie on either side of the player's 5, so a fight, if there were one, would end
  // differently in the two rounds.
  for (const int botLevel : {1, 20}) {
    SCOPED_TRACE(botLevel);
    // The loss in the round before left the game paused, and the moves would be dropped.
    GEMP::Emit(EventType::Game::Play);
    Field({"o.o.o", ".2.o.", "o.o.o", ".o.o."});
    Character& player = Place(PlayerId(), {0, 0}, 5);
    Character& bot = Place(4, {0, 2}, botLevel);
    emitted.clear();
    Move(PlayerId(), Position::Right);
    // The bot starts one frame later, so it is still in the air when the player lands on the
    // spring and dies.
    Frames(1);
    Move(4, Position::Left);
    Settle();
    ASSERT_EQ(Count("Game.PlayerLose"), 1);
    ASSERT_EQ(CharacterManager::Find(4), &bot);
    EXPECT_EQ(bot.CurrentCellId, (engine::Vector2Int{1, 1}));
    EXPECT_FLOAT_EQ(bot.FragPointsCount, static_cast<float>(botLevel)) << "no points for a dead die";
    EXPECT_FLOAT_EQ(player.FragPointsCount, 5);
    EXPECT_EQ(manager->OccupantOf({1, 1}), 4);
    EXPECT_EQ(LevelManager::GetCellById({1, 1})->CharacterId, 4);
    // The player is dead already, so this second removal must not pause the game or tell the loss
    // again.
    GEMP::Emit(EventType::CharacterManager::RemoveCharacter, PlayerId());
    EXPECT_EQ(Count("Game.Pause"), 1);
    EXPECT_EQ(Count("Game.PlayerLose"), 1);

    emitted.clear();
    GEMP::Emit(EventType::Game::Continue, 2);
    EXPECT_EQ(player.CurrentCellId.x, 2);
    EXPECT_TRUE(player.DiceObject->activeSelf());
    EXPECT_EQ(LevelManager::GetCellById({1, 1})->CharacterId, 4) << "the bot's table stays its own";
    EXPECT_EQ(Count("Level.DeOccupyCell"), 0);
    for (auto& [id, character] : std::map(CharacterManager::_characters())) manager->KillBot(id);
    manager->ForgetAllMarks();
    Frames(10);
  }
}

TEST_F(CharacterManagerTest, ASpringOntoALineWithoutTablesKillsThePlayer) {
  Field({"o.o.o", ".2.o.", "o.o.o", ".o.o.", "o.o.o", ".o.o.", "o.o.o", ".....", "o.o.o"});
  Place(PlayerId(), {0, 0}, 1);
  Move(PlayerId(), Position::Right);
  Settle();
  EXPECT_EQ(Count("Game.PlayerLose"), 1);
}

TEST_F(CharacterManagerTest, MovesAreDroppedInTheAirWhilePausedAndPastTheSideLimit) {
  Field({"o.o", ".o.", "o.o"});
  Character& bot = Place(2, {0, 0}, 1);
  Move(2, Position::Left);  // one place off the field: inside the side limit, so it jumps and falls
  EXPECT_TRUE(bot.IsMovingNow);
  Settle();
  EXPECT_EQ(CharacterManager::Find(2), nullptr);

  Character& other = Place(3, {0, 2}, 1);
  GEMP::Emit(EventType::Game::Pause);
  Move(3, Position::Left);
  EXPECT_FALSE(other.IsMovingNow);
  GEMP::Emit(EventType::Game::Play);
  Move(3, Position::Left);
  // Had this move been taken, the die would have ended at (1, 3) and not at (1, 1).
  Move(3, Position::Right);  // in the air: ignored
  Settle();
  EXPECT_EQ(other.CurrentCellId, (engine::Vector2Int{1, 1}));
}

// The colour follows points; the threat mark follows the tier that decides a fight.
TEST_F(CharacterManagerTest, BotsAreColouredByTheirLeadOverThePlayerAndMarkedWhenTheirTierBeatsIt) {
  Field({"o.o.o.o.o.o.o.o"});
  Character& player = Place(PlayerId(), {0, 0}, 5);  // d6
  struct Case {
    int level;
    CharacterManager::DiceColor color;
    bool threat;
  };
  int id = 1;
  // Against the player's 5, a lead of 3 or more is Danger, 2 is Warning, 0 and -2 are Low and -3
  // is VeryLow. Levels 8 and 9 share a colour, but only 9 is in a higher tier, so only it is a
  // threat.
  for (const Case c : {Case{26, CharacterManager::DiceColor::Danger, true}, Case{9, CharacterManager::DiceColor::Danger, true},
                       Case{8, CharacterManager::DiceColor::Danger, false}, Case{7, CharacterManager::DiceColor::Warning, false},
                       Case{5, CharacterManager::DiceColor::Low, false}, Case{3, CharacterManager::DiceColor::Low, false},
                       Case{2, CharacterManager::DiceColor::VeryLow, false}}) {
    // Ids 1 to 7 land on places 2 to 14, the remaining tables of the line.
    Character& bot = Place(id, {0, 2 * id}, c.level);
    ++id;
    manager->ColorizeBot(bot);
    EXPECT_EQ(bot.material(), manager->DiceColors[static_cast<std::size_t>(c.color)]) << c.level;
    EXPECT_EQ(bot.IsThreat(), c.threat) << c.level;
  }
  EXPECT_FALSE(player.IsThreat());
}

TEST_F(CharacterManagerTest, AContinuePutsThePlayerOnTheCoinAndPaysItAtTheNextPlay) {
  Field({"o.o.o", ".o.o.", "oo.$.", "..o..", "o.o.o"});
  Character& player = Place(PlayerId(), {0, 0}, 1);
  Move(PlayerId(), Position::Left);  // into the water beside the field
  Settle();
  ASSERT_EQ(Events("Game.").back(), "Game.PlayerLose");
  player.NextCellId = {1, 0};
  GEMP::Emit(EventType::Game::Continue);
  EXPECT_EQ(player.CurrentCellId, (engine::Vector2Int{2, 3}));
  EXPECT_EQ(manager->OccupantOf({2, 3}), PlayerId()) << "recorded, so a die landing there fights it";
  EXPECT_EQ(LevelManager::GetCellById({2, 3})->CharacterId, PlayerId());
  EXPECT_TRUE(player.DiceObject->activeSelf());
  // The coin is not paid by the continue itself but by the play that follows.
  EXPECT_EQ(Count("Player.ItemConsumed"), 0);
  GEMP::Emit(EventType::Game::Play);
  EXPECT_EQ(Count("Player.ItemConsumed"), 1);
  EXPECT_EQ(ResourceManager::HasResourceByType(ResourceManager::ResourceType::MONEY, true), 1);
}

// The bot that beat the player holds the player's old table; the continue must not free it.
TEST_F(CharacterManagerTest, AContinueAfterABotsKillLeavesTheBotsTableMarked) {
  Field({"o.o.o", ".o.o.", "o.o.o", ".o.o."});
  Character& player = Place(PlayerId(), {1, 1}, 1);
  Place(4, {0, 0}, 20);
  // The bot at level 20 lands on the player's (1, 1), wins, and from then on owns that table.
  Move(4, Position::Right);
  Settle();
  ASSERT_EQ(Events("Game.").back(), "Game.PlayerLose");
  emitted.clear();
  GEMP::Emit(EventType::Game::Continue);
  EXPECT_EQ(player.CurrentCellId.x, 2);
  EXPECT_EQ(manager->OccupantOf({1, 1}), 4);
  EXPECT_EQ(LevelManager::GetCellById({1, 1})->CharacterId, 4);
  EXPECT_EQ(Count("Level.DeOccupyCell"), 0);
}

// Wings run out while the die flies from the water (2, 2) to (3, 3): the landing decides, once.
TEST_F(CharacterManagerTest, WingsEndingInTheAirLeaveItToTheLanding) {
  struct Case {
    const char* name;
    const char* line;
    int botLevel;  // 0: no bot on (3, 3)
    int loses;
  };
  const Buff& wings = DataManager::CurrentLevelData().BuffDictionary.at(TableType::Buf3);
  const float wingsSeconds = UpgradeManager::CalcBuffDuration(wings);
  // Only the target (3, 3) changes: a table, a table with a bot that outranks the player, or
  // water. The last two must cost the game exactly once.
  for (const Case c : {Case{"a free table", ".o.o.", 0, 0}, Case{"a stronger bot's table", ".o.o.", 20, 1},
                       Case{"water", ".o...", 0, 1}}) {
    SCOPED_TRACE(c.name);
    GEMP::Emit(EventType::Game::Play);
    Field({"o.o.o", ".3.o.", ".....", c.line, "o.o.o"});
    Character& player = Place(PlayerId(), {0, 0}, 1);
    if (c.botLevel > 0) Place(4, {3, 3}, c.botLevel);
    Move(PlayerId(), Position::Right);
    Settle();
    // The time is read after the landing on the wings at (1, 1) has settled, so this is the latest
    // moment at which they can end. The wait below stops two frames short of it, to begin the jump
    // while they still hold over the water.
    const float wingsEnd = scene.time().time + wingsSeconds;
    Move(PlayerId(), Position::Right);
    Settle();
    ASSERT_EQ(player.CurrentCellId, (engine::Vector2Int{2, 2}));
    while (scene.time().time < wingsEnd - 2 * kFrame) scene.Step(kFrame);
    emitted.clear();
    Move(PlayerId(), Position::Right);
    for (int frame = 0; frame < 10 && Count("Player.BuffTimeout") == 0; ++frame) scene.Step(kFrame);
    // Makes sure the case is the one meant: if the wings had ended before or after the flight, the
    // counts below would prove nothing.
    ASSERT_TRUE(player.IsMovingNow) << "the wings end in the air";
    Settle();
    // A few frames more give a second loss the chance to show.
    Frames(5);
    EXPECT_EQ(Count("Game.PlayerLose"), c.loses);
    for (auto& [id, character] : std::map(CharacterManager::_characters())) manager->KillBot(id);
    manager->ForgetAllMarks();
    Frames(10);
  }
}

TEST_F(CharacterManagerTest, AContinueWithNoEscapeAnywhereFallsBackOnTheFirstFreeTable) {
  // From (1, 1) both ways forward, (2, 0) and (2, 2), are water. The continue still has to put the
  // die somewhere, so a table without a way on is accepted.
  Field({"o.o.o", ".o...", ".....", "....."});
  Character& player = Place(PlayerId(), {0, 0}, 1);
  player.NextCellId = {0, 0};
  GEMP::Emit(EventType::Game::Continue, 1);
  EXPECT_EQ(player.CurrentCellId, (engine::Vector2Int{1, 1}));
}

}  // namespace

// The table outlives its scene; a die gone with its objects must not be found in it afterwards.
TEST_F(CharacterManagerTest, ADestroyedDieLeavesTheTable) {
  Field({"o.o", ".o.", "o.o"});
  manager->RemoveAllBots({});
  Character& bot = Place(7, {0, 0}, 1);
  Place(8, {1, 1}, 1);
  scene.Destroy(&bot.gameObject());
  // The destruction takes effect with the step, so the table is looked at only after it.
  Frames(1);
  EXPECT_EQ(CharacterManager::Find(7), nullptr);
  ASSERT_NE(CharacterManager::Find(8), nullptr);
  // Destroying the manager's object takes the dice below it along. The exchange leaves the
  // fixture's pointer null, so it cannot point at an object that is gone.
  scene.Destroy(std::exchange(managerObject, nullptr));
  Frames(1);
  EXPECT_EQ(CharacterManager::Find(8), nullptr);
}
