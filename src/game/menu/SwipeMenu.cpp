#include "game/menu/SwipeMenu.h"

#include "engine/input/Input.h"
#include "engine/ui/Scrollbar.h"

namespace hexfall {

void SwipeMenu::Update() {
    const int n = transform().childCount();
    // One page (or none) has no band to snap to: its spacing would divide by zero.
    const float d = n > 1 ? 1.f / static_cast<float>(n - 1) : 0.f;
    pos.assign(static_cast<size_t>(n > 0 ? n : 0), 0.f);
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = static_cast<float>(i) * d;

    Scrollbar* bar = scrollBar ? scrollBar->GetComponent<Scrollbar>() : nullptr;
    if (!bar) return;
    if (Input::GetMouseButton(0)) {
        scroll_pos = bar->value();
        return;
    }
    if (n < 2) return;
    for (float p : pos) {
        if (p - d / 2 < scroll_pos && scroll_pos < p + d / 2) {
            const float value = bar->value();
            bar->setValue(value + (p - value) * kEasePerFrame);
        }
    }
}

}  // namespace hexfall
