/*
 * Lists the events that can travel over the bus, split into scoped enumerations so that the same
 * word can serve in several groups. A value's number does double duty: it is the subscript of its
 * name in EventValue.cpp and the distance from its group's start in the dense index. Appending a
 * value therefore also means naming it there and making it the group's last member in
 * EventGroup.h.
 */
#pragma once

#include <cstdint>

// Every event value of the game, one enumeration per group. Numbers are part of the contract
// (scripts and traces use names, but saved and configured data may hold numbers), so they are
// spelled out; every group runs densely from 0.
struct EventType {
  enum class Destroy : std::int32_t { Global = 0 };

  enum class Base : std::int32_t { Block = 0 };

  enum class Upgrade : std::int32_t {
    OfflineIncome = 0,
    CollectOfflineIncome = 1,
    UpgradeLevelUpSuccess = 2,
    UpgradeLevelUpAD = 3,
    // As the last member this sets the group's size, 4 + 1 = 5; the same goes for the final value
    // of every other group.
    UpgradeLevelUp = 4,
  };

  enum class Input : std::int32_t { Touch = 0, Swipe = 1, Jump = 2, Left = 3, Right = 4, Stay = 5, Forward = 6 };

  // The directions are numbered differently from Input: Left is 0 here but 3 there, so a number
  // can't be carried from one group to the other by a cast.
  enum class InputPreview : std::int32_t { Left = 0, Right = 1, Forward = 2, Stay = 3 };

  enum class InputManager : std::int32_t { InputBlock = 0 };

  enum class Character : std::int32_t { Remove = 0, LevelUp = 1 };

  enum class Resource : std::int32_t { UpdateResource = 0 };

  enum class Fabric : std::int32_t {
    CreateInputManager = 0,
    CreateLoadManager = 1,
    CreateGenerationManager = 2,
    CreateCharacterManager = 3,
    CreateLevelManager = 4,
    CreateCharacter = 5,
    // CharacterManager has a CreateBot as well, numbered 1. The two are separate events, and a
    // listener bound to one doesn't hear the other.
    CreateBot = 6,
    CreateTutorialManager = 7,
    CreateCharacterManagerForTutorial = 8,
    CreateLevelManagerForTutorial = 9,
    CreateAchievementManager = 10,
    CreateAnalyticsManager = 11,
    // The name table repeats this spelling, and text is matched letter by letter, so changing it
    // would stop existing "Fabric.CreateUpdgradeManager" text from being read.
    CreateUpdgradeManager = 12,
    CreateLevelManagerForPreview = 13,
    CreateCharacterManagerForPreview = 14,
  };

  enum class CharacterManager : std::int32_t {
    CreatePlayer = 0,
    CreateBot = 1,
    RemoveCharacter = 2,
    GetCharacterPosition = 3,
    TableDestroyed = 4,
    RemoveAllBots = 5,
  };

  enum class Game : std::int32_t {
    Load = 0,
    LoadingFinish = 1,
    LoadingProgress = 2,
    Pause = 3,
    Play = 4,
    Continue = 5,
    TryAgain = 6,
    PlayerLose = 7,
    PlayerWin = 8,
    GameProgress = 9,
    ADWatch = 10,
  };

  enum class Achievement : std::int32_t {
    AchievementManagerInitializationComplete = 0,
    AddJumpScore = 1,
    AddKillScore = 2,
    JumpScoreCalculated = 3,
    NewAchievement = 4,
    CustomizeUnlocked = 5,
    SelectNewCustomize = 6,
    LocationUnlocked = 7,
    SelectNewLocation = 8,
  };

  enum class AD : std::int32_t {
    Watch = 0,
    ShowBanner = 1,
    HideBanner = 2,
    EventFreeResourceAD = 3,
    ADLoaded = 4,
    WinReward = 5,
    ShowBlockScreen = 6,
  };

  enum class BotAI : std::int32_t { NextTable = 0, ReadyToJump = 1, EnableAI = 2 };

  enum class Player : std::int32_t { BuffReceive = 0, BuffTimeout = 1, ItemConsumed = 2, ScoreIncrease = 3 };

  enum class Animation : std::int32_t { Lose = 0, Win = 1 };

  enum class Level : std::int32_t {
    OccupyCell = 0,
    DeOccupyCell = 1,
    GenerateLine = 2,
    DestroyTable = 3,
    // Camera also has a ShowLevelPreview, numbered 2; only the group tells them apart.
    ShowLevelPreview = 4,
    HideLevelPreview = 5,
    SelectLevelPreview = 6,
  };

  enum class Camera : std::int32_t { MoveTo = 0, TitlePosition = 1, ShowLevelPreview = 2 };

  enum class Audio : std::int32_t {
    ChangeMusicSettings = 0,
    ChangeSoundSettings = 1,
    PauseBackgroundMusic = 2,
    PlayClick = 3,
    PlayBackgroundMusic = 4,
  };

  enum class Tutorial : std::int32_t {
    StartTutorialStage = 0,
    TutorialFail = 1,
    TutorialComplete = 2,
    NewCheckPointReached = 3,
    AllTutorialStageCompleted = 4,
    TutorialWinView = 5,
  };

  enum class Analytics : std::int32_t {
    SettingsClick = 0,
    CustomizeClick = 1,
    LocationClick = 2,
    PickSkin = 3,
    LevelFailContinue = 4,
    LevelFailTryAgain = 5,
    UnlockAchievement = 6,
    UnlockLocations = 7,
    // Shares its name with Tutorial's value 0, so a log or trace needs the full name to be
    // unambiguous.
    StartTutorialStage = 8,
    CompleteTutorialStage = 9,
    LevelComplete = 10,
    LevelFail = 11,
    LevelStart = 12,
    Upgrade = 13,
    LevelCompleteCollect = 14,
    OfflineIncomeCollect = 15,
    Resource = 16,
    UpgradeAD = 17,
  };
};
