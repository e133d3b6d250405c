/*
 * Turns free scrolling into whole pages. Page numbers come from rounding the normalized position
 * over the last page index, so one page or no usable width counts as page 0. A drag remembers its
 * starting page, and its end compares the travel with that page.
 */
#include "ui/PagedScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

float PagedScrollRect::PageWidth() const {
  const engine::RectTransform* view = viewport ? viewport : gameObject().GetComponent<engine::RectTransform>();
  return view ? view->CanvasRect().width : 0.0f;
}

int PagedScrollRect::pageCount() const {
  const float page = PageWidth();
  if (!content || page <= 0) return 1;
  return std::max(1, static_cast<int>(std::lround(content->CanvasRect().width / page)));
}

int PagedScrollRect::currentPage() const {
  const int last = pageCount() - 1;
  return last > 0 ? static_cast<int>(std::lround(normalizedPosition().x * static_cast<float>(last))) : 0;
}

void PagedScrollRect::ShowPage(int page) {
  const int last = pageCount() - 1;
  const int shown = std::clamp(page, 0, std::max(last, 0));
  SetHorizontalNormalizedPosition(last > 0 ? static_cast<float>(shown) / static_cast<float>(last) : 0.0f);
}

void PagedScrollRect::OnBeginDrag(const engine::PointerEventData& data) {
  _dragStartPage = currentPage();
  ScrollRect::OnBeginDrag(data);
}

void PagedScrollRect::OnEndDrag(const engine::PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  const int last = pageCount() - 1;
  if (!content || last <= 0) return;
  // In pages: how far the content moved from where the drag took it up.
  const float moved = normalizedPosition().x * static_cast<float>(last) - static_cast<float>(_dragStartPage);
  // With three pages, a drag from page 1 to position 0.6 moves 0.6 * 2 - 1 = 0.2 pages. That
  // passes 0.15 but rounds to 0, so max makes it one page: page 2.
  int page = _dragStartPage;
  if (moved > kTurnFraction) page = _dragStartPage + std::max(1, static_cast<int>(std::lround(moved)));
  if (moved < -kTurnFraction) page = _dragStartPage - std::max(1, static_cast<int>(std::lround(-moved)));
  ShowPage(page);
  PageShown.Raise(std::clamp(page, 0, last));
}
