/*
 * Keeps one die's points, tier, buff and look in step. A change of points picks the tier from the
 * configuration, and the tier picks the label, the progress bar and a model borrowed from the pool
 * shared through CharacterManager. That model must go back under the key it was taken by before
 * another replaces it. A buff is a countdown routine with a blinking routine beside it, and the
 * label's colours follow CurrentBuff, so it is set before painting. Deaths also run as routines,
 * which hide the model, hand the die to its idle store or destroy it. Give a die its id before its
 * level, since the id chooses the skin.
 */
#include "characters/Character.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "characters/CharacterManager.h"
#include "characters/DieFeedback.h"
#include "characters/IdleObjects.h"
#include "core/GameFlags.h"
#include "core/LogSystem.h"
#include "core/SaturatingAdd.h"
#include "core/UIExtensions.h"
#include "data/DataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/UpgradeManager.h"

namespace {

// Where the model and the label sit for each tier, so every shape rests on the table top.
constexpr engine::Vector3 kDiceStartPosition[] = {{0, 0, 0},     {0, 0.015f, 0}, {0, 0.06f, 0},
                                                  {0, 0.065f, 0}, {0, 0.065f, 0}, {0, 0.07f, 0}};
constexpr engine::Vector3 kCanvasPositionForModel[] = {{0, 0.15f, 0},  {0, 0.15f, 0},  {0, 0.22f, 0},
                                                       {0, 0.235f, 0}, {0, 0.215f, 0}, {0, 0.25f, 0}};

// Indexes both tables above without a bounds check, so a new tier needs a row in each of them.
std::size_t TierIndex(DiceType type) { return static_cast<std::size_t>(type); }

}  // namespace

// These names form part of the pool keys built by ModelKey, so changing one makes its models
// unfindable. A value outside the enumerators falls through the switch to "d4".
const char* Character::TierName(DiceType type) {
  switch (type) {
    case DiceType::d4: return "d4";
    case DiceType::d6: return "d6";
    case DiceType::d8: return "d8";
    case DiceType::d12: return "d12";
    case DiceType::d20: return "d20";
    case DiceType::d32: return "d32";
  }
  return "d4";
}

std::string Character::ModelKey(const DiceCustomize& customize, DiceType type) {
  return customize.PrefabNamePrefix + TierName(type);
}

// Both bounds are inclusive and the first matching entry wins. Points that no entry covers give
// nullopt, on which SetLevel and UpdateLevelText keep the tier the die already has.
std::optional<Dice> Character::CalculateDice(int level) {
  for (const Dice& dice : DataManager::BaseData().DiceList) {
    if (dice.MinLevel <= level && level <= dice.MaxLevel) return dice;
  }
  return std::nullopt;
}

// "tier" is the raw enumerator value, one less than the number shown on the label; "points" keeps
// its fraction.
nlohmann::json Character::ToJson() const {
  return {{"CharacterId", CharacterId},
          {"cell", {CurrentCellId.x, CurrentCellId.y}},
          {"points", FragPointsCount},
          {"tier", static_cast<int>(CurrentDice.Type)},
          {"buff", static_cast<int>(CurrentBuff)},
          {"moving", IsMovingNow}};
}

// Remembers how the parts look before anything changes them. The outline colour must be read
// before SetCharacterId, which may paint it in the player's colour, and ResetAsNew depends on the
// snapshot taken here.
void Character::Awake() {
  AnimationStateLenght = kJumpSeconds;
  if (BuffImage) BuffImageStartPosition = BuffImage->transform().localPosition;
  for (const BuffColors& row : BuffColorsList) _buffDic[row.Buff] = row;
  if (MainCircleOutline) _botOutlineColor = MainCircleOutline->color;
  _asMade.Capture(gameObject());
}

void Character::Start() { ApplyMaterial(); }

// The spring is spent by its landing, before its countdown runs out.
void Character::Update() {
  ApplyMaterial();
  if (SpringBuff && SpringBuff->activeSelf() && CurrentBuff != ::TableType::Buf2) SpringBuff->SetActive(false);
}

// Takes the die out of the lists that point at it and ends the tweens on its transform, so nothing
// goes on using an object that is gone.
void Character::OnDestroy() {
  CharacterManager::Forget(*this);
  if (_idle) _idle->Forget(gameObject());
  scene().tweens().Kill(transform());
}

