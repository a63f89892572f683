#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/math/Vector2.h"
#include "engine/scene/WeakRef.h"

namespace engine {

class Component;
class RectTransform;
class Scene;

// A node of the scene tree: a name, an active flag, a rect transform, components and
// ordered children. Created by Scene::CreateObject or CreateChild; owned by its parent (or
// by the scene for a root); freed by Scene::Destroy.
//
// Active: ActiveSelf is the object's own flag; ActiveInHierarchy is true when it and every
// ancestor are active. Only objects active in the hierarchy update, draw and take pointer
// events.
//
// Children are kept in sibling order, which is the drawing order among siblings (later
// siblings draw on top) and the order of every tree walk.
class GameObject final : public Tracked {
  public:
    // Only the scene makes objects (Scene::CreateObject, CreateChild).
    class ConstructionKey {
        friend class Scene;
        ConstructionKey() = default;
    };
    GameObject(ConstructionKey, Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return scene_; }
    RectTransform& Transform() const { return *transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy was called: the object has left the tree and its handles read empty.
    bool IsDestroyed() const { return destroyed_; }
    // Cancelled when the object, or an ancestor, is destroyed (already, for one that was):
    // the tweens and waits that act on it end with it rather than outliving it.
    CancellationToken DestroyToken() const;

    // --- hierarchy
    GameObject* Parent() const { return parent_; }
    // Moves the object under parent (nullptr: to the scene's roots) as its last child.
    // worldPositionStays keeps its world position, rotation and scale by adjusting the local
    // values; otherwise the local values are kept and the object moves with its new parent.
    // When the new parent's transform cannot be inverted (a zero scale), the local values are
    // kept. Throws std::invalid_argument for a parent inside the object itself, or of another
    // scene, or destroyed.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject& CreateChild(std::string name);
    // A child of that size at that position from its anchors, the way views are laid out.
    GameObject& CreateChild(std::string name, Vector2 size, Vector2 anchoredPosition);

    std::size_t ChildCount() const { return children_.size(); }
    // Throws std::out_of_range for an index past the last child.
    GameObject& Child(std::size_t index) const;
    int GetSiblingIndex() const;
    // Clamped into [0, sibling count - 1].
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/' ("Content/Img_off");
    // the first match in sibling order; inactive children included. Null when missing.
    GameObject* FindChild(std::string_view nameOrPath) const;
    // True for the object itself and for everything below it.
    bool IsSelfOrDescendantOf(const GameObject& ancestor) const;

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T& GetOrAddComponent();
    // The first component that is a T (a type or an interface), or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls visit(T&) for each component that is a T, in order, without building a list: the
    // form the per-frame walks use. Components added during the visit are not visited.
    template <class T, class F>
    void ForEachComponent(F&& visit) const;
    // This object first, then each ancestor up to the root; active or not.
    template <class T>
    T* GetComponentInParent() const;
    // This object and everything below it, depth first in sibling order. Objects inactive in
    // the hierarchy are skipped unless includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

    // Depth first, this object first, in sibling order.
    template <class F>
    void ForEachInTree(F&& visit, bool includeInactive = true);
    template <class F>
    void ForEachInTree(F&& visit, bool includeInactive = true) const;

  private:
    friend class Scene;

    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    std::unique_ptr<GameObject> DetachFromSiblings();
    void AttachComponent(std::unique_ptr<Component> component);
    // The components that are a T, as T* stored type-erased; found with dynamic_cast once
    // per type and object, then kept until the object's components change.
    template <class T>
    const std::vector<void*>& Matches() const;
    void UpdateActiveInHierarchy();
    void NotifyParentChanged();
    // Tells this object's components that its list of children changed.
    void NotifyChildrenChanged();
    void MarkDestroyedTree();
    void NotifyDestroyTree();
    // After the whole tree is out of the game, so what the cancellation runs sees it gone.
    void CancelDestroyTokens();

    Scene& scene_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform* transform_ = nullptr;  // owned by components_, always its first entry
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    struct TypeMatches {
        const void* type;
        std::vector<void*> components;
    };
    // One unique address per type asked for: the key of the lookup cache.
    template <class T>
    struct TypeKey {
        static constexpr char id = 0;
    };
    mutable std::vector<TypeMatches> typeMatches_;
    // Made on first request: most objects never have anything tied to them.
    mutable std::optional<CancellationSource> destroySource_;
};

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
T& GameObject::GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return *found;
    return AddComponent<T>();
}

template <class T>
const std::vector<void*>& GameObject::Matches() const {
    const void* const key = &TypeKey<T>::id;
    for (const TypeMatches& entry : typeMatches_)
        if (entry.type == key) return entry.components;
    TypeMatches entry{key, {}};
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()))
            entry.components.push_back(static_cast<void*>(match));
    typeMatches_.push_back(std::move(entry));
    return typeMatches_.back().components;
}

template <class T>
T* GameObject::GetComponent() const {
    const auto& matches = Matches<T>();
    return matches.empty() ? nullptr : static_cast<T*>(matches.front());
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (void* match : Matches<T>())
        found.push_back(static_cast<T*>(match));
    return found;
}

template <class T, class F>
void GameObject::ForEachComponent(F&& visit) const {
    const auto& matches = Matches<T>();
    if (matches.empty()) return;
    if (matches.size() == 1) {
        visit(*static_cast<T*>(matches.front()));
        return;
    }
    // A visit may add a component (and so drop the cache): walk a copy of the rare longer list.
    const std::vector<void*> snapshot = matches;
    for (void* match : snapshot)
        visit(*static_cast<T*>(match));
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachInTree(
        [&](const GameObject& object) {
            for (void* match : object.Matches<T>())
                found.push_back(static_cast<T*>(match));
        },
        includeInactive);
    return found;
}

template <class F>
void GameObject::ForEachInTree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    // Indexes: a visit may add children; those are visited too.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->ForEachInTree(visit, includeInactive);
}

template <class F>
void GameObject::ForEachInTree(F&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i)
        std::as_const(*children_[i]).ForEachInTree(visit, includeInactive);
}

}  // namespace engine

// Every user of an object reaches its transform.
#include "engine/scene/RectTransform.h"
