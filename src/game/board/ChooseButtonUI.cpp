/*
 * Prefers the explicit icon to the button's own image, and skips the picture or label when its
 * target is missing.
 */
#include "game/board/ChooseButtonUI.h"

namespace hexfall {

void ChooseButtonUI::SetButton(std::shared_ptr<const Sprite> sprite, const std::string& name) {
    Image* image = icon.get();
    if (!image && btn) image = btn->gameObject().GetComponent<Image>();
    if (image && sprite) image->setSprite(std::move(sprite));
    if (text) text->setText(name);
}

}  // namespace hexfall
