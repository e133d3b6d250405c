/*
 * Picks the location the win bar counts towards and fills in its two numbers. For gathers the
 * config's locations whose first requirement names the current location, takes the lowest one
 * whose level is not below the player's progress, then measures progress against that location's
 * requirement. Nothing is kept between calls.
 */
#include "ui/WinScreenNextLocation.h"

#include <algorithm>
#include <vector>

#include "core/SaturatingAdd.h"
#include "data/BaseDataObject.h"
#include "data/PlayerPrefsDataObject.h"

namespace {

int ProgressOf(const PlayerPrefsDataObject& player, int locationId) {
  for (const LocationProgress& entry : player.LocationProgress) {
    if (entry.Id == locationId) return entry.Progress;
  }
  return 0;
}

int ProgressAt(const PlayerPrefsDataObject& player, int index) {
  if (index < 0 || index >= static_cast<int>(player.LocationProgress.size())) return 0;
  return player.LocationProgress[static_cast<std::size_t>(index)].Progress;
}

// Only the first requirement counts, and a location without one is left out, which is what lets
// RequiredLevel call front(). The pointers refer into config.Locations.
std::vector<const Location*> OpenedFrom(const BaseDataObject& config, int locationIndex) {
  std::vector<const Location*> candidates;
  for (const Location& location : config.Locations) {
    if (!location.Requirement.empty() && static_cast<int>(location.Requirement.front().Id) == locationIndex) {
      candidates.push_back(&location);
    }
  }
  return candidates;
}

int RequiredLevel(const Location* location) { return location->Requirement.front().Level; }

}  // namespace

WinScreenNextLocation WinScreenNextLocation::For(const BaseDataObject& config, const PlayerPrefsDataObject& player) {
  WinScreenNextLocation next;
  std::vector<const Location*> candidates = OpenedFrom(config, player.CurrentLocationIndex);
  if (candidates.empty()) {
    next.target = player.CurrentLocation;
  } else {
    const int reached = ProgressOf(player, player.CurrentLocationIndex);
    // Taken before the sort, so it is the last candidate in config order.
    const Location* furthest = candidates.back();
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Location* a, const Location* b) { return RequiredLevel(a) < RequiredLevel(b); });
    // With levels 10, 20 and 30, a progress of 20 still picks 20, while 35 finds nothing ahead.
    auto ahead = std::find_if(candidates.begin(), candidates.end(),
                              [reached](const Location* l) { return RequiredLevel(l) >= reached; });
    next.target = ahead != candidates.end() ? **ahead : *furthest;
  }
  if (!next.target.Requirement.empty()) {
    const LocationRequirement& requirement = next.target.Requirement.front();
    next.total = requirement.Level;
    // One more than the stored progress, capped at one past the total: with total 20, progress 7
    // gives 8 and 50 gives 21.
    next.current = std::max(0, std::min(SaturatingAdd(ProgressAt(player, static_cast<int>(requirement.Id)), 1),
                                        SaturatingAdd(next.total, 1)));
  }
  return next;
}
