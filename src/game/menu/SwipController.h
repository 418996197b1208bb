#pragma once
// SwipController: pages a strip sideways. A drag that ends more than dragThreshould pixels from its
// press turns one page (to the right: the previous page, to the left: the next one); a shorter drag
// brings the strip back to the page it is on. Receives drags that start on its object or below it.

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/Common.h"

namespace hexfall {

class SwipController final : public Component,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
  public:
    int maxPage = 0;
    int currentPage = 0;
    Vector3 targetPos{};   // the strip's position for currentPage, canvas units
    Vector3 pageStep{};    // offset of one page, canvas units
    Ref<RectTransform> levelPagesRect;
    float tweenTime = 0.3f;  // seconds of a page move
    Ease tweenType = Ease::OutQuad;
    float dragThreshould = 0;  // pixels

    // Raised after Next or Previous turned the page, with the new currentPage.
    Event<int> onPageChanged;

    // Page 1, the threshold from the screen width (a fifteenth, whole pixels), and the first move.
    void Awake() override;

    // One page on (up to maxPage) or back (down to 0); nothing at the bounds.
    void Next();
    void Previous();
    // Moves the strip to targetPos over tweenTime with tweenType, replacing a move under way.
    void MovePage();
    // targetPos from currentPage, without moving.
    void UpdateTargetPos();

    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    // The end of a drag on the strip (screen pixels): a page turn or a return to the current page.
    void OnEndDrag(PointerEventData& e) override;

  private:
    void MoveTo(Ease ease);
    TweenHandle move_;
};

}  // namespace hexfall