// Copies into the storage the die already has, so dealing it again allocates nothing.
void Character::ResetAsNew() {
  static const DiceCustomize kNoSkin;
  static const Dice kNoTier;
  scene().tweens().Kill(transform());
  // Must come before _customize is cleared below: the skin's Id decides whether the model gets the
  // plain player material back.
  ReturnModelToPool();
  StopBuffRoutines();
  if (Feedback) Feedback->Reset();
  _asMade.Restore();
  FragPointsCount = 0;
  CharacterId = -1;
  AnimationStateLenght = kJumpSeconds;
  IsMovingNow = false;
  CurrentCellId = NextCellId = StartPosition = {};
  CurrentBuff = ::TableType::Empty;
  CurrentDice = kNoTier;
  IsSpringFlying = false;
  _dead = false;
  // Left set, the old colour would be put on the next model by ApplyMaterial.
  _newMaterial.reset();
  _customize = kNoSkin;
  _currentCustomizeIndex = 0;
}

// Runs every frame as well as on a model change, so a colour given by SetMaterial before there is
// a model still arrives. Without such a colour the model keeps its own material.
void Character::ApplyMaterial() {
  if (_newMaterial && DiceMesh && DiceMesh->sharedMaterial != _newMaterial) DiceMesh->SetSharedMaterial(_newMaterial);
}

// Bots always wear the first skin; the player wears the selected one.
void Character::SetCharacterId(int newId) {
  CharacterId = newId;
  _currentCustomizeIndex = newId < 0 ? DataManager::PlayerData().CurrentDiceCustomizeIndex : 0;
  const auto& skins = DataManager::BaseData().DiceCustomize;
  // A saved index outside the skin list falls back to the first skin, and an empty list leaves the
  // skin as it was. The model already worn is not swapped here; the next SetDiceModel uses the new
  // skin.
  if (_currentCustomizeIndex >= 0 && static_cast<std::size_t>(_currentCustomizeIndex) < skins.size()) {
    _customize = skins[static_cast<std::size_t>(_currentCustomizeIndex)];
  } else if (!skins.empty()) {
    _customize = skins.front();
  }
  ShowPlayerMark();
}

void Character::ShowPlayerMark() {
  const bool player = !IsBot();
  // The ring on the table needs a visible model, so a player whose model was hidden by death gets
  // none; a die with no model yet still shows it.
  UIExtensions::Show(PlayerMark, player && (!DiceObject || DiceObject->activeSelf()));
  UIExtensions::Show(PlayerPointer, player);
  if (MainCircleOutline) MainCircleOutline->color = player ? PlayerOutlineColor : _botOutlineColor;
  if (player) UIExtensions::Show(ThreatMark, false);
}

void Character::SetThreat(bool threat) { UIExtensions::Show(ThreatMark, threat && IsBot()); }

bool Character::IsThreat() const { return ThreatMark && ThreatMark->gameObject().activeSelf(); }

// Sets the points outright, where UpdateLevelText adds to them, and rebuilds the model even if the
// tier is the same. The player's score is untouched.
void Character::SetLevel(int level) {
  FragPointsCount = static_cast<float>(level);
  if (std::optional<Dice> dice = CalculateDice(level)) CurrentDice = *dice;
  if (LevelText) LevelText->text = std::to_string(static_cast<int>(CurrentDice.Type) + 1);
  SetProgress();
  SetDiceModel(nullptr);
}

// The label shows the tier number, never the points; only a change of tier swaps the model.
void Character::UpdateLevelText(float fragPoints) {
  FragPointsCount += fragPoints;
  // The tier is judged on whole points while FragPointsCount keeps the fraction: 10.7 points count
  // as 10.
  const int points = static_cast<int>(FragPointsCount);
  const std::optional<Dice> dice = CalculateDice(points);
  if (dice && dice->Type != CurrentDice.Type) {
    CurrentDice = *dice;
    UIExtensions::Show(LevelUpEffect, true);
    SetDiceModel(nullptr);
    if (LevelText) LevelText->text = std::to_string(static_cast<int>(CurrentDice.Type) + 1);
  }
  SetProgress();
  if (Feedback) Feedback->ShowGain(fragPoints);
  // Only the whole part of a gain reaches the score, so 2.5 adds 2, and the sum saturates instead
  // of overflowing.
  if (CharacterId < 0) PlayerScore() = SaturatingAdd(PlayerScore(), static_cast<int>(fragPoints));
}

