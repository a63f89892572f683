#pragma once

#include "engine/scene/Component.h"
#include "framework/base/UserData.h"

#include <string>

namespace GameFramework {

class UIGroup;
class UIManager;

// Sorting bands: a form's canvas sorts at its template order + 5000 x group depth + 1000 x its
// depth in the group, so nested canvases and effects of a form must stay within 1000 orders.
inline constexpr int kUIGroupDepthFactor = 5000;
inline constexpr int kUIFormDepthFactor = 1000;

// The behaviour of one UI form, a component on the form's root object. The UI manager calls
// the hooks; an override must still run the base hook, which keeps the form's visibility and
// sorting order. The base hooks:
//   OnInit          puts a canvas (override sorting) on the root and keeps its order as
//                   OriginalDepth;
//   OnOpen/OnClose  show and hide the root object;
//   OnPause/OnResume hide and show it (only forms covered by a pausing form are paused);
//   OnDepthChanged  moves the sorting order of every canvas of the form (inactive ones too)
//                   so the root canvas sits at its band and nested ones keep their offsets.
class UIFormLogic : public engine::Component {
  public:
    int SerialId() const { return serialId_; }
    const std::string& UIFormAssetName() const { return assetName_; }
    UIGroup* GetUIGroup() const { return group_; }
    int DepthInUIGroup() const { return depthInGroup_; }
    bool PauseCoveredUIForm() const { return pauseCovered_; }
    // Open and not yet closed.
    bool Available() const { return available_; }
    bool Visible() const;
    void SetVisible(bool visible);
    int OriginalDepth() const { return originalDepth_; }

  protected:
    virtual void OnInit(const UserData& userData);
    virtual void OnRecycle() {}
    virtual void OnOpen(const UserData& userData);
    virtual void OnClose(bool isShutdown, const UserData& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const UserData& /*userData*/) {}
    virtual void OnUpdate(double /*elapseSeconds*/, double /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

  private:
    friend class UIGroup;
    friend class UIManager;

    int serialId_ = 0;
    std::string assetName_;
    UIGroup* group_ = nullptr;
    int depthInGroup_ = 0;
    bool pauseCovered_ = false;
    bool available_ = false;
    int originalDepth_ = 0;
};

}  // namespace GameFramework
