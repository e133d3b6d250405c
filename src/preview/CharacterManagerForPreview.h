#pragma once

#include <map>
#include <memory>

#include "characters/CharacterManager.h"
#include "core/GameSession.h"
#include "core/events/IEventDestroy.h"
#include "core/events/IEventInputLevelPreview.h"
#include "core/events/IEventTableDestroyed.h"
#include "core/events/IHideLevelPreview.h"
#include "core/events/IShowLevelPreview.h"

class Character;
class LevelCell;

// Fills the location menu's preview with bot dice under the game's own movement, fight and slider
// rules, one at once and another every few seconds. There is no player: while the preview shows,
// the game's character table is parked and the preview works on a table of its own.
class CharacterManagerForPreview : public CharacterManager,
                                   public IEventInputLevelPreview,
                                   public IEventTableDestroyed,
                                   public IShowLevelPreview,
                                   public IHideLevelPreview,
                                   public IEventDestroy {
 public:
  static constexpr float kSpawnInterval = 5;
  static constexpr int kMinStartLevel = 1;
  static constexpr int kMaxStartLevel = 10;

  // The running game's preview.
  struct PreviewState {
    // True while the preview is shown; the preview's bots move only then.
    bool PreviewPlaying = false;
  };
  static PreviewState& previewState() { return GameSession::Get<PreviewState>(); }
  static bool& PreviewPlaying() { return previewState().PreviewPlaying; }

  void Left(const Payload& data) override;
  void Forward(const Payload& data) override;
  void Right(const Payload& data) override;
  void TableDestroyed(const Payload& data) override;
  void I_ShowLevelPreview(const Payload& data) override;
  void I_HideLevelPreview(const Payload& data) override;
  void GlobalDestroy(const Payload& data) override;
  void Dispose() override { CharacterManager::Dispose(); }

  // Places a die on the preview's start cell, with its controller unless it is the player's id.
  void CreateCharacter(int id, bool enableBotAI);
  // The cell at the configured start position, or null when the store has none there.
  std::shared_ptr<LevelCell> GetLevelCellForBot() const;
  // Removes every die of the table without touching the store's occupancy marks.
  void RemoveAllBots();

  void ComplitingMove(int characterId, engine::Vector2Int newCellId) override;
  void KillBot(int characterId) override;

  int botId() const { return _botId; }
  float timePassed() const { return _timePassed; }
  const std::map<int, Character*>& characterBackup() const { return state().parked; }

 protected:
  IEventBase& Listener() override { return *this; }
  void Update() override;
  void OnDestroy() override;

 private:
  void ClearStartCell(const LevelCell& start);
  void CreateBotController(int id, engine::Vector2Int startCell, bool enableBotAI);
  void DestroyController(int characterId);
  void RestoreGameTable();

  int _botId = 1;
  float _timePassed = 0;
};
