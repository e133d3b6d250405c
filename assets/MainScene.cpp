#include "assets/MainScene.h"

#include "engine/scene/Scene.h"

void BuildMainScene(engine::Scene& /*scene*/) {}
