#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseDataObject.h"
#include "data/LevelData.h"
#include "level/LevelCell.h"
#include "level/LevelGenerator.h"
#include "level/LevelManager.h"

namespace leveltest {

// One character a kind: . water, o plain, S slider, 1-4 buffs, $ coin, x collapsing, ^ trap.
inline char Glyph(TableType kind) {
  switch (kind) {
    case TableType::Empty: return '.';
    case TableType::Simple: return 'o';
    case TableType::Slider: return 'S';
    case TableType::Buf1: return '1';
    case TableType::Buf2: return '2';
    case TableType::Buf3: return '3';
    case TableType::Buf4: return '4';
    case TableType::Money: return '$';
    case TableType::Destroyable: return 'x';
    case TableType::Trap: return '^';
    case TableType::InfoWindow: return 'i';
  }
  return '?';
}

inline TableType KindOf(char glyph) {
  for (int k = -1; k <= 8; ++k) {
    if (Glyph(static_cast<TableType>(k)) == glyph) return static_cast<TableType>(k);
  }
  ADD_FAILURE() << "no kind for '" << glyph << "'";
  return TableType::Empty;
}

inline std::string Pattern(const LevelLine& line) {
  std::string text;
  for (const auto& cell : line) text += Glyph(cell->TableType);
  return text;
}

// Repaints a line in place, as if the generator had made it.
inline void Paint(LevelLine& line, std::string_view pattern) {
  ASSERT_EQ(line.size(), pattern.size());
  for (std::size_t j = 0; j < pattern.size(); ++j) {
    line[j]->TableType = line[j]->TableTypeForPool = KindOf(pattern[j]);
    line[j]->SliderCellCount = 0;
  }
}

// A small field: line 1 is the start line, so building a level takes no rolls, and line 2 on is
// inside both bands until the finish.
inline BaseDataObject SmallBase() {
  BaseDataObject base;
  base.TableOffset = 2.5f;
  base.DistanceBetweenTable = 4;
  base.PlayerStartPosition = 0;
  base.MaximumFrontSpawnDistanceBetweenPlayerAndBot = 0;
  base.ElementsInDictionary = 2;
  base.NumberOfLinesAfterFinish = 3;
  return base;
}

inline LevelData NineWide() {
  LevelData data;
  data.ElementsInLine = 9;
  return data;
}

inline Buff MakeBuff(TableType id, int appear, int second = 0) {
  Buff buff;
  buff.Id = id;
  buff.AppearChance = appear;
  buff.SecondAppearChance = second;
  return buff;
}

inline UnsafeZone MakeUnsafe(TableType id, int second) {
  UnsafeZone zone;
  zone.Id = id;
  zone.SecondAppearChance = second;
  return zone;
}

inline CustomZone MakeZone(TableType id, int appear, int minimum = 0, int maximum = 0) {
  CustomZone zone;
  zone.Id = id;
  zone.AppearChance = appear;
  zone.MinimumCellCount = minimum;
  zone.MaximumCellCount = maximum;
  return zone;
}

// Slides the store by one line and returns the new line.
inline const LevelLine& Slide(LevelMap& level, const BaseDataObject& base, const LevelData& data) {
  const int newest = level.rbegin()->first;
  LevelGenerator::GenerateLine(level, level.begin()->first, newest, base, data);
  return level.at(newest + 1);
}

// Every line of a level built as the game builds it: the first lines, then a slide for every
// line up to FinishLine + NumberOfLinesAfterFinish, keeping the lines that slide out.
inline std::map<int, LevelLine> WholeLevel(int finishLine, const BaseDataObject& base, const LevelData& data) {
  LevelMap level;
  LevelGenerator::GenerateLevel(level, finishLine, base, data);
  std::map<int, LevelLine> lines(level.begin(), level.end());
  while (level.rbegin()->first < finishLine + base.NumberOfLinesAfterFinish) {
    const LevelLine& added = Slide(level, base, data);
    lines[level.rbegin()->first] = added;
  }
  return lines;
}

}  // namespace leveltest
