/*
 * Ends the win show at once, or readies it for another run; parts left null are skipped, and
 * ResetParams does not touch the arrow.
 */
#include "ui/WinViewAnimationFinisher.h"

#include "characters/ArrowDisolver.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

void WinViewAnimationFinisher::ForceStop() {
  if (Arrow) Arrow->ForceFinish();
  if (ConfettiParticles) ConfettiParticles->SetActive(false);
  if (DiceRotateAnimator) DiceRotateAnimator->SetBool(kForceFinish, true);
}

void WinViewAnimationFinisher::ResetParams() {
  if (ConfettiParticles) ConfettiParticles->SetActive(true);
  if (DiceRotateAnimator) DiceRotateAnimator->SetBool(kForceFinish, false);
}
