/*
 * Builds the typed message record for an event out of a JSON object. RecordFromJson looks the
 * event up in the table from Builders(), runs the builder found there, and compares the given keys
 * with those of the finished record. Builders read through Fields, which leaves a default in place
 * when a key is absent and throws when a value does not fit. Helpers report trouble by throwing,
 * and RecordFromJson turns that into `problem`. An ad request can hold payloads of its own, so
 * this code and EmitPayload call each other.
 */
#include "app/headless/RecordFromJson.h"

#include <functional>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/headless/EmitPayload.h"
#include "app/headless/JsonNumber.h"
#include "core/EventType.h"
#include "core/GEMPMessage.h"
#include "core/messages/ADLoaded_Message.h"
#include "core/messages/AD_Message.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/BotJumpInfo.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "core/messages/DeOccupyCell_Message.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/EventFreeResourceAD_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/MoveCameraParams.h"
#include "core/messages/NewAchievementMessage.h"
#include "core/messages/OccupyCell_Message.h"
#include "core/messages/OfflineIncome_Message.h"
#include "core/messages/SelectLevelPreview_Message.h"
#include "core/messages/ShowHideADBlockScreen_Message.h"
#include "core/messages/UpdateResource_Message.h"
#include "core/messages/UpgradeAnalytics_Message.h"
#include "core/messages/UpgradeLevelUpAD_Message.h"
#include "core/messages/UpgradeLevelUpSuccess_Message.h"
#include "core/messages/UpgradeLevelUp_Message.h"

namespace {

using nlohmann::json;
using E = EventType;

// A field that is absent keeps the record's default.
class Fields {
 public:
  // Only a reference is kept, so the JSON object must outlive this reader.
  explicit Fields(const json& object) : object_(object) {}

  template <class T>
  void Read(const char* key, T& out) const {
    if (!object_.contains(key)) return;
    // Enums are given as numbers. Reading them as their underlying type puts them through
    // JsonNumber's range check before the cast; a string throws.
    if constexpr (std::is_enum_v<T>) {
      out = static_cast<T>(JsonNumber<std::underlying_type_t<T>>(At(key), key));
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      out = JsonNumber<T>(At(key), key);
    } else {
      out = At(key).get<T>();
    }
  }
  // Being no template, this overload wins over the one above for a cell. at() throws on an array
  // that is too short, so [3] is an error and not a half-filled cell.
  void Read(const char* key, engine::Vector2Int& out) const {
    if (!object_.contains(key)) return;
    out = {JsonNumber<int>(At(key).at(0), key), JsonNumber<int>(At(key).at(1), key)};
  }
  void Read(const char* key, engine::Vector3& out) const {
    if (!object_.contains(key)) return;
    out = {JsonNumber<float>(At(key).at(0), key), JsonNumber<float>(At(key).at(1), key),
           JsonNumber<float>(At(key).at(2), key)};
  }

