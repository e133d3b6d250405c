/*
 * Keeps the player's currency amounts for the session: a committed list, a pending transaction and
 * the last completed transaction. Init fills the committed list from the player record, additions
 * and spending work on either the committed or the pending list, and CompleteTransaction moves
 * pending amounts into the committed one. Changes are announced through GEMP, and listeners may
 * call back in, so the methods bring the store up to date before they emit. GetResourceForSave
 * hands the committed list back for saving; pending amounts are not part of it.
 */
#include "data/ResourceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/GEMP.h"
#include "core/GameSession.h"
#include "core/LogSystem.h"
#include "core/messages/UpdateResource_Message.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"

namespace {

using Type = ResourceManager::ResourceType;

// A handful of currencies at most: a vector keeps insertion order for free.
using Amounts = std::vector<std::pair<Type, int>>;

constexpr int kStartingMoney = 150;
constexpr int kMaxAmount = std::numeric_limits<int>::max();

struct Store {
  bool initialized = false;
  Amounts resources;
  Amounts transaction;
  // Replaced by each CompleteTransaction, even an empty one, and cleared by Init.
  Amounts prevTransaction;
};

Store& TheStore() { return GameSession::Get<Store>(); }

int* Find(Amounts& amounts, Type type) {
  auto it = std::find_if(amounts.begin(), amounts.end(), [type](const auto& entry) { return entry.first == type; });
  return it == amounts.end() ? nullptr : &it->second;
}

// The reference is valid only until another entry is added to the same list, so do not hold it
// across an event.
int& FindOrEnter(Amounts& amounts, Type type, int initial) {
  if (int* amount = Find(amounts, type)) return *amount;
  amounts.emplace_back(type, initial);
  return amounts.back().second;
}

Amounts& Chosen(bool transaction) { return transaction ? TheStore().transaction : TheStore().resources; }

// The count is the new total, not the change: adding 50 to 100 announces 150.
void EmitUpdate(Type type, int count, bool transaction, bool isAdd) {
  GEMP::Emit(EventType::Resource::UpdateResource, UpdateResource_Message(type, count, transaction, isAdd));
}

bool RefuseNegative(const char* operation, Type type, int count) {
  if (count >= 0) return false;
  LogSystem::Log(fmt::format("ResourceManager: {} of {} refused for type {}", operation, count, static_cast<int>(type)),
                 LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
  return true;
}

// A repeated type or a negative count would only come from a damaged save; keep what can be
// kept instead of losing the whole store.
Amounts ReadSaved(const std::vector<ResourceAmount>& saved) {
  Amounts amounts;
  for (const ResourceAmount& entry : saved) {
    if (Find(amounts, entry.Type)) {
      LogSystem::Log(fmt::format("ResourceManager: saved resource type {} appears twice, keeping the first",
                                 static_cast<int>(entry.Type)),
                     LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
      continue;
    }
    if (entry.Count < 0) {
      LogSystem::Log(fmt::format("ResourceManager: saved resource type {} has count {}, using 0",
                                 static_cast<int>(entry.Type), entry.Count),
                     LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    }
    // A negative count still makes an entry, so damaged money becomes 0 and does not earn the
    // starting amount in Init.
    amounts.emplace_back(entry.Type, std::max(entry.Count, 0));
  }
  return amounts;
}

}  // namespace

void ResourceManager::Init() {
  // A copy: listeners of the events below may save, which rewrites the saved list.
  const std::vector<ResourceAmount> saved = DataManager::PlayerData().Resources;
  Store& store = TheStore();
  store.resources = ReadSaved(saved);
  store.transaction.clear();
  store.prevTransaction.clear();
  // Complete before the first event, so a listener that saves writes the whole store.
  const Amounts announced = store.resources;
  // Only a missing entry gets the starting money; a player who saved 0 keeps 0.
  if (!Find(store.resources, Type::MONEY)) store.resources.emplace_back(Type::MONEY, kStartingMoney);
  // Must precede the events: a listener that saves calls GetResourceForSave, which would otherwise
  // run Init again.
  store.initialized = true;

  for (const auto& [type, count] : announced) {
    EmitUpdate(type, count, false, false);
    EmitUpdate(type, 0, true, false);
  }
}

std::vector<ResourceAmount> ResourceManager::GetResourceForSave() {
  // A save made before the store is loaded would otherwise write an empty list over the saved
  // amounts.
  if (!TheStore().initialized) Init();
  std::vector<ResourceAmount> result;
  for (const auto& [type, count] : TheStore().resources) result.emplace_back(type, count);
  return result;
}

int ResourceManager::HasResourceByType(ResourceType type, bool transaction) {
  const int* amount = Find(Chosen(transaction), type);
  // A type never entered and one spent down to nothing both give 0.
  return amount ? *amount : 0;
}

bool ResourceManager::HasResourceByType(const ResourceAmount& resource, bool transaction) {
  return HasResourceByType(resource.Type, resource.Count, transaction);
}

bool ResourceManager::HasResourceByType(ResourceType type, int count, bool transaction) {
  if (!TheStore().initialized) return false;
  const int* amount = Find(Chosen(transaction), type);
  // A type without an entry fails even for a count of 0.
  return amount && *amount >= count;
}

int ResourceManager::HasPrevTransactionResourceByType(ResourceType type) {
  const int* amount = Find(TheStore().prevTransaction, type);
  return amount ? *amount : 0;
}

void ResourceManager::AddResourceByType(ResourceType type, int count, bool transaction) {
  if (RefuseNegative("addition", type, count)) return;
  Amounts& amounts = Chosen(transaction);
  int updated = count;
  if (int* amount = Find(amounts, type)) {
    // Compares with the room left, so the sum is never formed when it would overflow. Holding
    // 2147483600 and adding 100 leaves room for only 47, so the amount stops at 2147483647.
    updated = kMaxAmount - *amount < count ? kMaxAmount : *amount + count;
    *amount = updated;
  } else {
    amounts.emplace_back(type, count);
  }
  EmitUpdate(type, updated, transaction, true);
}

void ResourceManager::AddResourceByType(const ResourceAmount& resource, bool transaction) {
  AddResourceByType(resource.Type, resource.Count, transaction);
}

// Returns whether the amount covered the whole count, not whether anything was taken. Holding 30
// and spending 50 returns false either way: with clamp the amount drops to 0 and is announced,
// without it the 30 stay and no event is sent.
bool ResourceManager::SpendResourceByType(ResourceType type, int count, bool clamp, bool transaction) {
  if (RefuseNegative("spending", type, count)) return false;
  // An absent type is entered at 0 even if the spending then fails.
  int& amount = FindOrEnter(Chosen(transaction), type, 0);
  const bool enough = amount >= count;
  if (clamp || enough) {
    amount = std::max(amount - count, 0);  // both non-negative: no overflow
    EmitUpdate(type, amount, transaction, false);
  }
  return enough;
}

bool ResourceManager::SpendResourceByType(const ResourceAmount& resource, bool clamp, bool transaction) {
  return SpendResourceByType(resource.Type, resource.Count, clamp, transaction);
}

void ResourceManager::CompleteTransaction() {
  // Settle the books before announcing: a listener then never sees the money twice, and
  // anything it adds to the new transaction is kept.
  Store& store = TheStore();
  store.prevTransaction = std::exchange(store.transaction, {});
  // The loop runs over its own copy because a listener may complete another transaction, which
  // replaces prevTransaction.
  const Amounts committed = store.prevTransaction;
  for (const auto& [type, amount] : committed) {
    // With 100 committed and 50 pending, listeners hear 150 for the committed amount, then 0 for
    // the pending one.
    AddResourceByType(type, amount, false);
    EmitUpdate(type, 0, true, false);
  }
}

// Committed amounts and prevTransaction stay untouched; listeners only hear that each pending
// amount is now 0.
void ResourceManager::DiscardTransaction() {
  const Amounts dropped = std::exchange(TheStore().transaction, {});
  for (const auto& entry : dropped) EmitUpdate(entry.first, 0, true, false);
}

ResourceAmount ResourceManager::GetRandomCountResource(const ResourceAmount& resource, engine::Vector2Int range) {
  // Only the type is taken from the resource; its count is ignored. Random::Range decides how the
  // bounds count.
  return {resource.Type, engine::Random::Range(range.x, range.y)};
}

bool ResourceManager::IsInitialized() { return TheStore().initialized; }

// Clears the initialized flag too, so the next GetResourceForSave loads from the player record
// again.
void ResourceManager::Reset() { TheStore() = Store{}; }
