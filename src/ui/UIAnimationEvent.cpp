/*
 * Animation clips call these methods, and each call becomes one bus event.
 */
#include "ui/UIAnimationEvent.h"

#include "core/GEMP.h"

void UIAnimationEvent::TitleScreenAnimationFinished() { GEMP::Emit(EventType::Game::LoadingFinish); }

void UIAnimationEvent::SendEvent(int /*index*/) { GEMP::Emit(EventType::Animation::Win); }
