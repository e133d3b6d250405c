/*
 * Switches each listed particle object by location id; an id without an entry turns all off.
 */
#include "ui/NewAchivementParticleSelector.h"

#include "engine/scene/GameObject.h"

void NewAchivementParticleSelector::EnableParticles(int locationId) {
  for (const NewLocationParticles& particles : LocationParticles) {
    if (particles.ParticlesObject) particles.ParticlesObject->SetActive(particles.LocationId == locationId);
  }
}