void Character::SetProgress() {
  if (!ProgressSlider) return;
  const auto& list = DataManager::BaseData().DiceList;
  const std::size_t tier = TierIndex(CurrentDice.Type);
  // Takes the previous tier's top from the entry before this one, so DiceList must be in tier
  // order. With a previous top of 5 and an own top of 10, the span is 5: 6 points give 0 and 10
  // points give 0.8.
  const float previousMax = tier >= 1 && tier - 1 < list.size() ? static_cast<float>(list[tier - 1].MaxLevel) : 0.0f;
  const float span = static_cast<float>(CurrentDice.MaxLevel) - previousMax;
  // Guards the division when the tier has no width, as with a default Dice; the bar then keeps its
  // last value.
  if (span <= 0) return;
  ProgressSlider->SetValue((FragPointsCount - 1 - previousMax) / span);
}

void Character::SetDiceModel(const DiceCustomize* newCustomize) {
  // The old model goes back first, while _customize still describes the skin it belongs to.
  ReturnModelToPool();
  if (newCustomize) _customize = *newCustomize;
  const std::string key = ModelKey(_customize, CurrentDice.Type);
  if (!CharacterManager::DicesPool() || !CharacterManager::DicesPool()->HasType(key)) {
    LogSystem::Log("Character: no die model \"" + key + "\"", LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
    // The old model has already been returned, so the die stays without one until a later call
    // finds its key.
    return;
  }
  DiceObject = CharacterManager::DicesPool()->GetGameObjectOfType(key);
  DiceObject->SetParent(&gameObject(), false);
  DiceObject->transform().localPosition = kDiceStartPosition[TierIndex(CurrentDice.Type)];
  // ReturnModelToPool reads this name back as the pool key, so nothing may rename the model while
  // the die wears it.
  DiceObject->SetName(key);
  if (Canvas) Canvas->transform().localPosition = kCanvasPositionForModel[TierIndex(CurrentDice.Type)];
  DiceMesh = DiceObject->GetComponentInChildren<engine::MeshRenderer>(true);
  ApplyMaterial();
  PlaceBuffImage();
}

// A model of the first skin goes back without a bot colour, so the next die to take it starts clean.
void Character::ReturnModelToPool() {
  if (!DiceObject) return;
  if (Feedback) Feedback->SettleModel();
  if (_customize.Id == 0 && DiceMesh && CharacterManager::PlayerColor()) {
    DiceMesh->SetSharedMaterial(CharacterManager::PlayerColor());
  }
  if (CharacterManager::DicesPool() && CharacterManager::DicesPool()->HasType(DiceObject->name())) {
    CharacterManager::DicesPool()->SetGameObjectOfType(DiceObject->name(), DiceObject);
  }
  // Both pointers go together: once returned, the model may be worn by another die, which this one
  // must not repaint.
  DiceObject = nullptr;
  DiceMesh = nullptr;
}

void Character::PlaceBuffImage() {
  // Up to two digits the image stays where it is; from three on it moves left by one step for each
  // extra digit.
  if (!BuffImage || FragPointsCount < 100) return;
  const int points = static_cast<int>(FragPointsCount);
  // The added 0.5 makes exact powers of ten count properly: 100 gives log10(100.5), just over 2,
  // hence 3 digits and a shift of 0.7, where a bare log10(100) would give 2.
  const int digits = static_cast<int>(std::ceil(std::log10(std::abs(points) + 0.5)));
  BuffImage->transform().localPosition =
      BuffImageStartPosition - engine::Vector3{static_cast<float>(digits - 2) * kBuffImageStep, 0, 0};
}

void Character::UpdateDiceModel(int modelIndex) {
  const auto& skins = DataManager::BaseData().DiceCustomize;
  if (modelIndex < 0 || static_cast<std::size_t>(modelIndex) >= skins.size()) return;
  _currentCustomizeIndex = modelIndex;
  SetDiceModel(&skins[static_cast<std::size_t>(modelIndex)]);
}

// A new buff replaces the running countdown, so durations never add up.
void Character::BuffReceive(::TableType buff) {
  StopBuffRoutines();
  const LevelData& level = DataManager::CurrentLevelData();
  const auto record = level.BuffDictionary.find(buff);
  if (record == level.BuffDictionary.end()) {
    LogSystem::Log("Character: no buff record for kind " + std::to_string(static_cast<int>(buff)),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    return;
  }
  // Set before Row and PaintLabel are called, as both choose the icon and colours by it.
  CurrentBuff = record->second.Id;
  ShowRing(true);
  UIExtensions::Show(MainCircleOutline, false);
  if (const BuffColors* row = Row()) {
    UIExtensions::Show(row->Icon, true);
    UIExtensions::Show(LevelText, row->EnableLevelText);
  }
  PaintLabel();
  if (CurrentBuff == ::TableType::Buf3) UIExtensions::Show(WingsBuff, true);
  if (CurrentBuff == ::TableType::Buf1) UIExtensions::Show(ShieldBuff, true);
  if (CurrentBuff == ::TableType::Buf2) UIExtensions::Show(SpringBuff, true);
  _buffCoroutine = StartRoutine(BuffTimer(UpgradeManager::CalcBuffDuration(record->second)));
}

// The pause is looked at only before the countdown starts; then it follows frame time.
engine::Routine Character::BuffTimer(float time) {
  while (GameFlags::GamePaused()) co_await engine::NextFrame{};
  // Started only after the pause, with the same time, so that the blinking and the countdown share
  // one starting point.
  _blinkCoroutine = StartRoutine(BuffHighlighter(time));
  float remaining = time;
  // A time of zero or less skips the loop, which also keeps the division below from meeting a
  // zero.
  while (remaining > 0) {
    if (BuffCircleBar) BuffCircleBar->SetFillAmount(remaining / time);
    co_await engine::NextFrame{};
    remaining -= scene().time().deltaTime;
  }
  CurrentBuff = ::TableType::Empty;
  BuffTimeout();
}

engine::Routine Character::BuffHighlighter(float time) {
  // Four blinks of twice 0.25 s fill the 2 s lead: a 10 s buff blinks from second 8 until it ends.
  co_await engine::WaitForSeconds{time - kBlinkLead};
  for (int blink = 0; blink < kBlinks; ++blink) {
    ShowRing(false);
    co_await engine::WaitForSeconds{kBlinkSeconds};
    ShowRing(true);
    co_await engine::WaitForSeconds{kBlinkSeconds};
  }
}

// Callers clear CurrentBuff first, so the buff objects cannot be picked by it: all go. A buff
// shorter than the blinking would otherwise have its ring switched on again after it ended.
void Character::BuffTimeout() {
  // Stops the blinking alone, because BuffTimer calls this method while it is itself still
  // running.
  StopBlinking();
  UIExtensions::Show(WingsBuff, false);
  UIExtensions::Show(SpringBuff, false);
  UIExtensions::Show(ShieldBuff, false);
  ShowRing(false);
  UIExtensions::Show(MainCircleOutline, true);
  for (const BuffColors& row : BuffColorsList) UIExtensions::Show(row.Icon, false);
  UIExtensions::Show(LevelText, true);
  PaintLabel();
}

// The handles would name routines that no longer run.
void Character::StopBuffRoutines() {
  // Ends every routine of this die, so a pending HideModelLater, DestroyLater or
  // ApplyMaterialNextFrame is dropped too.
  StopAllRoutines();
  _buffCoroutine.reset();
  _blinkCoroutine.reset();
}

void Character::StopBlinking() {
  if (_blinkCoroutine) StopRoutine(*_blinkCoroutine);
  _blinkCoroutine.reset();
}

void Character::ShowRing(bool shown) {
  UIExtensions::Show(BuffCircle, shown);
  UIExtensions::Show(BuffCircleBar, shown);
  UIExtensions::Show(BuffCircleOutline, shown);
}

void Character::PaintLabel() {
  if (BuffCircleOutline) BuffCircleOutline->color = _outlineColor();
  if (BuffCircleBar) BuffCircleBar->color = _buffBarColor();
  if (MainCircle) MainCircle->color = _mainCircleColor();
}

// Rows by position: Empty, Buf1, Buf2, and the last row for anything else.
const Character::BuffColors* Character::Row() const {
  if (BuffColorsList.empty()) return nullptr;
  std::size_t row = 3;
  if (CurrentBuff == ::TableType::Empty) row = 0;
  if (CurrentBuff == ::TableType::Buf1) row = 1;
  if (CurrentBuff == ::TableType::Buf2) row = 2;
  // Clamped for a short list: with three rows, Buf3 takes index 2 instead of 3. The order of the
  // rows matters here, not their Buff field.
  return &BuffColorsList[std::min(row, BuffColorsList.size() - 1)];
}

engine::Color Character::_outlineColor() const { return Row() ? Row()->OutLineColor : engine::Color::White(); }
engine::Color Character::_buffBarColor() const { return Row() ? Row()->BuffBarColor : engine::Color::White(); }
engine::Color Character::_mainCircleColor() const { return Row() ? Row()->MainCircleColor : engine::Color::White(); }

// Off and on again, so a second pick-up while the first still plays starts its effect over.
void Character::PickUpItem() {
  UIExtensions::Show(PickUpEffect, false);
  UIExtensions::Show(PickUpEffect, true);
}

void Character::KnockOff(engine::Vector3 direction) {
  if (Feedback) Feedback->KnockOff(direction);
}

void Character::TurnOffAllEffects() {
  if (_buffCoroutine) StopRoutine(*_buffCoroutine);
  _buffCoroutine.reset();
  UIExtensions::Show(ShieldBuff, false);
  UIExtensions::Show(SpringBuff, false);
  UIExtensions::Show(WingsBuff, false);
  UIExtensions::Show(LevelUpEffect, false);
}

// The player's die stays on the board after a death, only its model goes.
void Character::RandomDie() {
  TurnOffAllEffects();
  UIExtensions::Show(DeathEffect, true);
  if (Feedback) Feedback->Leave();
  StartRoutine(HideModelLater());
}

engine::Routine Character::HideModelLater() {
  co_await engine::WaitForSeconds{kEffectSeconds};
  while (Feedback && Feedback->leaving()) co_await engine::NextFrame{};
  // Hidden but not returned to the pool, so RevivePlayer can show the same model again.
  UIExtensions::Show(DiceObject, false);
  UIExtensions::Show(PlayerMark, false);
}

void Character::RevivePlayer() {
  _dead = false;
  if (Feedback) Feedback->SettleModel();
  // Shown before ShowPlayerMark runs, which gives the ring only to a die whose model is active.
  UIExtensions::Show(DiceObject, true);
  UIExtensions::Show(DeathEffect, false);
  UIExtensions::Show(Canvas, true);
  ShowPlayerMark();
}

// A die knocked off or falling in plays its way out before it goes; any other just vanishes.
void Character::Remove() {
  TurnOffAllEffects();
  UIExtensions::Show(DeathEffect, true);
  // With an exit to play, the model stays visible, and DestroyLater waits for the exit to end.
  if (!Feedback || Feedback->Leave() == DieFeedback::Exit::None) UIExtensions::Show(DiceObject, false);
  UIExtensions::Show(PlayerMark, false);
  UIExtensions::Show(Canvas, false);
  StartRoutine(DestroyLater());
}

// A die with somewhere to go waits there, its model back with the others.
engine::Routine Character::DestroyLater() {
  UIExtensions::Show(Canvas, false);
  // Waits for the death effect and then for any exit still playing, whichever lasts longer.
  co_await engine::WaitForSeconds{kEffectSeconds};
  while (Feedback && Feedback->leaving()) co_await engine::NextFrame{};
  if (_idle) {
    ReturnModelToPool();
    _idle->Give(gameObject());
  } else {
    scene().Destroy(&gameObject());
  }
}

void Character::PlayerLoseGame() {
  _dead = true;
  StopBuffRoutines();
  LogSystem::Log("Player die");
}

void Character::EnableLevelText(bool state) { UIExtensions::Show(Canvas, state); }

void Character::SetMeshMaterial(std::shared_ptr<engine::Material> material) {
  StartRoutine(ApplyMaterialNextFrame(std::move(material)));
}

engine::Routine Character::ApplyMaterialNextFrame(std::shared_ptr<engine::Material> material) {
  co_await engine::NextFrame{};
  // Looked up after the wait, so the material goes to the model worn by then, or to none if the
  // die has lost it.
  if (DiceMesh) DiceMesh->SetSharedMaterial(std::move(material));
}