 private:
  const json& At(const char* key) const { return object_.at(key); }
  const json& object_;
};

using Build = std::function<Payload(const Fields&, const json&)>;

// Record is named by the caller and Fill is deduced. A fresh record is made on each call, so
// values from one event do not leak into the next.
template <class Record, class Fill>
Build Make(Fill fill) {
  return [fill](const Fields& fields, const json&) {
    Record record;
    fill(fields, record);
    return Payload{record};
  };
}

// The nested value is read by the rules of its own event, which may lead back into RecordFromJson.
// A failure there comes back as text and is thrown again with the key in front, so the final
// message shows where in the request it arose. An absent or null value gives an empty payload.
Payload InnerPayload(const json& object, const char* key, std::optional<EventValue> event) {
  if (!object.contains(key) || object.at(key).is_null() || !event) return {};
  std::string problem;
  std::optional<Payload> payload = EmitPayload(*event, object.at(key), problem);
  if (!payload) throw std::invalid_argument(std::string(key) + ": " + problem);
  return *payload;
}

// Absent and null both mean no event, and the caller decides whether that is allowed. A name that
// does not parse throws, so a typing error is not taken for a missing event.
std::optional<EventValue> EventField(const json& object, const char* key) {
  if (!object.contains(key) || object.at(key).is_null()) return std::nullopt;
  auto event = EventValue::Parse(object.at(key).get<std::string>());
  if (!event) throw std::invalid_argument(std::string(key) + ": unknown event " + object.at(key).dump());
  return event;
}

Payload BuildAdRequest(const Fields& fields, const json& object) {
  ::ADType type = ::ADType::Rewarded;
  fields.Read("ADType", type);
  // at() makes GEMPMess mandatory: without it the library throws, whereas a missing ADType just
  // leaves Rewarded.
  const json& request = object.at("GEMPMess");
  std::optional<EventValue> complete = EventField(request, "_eventComplete");
  if (!complete) throw std::invalid_argument("GEMPMess needs an _eventComplete");
  // The failure event is optional; without one, InnerPayload returns an empty payload for
  // _messageFail.
  std::optional<EventValue> fail = EventField(request, "_eventFail");
  GEMPMessage message(*complete, fail, InnerPayload(request, "_messageComplete", complete),
                      InnerPayload(request, "_messageFail", fail));
  return Payload{AD_Message(message, type)};
}

// Type and Count sit one level down, so a second Fields is opened on the nested object. Without
// Resource the record keeps its defaults.
Payload BuildFreeResource(const Fields&, const json& object) {
  EventFreeResourceAD_Message record;
  if (object.contains("Resource")) {
    Fields resource(object.at("Resource"));
    resource.Read("Type", record.Resource.Type);
    resource.Read("Count", record.Resource.Count);
  }
  return Payload{record};
}

// A misspelt field would silently keep its default; the built record names every field.
void RejectUnknownFields(const json& given, const json& built) {
  // Relies on ToJson writing a field even when it holds its default; a field left out there would
  // be refused here though it is spelt correctly. Names are compared at the top level, and values
  // are not looked at.
  for (const auto& [key, value] : given.items()) {
    if (!built.contains(key)) throw std::invalid_argument("unknown field \"" + key + "\"");
  }
}

// Shared by the eight analytics events that carry this record. The fields that matter to one event
// can be given alone, and the others keep their defaults.
Build AnalyticsEvent() {
  return Make<EventAnalytics_Message>([](const Fields& f, EventAnalytics_Message& r) {
    f.Read("LocationId", r.LocationId);
    f.Read("LocationProgress", r.LocationProgress);
    f.Read("LocationName", r.LocationName);
    f.Read("Level", r.Level);
    f.Read("SkinId", r.SkinId);
    f.Read("AchievementId", r.AchievementId);
    f.Read("TutorialStage", r.TutorialStage);
  });
}

Build UpgradeAnalytics() {
  return Make<UpgradeAnalytics_Message>([](const Fields& f, UpgradeAnalytics_Message& r) {
    f.Read("UpgradeType", r.UpgradeType);
    f.Read("UpgradeValue", r.UpgradeValue);
  });
}

Build CameraMove() {
  return Make<MoveCameraParams>([](const Fields& f, MoveCameraParams& r) {
    f.Read("EndPosition", r.EndPosition);
    f.Read("ForceMove", r.ForceMove);
  });
}

// Serves the three upgrade records whose one field read here is Type.
template <class Record>
Build UpgradeType() {
  return Make<Record>([](const Fields& f, Record& r) { f.Read("Type", r.Type); });
}

// The table is built on the first call and then reused. An event that is to accept an object in a
// script needs an entry here, and its builder must read the same key names that the record's
// ToJson writes, or RejectUnknownFields turns them down.
const std::map<EventValue, Build>& Builders() {
  static const std::map<EventValue, Build> builders{
      {E::Upgrade::OfflineIncome, Make<OfflineIncome_Message>([](const Fields& f, OfflineIncome_Message& r) {
         f.Read("Money", r.Money);
         f.Read("Time", r.Time);
       })},
      {E::Upgrade::CollectOfflineIncome,
       Make<CollectOfflineIncome_Message>([](const Fields& f, CollectOfflineIncome_Message& r) { f.Read("Ratio", r.Ratio); })},
      {E::Upgrade::UpgradeLevelUpSuccess, UpgradeType<UpgradeLevelUpSuccess_Message>()},
      {E::Upgrade::UpgradeLevelUpAD, UpgradeType<UpgradeLevelUpAD_Message>()},
      {E::Upgrade::UpgradeLevelUp, UpgradeType<UpgradeLevelUp_Message>()},
      {E::Resource::UpdateResource, Make<UpdateResource_Message>([](const Fields& f, UpdateResource_Message& r) {
         f.Read("Type", r.Type);
         f.Read("Count", r.Count);
         f.Read("Transaction", r.Transaction);
         f.Read("IsAdd", r.IsAdd);
       })},
      {E::Achievement::NewAchievement, Make<NewAchievementMessage>([](const Fields& f, NewAchievementMessage& r) {
         f.Read("Type", r.Type);
         f.Read("Level", r.Level);
       })},
      {E::Achievement::SelectNewLocation,
       Make<IEventSelectNewLocation_Message>([](const Fields& f, IEventSelectNewLocation_Message& r) {
         f.Read("LocationId", r.LocationId);
         f.Read("UpdateNow", r.UpdateNow);
       })},
      {E::AD::Watch, BuildAdRequest},
      {E::AD::EventFreeResourceAD, BuildFreeResource},
      {E::AD::ADLoaded, Make<ADLoaded_Message>([](const Fields& f, ADLoaded_Message& r) { f.Read("ADType", r.ADType); })},
      {E::AD::ShowBlockScreen,
       Make<ShowHideADBlockScreen_Message>([](const Fields& f, ShowHideADBlockScreen_Message& r) { f.Read("IsActive", r.IsActive); })},
      {E::BotAI::ReadyToJump, Make<BotJumpInfo>([](const Fields& f, BotJumpInfo& r) {
         f.Read("IsReadyToJump", r.IsReadyToJump);
         f.Read("BotId", r.BotId);
       })},
      {E::Level::OccupyCell, Make<OccupyCell_Message>([](const Fields& f, OccupyCell_Message& r) {
         f.Read("CellId", r.CellId);
         f.Read("CaharacterId", r.CaharacterId);
       })},
      {E::Level::DeOccupyCell,
       Make<DeOccupyCell_Message>([](const Fields& f, DeOccupyCell_Message& r) { f.Read("CellId", r.CellId); })},
      {E::Level::SelectLevelPreview,
       Make<SelectLevelPreview_Message>([](const Fields& f, SelectLevelPreview_Message& r) { f.Read("LocationId", r.LocationId); })},
      {E::Camera::MoveTo, CameraMove()},
      {E::Camera::TitlePosition, CameraMove()},
      {E::Analytics::PickSkin, AnalyticsEvent()},
      {E::Analytics::UnlockAchievement, AnalyticsEvent()},
      {E::Analytics::UnlockLocations, AnalyticsEvent()},
      {E::Analytics::StartTutorialStage, AnalyticsEvent()},
      {E::Analytics::CompleteTutorialStage, AnalyticsEvent()},
      {E::Analytics::LevelComplete, AnalyticsEvent()},
      {E::Analytics::LevelFail, AnalyticsEvent()},
      {E::Analytics::LevelStart, AnalyticsEvent()},
      {E::Analytics::Upgrade, UpgradeAnalytics()},
      {E::Analytics::UpgradeAD, UpgradeAnalytics()},
      {E::Analytics::Resource,
       Make<AnalyticsResource_Message>([](const Fields& f, AnalyticsResource_Message& r) {
         f.Read("FlowTypeValue", r.FlowTypeValue);
         f.Read("ItemTypeValue", r.ItemTypeValue);
         f.Read("ItemIdValue", r.ItemIdValue);
         f.Read("Amount", r.Amount);
       })},
  };
  return builders;
}

}  // namespace

std::optional<Payload> RecordFromJson(EventValue event, const json& fields, std::string& problem) {
  auto it = Builders().find(event);
  // An event without an entry can still be emitted with null, a number or a cell, because
  // EmitPayload handles those before it comes here.
  if (it == Builders().end()) {
    problem = event.FullName() + " carries no message record";
    return std::nullopt;
  }
  try {
    // The record has to be built first, since its own JSON supplies the list of valid names. With
    // both a bad value and a misspelt key, the bad value is therefore the one reported.
    Payload payload = it->second(Fields(fields), fields);
    RejectUnknownFields(fields, payload.ToJson());
    return payload;
  } catch (const std::exception& error) {
    problem = "the " + event.FullName() + " record cannot be read: " + error.what();
    return std::nullopt;
  }
}
