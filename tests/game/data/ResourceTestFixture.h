#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/IUpdateResource.h"
#include "core/messages/UpdateResource_Message.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "game/core/BusTest.h"

// (Type, Count, Transaction, IsAdd) of one Resource.UpdateResource.
using Update = std::tuple<ResourceType, int, bool, bool>;

class UpdateResourceListener : public IUpdateResource {
 public:
  std::vector<Update> updates;
  std::function<void()> onUpdate;

  void I_UpdateResource(const Payload& data) override {
    const auto* message = data.Record<UpdateResource_Message>();
    ASSERT_NE(message, nullptr);
    updates.emplace_back(message->Type, message->Count, message->Transaction, message->IsAdd);
    if (onUpdate) onUpdate();
  }
  void Dispose() override { GEMP::RemoveAllInterfaceListeners(this); }
};

// A clean bus, an empty data folder of its own and a store that was never initialised.
class ResourceTest : public BusTest {
 protected:
  static constexpr auto MONEY = ResourceManager::ResourceType::MONEY;

  void SetUp() override {
    BusTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-resources-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    DataManager::Configure({folder_, "test-device", std::nullopt});
  }

  void TearDown() override {
    std::filesystem::remove_all(folder_);
    BusTest::TearDown();
  }

  // Loads the data manager (which may initialise the store while saving a first launch, and
  // logs doing so), then starts the store from these saved amounts with the listener in place.
  void InitFrom(std::vector<ResourceAmount> saved) {
    DataManager::EnsureLoaded();
    lines.clear();
    DataManager::PlayerData().Resources = std::move(saved);
    Listen();
    ResourceManager::Init();
  }

  void Listen() { GEMP::AddAllInterfaceListeners(&listener); }

  std::filesystem::path folder_;
  UpdateResourceListener listener;
};
