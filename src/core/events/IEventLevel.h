/*
 * Pairs four Level values, for cell occupancy, line generation and table destruction, with
 * handlers that a listener must implement together.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventLevel : public virtual IEventBase {
 public:
  virtual void OccupyCell(const Payload& data) = 0;
  virtual void DeOccupyCell(const Payload& data) = 0;
  virtual void GenerateLine(const Payload& data) = 0;
  /* Answers Level.DestroyTable despite its different name; CharacterManager.TableDestroyed is
     another value, bound in IEventTableDestroyed. */
  virtual void SetDestroyTableTimer(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventLevel, OccupyCell, EventType::Level::OccupyCell),
      GEMP_BIND(IEventLevel, DeOccupyCell, EventType::Level::DeOccupyCell),
      GEMP_BIND(IEventLevel, GenerateLine, EventType::Level::GenerateLine),
      GEMP_BIND(IEventLevel, SetDestroyTableTimer, EventType::Level::DestroyTable),
  };
};
