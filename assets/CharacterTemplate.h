#pragma once

namespace engine {
class Resources;
}

// Registers "Character", the die every character manager creates: a Character with a trigger-
// seeking box and a body, its level label, its buff objects and its one-shot effects, and the
// meshes, materials and label pictures they draw with ("Mesh/Character/...",
// "Character/Materials/...", "Character/Sprites/..."). The die model itself comes from the models
// pool at run time. A path already registered is left alone.
//
//   Character (Character, BoxCollider, Rigidbody)
//     Canvas            the label, 100 units a metre, placed per tier by the Character
//       BuffCircle, BuffCircleBar (radial fill), BuffCircleOutline   hidden until a buff
//       MainCircle, MainCircleOutline, LevelText, ProgressSlider
//       BuffImage > HelmetIcon, SpringIcon, WingsIcon                 icons hidden until a buff
//       Icon                                                          hidden, unused
//     ShieldBuff, SpringBuff, WingsBuff    bobbing, hidden
//     PickUpEffect, DeathEffect, LevelUpEffect    particles, hidden
void AddCharacterTemplate(engine::Resources& resources);
