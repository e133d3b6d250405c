#pragma once

#include <string>

#include "data/TableType.h"

// A pause in a tutorial stage that explains a table kind, a buff or an enemy.
struct TutorialCheckPoint {
  int StartingLine = 0;
  ::TableType TableType = ::TableType::Simple;
  std::string Name;
  std::string Description;
  int EnemyType = 0;
  std::string GoodButtonText;

  std::string GoodButtonTextValue() const { return GoodButtonText.empty() ? "Good" : GoodButtonText; }
};
