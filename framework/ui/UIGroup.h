#pragma once

#include "engine/scene/GameObject.h"
#include "framework/base/UserData.h"

#include <string>
#include <vector>

namespace GameFramework {

class UIFormLogic;

// A layer of forms ("Default", "Toast"...) with its own object and canvas, sorting at its
// depth's band. Forms are kept topmost first; the topmost has the highest depth in the group.
class UIGroup {
  public:
    UIGroup(std::string name, int depth, engine::GameObject& object);

    const std::string& Name() const { return name_; }
    int Depth() const { return depth_; }
    // Re-sorts the group's canvas and every form in it.
    void SetDepth(int depth);
    bool Pause() const { return pause_; }
    // A paused group pauses every form in it.
    void SetPause(bool pause);
    engine::GameObject& GroupObject() const { return object_; }

    std::size_t UIFormCount() const { return forms_.size(); }
    UIFormLogic* CurrentUIForm() const { return forms_.empty() ? nullptr : forms_.front().form; }
    bool HasUIForm(const UIFormLogic& form) const;
    // Topmost first.
    void AppendUIForms(std::vector<UIFormLogic*>& out) const;

  private:
    friend class UIManager;

    struct Entry {
        UIFormLogic* form;
        bool paused;
        bool covered;
    };

    void AddUIForm(UIFormLogic& form);
    // Pauses and covers it on its way out, then forgets it.
    void RemoveUIForm(UIFormLogic& form);
    void RefocusUIForm(UIFormLogic& form, const UserData& userData);
    // Gives every form its depth and pause/cover state from its place, topmost first.
    void Refresh();
    void Update(double elapseSeconds, double realElapseSeconds);
    Entry* Find(const UIFormLogic& form);

    std::string name_;
    int depth_;
    bool pause_ = false;
    engine::GameObject& object_;
    std::vector<Entry> forms_;
    std::vector<UIFormLogic*> updateOrder_;  // Update's snapshot, kept for its buffer
};

}  // namespace GameFramework
