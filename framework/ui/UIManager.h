#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "framework/base/DeferredCalls.h"
#include "framework/base/PooledView.h"
#include "framework/base/UserData.h"
#include "framework/base/ViewFactoryRegistry.h"
#include "framework/events/EventBus.h"
#include "framework/objectpool/ObjectPool.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIGroup.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

// UI forms in UI groups. OpenUIForm answers a serial id at once (1, 2, 3...) and the form is
// built (or taken from the instance pool) from the main-thread queue, after the call has
// returned; the result goes out on the event bus as OpenUIFormSuccessEventArgs or
// OpenUIFormFailureEventArgs. Between the two the form is loading. CloseUIForm runs the close
// hooks at once and fires CloseUIFormCompleteEventArgs; the closed form is recycled in the next
// Update and waits in the instance pool for the next open of its asset.
//
// Main thread only.
class UIManager {
  public:
    using Factory = ViewFactoryRegistry<UIFormLogic>::Factory;

    // Group objects are made under uiRoot. instanceCapacity: closed forms kept per manager.
    UIManager(engine::Scene& scene, EventBus& bus, engine::MainThreadQueue& queue,
              engine::GameObject& uiRoot, std::size_t instanceCapacity = 16);
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void RegisterUIFormFactory(std::string assetName, Factory factory);
    // Whether this build can make the form's view.
    bool HasUIFormFactory(std::string_view assetName) const { return factories_.Has(assetName); }

    // False when a group of that name exists.
    bool AddUIGroup(std::string name, int depth = 0);
    bool HasUIGroup(std::string_view name) const { return GetUIGroup(name) != nullptr; }
    UIGroup* GetUIGroup(std::string_view name) const;
    std::size_t UIGroupCount() const { return groups_.size(); }

    // Throws std::invalid_argument for an empty asset name or an unknown group.
    int OpenUIForm(std::string assetName, std::string groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, UserData userData = {});

    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(std::string_view assetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIFormLogic* GetUIForm(int serialId) const;
    UIFormLogic* GetUIForm(std::string_view assetName) const;
    // Group by group from the highest depth down, topmost form first in each.
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const;
    // The same into a list the caller reuses (cleared first).
    void GetAllLoadedUIForms(std::vector<UIFormLogic*>& out) const;

    // A loading form is dropped when it arrives and its open fails with a message saying so.
    // Throws std::logic_error for an id that is neither loading nor open.
    void CloseUIForm(int serialId, UserData userData = {});
    void CloseUIForm(UIFormLogic& form, UserData userData = {});
    void CloseAllLoadedUIForms(UserData userData = {});
    void CloseAllLoadingUIForms();
    // Drops every closed form kept for reuse, those closed this frame too, so each next open
    // builds its view anew (after a restart into another theme, in that theme's look).
    void ReleaseClosedUIForms();

    // Brings an open form to the top of its group.
    void RefocusUIForm(UIFormLogic& form, UserData userData = {});

    void Update(double elapseSeconds, double realElapseSeconds);

  private:
    struct Loading {
        std::string assetName;
        std::string groupName;
        bool pauseCovered;
        UserData userData;
        bool closeRequested = false;
        std::chrono::steady_clock::time_point requested = std::chrono::steady_clock::now();
    };
    using Instance = PooledView<UIFormLogic>;

    void FinishOpen(int serialId);
    void FailOpen(int serialId, const Loading& loading, std::string message);
    void RecycleClosed();
    UIFormLogic& TakeInstance(const Loading& loading, UIGroup& group, bool& isNew);

    engine::Scene& scene_;
    EventBus& bus_;
    engine::GameObject& root_;
    ViewFactoryRegistry<UIFormLogic> factories_;
    std::vector<std::unique_ptr<UIGroup>> groups_;
    std::map<int, Loading> loading_;
    std::vector<UIFormLogic*> toRecycle_;
    ObjectPool<Instance> instances_;
    int lastSerial_ = 0;
    // Last member: pending results are dropped before anything they touch goes.
    DeferredCalls deferred_;
};

}  // namespace GameFramework
