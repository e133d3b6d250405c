#pragma once

namespace engine {
class Resources;
}

// Registers "BotInput", the controller the game's character manager puts under itself for every
// bot: a bare object holding a BotInput. A path already registered is left alone.
void AddBotInputTemplate(engine::Resources& resources);
