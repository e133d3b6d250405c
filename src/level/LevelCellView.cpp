/*
 * Switches a table between standing and spent: ConsumeBuff and Destroy change its parts, and
 * OnEnable puts item, collider and animator state back for the next use.
 */
#include "level/LevelCellView.h"

#include "core/VibrationUtils.h"
#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

void LevelCellView::Start() { instanced_ = true; }

// A view taken from its pool stands as new; the very first activation has nothing to undo.
void LevelCellView::OnEnable() {
  if (!instanced_) return;
  if (Buff) Buff->SetActive(true);
  if (DestroyAnimator) {
    if (engine::BoxCollider* collider = Collider()) collider->isTrigger = true;
    DestroyAnimator->SetInteger(kStateParameter, 0);
  }
}

void LevelCellView::ConsumeBuff() {
  // Without an item there is neither vibration nor effect.
  if (!Buff) return;
  Buff->SetActive(false);
  if (DataManager::GameSettings().EnableVibration) VibrationUtils::Vibrate(false, VibrationUtils::VibrationType::Small);
  if (BuffEffect) BuffEffect->SetActive(true);
}

void LevelCellView::Destroy() {
  // A table without an animator does not collapse, and its collider stays as it is.
  if (!DestroyAnimator) return;
  if (engine::BoxCollider* collider = Collider()) collider->isTrigger = false;
  DestroyAnimator->SetInteger(kStateParameter, 1);
}

engine::BoxCollider* LevelCellView::Collider() const { return gameObject().GetComponent<engine::BoxCollider>(); }
