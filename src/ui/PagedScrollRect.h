#pragma once

#include "engine/ui/ScrollRect.h"
#include "ui/UiEvent.h"

// A horizontal scroll view whose content is a row of pages as wide as its viewport. A drag that
// ends settles on a whole page: the next or previous one when the finger travelled far enough,
// else the page it started on, so no page is ever left cut in two.
class PagedScrollRect : public engine::ScrollRect {
 public:
  // Of a page's width, the travel that turns the page.
  static constexpr float kTurnFraction = 0.15f;

  // Raised with the page settled on after a drag.
  UiEvent<int> PageShown;

  int pageCount() const;
  // The page nearest to the content's position now.
  int currentPage() const;
  // Scrolls straight to the page, clamped to those there are.
  void ShowPage(int page);

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  float PageWidth() const;

  int _dragStartPage = 0;
};
