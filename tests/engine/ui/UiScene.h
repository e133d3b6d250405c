/*
 * Builds small UI scenes for tests and feeds them finger input. The constructor sets the screen
 * size and makes a base canvas, and the box helpers hang laid-out objects on it or on a given
 * parent. Press, Move and Release hand scene an input event and then step one frame, so the
 * reaction is done when they return. The references and pointers handed out are to objects of
 * scene and last no longer than those do.
 */
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

// A scene with one canvas at the reference resolution unless told otherwise, where boxes are
// placed by their lower-left corner so expected rects read straight off the set-up.
struct UiScene {
  explicit UiScene(int width = 1080, int height = 1920) {
    scene.input().SetScreenSize(width, height);
    canvas = &AddCanvas("Canvas");
  }

  engine::Canvas& AddCanvas(const std::string& name, int sortOrder = 0) {
    engine::GameObject& object = scene.CreateObject(name);
    object.AddComponent<engine::RectTransform>();
    auto& added = object.AddComponent<engine::Canvas>();
    added.sortOrder = sortOrder;
    return added;
  }

  engine::GameObject& Box(const std::string& name, engine::GameObject& parent, engine::Vector2 lowerLeft,
                          engine::Vector2 size) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With anchors and pivot at the lower-left corner, anchoredPosition is the box's own corner
    // and sizeDelta its full size. Offsets add up: 350 inside a parent at 300 starts at 650.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = lowerLeft;
    rect.sizeDelta = size;
    return object;
  }

  engine::GameObject& Box(const std::string& name, engine::Vector2 lowerLeft, engine::Vector2 size) {
    return Box(name, canvas->gameObject(), lowerLeft, size);
  }

  engine::Button& ButtonBox(const std::string& name, engine::GameObject& parent, engine::Vector2 lowerLeft,
                            engine::Vector2 size, int* clicks) {
    engine::GameObject& object = Box(name, parent, lowerLeft, size);
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    // The counter is held by pointer and must outlive the button's last click; null means no
    // listener.
    if (clicks) button.AddListener([clicks] { ++*clicks; });
    return button;
  }

  engine::UiEventSystem& EventSystem() {
    // Made on first use and reused after that, so repeated calls do not add a second one.
    if (!events) events = &scene.CreateObject("EventSystem").AddComponent<engine::UiEventSystem>();
    return *events;
  }

  void Frame() { scene.Step(1.0f / 30); }
  void Press(engine::Vector2 p, int finger = 0) {
    scene.input().Press(finger, p);
    Frame();
  }
  void Move(engine::Vector2 p, int finger = 0) {
    scene.input().Move(finger, p);
    Frame();
  }
  void Release(engine::Vector2 p, int finger = 0) {
    scene.input().Release(finger, p);
    Frame();
  }
  void Tap(engine::Vector2 p) {
    Press(p);
    Release(p);
  }

  engine::Scene scene;
  engine::Canvas* canvas = nullptr;
  engine::UiEventSystem* events = nullptr;
};
