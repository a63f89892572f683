/*
 * Switches the tick's object on and off, counts the shows and plays its animator state, looking
 * the animator up on this object when none was bound.
 */
#include "screens/adventure/UIGouItem.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"

namespace Velmora::scripts::UI {

void UIGouItem::Show() {
    GetGameObject().SetActive(true);
    ++showCount_;
    if (!animator_) animator_ = GetComponent<engine::Animator>();
    if (animator_) animator_->Player().Play(ItemGouState);
}

void UIGouItem::Hide() {
    GetGameObject().SetActive(false);
}

bool UIGouItem::Shown() const {
    return GetGameObject().ActiveSelf();
}

}  // namespace Velmora::scripts::UI
