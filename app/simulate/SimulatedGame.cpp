/*
 * Drives the game without a person: Open sets it up, PlayLevel plays one level with a model's
 * taps, and ToNextLevel clicks through the screens and must succeed before the same game plays
 * another. The game's events arrive in Observe while frames run or buttons are clicked, and it
 * leaves flags and frame numbers for the loops to read: over_ ends a level, tryAgain_ ends the way
 * to the next. StepFrame moves the scene, the player's clock and the checker forward together.
 */
#include "app/simulate/SimulatedGame.h"

#include <array>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "app/simulate/InvariantChecker.h"
#include "app/simulate/PlayerModel.h"
#include "app/simulate/SimulatedClock.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/EventType.h"
#include "core/GEMP.h"
#include "core/Payload.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "level/LevelCell.h"
#include "level/LevelManager.h"

namespace {

// What a person does on the main menu before the first tap: the title has gone, the input is free.
constexpr const char* kToTheField = "frames 10\nemit Game.LoadingFinish\nemit InputManager.InputBlock false\nframes 2\n";
// A tap is in the game's hands for two frames (touch begins, touch ends).
constexpr long long kTapFrames = 2;
constexpr int kFinger = 0;

// Menus and screens between levels: after this long without a way on, the game is stuck.
constexpr double kScreenSeconds = 20;
// The longest frame the window allows, too.
constexpr float kScreenFrameSeconds = 0.1f;
// A newly opened location is where a player goes next.
constexpr std::array<const char*, 4> kNextLevelButtons{"SelectNewLocationbutton", "TapToPlayButton",
                                                       "TryAgainButtonWithoutADs", "TryAgainButton"};
constexpr std::array<int, 6> kTierSides{4, 6, 8, 12, 20, 32};

// Committed and still pending: a level's crystals are committed on its screen's button.
int Crystals() {
  using Type = ResourceManager::ResourceType;
  return ResourceManager::HasResourceByType(Type::MONEY, false) + ResourceManager::HasResourceByType(Type::MONEY, true);
}

}  // namespace

SimulatedGame::SimulatedGame(HeadlessOptions options, SimulatedClock& clock, InvariantChecker* checker,
                             std::ostream& standardError)
    : ScriptRunner(std::move(options), std::cin, std::cout, standardError), clock_(clock), checker_(checker) {}

void SimulatedGame::Open() {
  // One checker serves all the games of a player, so it is told when a new one begins.
  if (checker_) checker_->NewGame();
  SetUp(1080, 1920);
  // Set before ToTheField, whose script emits the InputBlock event that frees the taps in Observe.
  GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) { Observe(event, payload); });
  // The screens stand for the whole game, hidden or shown: looked up once, not on every press.
  for (const char* name : kNextLevelButtons) {
    if (engine::GameObject* object = scene().FindObject(name, true)) nextLevelButtons_.push_back(object);
  }
  ToTheField();
}

void SimulatedGame::ToTheField() {
  std::istringstream toTheField(kToTheField);
  ScriptRunner::RunScript(toTheField);
}

LevelResult SimulatedGame::PlayLevel(PlayerModel& model, float secondsLimit) {
  // Clears what the last level's events left behind. The frame marks collapsedAt_ and buffEndedAt_
  // may stay, as they count only in the very frame they name.
  result_ = {};
  over_ = false;
  playerLandedAt_.reset();
  springing_ = false;
  strongestTier_ = -1;
  const PlayerPrefsDataObject& saved = DataManager::PlayerData();
  const auto location = static_cast<std::size_t>(saved.CurrentLocationIndex);
  result_.location = saved.CurrentLocationIndex;
  // The saved counter starts from 0 and the CSV from 1, so a counter of 4 is level 5. A location
  // without a progress entry is level 1.
  result_.level = (location < saved.LocationProgress.size() ? saved.LocationProgress[location].LevelSetCounter : 0) + 1;
  result_.kind = saved.CurrentLevelType() == LevelType::Bonus ? "Bonus" : "Standart";
  const int crystalsBefore = Crystals();
  const long long start = frame();
  // The limit is counted in frames of game time, so a slow machine gives up at the same frame as a
  // fast one.
  const auto limit = static_cast<long long>(secondsLimit / kFixedFrameSeconds);
  readySince_ = start;
  while (!over_ && !quitting() && frame() - start < limit) {
    const Character* player = CharacterManager::Player();
    if (player && PlayerMayMove()) {
      // The wait runs from the level's start or from the last time the input was freed, whichever
      // is later.
      if (auto tap = model.Decide(*player, static_cast<double>(frame() - readySince_) * kFixedFrameSeconds)) {
        Tap(*tap == PlayerModel::Tap::Left);
      }
    }
    StepFrames(1);
  }
  result_.frames = frame() - start;
  // A win or a loss has filled this in by now; empty means that the limit was reached or the game
  // quit.
  if (result_.result.empty()) result_.result = "timeout";
  result_.crystals = Crystals() - crystalsBefore;
  if (strongestTier_ >= 0) {
    // Tier 0 becomes d4 and tier 5 d32; a tier beyond the table throws. With no bot met the tier
    // is still -1 and the field stays empty.
    result_.strongestBot = fmt::format("d{}", kTierSides.at(static_cast<std::size_t>(strongestTier_)));
  }
  return result_;
}

