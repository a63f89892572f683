/*
 * Stores a box's level number and switches its look. SetCommonData writes the number to the
 * object's name and labels, and ShowLook turns on the object that fits the look and turns off the
 * other two; the public setters combine these.
 */
#include "screens/adventure/UIItemLevelBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Velmora::scripts::UI {

void UIItemLevelBox::SetLevel(int index, int level) {
    index_ = index;
    SetCommonData(level);
}

void UIItemLevelBox::SetCommonData(int level) {
    level_ = level;
    GetGameObject().SetName("LevelBox_" + std::to_string(level));
    for (engine::Text* text : parts_.txtLevels)
        if (text) text->SetText(std::to_string(level));
}

void UIItemLevelBox::UpdateCurrentBoxData(int level) {
    SetCommonData(level);
    SetReady();
}

void UIItemLevelBox::SetPassed(bool passed) {
    passed_ = passed;
    ShowLook(passed ? Look::Unlock : Look::Lock);
}

// passed_ keeps its old value here, so a box can look ready whatever Passed() says.
void UIItemLevelBox::SetReady() {
    ShowLook(Look::Ready);
}

void UIItemLevelBox::ShowLook(Look look) {
    look_ = look;
    if (parts_.objLock) parts_.objLock->SetActive(look == Look::Lock);
    if (parts_.objReady) parts_.objReady->SetActive(look == Look::Ready);
    if (parts_.objUnlock) parts_.objUnlock->SetActive(look == Look::Unlock);
}

}  // namespace Velmora::scripts::UI
