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
//       ThreatMark                                                    spikes, hidden unless a bot beats the player
//       BuffCircle, BuffCircleBar (radial fill), BuffCircleOutline   hidden until a buff
//       MainCircle, MainCircleOutline, LevelText, ProgressSlider
//       PlayerPointer                                                 hidden unless the player's
//       BuffImage > HelmetIcon, SpringIcon, WingsIcon                 icons hidden until a buff
//       Icon                                                          hidden, unused
//     PlayerMark        ring on the table, hidden unless the player's
//     ShieldBuff, SpringBuff, WingsBuff    bobbing, hidden
//     PickUpEffect, DeathEffect, LevelUpEffect    particles, hidden
void AddCharacterTemplate(engine::Resources& resources);
