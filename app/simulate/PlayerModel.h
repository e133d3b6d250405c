#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Character;
struct SimulateOptions;

// A simulated player: asked every frame in which its die may move, it answers with a tap or
// waits. It reads the game's state as a player reads the screen: the tables, the dice, their
// tiers and buffs.
class PlayerModel {
 public:
  enum class Tap { Left, Right };

  virtual ~PlayerModel() = default;

  // `sinceReady`: seconds since the die could last move.
  virtual std::optional<Tap> Decide(const Character& player, double sinceReady) = 0;

  // The model the options name, its random choices drawn from `seed`.
  static std::unique_ptr<PlayerModel> Make(const SimulateOptions& options, std::uint64_t seed);
};
