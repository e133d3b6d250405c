/*
 * Brings one run's services together: the public constructor prepares, locks and loads a data
 * folder, while ForTests works without one. The device identifier is fetched on first use, then
 * kept.
 */
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceIdentifier.h"

namespace engine {

Platform::Platform(const std::filesystem::path& dataFolder)
    : dataFolder_(DataFolder::Prepare(dataFolder)),
      folderLock_(std::in_place, dataFolder_),
      preferences_(dataFolder_) {}

// The identifier is already set, so deviceIdentifier() never turns to the disk.
Platform::Platform(Preferences preferences, std::string deviceIdentifier)
    : preferences_(std::move(preferences)), deviceIdentifier_(std::move(deviceIdentifier)) {}

// Returned as a prvalue, so no move constructor is needed.
Platform Platform::ForTests() { return Platform(Preferences::InMemory(), std::string(kTestDeviceIdentifier)); }

const std::string& Platform::deviceIdentifier() {
  if (!deviceIdentifier_) deviceIdentifier_ = DeviceIdentifier::LoadOrCreate(dataFolder_);
  return *deviceIdentifier_;
}

void Platform::RequestReview() {
  ++reviewRequests_;
  Console::Info(fmt::format("review dialog requested ({} so far)", reviewRequests_));
}

}  // namespace engine
