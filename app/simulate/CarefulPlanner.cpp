/*
 * Scores the two diagonal hops open to the player by a depth-first search over the lines ahead,
 * and taps toward the better one. Decide first copies the dice and the finish line into members
 * that the const search methods read, so that copy has to come before any scoring. Landing prices
 * one cell, then passes on to Onward or SliderRide, which call Landing again further ahead. Bots
 * and the player's own tier and helmet stay as copied for the whole search, whatever the hop.
 */
#include "app/simulate/CarefulPlanner.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "level/LevelCell.h"
#include "level/LevelManager.h"

namespace {

constexpr double kWin = 1000;
constexpr double kDeath = -1000;
constexpr double kDeathSoonerCost = 100;  // per hop still planned: a later death is the lesser one
constexpr double kFutureWeight = 0.9;
constexpr double kKill = 4;
constexpr double kHelmet = 3;
constexpr double kWings = 2;
constexpr double kLevelBonus = 3;
constexpr double kCoin = 1;
constexpr double kSpring = 2;
constexpr double kCollapsing = -2;
constexpr int kLongestSlider = 64;

// With 6 hops still to plan a death scores -1600, with 1 it scores -1100, before Onward's weights
// shrink the later one further.
double Death(int hops) { return kDeath - kDeathSoonerCost * hops; }

// The store's cell, or null off the store; no shared handle made, as the search asks thousands.
const LevelCell* CellAt(engine::Vector2Int id) {
  const LevelMap& level = LevelManager::Level();
  const auto line = level.find(id.x);
  if (line == level.end() || id.y < 0 || static_cast<std::size_t>(id.y) >= line->second.size()) return nullptr;
  return line->second[static_cast<std::size_t>(id.y)].get();
}

::TableType KindAt(engine::Vector2Int id) {
  const LevelCell* cell = CellAt(id);
  return cell ? cell->TableType : TableType::Empty;
}

}  // namespace

CarefulPlanner::CarefulPlanner(Traits traits) : traits_(traits) {}

std::optional<PlayerModel::Tap> CarefulPlanner::Decide(const Character& player, double sinceReady) {
  if (sinceReady < traits_.reaction) return std::nullopt;
  LookAtTheField(player);
  const engine::Vector2Int here = player.CurrentCellId;
  const double left = Landing({here.x + 1, here.y - 1}, traits_.lookAhead);
  const double right = Landing({here.x + 1, here.y + 1}, traits_.lookAhead);
  // Any of these ends the waiting, even when both routes score as deaths. With the default traits
  // patience runs out 1.75 seconds after the die is ready.
  const bool mustGo = Threatened(here) || KindAt(here) == TableType::Destroyable ||
                      sinceReady > traits_.reaction + traits_.patience;
  // Below zero does not mean death alone: a threat cost of 10 with nothing to outweigh it is
  // enough to hold still.
  if (!mustGo && std::max(left, right) < 0) return std::nullopt;
  if (left != right) return left > right ? Tap::Left : Tap::Right;
  // Even routes: toward the middle of the line, where both diagonals stay open.
  return 2 * here.y >= LevelManager::ElementsInLine() - 1 ? Tap::Left : Tap::Right;
}

void CarefulPlanner::LookAtTheField(const Character& player) {
  self_ = {player.CurrentDice.Type, player.CurrentBuff == TableType::Buf1};
  finishLine_ = LevelManager::FinishLine();
  bots_.clear();
  for (const auto& [id, die] : CharacterManager::_characters()) {
    if (!die || !die->IsBot()) continue;
    // A moving bot is entered at the cell it is heading for, so the search sees where it will be
    // and not where it left.
    bots_.push_back({die->IsMovingNow ? die->NextCellId : die->CurrentCellId, die->IsMovingNow, die->CurrentDice.Type,
                     die->CurrentBuff == TableType::Buf1});
  }
}

