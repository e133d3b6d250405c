/*
 * Derives one field layout from the configuration, then gives it, with a location's own assets, to
 * the table and environment registration.
 */
#include "assets/LocationTemplates.h"

#include "assets/EnvironmentTemplates.h"
#include "assets/FieldLayout.h"
#include "assets/LocationAssets.h"
#include "assets/TableTemplates.h"
#include "data/BaseDataObject.h"
#include "engine/resources/Resources.h"

void RegisterLocationTemplates(engine::Resources& resources, const BaseDataObject& config) {
  const FieldLayout field = FieldLayout::From(config);
  for (const Location& location : config.Locations) {
    // The Simple template stands for the prefix's whole set, so finding it skips both
    // registrations.
    if (resources.FindTemplate("Location/" + location.PrefabNamePrefix + "Simple")) continue;
    const LocationAssets assets(resources, location);
    TableTemplates::Register(resources, assets, field);
    EnvironmentTemplates::Register(resources, assets, field);
  }
}