bool SimulatedGame::ToNextLevel(std::uint64_t seed) {
  // A level that timed out never set over_, so there is no end screen to leave and the caller has
  // to open a new game.
  if (!over_ || quitting()) return false;
  tryAgain_ = false;
  // Comes to 199 frames, not 200: 0.1f lies slightly above 0.1 and the cast drops the fraction.
  const auto limit = static_cast<long long>(kScreenSeconds / kScreenFrameSeconds);
  // Nothing on a screen waits for the player's eye: its animations run in coarser frames.
  frameSeconds_ = kScreenFrameSeconds;
  for (long long waited = 0; !tryAgain_ && waited < limit && !quitting(); ++waited) {
    // The list's order is the preference: a new location's button is tried before the ones that
    // play on or try again.
    for (engine::GameObject* object : nextLevelButtons_) {
      auto* button = object->activeInHierarchy() ? object->GetComponent<engine::Button>() : nullptr;
      if (!button) continue;
      // The level is built inside the click, through the interstitial's answer.
      engine::Random::Seed(seed);
      // A click that is not taken lets the next button have its turn in the same frame.
      if (button->Click()) break;
    }
    // The event can arrive inside the click itself, and then no further frame is spent on the
    // screen.
    if (!tryAgain_) StepFrames(1);
  }
  if (tryAgain_) ToTheField();
  // Fixed frames must be back before PlayLevel, which converts frames to seconds with
  // kFixedFrameSeconds.
  frameSeconds_ = kFixedFrameSeconds;
  return tryAgain_;
}

void SimulatedGame::StepFrame() {
  scene().Step(frameSeconds_);
  clock_.Advance(frameSeconds_);
  NoteStrongestBot();
  if (checker_) checker_->AfterFrame(frame());
}

bool SimulatedGame::PlayerMayMove() const {
  // A negative tappedAt_ means no tap so far. After a tap in frame 100, frames 101 and 102 are
  // still refused and 103 is the first that may tap again.
  if (inputBlocked_ || (tappedAt_ >= 0 && frame() - tappedAt_ <= kTapFrames)) return false;
  const Character* player = CharacterManager::Player();
  return player && !player->IsMovingNow;
}

void SimulatedGame::Tap(bool left) {
  const auto width = static_cast<float>(scene().input().screenWidth());
  // The middle of the chosen half: on the 1080 by 1920 screen, x is 270 or 810 and y is 960.
  const engine::Vector2 position{width * (left ? 0.25f : 0.75f), static_cast<float>(scene().input().screenHeight()) * 0.5f};
  scene().input().Press(kFinger, position);
  scene().input().Release(kFinger, position);
  tappedAt_ = frame();
  ++result_.taps;
}

