/*
 * Watches a game in play and turns each broken rule into a line of text. Observe follows the
 * events to know whether the level is over or a preview is showing, and queues wrong landings, as
 * it is given no frame number. AfterFrame then reports that queue under its frame and compares the
 * dice, the store and the money as they stand. CheckSavedFiles needs no frame and reads the
 * progress file from disk. All findings pass through Report, which drops repeats.
 */
#include "app/simulate/InvariantChecker.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/Payload.h"
#include "core/EventType.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/AES.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "data/SaveFile.h"
#include "data/SaveKeys.h"
#include "level/LevelCell.h"
#include "level/LevelManager.h"

namespace {

std::string CellName(engine::Vector2Int cell) { return fmt::format("({}, {})", cell.x, cell.y); }

}  // namespace

void InvariantChecker::Observe(EventValue event, const Payload& payload) {
  using Game = EventType::Game;
  using Level = EventType::Level;
  if (event == EventValue(Game::PlayerWin) || event == EventValue(Game::PlayerLose)) {
    // A jump already in the air when the level ends still comes down; no new one may.
    if (!levelOver_) {
      inTheAirAtTheEnd_.clear();
      for (const auto& [id, die] : CharacterManager::_characters()) {
        if (die && die->IsMovingNow) inTheAirAtTheEnd_.push_back(id);
      }
    }
    levelOver_ = true;
  } else if (event == EventValue(Game::Continue) || event == EventValue(Game::TryAgain) ||
             event == EventValue(EventType::Achievement::SelectNewLocation)) {
    levelOver_ = false;
  } else if (event == EventValue(Level::ShowLevelPreview) || event == EventValue(Level::HideLevelPreview)) {
    previewShown_ = event == EventValue(Level::ShowLevelPreview);
  } else if (event == EventValue(Level::OccupyCell) && levelOver_ && !previewShown_) {
    const auto* landing = payload.Record<OccupyCell_Message>();
    // Erasing the id excuses one landing per die: if die 3 was in the air at the end, its first
    // landing passes and a second is reported.
    if (landing && std::erase(inTheAirAtTheEnd_, landing->CaharacterId) > 0) return;
    pending_.push_back(landing ? fmt::format("die {} landed on {} after the level was over", landing->CaharacterId,
                                             CellName(landing->CellId))
                               : std::string("a landing after the level was over"));
  }
}

void InvariantChecker::AfterFrame(long long frame) {
  // The queue is emptied as it is read, so a landing is reported under one frame only.
  for (const std::string& problem : std::exchange(pending_, {})) Report(frame, problem);
  CheckDiceAndMarks(frame);
  CheckLinesContiguous(frame);
  CheckMoney(frame);
}

// A die standing still is marked on its table; a marked table holds that die; no two stand on one.
void InvariantChecker::CheckDiceAndMarks(long long frame) {
  // Filled by the first loop and read by the second, which checks the same agreement from the
  // store's side.
  std::map<std::pair<int, int>, int> standing;
  for (const auto& [id, die] : CharacterManager::_characters()) {
    // A die in the air belongs to no table yet, and one outside the store has no cell to look up
    // below.
    if (!die || die->IsMovingNow || !LevelManager::ContainsIndexInLevel(die->CurrentCellId)) continue;
    // A dead player keeps its cell, under the bot that beat it.
    if (levelOver_ && !die->IsBot()) continue;
    const engine::Vector2Int cell = die->CurrentCellId;
    // On a clash emplace keeps the first die, whose id the message needs; the second is still
    // checked against the mark.
    auto [other, fresh] = standing.emplace(std::pair{cell.x, cell.y}, id);
    if (!fresh) Report(frame, fmt::format("dice {} and {} both stand on {}", other->second, id, CellName(cell)));
    const int mark = LevelManager::GetCellById(cell)->CharacterId;
    // The id 0 is also the free mark, so bot 0 on its table cannot be told from a free one.
    if (mark != id && id != 0) {
      Report(frame, fmt::format("die {} stands on {}, which the store marks for {}", id, CellName(cell), mark));
    }
  }
  for (const auto& [line, cells] : LevelManager::Level()) {
    for (const std::shared_ptr<LevelCell>& cell : cells) {
      if (!cell || cell->CharacterId == 0) continue;
      if (levelOver_ && cell->CharacterId < 0) continue;
      auto found = standing.find({cell->Id.x, cell->Id.y});
      // Dice in the air are absent from the map, so a mark still held by one that has jumped is
      // reported too.
      if (found == standing.end() || found->second != cell->CharacterId) {
        const bool inPlay = CharacterManager::_characters().contains(cell->CharacterId);
        Report(frame, fmt::format("the store marks {} for die {}, {}", CellName(cell->Id), cell->CharacterId,
                                  inPlay ? "which stands elsewhere" : "which is not in play"));
      }
    }
  }
}

void InvariantChecker::CheckLinesContiguous(long long frame) {
  const auto& level = LevelManager::Level();
  if (level.empty()) return;
  const long long span = static_cast<long long>(level.rbegin()->first) - level.begin()->first + 1;
  if (span != static_cast<long long>(level.size())) {
    Report(frame, fmt::format("the store's {} lines from {} to {} have gaps", level.size(), level.begin()->first,
                              level.rbegin()->first));
  }
}

void InvariantChecker::CheckMoney(long long frame) {
  for (const bool transaction : {false, true}) {
    const int money = ResourceManager::HasResourceByType(ResourceManager::ResourceType::MONEY, transaction);
    if (money < 0) Report(frame, fmt::format("the {} balance is {}", transaction ? "pending" : "committed", money));
  }
}

void InvariantChecker::CheckSavedFiles(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / std::string(DataManager::kPlayerPrefsFile);
  try {
    const std::optional<std::string> contents = SaveFile::Read(file);
    if (!contents) {
      Report(-1, file.string() + " is missing");
      return;
    }
    // The parsed result is dropped; what counts is that neither decrypting nor parsing throws.
    PlayerPrefsDataObject::Parse(AES::Decrypt(*contents, SaveKeys::PlayerPrefsPassword()), DataManager::BaseData(),
                                 file.string());
  } catch (const std::exception& error) {
    Report(-1, file.string() + " cannot be read back: " + error.what());
  }
}

void InvariantChecker::Report(long long frame, const std::string& problem) {
  // Compares the text without its frame, so a fault that lasts 100 frames is told once, while the
  // same fault on another cell is new. NewGame does not clear this memory.
  if (std::find(told_.begin(), told_.end(), problem) != told_.end()) return;
  told_.push_back(problem);
  // A negative frame stands for a check made outside play.
  violations_.push_back(frame < 0 ? "after the run: " + problem : fmt::format("frame {}: {}", frame, problem));
}
