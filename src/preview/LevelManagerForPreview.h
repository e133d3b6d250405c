#pragma once

#include <cstdint>

#include "core/events/IHideLevelPreview.h"
#include "core/events/ISelectLevelPreview.h"
#include "core/events/IShowLevelPreview.h"
#include "level/LevelCell.h"
#include "level/LevelManager.h"

// The small self-playing field of the location menu: the configuration's fixed rows, dressed in
// the location being browsed. Dice and bots read the one level store, so the game's lines and
// their companion values are parked while the preview is shown and put back when it closes.
class LevelManagerForPreview : public LevelManager,
                               public IShowLevelPreview,
                               public IHideLevelPreview,
                               public ISelectLevelPreview {
 public:
  void I_ShowLevelPreview(const Payload& data) override;
  void I_HideLevelPreview(const Payload& data) override;
  void I_SelectLevelPreview(const Payload& data) override;
  void Dispose() override { LevelManager::Dispose(); }

  bool isShown() const { return _shown; }
  std::int32_t lastInstancedLocationId() const { return _lastInstancedLocationId; }

 protected:
  IEventBase& Listener() override { return *this; }
  void OnDestroy() override;

 private:
  void ParkGameLevel();
  void RestoreGameLevel();
  void FillWithPreviewRows();
  void Redress(int locationIndex);
  void PlaceFinish();

  std::int32_t _lastInstancedLocationId = -1;
  LevelMap _levelBackup;
  std::int32_t _maxIndexBackup = 0;
  std::int32_t _minIndexBackup = 0;
  std::int32_t _elementsInLineBackup = 0;
  std::int32_t _finishLineBackup = 0;
  bool _shown = false;
};
