#pragma once

#include <vector>

#include "core/ResourceAmount.h"
#include "core/ResourceType.h"
#include "engine/math/Vector2Int.h"

// The live store of the player's currency: balances, the pending amounts of the current run
// (a transaction) and the last committed transaction. Every change is announced with
// Resource.UpdateResource. The save record copies the balances through GetResourceForSave.
class ResourceManager {
 public:
  using ResourceType = ::ResourceType;

  ResourceManager() = delete;

  // Rebuilds the store from the saved progress; MONEY starts at 150 when the save has none.
  static void Init();
  // The balances in store order; initialises the store first if nobody has yet.
  static std::vector<ResourceAmount> GetResourceForSave();

  // The pending amount (transaction) or the balance; 0 when absent.
  static int HasResourceByType(ResourceType type, bool transaction);
  static bool HasResourceByType(const ResourceAmount& resource, bool transaction);
  // False before Init.
  static bool HasResourceByType(ResourceType type, int count, bool transaction);
  static int HasPrevTransactionResourceByType(ResourceType type);

  // Saturates at the int maximum. A negative count is refused (logged, nothing changes).
  static void AddResourceByType(ResourceType type, int count, bool transaction);
  static void AddResourceByType(const ResourceAmount& resource, bool transaction);
  // True when there was enough. Without clamp and too little nothing changes; with clamp
  // whatever there is gets taken, down to 0. A negative count is refused and gives false.
  static bool SpendResourceByType(ResourceType type, int count, bool clamp, bool transaction);
  static bool SpendResourceByType(const ResourceAmount& resource, bool clamp, bool transaction);

  // Moves the pending amounts into the balances and remembers them as the last transaction.
  static void CompleteTransaction();
  static void DiscardTransaction();

  // (the pair's type, a random count in [range.x, range.y)).
  static ResourceAmount GetRandomCountResource(const ResourceAmount& resource, engine::Vector2Int range);

  static bool IsInitialized();
  // Back to the never-initialised state, for tests.
  static void Reset();
};
