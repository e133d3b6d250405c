#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/EventValue.h"

class Payload;

// What must hold after every frame of play: one die per table, the store's marks agreeing with
// the dice, the store's lines contiguous, no jump landing once the level is won or lost but those
// already in the air, money never
// negative; and after a run, saved files the game can read back.
class InvariantChecker {
 public:
  // A game opened afresh: no level is over yet.
  void NewGame() { levelOver_ = previewShown_ = false; }
  // Every emission, as it happens.
  void Observe(EventValue event, const Payload& payload);
  void AfterFrame(long long frame);
  // The player's progress file in `dataFolder` decodes and parses.
  void CheckSavedFiles(const std::filesystem::path& dataFolder);

  // Each "frame N: what is wrong", in the order found; the same fault is told once.
  const std::vector<std::string>& violations() const { return violations_; }

 private:
  void CheckDiceAndMarks(long long frame);
  void CheckLinesContiguous(long long frame);
  void CheckMoney(long long frame);
  void Report(long long frame, const std::string& problem);

  bool levelOver_ = false;
  bool previewShown_ = false;  // the preview's dice play on the store meanwhile
  std::vector<int> inTheAirAtTheEnd_;
  std::vector<std::string> pending_;  // found during the frame, reported after it
  std::vector<std::string> told_;
  std::vector<std::string> violations_;
};
