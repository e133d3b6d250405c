#include "core/GameSession.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

GameSession::GameSession() : previous_(current_) { current_ = this; }

// Parts go newest first, as a later part may hold on to an earlier one; they are taken out of the
// session before, so none is found half ended. Sessions may end out of order (two games torn down
// in the order they were made): the chain is mended around this one.
GameSession::~GameSession() {
  std::vector<std::unique_ptr<Slot>> parts = std::move(made_);
  slots_.clear();
  while (!parts.empty()) parts.pop_back();
  if (current_ == this) {
    current_ = previous_;
    return;
  }
  for (GameSession* later = current_; later; later = later->previous_) {
    if (later->previous_ == this) {
      later->previous_ = previous_;
      return;
    }
  }
}

GameSession::Slot* GameSession::Add(std::size_t index, std::unique_ptr<Slot> (*make)()) {
  if (index >= slots_.size()) slots_.resize(index + 1);
  made_.push_back(make());
  slots_[index] = made_.back().get();
  return slots_[index];
}

void GameSession::NoGameRunning() {
  std::fputs("Error: the game's state was asked for with no game running\n", stderr);
  std::abort();
}

std::size_t GameSession::NextIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
