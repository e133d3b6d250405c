#pragma once

#include <vector>

#include "app/simulate/PlayerModel.h"
#include "data/DiceType.h"
#include "data/TableType.h"
#include "engine/math/Vector2Int.h"

// Waits its reaction time after each landing, then weighs every route of `lookAhead` hops: it
// keeps off water, traps and stronger dice, steers clear of tables a stronger bot can jump onto,
// follows sliders to where they leave it, and holds still while every route ahead ends badly
// and its own table is safe.
class CarefulPlanner : public PlayerModel {
 public:
  struct Traits {
    double reaction = 0.25;   // seconds from a landing to the next tap
    int lookAhead = 6;        // hops
    double threatCost = 10;   // what standing where a stronger bot can land is worth avoiding
    double patience = 1.5;    // seconds it holds still at most
  };

  explicit CarefulPlanner(Traits traits);

  std::optional<Tap> Decide(const Character& player, double sinceReady) override;

 private:
  struct Die {
    engine::Vector2Int cell;  // where it stands, or lands when in the air
    bool inTheAir;
    DiceType tier;
    bool helmet;
  };
  struct Self {
    DiceType tier;
    bool helmet;
  };

  void LookAtTheField(const Character& player);
  // What landing on `cell` with `hops` hops still to plan is worth.
  double Landing(engine::Vector2Int cell, int hops) const;
  double Onward(engine::Vector2Int cell, int hops) const;
  double SliderRide(engine::Vector2Int cell, int hops) const;
  static bool CanStand(::TableType kind, bool inStore);
  // A stronger die stands diagonally behind `cell`, or is landing there.
  bool Threatened(engine::Vector2Int cell) const;
  const Die* DieAt(engine::Vector2Int cell, bool inTheAir) const;
  // The mover wins ties; a helmet beats a bare die whatever the tiers.
  static bool MoverWins(DiceType moverTier, bool moverHelmet, DiceType holderTier, bool holderHelmet);

  Traits traits_;
  Self self_{};
  std::vector<Die> bots_;
  int finishLine_ = 0;
};