double CarefulPlanner::Landing(engine::Vector2Int cell, int hops) const {
  // A finish line of 0 or less switches this test off. A win ends the route here, with nothing
  // added for hops beyond it.
  if (finishLine_ > 0 && cell.x >= finishLine_) {
    if (const Die* holder = DieAt(cell, false); holder && !MoverWins(self_.tier, self_.helmet, holder->tier, holder->helmet)) {
      return Death(hops);
    }
    return kWin;
  }
  const LevelCell* stored = CellAt(cell);
  const bool inStore = stored != nullptr;
  const ::TableType kind = inStore ? stored->TableType : TableType::Empty;
  if (!CanStand(kind, inStore)) return Death(hops);
  double worth = 0;
  if (const Die* holder = DieAt(cell, false)) {
    if (!MoverWins(self_.tier, self_.helmet, holder->tier, holder->helmet)) return Death(hops);
    worth += kKill;
  }
  // The roles are swapped: the bot arrives second and counts as the mover, so an equal tier kills
  // the player here, while the same bot standing still would be beaten.
  if (const Die* coming = DieAt(cell, true); coming && MoverWins(coming->tier, coming->helmet, self_.tier, self_.helmet)) {
    return Death(hops);
  }
  // A cost and not a death, so the route is still searched and can win if the other one is worse.
  if (Threatened(cell)) worth -= traits_.threatCost;
  switch (kind) {
    // Returns at once, because the die does not stop here: what follows depends on where the slide
    // ends, not on this cell's diagonals.
    case TableType::Slider: return worth + SliderRide(cell, hops);
    case TableType::Buf2: return worth + kSpring;  // where a spring lands is not for planning
    case TableType::Buf1: worth += self_.helmet ? 0 : kHelmet; break;
    case TableType::Buf3: worth += kWings; break;
    case TableType::Buf4: worth += kLevelBonus; break;
    case TableType::Money: worth += kCoin; break;
    case TableType::Destroyable: worth += kCollapsing; break;
    default: break;
  }
  return worth + Onward(cell, hops);
}

double CarefulPlanner::Onward(engine::Vector2Int cell, int hops) const {
  // The last planned hop has no future. Without sliders, 6 hops ask for at most 2 + 4 + ... + 64 =
  // 126 landings, and each further hop about doubles that.
  if (hops <= 1) return 0;
  const double left = Landing({cell.x + 1, cell.y - 1}, hops - 1);
  const double right = Landing({cell.x + 1, cell.y + 1}, hops - 1);
  return kFutureWeight * std::max(left, right);
}

// The die slides straight on to the run's last table, then leaves it diagonally where a table
// is (left first), else straight ahead.
double CarefulPlanner::SliderRide(engine::Vector2Int cell, int hops) const {
  // Compares enum positions, so it holds only while the kinds a die can leave onto lie between
  // Simple and Money in TableType.
  auto isTable = [](engine::Vector2Int id) {
    const auto kind = static_cast<int>(KindAt(id));
    return kind >= static_cast<int>(TableType::Simple) && kind <= static_cast<int>(TableType::Money);
  };
  engine::Vector2Int last = cell;
  for (int i = 0; i < kLongestSlider; ++i) {
    const engine::Vector2Int next{last.x + 1, last.y};
    if (KindAt(next) != TableType::Slider) break;
    last = next;
  }
  int side = 0;
  if (last.y >= 1 && isTable({last.x + 1, last.y - 1})) {
    side = -1;
  } else if (last.y < LevelManager::ElementsInLine() - 1 && isTable({last.x + 1, last.y + 1})) {
    side = 1;
  }
  // At least one hop is kept, so the exit cell is priced even when the slider was the last planned
  // hop. The line number grows on each call, so a chain of sliders still ends.
  return Landing({last.x + 1, last.y + side}, std::max(1, hops - 1));
}

bool CarefulPlanner::CanStand(::TableType kind, bool inStore) {
  // Wings and helmets run out at a moment the player does not plan for: water and traps are
  // never a place to stand.
  return inStore && kind != TableType::Empty && kind != TableType::Trap;
}

bool CarefulPlanner::Threatened(engine::Vector2Int cell) const {
  for (const Die& bot : bots_) {
    const bool behind = bot.cell.x == cell.x - 1 && (bot.cell.y == cell.y - 1 || bot.cell.y == cell.y + 1);
    if (behind && MoverWins(bot.tier, bot.helmet, self_.tier, self_.helmet)) return true;
  }
  return false;
}

// The pointer leads into bots_ and is good only until the next LookAtTheField refills it.
const CarefulPlanner::Die* CarefulPlanner::DieAt(engine::Vector2Int cell, bool inTheAir) const {
  for (const Die& bot : bots_) {
    if (bot.inTheAir == inTheAir && bot.cell == cell) return &bot;
  }
  return nullptr;
}

bool CarefulPlanner::MoverWins(DiceType moverTier, bool moverHelmet, DiceType holderTier, bool holderHelmet) {
  if (moverHelmet != holderHelmet) return moverHelmet;
  // Relies on DiceType being declared from the weakest to the strongest.
  return moverTier >= holderTier;
}
