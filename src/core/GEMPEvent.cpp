#include "core/GEMPEvent.h"

#include <algorithm>

GEMPEvent::GEMPEvent() : list_(new List) {}

GEMPEvent::~GEMPEvent() { Release(list_); }

void GEMPEvent::Free(List* list) { delete list; }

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

