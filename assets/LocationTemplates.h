#pragma once

struct BaseDataObject;

namespace engine {
class Resources;
}

// Registers, for every configured location, the templates the level managers and the title
// screen load by "Location/" + PrefabNamePrefix + name: the tables of every kind (TableTemplates)
// and the water, scenery, fog backdrop and finish (EnvironmentTemplates), with their meshes and
// materials. Locations sharing a prefix share one set; a prefix already registered is left alone.
void RegisterLocationTemplates(engine::Resources& resources, const BaseDataObject& config);
