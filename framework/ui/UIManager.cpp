/*
 * Opens, closes and recycles UI forms, each known by a serial id and held in a named group.
 * OpenUIForm only files a request and posts FinishOpen, which takes a pooled instance or builds
 * one, runs the hooks and fires the outcome on the bus. CloseUIForm takes the form out of its
 * group at once but parks the instance in toRecycle_; the next Update or ReleaseClosedUIForms
 * hands it back to the pool. A group has to be added before a form can be opened in it.
 */
#include "framework/ui/UIManager.h"

#include "engine/core/Log.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIFormLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace GameFramework {

UIManager::UIManager(engine::Scene& scene, EventBus& bus, engine::MainThreadQueue& queue,
                     engine::GameObject& uiRoot, std::size_t instanceCapacity)
    : scene_(scene),
      bus_(bus),
      root_(uiRoot),
      instances_("UI Instance Pool", instanceCapacity),
      deferred_(queue) {}

UIManager::~UIManager() {
    // Shutdown: open forms hear their close, nothing is fired any more.
    std::vector<UIFormLogic*> open;
    GetAllLoadedUIForms(open);
    for (UIFormLogic* form : open) {
        if (!form->IsAlive()) continue;
        // No Refresh follows, so the forms underneath are not resumed or revealed just before
        // their own close.
        form->GetUIGroup()->RemoveUIForm(*form);
        form->OnClose(true, {});
    }
}

void UIManager::RegisterUIFormFactory(std::string assetName, Factory factory) {
    factories_.Register(std::move(assetName), std::move(factory));
}

bool UIManager::AddUIGroup(std::string name, int depth) {
    if (HasUIGroup(name)) return false;
    engine::GameObject& object = scene_.CreateObject("UI Group - " + name, &root_);
    groups_.push_back(std::make_unique<UIGroup>(std::move(name), depth, object));
    return true;
}

UIGroup* UIManager::GetUIGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->Name() == name) return group.get();
    return nullptr;
}

int UIManager::OpenUIForm(std::string assetName, std::string groupName, int /*priority*/,
                          bool pauseCoveredUIForm, UserData userData) {
    if (assetName.empty()) throw std::invalid_argument("UIManager - OpenUIForm failed. No asset");
    // FinishOpen relies on this check: it looks the group up again by name and uses the result
    // without testing for null.
    if (!HasUIGroup(groupName)) {
        throw std::invalid_argument(
            fmt::format("UIManager - OpenUIForm failed. UI group '{0}' is not exist.", groupName));
    }
    const int serialId = ++lastSerial_;
    loading_.emplace(serialId, Loading{std::move(assetName), std::move(groupName),
                                       pauseCoveredUIForm, std::move(userData)});
    // Only the id is captured. The request stays in loading_, where CloseUIForm can still mark it
    // before FinishOpen runs.
    deferred_.Post([this, serialId] { FinishOpen(serialId); });
    return serialId;
}

UIFormLogic& UIManager::TakeInstance(const Loading& loading, UIGroup& group, bool& isNew) {
    if (UIFormLogic* logic = SpawnLiveView(instances_, loading.assetName)) {
        isNew = false;
        // A pooled instance may last have been open in another group, so it is moved under this
        // one's object.
        logic->GetGameObject().SetParent(&group.GroupObject(), false);
        return *logic;
    }
    isNew = true;
    return factories_.Build(loading.assetName, scene_, group.GroupObject());
}

void UIManager::FinishOpen(int serialId) {
    auto found = loading_.find(serialId);
    if (found == loading_.end()) return;
    // Taken out of loading_ before any hook runs, so from here on the id no longer counts as
    // loading.
    Loading loading = std::move(found->second);
    loading_.erase(found);
    if (loading.closeRequested) {
        FailOpen(serialId, loading,
                 fmt::format("UI form '{0}' was closed while loading.", loading.assetName));
        return;
    }
    UIGroup* group = GetUIGroup(loading.groupName);
    bool isNew = false;
    UIFormLogic* form = nullptr;
    try {
        form = &TakeInstance(loading, *group, isNew);
        form->serialId_ = serialId;
        form->assetName_ = loading.assetName;
        form->group_ = group;
        form->pauseCovered_ = loading.pauseCovered;
        if (isNew) form->OnInit(loading.userData);
    } catch (const std::exception& e) {
        // The form is null when TakeInstance itself threw. A new one whose OnInit threw is not in
        // the pool yet, so it is destroyed here.
        if (form != nullptr && isNew) scene_.Destroy(form->GetGameObject());
        FailOpen(serialId, loading, e.what());
        return;
    }
    if (isNew) instances_.Register(std::make_unique<Instance>(loading.assetName, *form), true);
    // The new entry starts paused and covered, so in a running group the form hears OnOpen,
    // OnDepthChanged, OnResume and OnReveal in that order. The form it covers hears OnCover from
    // the same Refresh, and OnPause too if the new form pauses what it covers.
    group->AddUIForm(*form);
    form->OnOpen(loading.userData);
    group->Refresh();

    auto args = bus_.Acquire<OpenUIFormSuccessEventArgs>();
    args->SerialId = serialId;
    args->Duration =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - loading.requested).count();
    args->SetUIForm(*form);
    args->UserDataValue = std::move(loading.userData);
    bus_.Fire(this, std::move(args));
}

void UIManager::FailOpen(int serialId, const Loading& loading, std::string message) {
    engine::Log::Warning("UIManager - Open UI form '{0}' failed: {1}", loading.assetName, message);
    auto args = bus_.Acquire<OpenUIFormFailureEventArgs>();
    args->SerialId = serialId;
    args->UIFormAssetName = loading.assetName;
    args->UIGroupName = loading.groupName;
    args->PauseCoveredUIForm = loading.pauseCovered;
    args->ErrorMessage = std::move(message);
    args->UserDataValue = loading.userData;
    bus_.Fire(this, std::move(args));
}

