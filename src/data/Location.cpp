/*
 * Derives a location's fog colour from its text form.
 */
#include "data/Location.h"

#include "data/HtmlColor.h"

void Location::ApplyFogColorString() {
  if (const auto color = HtmlColor::Parse(FogColorString)) FogColor = *color;
}
