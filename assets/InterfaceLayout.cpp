/*
 * Builds the game's whole interface in code, as a tree of objects under one canvas, and hands the
 * widgets to UserInterfaceManager by storing pointers in its groups. AddInterface instantiates a
 * template whose build function sets up the canvas, the sprites and the manager, then runs the
 * screen builders from back to front. The builders share one small struct with the manager and the
 * canvas, and some read pointers that earlier ones stored, so the order of calls matters for more
 * than drawing. Motion is written as clips: functions of time that scale or move captured objects,
 * with events at set times that call relay components.
 */
#include "assets/InterfaceLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "assets/CustomizeMenuLayout.h"
#include "assets/InterfaceWidgets.h"
#include "assets/LocationMenuLayout.h"
#include "assets/LocationPanelsLayout.h"
#include "assets/LocationPictures.h"
#include "assets/MenuLayouts.h"
#include "assets/MenuSprites.h"
#include "data/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "ui/AnimationEventHandler.h"
#include "ui/ButtonValue.h"
#include "ui/MainMenuView.h"
#include "ui/NextLocationSlider.h"
#include "ui/OfflineIncomeView.h"
#include "ui/UIAnimationEvent.h"
#include "ui/UserInterfaceManager.h"
#include "ui/WinViewAnimationFinisher.h"

