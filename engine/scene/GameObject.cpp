/*
 * Maintains the scene tree: ownership through the sibling lists, activity passed down from parent
 * to child, component lists and teardown. Structural changes are finished first and the components
 * are told afterwards, so hooks see the new tree. Since hooks may add components or children, the
 * notifying loops go by index rather than iterator. Teardown is split into passes:
 * MarkDestroyedTree takes the tree out of play, CancelDestroyTokens ends what was tied to it, and
 * NotifyDestroyTree runs the OnDestroy hooks.
 */
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(ConstructionKey, Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)) {
    // Has to be the first component attached: AttachComponent casts whatever comes first to
    // RectTransform.
    AttachComponent(std::make_unique<RectTransform>());
}

GameObject::~GameObject() {
    // Children go while this object's components still exist, so their destructors can still reach
    // those.
    children_.clear();
    // Newest first, so a component's destructor may still use the ones added before it
    // (the rect transform goes last).
    while (!components_.empty())
        components_.pop_back();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (destroyed_)
        throw std::logic_error(fmt::format("AddComponent on destroyed object \"{0}\"", name_));
    Component& added = *component;
    components_.push_back(std::move(component));
    // The cached lists per type lack the new component. Dropping them here, before Attach, lets
    // Awake find the component through GetComponent.
    typeMatches_.clear();
    if (!transform_) transform_ = static_cast<RectTransform*>(&added);
    added.Attach(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
    if (parent_) parent_->NotifyChildrenChanged();
}

void GameObject::UpdateActiveInHierarchy() {
    // Reads the parent's stored flag instead of climbing, so a parent must be updated before its
    // children, as the recursion below does.
    const bool now = !destroyed_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged state ends the descent: when a parent is activated, a child whose own flag is
    // off stays inactive and its subtree is not walked.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->SyncEnabledState();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    // The result depends on parent_, so callers that change parent_ get a different list before
    // and after.
    return parent_ ? parent_->children_ : scene_.roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromSiblings() {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& sibling) { return sibling.get() == this; });
    // The object must be in its list, as the search result is used unchecked.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_)
        throw std::invalid_argument(fmt::format("SetParent on destroyed object \"{0}\"", name_));
    // Setting the same parent again changes nothing, not even the place among the siblings. All
    // the checks come before the first change, so a throw leaves the tree as it was.
    if (parent == parent_) return;
    if (parent) {
        if (&parent->scene_ != &scene_)
            throw std::invalid_argument(
                fmt::format("SetParent: \"{0}\" belongs to another scene", parent->name_));
        if (parent->destroyed_)
            throw std::invalid_argument(
                fmt::format("SetParent: parent \"{0}\" was destroyed", parent->name_));
        if (parent->IsSelfOrDescendantOf(*this))
            throw std::invalid_argument(
                fmt::format("SetParent: \"{0}\" cannot go under itself or its child \"{1}\"", name_,
                            parent->name_));
    }

    RectTransform& rt = Transform();
    // The world pose is read while the old parent still applies; after the move these calls would
    // answer relative to the new one.
    const Vector3 worldPosition = rt.Position();
    const float worldRotation = rt.Rotation();
    const Vector3 worldScale = rt.LossyScale();

    GameObject* const oldParent = parent_;
    std::unique_ptr<GameObject> self = DetachFromSiblings();
    // Must sit between the two list operations: detaching needs the old parent's list, and the
    // push needs the new one's.
    parent_ = parent;
    SiblingList().push_back(std::move(self));
    // Its rectangle and world placement now follow the new parent's.
    rt.MarkDirty();

    // Placement is restored before any hook runs, so OnEnable and the parent notices see the final
    // pose.
    if (worldPositionStays) rt.KeepWorldPose(worldPosition, worldRotation, worldScale);
    UpdateActiveInHierarchy();
    NotifyParentChanged();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void GameObject::NotifyChildrenChanged() {
    if (destroyed_) return;
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->NotifyChildrenChanged();
}

void GameObject::NotifyParentChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->NotifyParentChanged();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->NotifyParentChanged();
}

GameObject& GameObject::CreateChild(std::string name) {
    return scene_.CreateObject(std::move(name), this);
}

GameObject& GameObject::CreateChild(std::string name, Vector2 size, Vector2 anchoredPosition) {
    GameObject& child = CreateChild(std::move(name));
    child.Transform().SetSizeDelta(size);
    child.Transform().SetAnchoredPosition(anchoredPosition);
    return child;
}

GameObject& GameObject::Child(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range(
            fmt::format("\"{0}\" has no child {1} ({2} children)", name_, index, children_.size()));
    return *children_[index];
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;  // a destroyed object has left its list
}

void GameObject::SetSiblingIndex(int index) {
    // A destroyed object is no longer in the list, so there would be no entry to move.
    if (destroyed_) return;
    auto& siblings = SiblingList();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (target == current) return;
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The target is the final index, counted after the removal: moving A to 2 in A B C D leaves B
    // C D, then gives B C A D.
    siblings.insert(siblings.begin() + target, std::move(self));
    if (parent_) parent_->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
    const GameObject* current = this;
    while (!nameOrPath.empty()) {
        const auto slash = nameOrPath.find('/');
        const std::string_view name = nameOrPath.substr(0, slash);
        nameOrPath =
            slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        // The first child with the name is taken without going back: if two siblings are called
        // "Content" and only the second holds "Img_off", the path "Content/Img_off" gives null.
        const GameObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    // An empty path never leaves this object and gives null, not the object itself.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

bool GameObject::IsSelfOrDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

void GameObject::MarkDestroyedTree() {
    if (destroyed_) return;
    destroyed_ = true;
    MarkDestroyed();
    // With destroyed_ already set, this turns off the whole subtree, so components that were live
    // get OnDisable before the first BeginDestroy.
    UpdateActiveInHierarchy();
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->BeginDestroy();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->MarkDestroyedTree();
}

CancellationToken GameObject::DestroyToken() const {
    if (!destroySource_) {
        destroySource_.emplace();
        // A token first requested after destruction starts out cancelled, so work tied to it does
        // not wait for a signal that has already passed.
        if (destroyed_) destroySource_->Cancel();
    }
    return destroySource_->Token();
}

void GameObject::CancelDestroyTokens() {
    if (destroySource_) destroySource_->Cancel();
    // Indexes: what a cancellation runs may change the tree below.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->CancelDestroyTokens();
}

void GameObject::NotifyDestroyTree() {
    // Children finish before their parent, and each object's components finish newest first, so
    // OnDestroy runs while the parent's components and those added earlier have yet to get theirs.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->NotifyDestroyTree();
    for (std::size_t i = components_.size(); i-- > 0;)
        components_[i]->FinishDestroy();
}

}  // namespace engine
