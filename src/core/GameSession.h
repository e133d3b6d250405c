#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The mutable state of one running game: the level store, the character table, the flags and
// scores, the planners' scratch and the rest that the managers share. Each owner declares its
// part as a plain struct and reaches it through Get<Part>(), made the first time it is asked
// for; the static members the design names are thin accessors onto those parts.
//
// A session is current from its construction to its destruction; the newest live one wins, and
// when it ends the one before is current again. The main scene keeps its session until every
// object in it is gone, so a die leaving a table on destruction still finds it; a headless run,
// a test or a tool that uses the game without a scene makes one of its own. Asking for state
// with no session live is a bug in the caller: it stops the program with a message.
class GameSession {
 public:
  GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  static GameSession& Current() {
    if (!current_) NoGameRunning();
    return *current_;
  }
  static bool AnyLive() { return current_ != nullptr; }

  // Inline up to the part, which the hot paths (the planner, the generator) ask for per cell.
  template <class Part>
  static Part& Get() {
    GameSession& session = Current();
    const std::size_t index = IndexOf<Part>();
    Slot* slot = index < session.slots_.size() ? session.slots_[index] : nullptr;
    if (!slot) slot = session.Add(index, &MakeHolder<Part>);
    return static_cast<Holder<Part>*>(slot)->part;
  }

 private:
  struct Slot {
    virtual ~Slot() = default;
  };
  template <class Part>
  struct Holder final : Slot {
    Part part{};
  };

  template <class Part>
  static std::unique_ptr<Slot> MakeHolder() {
    return std::make_unique<Holder<Part>>();
  }
  // Out of line, so that Get stays small enough to inline.
  Slot* Add(std::size_t index, std::unique_ptr<Slot> (*make)());

  // One index per part type, the same in every session.
  template <class Part>
  static std::size_t IndexOf() {
    static const std::size_t index = NextIndex();
    return index;
  }
  static std::size_t NextIndex();
  [[noreturn]] static void NoGameRunning();

  std::vector<Slot*> slots_;                 // by part index; null until asked for
  std::vector<std::unique_ptr<Slot>> made_;  // in the order made, ended newest first
  GameSession* previous_;

  static inline GameSession* current_ = nullptr;
};
