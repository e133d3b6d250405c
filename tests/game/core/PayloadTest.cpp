/*
 * Payloads are built from the values they can carry and checked in two ways: by the JSON they
 * write and by the typed reads that take the value out again. Scene objects are held as pointers,
 * so they must outlive the payload, while message records are copied in and shared between copies
 * of the payload. The JSON tests run over tables of a payload and its expected text, so a renamed
 * key makes its row fail. The static_asserts fix at compile time what may be turned into a
 * payload.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>

#include "core/GEMPMessage.h"
#include "core/Payload.h"
#include "core/messages/ADLoaded_Message.h"
#include "core/messages/AD_Message.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/BotJumpInfo.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "core/messages/DeOccupyCell_Message.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/EventFreeResourceAD_Message.h"
#include "core/messages/EventWinReward_Message.h"
#include "core/messages/HideLevelPreview_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/MoveCameraParams.h"
#include "core/messages/NewAchievementMessage.h"
#include "core/messages/OccupyCell_Message.h"
#include "core/messages/OfflineIncome_Message.h"
#include "core/messages/SelectLevelPreview_Message.h"
#include "core/messages/ShowHideADBlockScreen_Message.h"
#include "core/messages/ShowLevelPreview_Message.h"
#include "core/messages/UpdateResource_Message.h"
#include "core/messages/UpgradeAnalytics_Message.h"
#include "core/messages/UpgradeLevelUpAD_Message.h"
#include "core/messages/UpgradeLevelUpSuccess_Message.h"
#include "core/messages/UpgradeLevelUp_Message.h"

namespace {

using nlohmann::json;

// Stand-ins for the die and the cell, which write themselves the same way.
class FakeDie : public PayloadObject {
 public:
  explicit FakeDie(int id) : id_(id) {}
  // The outer braces hold one pair whose first element is a string, so the library builds an
  // object and not an array.
  json ToJson() const override { return {{"CharacterId", id_}}; }

 private:
  int id_;
};

class FakeCell : public PayloadObject {
 public:
  FakeCell(engine::Vector2Int id, int tableType) : id_(id), tableType_(tableType) {}
  // The inner list holds two numbers and no string key, so it becomes an array: cell (3, 2) writes
  // [3,2].
  json ToJson() const override { return {{"Id", {id_.x, id_.y}}, {"TableType", tableType_}}; }

 private:
  engine::Vector2Int id_;
  int tableType_;
};

// A pointer that is not a scene object would otherwise turn into a bool payload.
static_assert(!std::is_constructible_v<Payload, const char*>);
static_assert(!std::is_constructible_v<Payload, int*>);
static_assert(std::is_nothrow_constructible_v<Payload, int>);

// expected is parsed before the comparison, so spaces, line breaks and key order in it do not
// matter.
struct JsonCase {
  Payload payload;
  std::string expected;
};

TEST(PayloadTest, EveryKindWritesItsJson) {
  // The table keeps the addresses of die and cell, so both are declared before it and live longer.
  FakeDie die(-1);
  FakeCell cell({3, 2}, 7);
  const JsonCase cases[] = {
      {Payload(), "null"},
      {true, "true"},
      {-3, "-3"},
      {0.1f, "0.1"},  // the float's shortest text, not its double expansion
      {engine::Vector2Int{3, 2}, "[3,2]"},
      {Payload(engine::Vector2Int{3, 2}, 5), "[[3,2],5]"},
      {&die, R"({"CharacterId":-1})"},
      {&cell, R"({"Id":[3,2],"TableType":7})"},
      {Payload(&die, &cell), R"([{"CharacterId":-1},{"Id":[3,2],"TableType":7}])"},
      {OccupyCell_Message({3, 2}, -1), R"({"CaharacterId":-1,"CellId":[3,2]})"},
  };
  for (const JsonCase& c : cases) EXPECT_EQ(c.payload.ToJson(), json::parse(c.expected)) << c.expected;
}

TEST(PayloadTest, TypedReadsAnswerOnlyForTheKindHeld) {
  FakeDie die(4);
  FakeCell cell({1, 0}, 0);
  const Payload number = 7;
  const Payload pair(engine::Vector2Int{1, 0}, 4);
  const Payload object = &die;
  const Payload objects(&die, &cell);
  const Payload record = DeOccupyCell_Message({1, 0});

  EXPECT_EQ(number.As<int>(), 7);
  EXPECT_TRUE(number.Is<int>());
  EXPECT_FALSE(number.Is<float>());
  // As throws when another kind is held, while Object, Pair and Record answer with null pointers,
  // so a caller can probe with those and needs Is before As.
  EXPECT_THROW(number.As<bool>(), std::bad_variant_access);
  EXPECT_EQ(pair.As<Payload::CellAndCharacter>(), Payload::CellAndCharacter({1, 0}, 4));

  EXPECT_EQ(object.Object<FakeDie>(), &die);
  // The payload does hold an object, but of another class, so the read depends on the run-time
  // type and not just on the kind.
  EXPECT_EQ(object.Object<FakeCell>(), nullptr);
  EXPECT_EQ(number.Object<FakeDie>(), nullptr);
  EXPECT_EQ((objects.Pair<FakeDie, FakeCell>()), std::make_pair(&die, &cell));
  EXPECT_EQ((object.Pair<FakeDie, FakeCell>()), (std::pair<FakeDie*, FakeCell*>()));

  // ASSERT stops the test here on a null record, because the next line dereferences it.
  ASSERT_NE(record.Record<DeOccupyCell_Message>(), nullptr);
  EXPECT_EQ(record.Record<DeOccupyCell_Message>()->CellId, (engine::Vector2Int{1, 0}));
  EXPECT_EQ(record.Record<OccupyCell_Message>(), nullptr);
  EXPECT_EQ(number.Record<DeOccupyCell_Message>(), nullptr);
  EXPECT_EQ(record.GetKind(), Payload::Kind::Record);
}

TEST(PayloadTest, RecordsAreCopiedInAndSharedBetweenCopies) {
  BotJumpInfo info;
  info.BotId = 3;
  const Payload payload = info;
  // The payload took its own copy while BotId was 3, so this change must not reach it.
  info.BotId = 9;
  const Payload copy = payload;

  EXPECT_EQ(payload.Record<BotJumpInfo>()->BotId, 3);
  // Equal addresses show that copying a payload shares the record and does not clone it.
  EXPECT_EQ(copy.Record<BotJumpInfo>(), payload.Record<BotJumpInfo>());
}

NewAchievementMessage Achievement() {
  NewAchievementMessage message;
  message.Type = AchievementType::TotalJump;
  message.Level = 2;
  return message;
}

// Just two fields are set. The table expects 0 for the other five, so it also checks that a fresh
// message starts with zeros.
EventAnalytics_Message Analytics() {
  EventAnalytics_Message message;
  message.LocationName = "Forest";
  message.LocationProgress = 40;
  return message;
}

TEST(PayloadTest, EveryRecordWritesItsFieldsByName) {
  // The two halves are written independently: a null failure event still shows its payload true,
  // and the empty completion payload becomes null.
  const GEMPMessage reward(EventType::Game::Continue, std::nullopt, {}, true);
  // MONEY's number is read from the enum, so renumbering it does not break the rows; the other
  // enum values are written out as literals, so moving them does.
  const std::string money = std::to_string(static_cast<int>(ResourceType::MONEY));
  const JsonCase cases[] = {
      {AD_Message(reward, ADType::Interstitial),
       R"({"ADType":2,"GEMPMess":{"_eventComplete":"Game.Continue","_eventFail":null,"_messageComplete":null,
           "_messageFail":true,"_isSend":false}})"},
      {ADLoaded_Message(ADType::NonSkippable), R"({"ADType":1})"},
      {Achievement(), R"({"Type":3,"Level":2})"},
      {IEventSelectNewLocation_Message(4, true), R"({"LocationId":4,"UpdateNow":true})"},
      {BotJumpInfo(), R"({"IsReadyToJump":false,"BotId":0})"},
      {MoveCameraParams({0.5f, 0, 12.1f}, true), R"({"EndPosition":[0.5,0,12.1],"ForceMove":true})"},
      {DeOccupyCell_Message({0, 1}), R"({"CellId":[0,1]})"},
      {UpdateResource_Message(ResourceType::MONEY, 15, true, false),
       R"({"Type":)" + money + R"(,"Count":15,"Transaction":true,"IsAdd":false})"},
      {OfflineIncome_Message(60, 250), R"({"Money":250,"Time":60})"},  // time comes first
      {CollectOfflineIncome_Message(3), R"({"Ratio":3})"},
      {UpgradeLevelUp_Message(Upgrade::Level), R"({"Type":2})"},
      {UpgradeLevelUp_Message(1), R"({"Type":1})"},
      {UpgradeLevelUpAD_Message(2), R"({"Type":2})"},
      {UpgradeLevelUpSuccess_Message(0), R"({"Type":0})"},
      {UpgradeAnalytics_Message(Upgrade::BuffTime, 5), R"({"UpgradeType":1,"UpgradeValue":5})"},
      {AnalyticsResource_Message(AnalyticsResource_Message::FlowType::Sink,
                                 AnalyticsResource_Message::ItemType::Upgrade, AnalyticsResource_Message::ItemId::AD,
                                 30),
       R"({"FlowTypeValue":2,"ItemTypeValue":1,"ItemIdValue":5,"Amount":30})"},
      {Analytics(), R"({"LocationId":0,"LocationProgress":40,"LocationName":"Forest","Level":0,"SkinId":0,
           "AchievementId":0,"TutorialStage":0})"},
      {EventFreeResourceAD_Message(ResourceAmount(ResourceType::MONEY, 100)),
       R"({"Resource":{"Type":)" + money + R"(,"Count":100}})"},
      {SelectLevelPreview_Message(6), R"({"LocationId":6})"},
      {ShowLevelPreview_Message(2), R"({"LocationId":2})"},
      {ShowHideADBlockScreen_Message(true), R"({"IsActive":true})"},
      {HideLevelPreview_Message(), "{}"},
      {EventWinReward_Message(), "{}"},
  };
  // Printing expected names the failing row, and EXPECT lets the remaining rows run.
  for (const JsonCase& c : cases) EXPECT_EQ(c.payload.ToJson(), json::parse(c.expected)) << c.expected;
}

}  // namespace
