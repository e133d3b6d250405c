/*
 * Plays the Confetti effect if one is assigned, otherwise does nothing.
 */
#include "ui/FinishParticles.h"

#include "engine/anim/ParticleSystem.h"

void FinishParticles::Play() {
  if (Confetti) Confetti->Play();
}