bool UIManager::IsLoadingUIForm(int serialId) const {
    auto found = loading_.find(serialId);
    // A request marked for closing stays in the map until FinishOpen reaches it, but is already
    // reported as not loading.
    return found != loading_.end() && !found->second.closeRequested;
}

bool UIManager::IsLoadingUIForm(std::string_view assetName) const {
    return std::any_of(loading_.begin(), loading_.end(), [&](const auto& entry) {
        return !entry.second.closeRequested && entry.second.assetName == assetName;
    });
}

UIFormLogic* UIManager::GetUIForm(int serialId) const {
    // A closed form has left its group, so it is not found here even though it keeps its id until
    // it is recycled.
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (form->SerialId() == serialId) return form;
    return nullptr;
}

UIFormLogic* UIManager::GetUIForm(std::string_view assetName) const {
    // When several open forms share the asset, the topmost one in the group of greatest depth is
    // returned.
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (form->UIFormAssetName() == assetName) return form;
    return nullptr;
}

std::vector<UIFormLogic*> UIManager::GetAllLoadedUIForms() const {
    std::vector<UIFormLogic*> forms;
    GetAllLoadedUIForms(forms);
    return forms;
}

void UIManager::GetAllLoadedUIForms(std::vector<UIFormLogic*>& out) const {
    out.clear();
    std::vector<const UIGroup*> order;
    for (const auto& group : groups_)
        order.push_back(group.get());
    // Groups of depth 0, 2 and 1 are listed as 2, 1, 0. The sort is stable, so groups of equal
    // depth keep the order they were added in.
    std::stable_sort(order.begin(), order.end(),
                     [](const UIGroup* a, const UIGroup* b) { return a->Depth() > b->Depth(); });
    for (const UIGroup* group : order)
        group->AppendUIForms(out);
}

void UIManager::CloseUIForm(int serialId, UserData userData) {
    auto loading = loading_.find(serialId);
    if (loading != loading_.end()) {
        // The form never opens; FinishOpen reports a failure event carrying the user data of the
        // open request, not the data passed here. Closing the same loading id again changes
        // nothing.
        loading->second.closeRequested = true;
        return;
    }
    UIFormLogic* form = GetUIForm(serialId);
    if (form == nullptr) {
        throw std::logic_error(
            fmt::format("UIManager - CloseUIForm failed. Can not find UI form '{0}'.", serialId));
    }
    CloseUIForm(*form, std::move(userData));
}

void UIManager::CloseUIForm(UIFormLogic& form, UserData userData) {
    UIGroup* group = form.GetUIGroup();
    // The group pointer survives until recycling, so membership in the group is what tells an open
    // form from one already closed.
    if (group == nullptr || !group->HasUIForm(form)) {
        throw std::logic_error(fmt::format(
            "UIManager - CloseUIForm failed. UI form '{0}' is not open.", form.SerialId()));
    }
    // The form hears OnCover and OnPause, where still due, before OnClose. Refresh comes last, so
    // the forms below resume and are revealed once it has closed.
    group->RemoveUIForm(form);
    form.OnClose(false, userData);
    group->Refresh();

    auto args = bus_.Acquire<CloseUIFormCompleteEventArgs>();
    args->SerialId = form.SerialId();
    args->UIFormAssetName = form.UIFormAssetName();
    args->UIGroupName = group->Name();
    args->UserDataValue = std::move(userData);
    bus_.Fire(this, std::move(args));
    // Held back from the pool, so the instance keeps its id and group until RecycleClosed clears
    // them.
    toRecycle_.push_back(&form);
}

void UIManager::CloseAllLoadedUIForms(UserData userData) {
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (form->GetUIGroup()->HasUIForm(*form)) CloseUIForm(*form, userData);
}

void UIManager::CloseAllLoadingUIForms() {
    for (auto& [serialId, loading] : loading_)
        loading.closeRequested = true;
}

void UIManager::RefocusUIForm(UIFormLogic& form, UserData userData) {
    UIGroup* group = form.GetUIGroup();
    if (group == nullptr || !group->HasUIForm(form)) {
        throw std::logic_error(fmt::format(
            "UIManager - RefocusUIForm failed. UI form '{0}' is not open.", form.SerialId()));
    }
    // OnRefocus runs before Refresh, so the form may still be paused or covered when it hears it.
    group->RefocusUIForm(form, userData);
    group->Refresh();
}

void UIManager::ReleaseClosedUIForms() {
    // Recycling first puts the forms just closed among the unused instances released next.
    RecycleClosed();
    instances_.ReleaseAllUnused();
}

void UIManager::RecycleClosed() {
    std::vector<UIFormLogic*> recycle;
    // Swapped out so that a form closed from an OnRecycle hook lands in the emptied list and waits
    // for the next pass.
    recycle.swap(toRecycle_);
    for (UIFormLogic* form : recycle) {
        if (!form->IsAlive()) continue;
        form->OnRecycle();
        // Cleared only after OnRecycle, so the hook can still read its id and group.
        form->serialId_ = 0;
        form->group_ = nullptr;
        instances_.Unspawn(form);
    }
}

void UIManager::Update(double elapseSeconds, double realElapseSeconds) {
    // Runs ahead of the group updates, so a form closed during this frame's OnUpdate is recycled
    // in the next Update at the earliest, unless ReleaseClosedUIForms is called first.
    RecycleClosed();
    instances_.Update(elapseSeconds);
    for (const auto& group : groups_)
        group->Update(elapseSeconds, realElapseSeconds);
}

}  // namespace GameFramework
