#include "characters/ArrowDisolver.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

// The renderer's own copy of its material stands in for a per-renderer property block: the other
// users of the shared material keep their value.
void ArrowDisolver::Awake() { _renderer = gameObject().GetComponent<engine::MeshRenderer>(); }

void ArrowDisolver::OnDisable() {
  Write(1);
  _currentDisolve = 1;
  _newDisolve() = 0;
}

// The last step may overshoot the target; the shader reads anything at or below it as done.
void ArrowDisolver::Update() {
  if (_currentDisolve <= _newDisolve()) return;
  _currentDisolve -= time().deltaTime * Speed;
  Write(_currentDisolve);
}

void ArrowDisolver::ForceFinish() {
  _currentDisolve = _newDisolve();
  Write(_currentDisolve);
}

void ArrowDisolver::Write(float value) {
  if (_renderer) _renderer->material().SetFloat(kDisolveProperty, value);
}