namespace {

using namespace InterfaceWidgets;

// Clip lengths in seconds. The clip functions and their end events use the same constants, so
// changing one keeps them in step. kWinSeconds has to stay above 0.6, when the win card has
// finished popping and its first event fires, and kBonusSeconds above the 0.5 of the banner's pop.
constexpr float kTitleSeconds = 2.5f;
constexpr float kWinSeconds = 1.4f;
constexpr float kLoseSeconds = 0.8f;
constexpr float kButtonsPopSeconds = 0.4f;
constexpr float kRewardSeconds = 1.0f;
constexpr float kBonusSeconds = 1.6f;
constexpr int kConfettiKind = 1;


// ---- screens ----

struct Screens {
  // Neither pointer is owned. BuildCanvas sets both before the first builder runs, so the builders
  // use them without checking.
  UserInterfaceManager* ui = nullptr;
  GameObject* canvas = nullptr;
};

// Starts with alpha 0, so it is invisible until something raises the alpha through the stored
// pointer. As the first child of the canvas it lies behind the other screens.
void BuildBackground(Screens& s) {
  engine::Image& dimmer = Picture(Panel(*s.canvas, "BackgroundImage"), "", Color{0.05f, 0.08f, 0.2f, 0});
  s.ui->Global.BackgroundImage = &dimmer;
}

// The animation sits on the holder, which stays active, because the banner starts hidden and is
// switched on by the clip itself. The clip doesn't hide the banner again; that is left to the user
// of BonusLevelTextObject.
void BuildBonusLevel(Screens& s, GameObject& hud) {
  GameObject& holder = Node(hud, "BonusLevel", {0, -560}, {900, 160}, {0.5f, 1});
  GameObject& banner = Node(holder, "BonusLevelTextObject", {0, 0}, {760, 140});
  Picture(banner, MenuSprites::kPill, kPink);
  Headline(banner, "BonusLevelText", "BONUS LEVEL!", 72, {0, 0}, {740, 130});
  banner.SetActive(false);
  auto& animation = holder.AddComponent<engine::Animation>();
  GameObject* shown = &banner;
  animation.AddClip({"BonusLevel", kBonusSeconds, false,
                     [shown](GameObject&, float t) {
                       shown->SetActive(true);
                       // Two motions multiplied: the pop fills the first 0.5 s and the pulse the
                       // remaining 1.1 s. Pulse is also called before its span, as t = 0.2 gives
                       // it -0.3, so it has to return 1 there for the pop alone to set the size.
                       ScaleTo(shown, Pop(t, 0, 0.5f) * Pulse(t - 0.5f, kBonusSeconds - 0.5f, 0.08f));
                     },
                     {}});
  animation.defaultClip = "BonusLevel";
  s.ui->Hud.BonusLevelAnimation = &animation;
  s.ui->Hud.BonusLevelTextObject = &banner;
}

// In the corner, above the progress row: the one touch of the heads-up display that is not the die's.
void BuildPauseButton(Screens& s, GameObject& hud) {
  // Anchor {0, 1} is the top left corner, so the offset runs 100 right and 90 down at any screen
  // size.
  GameObject& pause = Node(hud, "PauseButton", {100, -90}, {130, 130}, {0, 1});
  Picture(pause, MenuSprites::kCircle, kBlue, true);
  Headline(pause, "PauseButtonLabel", "II", 60, {0, 0}, {120, 120});
  s.ui->Pause.PauseButton = &pause.AddComponent<engine::Button>();
}

// Nothing else on the heads-up display takes a touch: every tap belongs to the die. The progress row
// hangs below the crystal counter, so its end circles stay clear of it however narrow the screen.
void BuildHud(Screens& s) {
  // Starts hidden, as do the other panels built with false; the manager shows it through
  // InGameParentObject.
  GameObject& hud = Panel(*s.canvas, "InGameParentObject", false);
  GameObject& top = Node(hud, "ProgressRow", {0, -215}, {900, 120}, {0.5f, 1});
  s.ui->Hud.LevelProgress = &Bar(top, "LevelProgress", {0, 0}, {620, 44}, kGreen);
  // One pass per badge, with the side's name choosing both the object names and the manager field.
  // The bar is 620 wide and ends at 310 from the middle; a 120 wide badge centred at 380 begins at
  // 320, which leaves a gap of 10. The pair spans 880 of the row's 900.
  for (const auto& [side, x, color] : {std::tuple{"Current", -380.0f, kGreen}, std::tuple{"Next", 380.0f, kOrange}}) {
    GameObject& badge = Node(top, std::string(side) + "LocationLevelBadge", {x, 0}, {120, 120});
    Picture(badge, MenuSprites::kCircle, color);
    engine::Text& number = Headline(badge, std::string(side) + "LocationLevelText", "1", 56, {0, 0}, {120, 120});
    (std::string(side) == "Current" ? s.ui->Hud.CurrentLocationLevelText : s.ui->Hud.NextLocationLevelText) = &number;
  }
  // Headline takes no anchor and pins to the parent's centre. Anchored then moves both anchors to
  // the top middle, after which the same offset counts from there: 360 below the top edge.
  s.ui->Hud.CurrentScoreText = &Anchored(Headline(hud, "CurrentScoreText", "0", 150, {0, -360}, {600, 200}), {0.5f, 1});
  s.ui->Hud.CurrentCrystallText = &CrystalCounter(hud, "CrystalCounter", "CurrentCrystallText", {-190, -70}, {1, 1});
  BuildBonusLevel(s, hud);
  BuildPauseButton(s, hud);
  s.ui->Hud.InGameParentObject = &hud;
}

// Reads Title.LoadingBar, so it has to run after BuildTitle has stored the bar. One clip drives
// the logo, the die and the bar together, and its event at the end tells the relay that the title
// is over.
void AddTitleClip(Screens& s, GameObject& title, GameObject& logo, GameObject& die) {
  auto& relay = title.AddComponent<UIAnimationEvent>();
  auto& animation = title.AddComponent<engine::Animation>();
  engine::Slider* bar = s.ui->Title.LoadingBar;
  GameObject* logoObject = &logo;
  GameObject* dieObject = &die;
  engine::AnimationClip clip{"Title", kTitleSeconds, false,
                             [bar, logoObject, dieObject](GameObject&, float t) {
                               ScaleTo(logoObject, Pop(t, 0, 0.6f));
                               // The absolute sine makes the die bounce, landing each time 5t
                               // passes a multiple of pi: about every 0.63 s, so four hops in 2.5
                               // s. The die's top edge rests 530 below the screen top and rises 40
                               // at most, to 490, staying 10 under the logo's edge at 480.
                               dieObject->transform().localPosition.y = 40 * std::abs(std::sin(t * 5.0f));
                               // The fill follows the clip's own clock: half of maxValue at 1.25
                               // s, full when the end event fires. The min caps it if the clip is
                               // sampled slightly past its end.
                               bar->SetValueWithoutNotify(bar->maxValue() * std::min(1.0f, t / kTitleSeconds));
                             },
                             {{kTitleSeconds, [&relay] { relay.TitleScreenAnimationFinished(); }}}};
  animation.AddClip(std::move(clip));
  animation.defaultClip = "Title";
  s.ui->Title.TitleAnimation = &animation;
}

// The title leaves the middle free for the dice morphing on the lake behind it.
void BuildTitle(Screens& s) {
  GameObject& title = Panel(*s.canvas, "TitleParentObject");
  // Centred 330 below the top and 660 high, so the band reaches exactly from the screen's top edge
  // to 660 below it.
  GameObject& band = Node(title, "TitleBackground", {0, -330}, {1080, 660}, {0.5f, 1});
  Picture(band, MenuSprites::kRoundedRect, Color{0.36f, 0.74f, 0.98f, 0.55f});
  // Opaque, so the player's die and its badge on the field never show through the name.
  GameObject& logo = Node(title, "Logo", {0, -330}, {900, 300}, {0.5f, 1});
  Picture(logo, MenuSprites::kRoundedRect, Color{0.25f, 0.60f, 0.96f, 1});
  Headline(logo, "LogoText", "DICEHOP", 170, {0, 30}, {900, 220});
  Label(logo, "LogoTagline", "hop the tables, beat the dice", 44, Color::White(), {0, -110}, {900, 70}, true);
  // Hung under the logo, so its hops stay clear of the tagline on short screens.
  GameObject& die = Node(title, "TitleDie", {0, -610}, {160, 160}, {0.5f, 1});
  Picture(die, MenuSprites::kDiceIcon, Color::White());
  // The bar's range ends at kLoadingComplete instead of the default 1, so values written to it
  // must be on that scale.
  s.ui->Title.LoadingBar = &Anchored(
      Bar(title, "LoadingBar", {0, 260}, {760, 56}, kGold, UserInterfaceManager::kLoadingComplete), {0.5f, 0});
  Anchored(Label(title, "LoadingText", "Loading...", 44, kSoftWhite, {0, 340}, {600, 70}, true), {0.5f, 0});
  // Anchored to the bottom right. The box is 320 wide and centred 180 from the edge, so with right
  // alignment the text ends 20 from the side however long it is.
  engine::Text& version = Anchored(Label(title, "Version", "ver. ", 34, kSoftWhite, {-180, 50}, {320, 60}), {1, 0});
  version.alignment = engine::TextAnchor::MiddleRight;
  s.ui->Title.Version = &version;
  s.ui->Title.TitleParentObject = &title;
  AddTitleClip(s, title, logo, die);
}

// Hangs on the canvas, not under the title, so the two can be shown and hidden apart. The hint
// covers 400 to 480 above the bottom edge and the title's loading text ends at 375.
void BuildGameInfo(Screens& s) {
  GameObject& info = Panel(*s.canvas, "GameInfo");
  // Kept above the loading text on short screens too.
  Anchored(Label(info, "HowToPlay", "Tap left or right to hop diagonally", 46, Color::White(), {0, 440}, {1000, 80}, true),
           {0.5f, 0});
  Anchored(Label(info, "UserId", "", 28, kSoftWhite, {250, 50}, {460, 50}), {0, 0});
  s.ui->Global.GameInfo = &info;
}

// Writes the button and its strike-through line straight into the caller's pointers, which are
// passed by reference so that the manager's fields get filled. The line is a child of the button
// and 40 wider than it, so it sticks out by 20 on either side. It is left active here; showing the
// right state is up to the code holding the pointer.
GameObject& SettingsToggle(GameObject& card, const std::string& name, const std::string& lineName,
                           const std::string& text, float y, engine::Button*& button, GameObject*& strikeThrough) {
  button = &RoundButton(card, name, text, kBlue, {0, y}, {560, 140});
  GameObject& line = Node(button->gameObject(), lineName, {0, 0}, {600, 16});
  Picture(line, MenuSprites::kPill, kPink);
  strikeThrough = &line;
  return button->gameObject();
}

// The toggles are 140 high and 160 apart, leaving gaps of 20. Moving one row means shifting those
// below it, as nothing here lays them out automatically.
void BuildSettings(Screens& s) {
  GameObject& settings = Panel(*s.canvas, "SettingsParentObject", false);
  GameObject& card = Card(settings, "SettingsCard", {0, 80}, {860, 940});
  Label(card, "SettingsTitle", "Settings", 80, kInk, {0, 350}, {700, 110}, true);
  SettingsWidgets& widgets = s.ui->Settings;
  SettingsToggle(card, "EnableMusicButton", "MusicButtonDisableLine", "Music", 180, widgets.EnableMusicButton,
                 widgets.MusicButtonDisableLine);
  SettingsToggle(card, "EnableSoundButton", "SoundeButtonDisableLine", "Sound", 20, widgets.EnableSoundButton,
                 widgets.SoundeButtonDisableLine);
  SettingsToggle(card, "EnableVibrationButton", "VibrationButtonDisableLine", "Vibration", -140,
                 widgets.EnableVibrationButton, widgets.VibrationButtonDisableLine);
  // Ink, not white: white on gold is unreadable.
  engine::Button& noAds = RoundButton(card, "DisableAdvButton", "No ads", kGold, {0, -310}, {560, 130}, 52);
  // Finds the label by the button's name plus "Label", the name RoundButton gives it. Renaming the
  // button means changing this string too.
  noAds.gameObject().Find("DisableAdvButtonLabel")->GetComponent<engine::Text>()->color = kInk;
  // On the 860 x 940 card the corner lies at (430, 470). The 130 wide circle reaches (445, 485),
  // so it overhangs the corner by 15 both ways.
  GameObject& close = Node(card, "SettingsCloseButton", {380, 420}, {130, 130});
  Picture(close, MenuSprites::kCircle, kPink, true);
  Headline(close, "SettingsCloseLabel", "X", 64, {0, 0}, {120, 120});
  s.ui->Settings.SettingsCloseButton = &close.AddComponent<engine::Button>();
  s.ui->Settings.SettingsParentObject = &settings;
}

// Fills the same Pause group as BuildPauseButton, which sets the button that stays on the heads-up
// display. The settings panel is built after this one, so settings opened from here lie on top of
// it.
void BuildPausePanel(Screens& s) {
  GameObject& panel = Panel(*s.canvas, "PauseParentObject", false);
  GameObject& card = Card(panel, "PauseCard", {0, 80}, {860, 800});
  Label(card, "PauseTitle", "Paused", 80, kInk, {0, 280}, {700, 110}, true);
  PausePanelWidgets& widgets = s.ui->Pause;
  widgets.ResumeButton = &RoundButton(card, "ResumeButton", "Resume", kGreen, {0, 100}, {560, 150});
  widgets.RestartLevelButton = &RoundButton(card, "RestartLevelButton", "Restart", kOrange, {0, -80}, {560, 140});
  widgets.PauseSettingsButton = &RoundButton(card, "PauseSettingsButton", "Settings", kBlue, {0, -250}, {560, 140});
  widgets.PauseParentObject = &panel;
}

// The score card, the crystal reward and the slider towards the next location. Number texts hold
// placeholders and are reached later through the stored pointers.
void BuildWinScores(Screens& s, GameObject& win) {
  GameObject& card = Card(win, "WinScoreCard", {0, 180}, {860, 560});
  Label(card, "WinDescription", "Level complete!", 50, kInk, {0, 220}, {760, 70}, true);
  Label(card, "WinCurrentScoreCaption", "Jumps", 40, kInk, {-200, 120}, {320, 60});
  s.ui->Win.WinCurrentScore = &Label(card, "WinCurrentScore", "0", 90, kBlue, {-200, 40}, {320, 110}, true);
  Label(card, "WinTotalScoreCaption", "Total jumps", 40, kInk, {200, 120}, {320, 60});
  s.ui->Win.WinTotalScore = &Label(card, "WinTotalScore", "0", 90, kOrange, {200, 40}, {320, 110}, true);
  // Right-aligned so the caption ends close to the icon: its box ends at x = 15 and the icon
  // begins at 190 - 100 - 50 = 40.
  Label(card, "WinCrystallsCaption", "Crystals earned", 40, kInk, {-175, -90}, {380, 70}).alignment =
      engine::TextAnchor::MiddleRight;
  // Icon and number share a parent so that the reward clip can scale them as one; the clip and its
  // event handler live on that parent too.
  GameObject& crystals = Node(card, "WinCrystalls", {190, -90}, {320, 130});
  Picture(Node(crystals, "WinCrystallsIcon", {-100, 0}, {100, 100}), MenuSprites::kCrystal, Color::White());
  s.ui->Win.WinCrystallsCollected = &Label(crystals, "WinCrystallsCollected", "0", 96, kInk, {50, 0}, {200, 120}, true);
  auto& reward = crystals.AddComponent<engine::Animation>();
  auto& rewardEvent = crystals.AddComponent<AnimationEventHandler>();
  GameObject* pulsing = &crystals;
  // The event fires at 0.6 s of the 1 s clip, so whatever listens to the handler acts while the
  // pulse is still running, not after it.
  reward.AddClip({"WinReward", kRewardSeconds, false,
                  [pulsing](GameObject&, float t) { ScaleTo(pulsing, Pulse(t, kRewardSeconds, 0.35f)); },
                  {{kRewardSeconds * 0.6f, [&rewardEvent] { rewardEvent.EventTrigger(0); }}}});
  reward.defaultClip = "WinReward";
  s.ui->Win.WinADRewardAnimation = &reward;
  s.ui->Win.WinADRewardAnimationEventHandler = &rewardEvent;
  auto& next = BuildNextLocationSlider(card);
  // BuildNextLocationSlider takes no position, so the slider is moved into place afterwards, near
  // the bottom of the card, which ends at -280.
  next.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {0, -220};
  s.ui->Win.NextLocationSlider = &next;
}

// The die, its level caption and the confetti, tied together by the finisher on the win panel. The
// die and the caption are separate objects under the panel, so each can be shown without the
// other.
void BuildWinDie(Screens& s, GameObject& win) {
  GameObject& die = Node(win, "WinDiceObject", {0, 780}, {220, 220});
  Picture(die, MenuSprites::kDiceIcon, Color::White());
  auto& spin = die.AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  GameObject* dieObject = &die;
  controller->defaultState = "Roll";
  // Loops. The pulse is given the clip's own 1.2 s, so one pulse fills one round; change both
  // numbers together.
  controller->states["Roll"] = {"Roll", 1.2f, true,
                                [dieObject](GameObject&, float t) { ScaleTo(dieObject, Pulse(t, 1.2f, 0.12f)); }, {}};
  // Sets the scale back to 1, so a die stopped halfway through a pulse doesn't keep an odd size.
  controller->states["Rest"] = {"Rest", 0.1f, false, [dieObject](GameObject&, float) { ScaleTo(dieObject, 1); }, {}};
  // kForceFinish works as a switch: 1 stops the die in Rest, 0 sends it back to Roll. The second
  // entry is what lets the animation start over for another win.
  controller->transitions = {{WinViewAnimationFinisher::kForceFinish, 1, "Rest"},
                             {WinViewAnimationFinisher::kForceFinish, 0, "Roll"}};
  spin.controller = std::move(controller);
  // The die's own level, not the level just won.
  GameObject& dieText = Node(win, "WinDiceTextObject", {0, 640}, {380, 80});
  Headline(dieText, "KillPointCaption", "Die level", 40, {-55, 0}, {250, 70});
  s.ui->Win.KillPoint = &Headline(dieText, "KillPoint", "1", 60, {120, 0}, {100, 80});
  auto& confetti = Node(win, "ConfettiParticles", {0, 900}, {1080, 400}).AddComponent<engine::ParticleSystem>();
  confetti.kind = kConfettiKind;
  confetti.playOnAwake = true;
  confetti.duration = 2;
  // The finisher gets the Animator itself but the confetti's game object, not its particle system.
  auto& finisher = win.AddComponent<WinViewAnimationFinisher>();
  finisher.DiceRotateAnimator = &spin;
  finisher.ConfettiParticles = &confetti.gameObject();
  s.ui->Win.WinViewAnimationFinisher = &finisher;
  s.ui->Win.WinDiceObject = &die;
  s.ui->Win.WinDiceTextObject = &dieText;
}

// Two alternative button groups, one with an advertisement offer and one without. Both start
// hidden, and the manager gets pointers to both so it can choose. Each group is stretched over the
// win panel, so the buttons' positions count from the panel's centre.
void BuildWinButtons(Screens& s, GameObject& win) {
  GameObject& withAd = Panel(win, "WithADState", false);
  ButtonValue& reward = BuildButtonValue(withAd, "WinGetADReward", "Get x3", 620, 170);
  reward.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {0, -420};
  s.ui->Win.WinGetADReward = &reward;
  GameObject& skip = Node(withAd, "WinADTryAgain", {0, -620}, {500, 100});
  Label(skip, "WinADTryAgainLabel", "No, thanks", 48, Color::White(), {0, 0}, {500, 100}, true);
  // The label isn't created to take touches, so a fully transparent but touchable picture gives
  // this text-only button its 500 x 100 touch area.
  Picture(skip, "", Color::Clear(), true);
  s.ui->Win.WinADTryAgain = &skip.AddComponent<engine::Button>();
  GameObject& withoutAd = Panel(win, "WithoutADState", false);
  s.ui->Win.TapToPlayButton =
      &RoundButton(withoutAd, "TapToPlayButton", "Next level", kGreen, {0, -480}, {620, 170}, 64);
  s.ui->Win.WithADState = &withAd;
  s.ui->Win.WithoutADState = &withoutAd;
}

// Stacked upwards from the panel's centre: the score card's top is at 460, the title covers 470 to
// 610 and the die 670 to 890, within the 960 that half the reference height allows. WinParent must
// be set before EndLevelController runs, since that captures it.
void BuildWin(Screens& s, GameObject& endLevel) {
  GameObject& win = Panel(endLevel, "WinParent", false);
  s.ui->Win.WinTitle = &Headline(win, "WinTitle", "", 100, {0, 540}, {1000, 140});
  BuildWinDie(s, win);
  BuildWinScores(s, win);
  s.ui->Win.WinCrystallsCount = &CrystalCounter(win, "WinCrystallsCounter", "WinCrystallsCount", {-190, -70}, {1, 1});
  Anchored(Headline(win, "WinCrystallsCountCaption", "Your crystals", 34, {-190, -150}, {300, 50}), {1, 1});
  BuildWinButtons(s, win);
  s.ui->Win.WinParent = &win;
}

// Mirrors the win panel: a card with two hidden button groups below it. The crystal row uses the
// same x positions as the win card (caption -175, icon 90, number 240), but as separate children,
// since nothing pulses here.
void BuildLose(Screens& s, GameObject& endLevel) {
  GameObject& lose = Panel(endLevel, "LoseParent", false);
  s.ui->Lose.LoseTitle = &Headline(lose, "LoseTitle", "", 110, {0, 560}, {1000, 160});
  GameObject& card = Card(lose, "LoseCard", {0, 200}, {860, 460});
  Label(card, "LoseDescriptionCaption", "Distance covered", 40, kInk, {0, 165}, {760, 60});
  s.ui->Lose.LoseDescription = &Label(card, "LoseDescription", "0% done!", 80, kInk, {0, 85}, {760, 110}, true);
  Label(card, "LoseCurrentScoreCaption", "Crystals collected", 40, kInk, {-175, -90}, {380, 70}).alignment =
      engine::TextAnchor::MiddleRight;
  Picture(Node(card, "LoseCrystallsIcon", {90, -90}, {100, 100}), MenuSprites::kCrystal, Color::White());
  s.ui->Lose.LoseCurrentScore = &Label(card, "LoseCurrentScore", "0", 96, kInk, {240, -90}, {200, 120}, true);
  GameObject& withAd = Panel(lose, "WithAD", false);
  s.ui->Lose.ContinueButton = &RoundButton(withAd, "ContinueButton", "Continue", kGreen, {0, -300}, {620, 170}, 64);
  s.ui->Lose.TryAgainButton = &RoundButton(withAd, "TryAgainButton", "Try again", kOrange, {0, -500}, {480, 130}, 52);
  GameObject& withoutAd = Panel(lose, "WithoutAD", false);
  s.ui->Lose.TryAgainButtonWithoutADs =
      &RoundButton(withoutAd, "TryAgainButtonWithoutADs", "Try again", kOrange, {0, -380}, {620, 170}, 64);
  s.ui->Lose.WithAD = &withAd;
  s.ui->Lose.WithoutAD = &withoutAd;
  s.ui->Lose.LoseParent = &lose;
}

// The end-of-level states: 0 rests, 1 brings the lose card in, 2 the win card (its end runs the
// win sequence's end), 3 pops the buttons.
std::shared_ptr<engine::AnimatorController> EndLevelController(Screens& s, GameObject& endLevel) {
  auto& relay = endLevel.AddComponent<UIAnimationEvent>();
  auto& handler = endLevel.AddComponent<AnimationEventHandler>();
  // Copied out of the manager now and captured by the clips, so BuildWin and BuildLose must
  // already have stored them; a null taken here would stay in the clips.
  GameObject* win = s.ui->Win.WinParent;
  GameObject* lose = s.ui->Lose.LoseParent;
  // A lambda that captures an array by copy copies its elements, so the clip keeps both pointers
  // after this function returns.
  GameObject* winButtons[] = {s.ui->Win.WithADState, s.ui->Win.WithoutADState};
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Idle";
  // Restores full size on both panels, so one left in the middle of its pop isn't still shrunk
  // when it is shown next.
  controller->states["Idle"] = {"Idle", 0.1f, false, [win, lose](GameObject&, float) {
                                  ScaleTo(win, 1);
                                  ScaleTo(lose, 1);
                                }, {}};
  controller->states["Lose"] = {
      "Lose", kLoseSeconds, false, [lose](GameObject&, float t) { ScaleTo(lose, Pop(t, 0, kLoseSeconds)); }, {}};
  // Two events: at 0.6 s, just as the pop ends, the relay sends 0; at 1.4 s the handler is
  // triggered with kStateWin. The 0.8 s between them is time in which the card stands still before
  // the sequence ends.
  controller->states["Win"] = {"Win", kWinSeconds, false,
                               [win](GameObject&, float t) { ScaleTo(win, Pop(t, 0, 0.6f)); },
                               {{0.6f, [&relay] { relay.SendEvent(0); }},
                                {kWinSeconds, [&handler] { handler.EventTrigger(UserInterfaceManager::kStateWin); }}}};
  // Scales both button groups without asking which is in use. It doesn't activate either, so the
  // right one has to be shown before or during this state.
  controller->states["WinFinished"] = {"WinFinished", kButtonsPopSeconds, false,
                                       [winButtons](GameObject&, float t) {
                                         for (GameObject* group : winButtons) ScaleTo(group, Pop(t, 0, kButtonsPopSeconds));
                                       },
                                       {}};
  // A name's position here is the kState value that selects it, so the order is part of the
  // contract with the manager: 2 leads to "Win". The names must match the keys above, and a
  // further state needs the loop's limit raised.
  const char* states[] = {"Idle", "Lose", "Win", "WinFinished"};
  for (int value = 0; value < 4; ++value) controller->transitions.push_back({UserInterfaceManager::kState, value, states[value]});
  s.ui->Win.AnimationEventHandler = &handler;
  return controller;
}

// The outer panel stays active while its win and lose children start hidden, so the animator
// doesn't sit on an object that gets switched off with them. The controller comes last because it
// reads pointers both builders store.
void BuildEndLevel(Screens& s) {
  GameObject& endLevel = Panel(*s.canvas, "EndLevel");
  BuildWin(s, endLevel);
  BuildLose(s, endLevel);
  auto& animator = endLevel.AddComponent<engine::Animator>();
  animator.controller = EndLevelController(s, endLevel);
  s.ui->Global.EndLevelAnimator = &animator;
}

// A touchable shade over the full canvas: while shown, it takes the taps meant for the screens
// beneath it. Built after them for that reason.
void BuildAdBlocker(Screens& s) {
  GameObject& blocker = Panel(*s.canvas, "ADBlocker", false);
  Picture(blocker, "", kShade, true);
  Label(blocker, "ADBlockerText", "Just a moment...", 60, Color::White(), {0, 0}, {900, 100}, true);
  s.ui->Global.ADBlocker = &blocker;
}

// A frame of four bars, so the focused button's own face and label show through it; placed and
// sized over the button by the interface's focus.
void BuildFocusFrame(Screens& s) {
  constexpr float kBar = 10;
  // Anchored to the canvas's bottom left corner, so its position is a plain canvas coordinate. The
  // 100 x 100 size is a placeholder until the frame is fitted to a button.
  GameObject& frame = Node(*s.canvas, "FocusFrame", {0, 0}, {100, 100}, {0, 0});
  struct Edge {
    const char* name;
    Vector2 anchorMin, anchorMax, size;
  };
  // Each bar's anchors span one side of the frame, with size 0 along that side and kBar across it.
  // The bars so follow the frame when it is resized: around a 560 x 140 button the top bar becomes
  // 560 long and stays 10 thick.
  const Edge edges[] = {{"FocusTop", {0, 1}, {1, 1}, {0, kBar}},
                        {"FocusBottom", {0, 0}, {1, 0}, {0, kBar}},
                        {"FocusLeft", {0, 0}, {0, 1}, {kBar, 0}},
                        {"FocusRight", {1, 0}, {1, 1}, {kBar, 0}}};
  for (const Edge& edge : edges) {
    GameObject& bar = Node(frame, edge.name, {0, 0}, edge.size);
    // Node accepts a single anchor point, while a bar needs two different ones to stretch, so both
    // are overwritten here.
    auto* rect = bar.GetComponent<engine::RectTransform>();
    rect->anchorMin = edge.anchorMin;
    rect->anchorMax = edge.anchorMax;
    Picture(bar, "", kGold);
  }
  frame.SetActive(false);
  s.ui->Global.FocusFrame = &frame;
}

// Back to front: dimmer, heads-up display, title, menus, pause, settings, end of level, the new-location
// popup, the tutorial panel, the offline income popup, blocker, the focus frame.
void BuildCanvas(GameObject& root) {
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.referenceResolution = {1080, 1920};
  canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
  root.AddComponent<engine::UiEventSystem>();
  // Sprites and location pictures are registered before any builder runs, as the builders refer to
  // them by name. The pictures are made from DataManager's base data, which therefore has to be
  // available before AddInterface is called.
  MenuSprites::Register(root.scene().resources());
  LocationPictures::Register(root.scene().resources(), DataManager::BaseData().Locations);
  // The manager is added before any widget exists, so its groups are still being filled until this
  // function ends; nothing should use them earlier.
  Screens s{&root.AddComponent<UserInterfaceManager>(), &root};
  s.ui->Global.MainCanvas = &canvas;
  // Children draw in the order they are created, so moving a call changes what covers what.
  // BuildTitle and BuildEndLevel keep their own inner order for the pointers they pass on.
  BuildBackground(s);
  BuildHud(s);
  BuildTitle(s);
  BuildGameInfo(s);
  s.ui->Global.MainMenuView = &BuildMainMenu(root);
  BuildCustomizeMenu(root);
  BuildLocationMenu(*s.ui, root);
  BuildPausePanel(s);
  BuildSettings(s);
  BuildEndLevel(s);
  BuildNewLocationPopup(*s.ui, root);
  BuildTutorialPanel(*s.ui, root);
  s.ui->Global.OfflineIncomeView = &BuildOfflineIncomePopup(root);
  BuildAdBlocker(s);
  BuildFocusFrame(s);
}

}  // namespace

// Instantiate runs BuildCanvas on the new root, which is why the manager can be fetched from it
// straight afterwards. The returned reference belongs to the canvas object and is valid for as
// long as that object lives.
UserInterfaceManager& AddInterface(engine::Scene& scene) {
  // The template is a temporary and isn't registered with the resources, since the canvas is
  // created directly here and not looked up by path.
  GameObject* root = scene.Instantiate(engine::Template{"MainCanvas", &BuildCanvas});
  return *root->GetComponent<UserInterfaceManager>();
}