void SimulatedGame::Observe(EventValue event, const Payload& payload) {
  using Type = EventType;
  if (checker_) checker_->Observe(event, payload);
  if (event == EventValue(Type::InputManager::InputBlock)) {
    const bool blocked = payload.Is<bool>() && payload.As<bool>();
    // Only the change from blocked to free restarts the model's wait; a repeated "free" leaves it
    // running.
    if (inputBlocked_ && !blocked) readySince_ = frame();
    inputBlocked_ = blocked;
  } else if (event == EventValue(Type::Level::OccupyCell)) {
    const auto* landing = payload.Record<OccupyCell_Message>();
    // A negative id is taken as the player's landing. It ends a spring's flight and starts the gap
    // measured to a killer's landing.
    if (landing && landing->CaharacterId < 0) {
      playerLandedAt_ = frame();
      springing_ = false;
    }
  } else if (event == EventValue(Type::Achievement::AddKillScore)) {
    ++result_.kills;
  } else if (event == EventValue(Type::CharacterManager::TableDestroyed)) {
    collapsedAt_ = frame();
  } else if (event == EventValue(Type::Player::BuffTimeout)) {
    buffEndedAt_ = frame();
  } else if (event == EventValue(Type::Player::BuffReceive)) {
    const auto [die, cell] = payload.Pair<Character, LevelCell>();
    // Holds until the player's next landing, so a death in between counts as forced.
    if (die && !die->IsBot() && cell && cell->TableTypeForPool == TableType::Buf2) springing_ = true;
  } else if (event == EventValue(Type::Game::TryAgain) || event == EventValue(Type::Achievement::SelectNewLocation)) {
    tryAgain_ = true;
  } else if (event == EventValue(Type::Game::PlayerWin) && !over_) {
    over_ = true;
    result_.result = "win";
  } else if (event == EventValue(Type::Game::PlayerLose) && !over_) {
    over_ = true;
    result_.result = "lose";
    TellWhyThePlayerDied();
  }
}

// Read off the dice as the death happens, in the landing that caused it.
void SimulatedGame::TellWhyThePlayerDied() {
  const Character* player = CharacterManager::Player();
  if (!player) return;
  // Equal only when the table fell in this very frame, so an earlier collapse is not blamed.
  if (collapsedAt_ == frame()) {
    result_.cause = "collapsed table";
    return;
  }
  if (buffEndedAt_ == frame()) {
    result_.cause = player->CurrentBuff == TableType::Buf1 || LevelManager::GetCellById(player->CurrentCellId)->TableType == TableType::Trap
                        ? "helmet ran out on a trap"
                        : "wings ran out over water";
    return;
  }
  const engine::Vector2Int here = player->CurrentCellId;
  const engine::Vector2Int target = player->NextCellId;
  // Standing still, the player can only have been landed on; the winner holds the table by now.
  if (target == here) {
    result_.cause = "a bot landed on the player";
    // A landing in frame 200 and a death in frame 212 give 12. Without a landing in this level the
    // gap stays unset.
    if (playerLandedAt_) result_.killerGapFrames = frame() - *playerLandedAt_;
    return;
  }
  // Forced means the player did not choose the move: it is in a spring's flight or leaving a
  // slider. The index is checked first, because the cell is looked up by it.
  const bool forced = springing_ || (LevelManager::ContainsIndexInLevel(here) &&
                                     LevelManager::GetCellById(here)->TableType == TableType::Slider && target != here);
  const std::shared_ptr<LevelCell> cell = LevelManager::GetCellById(target);
  std::string cause = "water";
  // In a cell, id 0 stands for nobody, yet a die numbered 0 can exist, so that one is looked for
  // by its position. The tests run from the most specific cause, a die on the target, down to
  // plain water.
  if (cell->CharacterId != 0 || (target != here && CharacterManager::_characters().contains(0) &&
                                 CharacterManager::Find(0)->CurrentCellId == target)) {
    cause = "landed on a stronger die";
  } else if (LevelManager::ContainsIndexInLevel(target) && cell->TableType == TableType::Trap) {
    cause = "trap";
  } else if (springing_ && target.x > LevelManager::MaxIndexInLevel()) {
    cause = "spring past the field";
  }
  result_.cause = forced ? cause + " (forced)" : cause;
}

// Runs after each frame, since a bot met early may be gone by the end of the level; the highest
// tier so far is kept.
void SimulatedGame::NoteStrongestBot() {
  for (const auto& [id, die] : CharacterManager::_characters()) {
    if (die && die->IsBot()) strongestTier_ = std::max(strongestTier_, static_cast<int>(die->CurrentDice.Type));
  }
}

long long SimulatedGame::frame() const { return scene().time().frameCount; }
