#include "core/GEMPEvent.h"

#include <algorithm>

GEMPEvent::GEMPEvent() : list_(new List) {}

GEMPEvent::~GEMPEvent() { Release(list_); }

void GEMPEvent::Release(List* list) {
  if (--list->owners == 0) delete list;
}

std::vector<EventHandler>& GEMPEvent::WritableHandlers() {
  if (list_->owners > 1) {
    List* copy = new List{1, list_->handlers};
    Release(list_);
    list_ = copy;
  }
  return list_->handlers;
}

void GEMPEvent::AddListener(const EventHandler& handler) { WritableHandlers().push_back(handler); }

void GEMPEvent::RemoveListener(const EventHandler& handler) {
  const auto& handlers = list_->handlers;
  const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
  if (last == handlers.rend()) return;
  const auto index = std::distance(handlers.begin(), last.base()) - 1;
  std::vector<EventHandler>& writable = WritableHandlers();
  writable.erase(writable.begin() + index);
}

void GEMPEvent::Invoke(const Payload& data) const {
  // Only the pin is used once the calls begin: `this` may be gone by the next handler.
  const Pin pin(list_);
  for (const EventHandler& handler : pin.handlers()) handler(data);
}
