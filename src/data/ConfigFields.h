/*
 * Declares the overload set that lets generic JSON reading code fill any of these records without
 * knowing its fields. A new record type joins by getting a forward declaration and an overload
 * here, and a definition that names its keys.
 */
#pragma once

// How each configuration record is read from its JSON object: one Read per field, keyed by the
// field's name. JsonReader::Get finds these by argument lookup.

class JsonReader;
// Forward declarations are enough because the functions take references; the full types are needed
// just where fields are touched.
struct Achievement;
struct BaseDataObject;
struct Bot;
struct BotTutorialPath;
struct Buff;
struct CustomZone;
struct CustomizeRequirement;
struct Dice;
struct DiceCustomize;
struct LevelData;
struct LevelRow;
struct Location;
struct LocationRequirement;
struct ResourceAmount;
struct TierType;
struct TutorialCheckPoint;
struct TutorialStageData;
struct UnsafeZone;
struct UpgradeData;

// The overloads share the global namespace with the records. Argument lookup searches the
// namespace of the argument's type, so moving a record elsewhere means moving its overload too.
void ReadFields(const JsonReader& reader, Achievement& record);
void ReadFields(const JsonReader& reader, BaseDataObject& record);
void ReadFields(const JsonReader& reader, Bot& record);
void ReadFields(const JsonReader& reader, BotTutorialPath& record);
void ReadFields(const JsonReader& reader, Buff& record);
void ReadFields(const JsonReader& reader, CustomZone& record);
void ReadFields(const JsonReader& reader, CustomizeRequirement& record);
void ReadFields(const JsonReader& reader, Dice& record);
void ReadFields(const JsonReader& reader, DiceCustomize& record);
void ReadFields(const JsonReader& reader, LevelData& record);
void ReadFields(const JsonReader& reader, LevelRow& record);
void ReadFields(const JsonReader& reader, Location& record);
void ReadFields(const JsonReader& reader, LocationRequirement& record);
void ReadFields(const JsonReader& reader, ResourceAmount& record);
void ReadFields(const JsonReader& reader, TierType& record);
void ReadFields(const JsonReader& reader, TutorialCheckPoint& record);
void ReadFields(const JsonReader& reader, TutorialStageData& record);
void ReadFields(const JsonReader& reader, UnsafeZone& record);
void ReadFields(const JsonReader& reader, UpgradeData& record);
