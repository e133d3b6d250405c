/*
 * Copies the keys of a JSON object into the fields of the matching record, with one overload per
 * record type. Reading starts at BaseDataObject, whose lists hold further records; those go
 * through their own overloads, so a single call descends the whole document. Values are taken as
 * they come: ranges, order and links between records are left to ConfigValidator, which runs after
 * parsing. A key spelled differently from the document's counts as missing, so the mistake shows
 * up as a default value and not as an error here.
 */
#include "data/ConfigFields.h"

#include "data/BaseDataObject.h"
#include "data/JsonReader.h"

// Type is read from the document and not derived from the place in the list; ConfigValidator later
// requires both to agree, so the entry at index 2 must carry the Type whose value is 2.
void ReadFields(const JsonReader& r, Achievement& a) {
  r.Read("Type", a.Type);
  r.Read("Levels", a.Levels);
  r.Read("Name", a.Name);
  r.Read("Description", a.Description);
}

// LevelDatasDictionary, DiceCustomizeDictionary and TierTypesDictionary have no Read because they
// are built from the lists afterwards. Any other new field needs its line here, or it stays at its
// default whatever the document says.
void ReadFields(const JsonReader& r, BaseDataObject& d) {
  r.Read("TableOffset", d.TableOffset);
  r.Read("DistanceBetweenTable", d.DistanceBetweenTable);
  r.Read("DefaultPlayerId", d.DefaultPlayerId);
  r.Read("PlayerStartPosition", d.PlayerStartPosition);
  r.Read("NumberOfLinesAfterFinish", d.NumberOfLinesAfterFinish);
  r.Read("TitleLoaderOffset", d.TitleLoaderOffset);
  r.Read("BotStarts", d.BotStarts);
  r.Read("MinimumFrontSpawnDistanceBetweenPlayerAndBot", d.MinimumFrontSpawnDistanceBetweenPlayerAndBot);
  r.Read("MaximumFrontSpawnDistanceBetweenPlayerAndBot", d.MaximumFrontSpawnDistanceBetweenPlayerAndBot);
  r.Read("BotLevelEndCreatingOffset", d.BotLevelEndCreatingOffset);
  r.Read("ColorizeBotLevelDifference", d.ColorizeBotLevelDifference);
  r.Read("MaxDistanceBetweenPlayerAndBotBeforeKill", d.MaxDistanceBetweenPlayerAndBotBeforeKill);
  r.Read("NewGameCountWithoutAD", d.NewGameCountWithoutAD);
  r.Read("ElementsInDictionary", d.ElementsInDictionary);
  r.Read("ObjectsLineOnScene", d.ObjectsLineOnScene);
  r.Read("LevelDatasList", d.LevelDatasList);
  r.Read("WinTitleText", d.WinTitleText);
  r.Read("LoseTitleText", d.LoseTitleText);
  r.Read("DiceList", d.DiceList);
  r.Read("BackgroundObjectsOffset", d.BackgroundObjectsOffset);
  r.Read("TutorialStageData", d.TutorialStageData);
  r.Read("AchievementsList", d.AchievementsList);
  r.Read("DiceCustomize", d.DiceCustomize);
  r.Read("Locations", d.Locations);
  r.Read("TierTypesList", d.TierTypesList);
  r.Read("RewardForWatchingAD", d.RewardForWatchingAD);
  r.Read("IncomeIntervalOffline", d.IncomeIntervalOffline);
  r.Read("MaximumIncomeTimeOffline", d.MaximumIncomeTimeOffline);
  r.Read("UpgradeDataList", d.UpgradeDataList);
  r.Read("AD_OfflineIncomeRatio", d.AD_OfflineIncomeRatio);
  r.Read("AD_WinRewardRatio", d.AD_WinRewardRatio);
  r.Read("AD_UpgradeCount", d.AD_UpgradeCount);
  r.Read("D2LevelPointCount", d.D2LevelPointCount);
  r.Read("FragPointCount", d.FragPointCount);
  r.Read("LevelPreview", d.LevelPreview);
  r.Read("LevelPreviewBotStartPosition", d.LevelPreviewBotStartPosition);
}

void ReadFields(const JsonReader& r, Bot& b) {
  r.Read("Name", b.Name);
  r.Read("Type", b.Type);
  r.Read("AppearChance", b.AppearChance);
  r.Read("MinJumpLatency", b.MinJumpLatency);
  r.Read("MaxJumpLatency", b.MaxJumpLatency);
  r.Read("LevelCoefficient", b.LevelCoefficient);
  r.Read("MinLevelOffset", b.MinLevelOffset);
  r.Read("MaxLevelOffset", b.MaxLevelOffset);
}

void ReadFields(const JsonReader& r, BotTutorialPath& p) {
  r.Read("Level", p.Level);
  r.Read("Path", p.Path);
  r.Read("DelayAfterMove", p.DelayAfterMove);
  r.Read("StartMovingWhenPlayerOnCell", p.StartMovingWhenPlayerOnCell);
}

void ReadFields(const JsonReader& r, Buff& b) {
  r.Read("Name", b.Name);
  r.Read("Description", b.Description);
  r.Read("Id", b.Id);
  r.Read("AppearChance", b.AppearChance);
  r.Read("SecondAppearChance", b.SecondAppearChance);
  r.Read("Duration", b.Duration);
  r.Read("JumpDistance", b.JumpDistance);
}

