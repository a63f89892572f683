/*
 * Shows one praise word with its sound and destroys the object after a delay. SetPraiseType picks
 * the word through the selector found in Awake and keeps the type for the sound, so it belongs
 * before Show. Show starts the timed destruction, then waits until the show is flagged complete or
 * the object is gone.
 */
#include "screens/effects/UIPopPraiseText.h"

#include "engine/async/Delay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "screens/effects/ComboPraiseRules.h"
#include "screens/effects/EffectSound.h"
#include "screens/effects/EffectTemplates.h"

namespace Velmora::scripts::UI {

void UIPraiseTextObjSelector::SelectPraiseText(GameLogic::PraiseType type) {
    // Everything goes off in a separate pass before the match goes on, so types sharing one object
    // still show it, and a type without an entry shows no word.
    for (auto& [praise, object] : _praiseTypeObjectDictionary)
        if (object != nullptr) object->SetActive(false);
    auto found = _praiseTypeObjectDictionary.find(type);
    if (found != _praiseTypeObjectDictionary.end() && found->second != nullptr)
        found->second->SetActive(true);
}

UIPopPraiseText& UIPopPraiseText::Create(engine::GameObject& parent) {
    engine::GameObject& object = parent.CreateChild("PraiseTextEffect");
    UIPopPraiseText& text = BuildUIPopPraiseText(object);
    object.Transform().SetLocalPosition(engine::Vector3::Zero());
    return text;
}

void UIPopPraiseText::Awake() {
    // The selector is looked up by interface, so any implementation will do; if the object has
    // several, the last one wins.
    for (std::size_t i = 0; i < GetGameObject().ComponentCount(); ++i)
        if (auto* selector = dynamic_cast<IUIPraiseTextSelector*>(&GetGameObject().ComponentAt(i)))
            _praiseTextSelector = selector;
    if (_animator == nullptr) _animator = GetComponent<engine::Animator>();
}

void UIPopPraiseText::SetPraiseType(GameLogic::PraiseType type) {
    _praiseType = type;
    if (_praiseTextSelector != nullptr) _praiseTextSelector->SelectPraiseText(type);
}

void UIPopPraiseText::SetPosition(engine::Vector3 position) {
    Transform().SetPosition(position);
}

void UIPopPraiseText::SetLocalPosition(engine::Vector3 position) {
    Transform().SetLocalPosition(position);
}

engine::Task<void> UIPopPraiseText::Show(engine::CancellationToken token) {
    _showCompleted = false;
    // Bound to the object's own destroy token rather than the caller's, so a cancelled wait still
    // leaves the destruction scheduled.
    timedDestroy_ = DestroyLater(GetGameObject().DestroyToken());
    if (_animator != nullptr) _animator->Player().Play(OpenState);
    PlayPraiseSound();
    // The object may be destroyed while this coroutine is suspended, so it is looked up again
    // after each frame instead of being reached through this. Its loss ends the wait normally.
    const engine::WeakRef<UIPopPraiseText> self(*this);
    while (true) {
        UIPopPraiseText* alive = self.Get();
        if (alive == nullptr || alive->_showCompleted) co_return;
        co_await engine::NextFrame(token);
    }
}

engine::Task<void> UIPopPraiseText::DestroyLater(engine::CancellationToken token) {
    co_await engine::DelaySeconds(DestroyAfterSeconds, token);
    GetGameObject().GetScene().Destroy(GetGameObject());
}

void UIPopPraiseText::PlayPraiseSound() {
    ComboPraiseRules::PlayPraiseSound(EffectSound::Get(), _praiseType);
}

}  // namespace Velmora::scripts::UI
