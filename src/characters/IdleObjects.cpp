/*
 * Keeps a last-in, first-out stock of inactive objects; an object leaves it through Take, or
 * through Forget before its pointer dangles.
 */
#include "characters/IdleObjects.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void IdleObjects::Give(engine::GameObject& object) {
  object.SetActive(false);
  // Holding one object twice would let two Take calls return it.
  if (std::find(idle_.begin(), idle_.end(), &object) == idle_.end()) idle_.push_back(&object);
}

engine::GameObject* IdleObjects::Take() {
  if (idle_.empty()) return nullptr;
  engine::GameObject* object = idle_.back();
  idle_.pop_back();
  object->scene().StartAgain(*object);
  return object;
}

void IdleObjects::Forget(engine::GameObject& object) { std::erase(idle_, &object); }