// Both cell counts are read without comparing them; ConfigValidator rejects a negative minimum or
// one above the maximum.
void ReadFields(const JsonReader& r, CustomZone& z) {
  r.Read("Name", z.Name);
  r.Read("Description", z.Description);
  r.Read("Id", z.Id);
  r.Read("MinimumCellCount", z.MinimumCellCount);
  r.Read("MaximumCellCount", z.MaximumCellCount);
  r.Read("AppearChance", z.AppearChance);
  r.Read("SecondAppearChance", z.SecondAppearChance);
}

// An omitted Level stays 0, which names the first step of the ladder and is therefore a real
// requirement, not an absent one.
void ReadFields(const JsonReader& r, CustomizeRequirement& q) {
  r.Read("Type", q.Type);
  r.Read("Level", q.Level);
}

// MinLevel and MaxLevel are both inclusive: the next die has to start at MaxLevel + 1, so a die
// ending at 5 is followed by one starting at 6.
void ReadFields(const JsonReader& r, Dice& d) {
  r.Read("Name", d.Name);
  r.Read("Type", d.Type);
  r.Read("MinLevel", d.MinLevel);
  r.Read("MaxLevel", d.MaxLevel);
}

// TierId is a reference by id into TierTypesList. It is stored unchecked, so a tier that does not
// exist is noticed in ConfigValidator and not here.
void ReadFields(const JsonReader& r, DiceCustomize& c) {
  r.Read("Id", c.Id);
  r.Read("TierId", c.TierId);
  r.Read("Name", c.Name);
  r.Read("Description", c.Description);
  r.Read("Requirement", c.Requirement);
  r.Read("PrefabNamePrefix", c.PrefabNamePrefix);
  r.Read("Default", c.Default);
}

// LevelType is the key under which the record enters LevelDatasDictionary, so two entries of the
// same kind make the parse fail.
void ReadFields(const JsonReader& r, LevelData& l) {
  r.Read("LevelType", l.LevelType);
  r.Read("BuffList", l.BuffList);
  r.Read("ElementsInLine", l.ElementsInLine);
  r.Read("ChanceOfSecondTableAppear", l.ChanceOfSecondTableAppear);
  r.Read("UnsafeZoneList", l.UnsafeZoneList);
  r.Read("CustomZoneList", l.CustomZoneList);
  r.Read("CellsCountBeforeNextSlider", l.CellsCountBeforeNextSlider);
  r.Read("MinimumLevelLength", l.MinimumLevelLength);
  r.Read("MaximumLevelLength", l.MaximumLevelLength);
  r.Read("BotList", l.BotList);
}

// A row is an object holding the key Row, not a bare value, so LevelPreview is a list of such
// objects.
void ReadFields(const JsonReader& r, LevelRow& l) { r.Read("Row", l.Row); }

void ReadFields(const JsonReader& r, Location& l) {
  r.Read("Id", l.Id);
  r.Read("Name", l.Name);
  r.Read("Description", l.Description);
  r.Read("Requirement", l.Requirement);
  r.Read("PrefabNamePrefix", l.PrefabNamePrefix);
  r.Read("Unlocked", l.Unlocked);
  // The key must keep this spelling for as long as the document uses it; changing it on one side
  // alone would leave the count at its default.
  r.Read("StandartLevelCount", l.StandartLevelCount);
  r.Read("Icon", l.Icon);
  r.Read("FogColor", l.FogColor);
  // The text form is stored beside FogColor as it stands; no conversion to a colour happens in
  // this function.
  r.Read("FogColorString", l.FogColorString);
}

void ReadFields(const JsonReader& r, LocationRequirement& q) {
  r.Read("Id", q.Id);
  r.Read("Level", q.Level);
}

void ReadFields(const JsonReader& r, ResourceAmount& a) {
  r.Read("Type", a.Type);
  r.Read("Count", a.Count);
}

// Cost is a record of its own, read through the ResourceAmount overload, so in the document it is
// an object with Type and Count.
void ReadFields(const JsonReader& r, TierType& t) {
  r.Read("Id", t.Id);
  r.Read("Cost", t.Cost);
}

void ReadFields(const JsonReader& r, TutorialCheckPoint& c) {
  r.Read("StartingLine", c.StartingLine);
  r.Read("TableType", c.TableType);
  r.Read("Name", c.Name);
  r.Read("Description", c.Description);
  r.Read("EnemyType", c.EnemyType);
  r.Read("GoodButtonText", c.GoodButtonText);
}

void ReadFields(const JsonReader& r, TutorialStageData& s) {
  r.Read("Id", s.Id);
  r.Read("PlayerStartPosition", s.PlayerStartPosition);
  r.Read("Bots", s.Bots);
  r.Read("Level", s.Level);
  r.Read("CheckPoint", s.CheckPoint);
}

void ReadFields(const JsonReader& r, UnsafeZone& z) {
  r.Read("Name", z.Name);
  r.Read("Description", z.Description);
  r.Read("Id", z.Id);
  r.Read("AppearChance", z.AppearChance);
  r.Read("SecondAppearChance", z.SecondAppearChance);
  r.Read("DestructionTime", z.DestructionTime);
}

// ConfigValidator accepts a Price of 0 but wants PriceRatio, Param and ParamRatio above 0.
void ReadFields(const JsonReader& r, UpgradeData& u) {
  r.Read("Id", u.Id);
  r.Read("Name", u.Name);
  r.Read("Price", u.Price);
  r.Read("PriceRatio", u.PriceRatio);
  r.Read("Param", u.Param);
  r.Read("ParamRatio", u.ParamRatio);
}
