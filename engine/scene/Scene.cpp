/*
 * Owns the object tree and takes objects out of it in two stages: Destroy unhooks a subtree and
 * parks it in the graveyard, and FreeDestroyed, called by the collector, notifies and then frees
 * it. The destructor sends the remaining roots through the same stages.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/CanvasScaler.h"

namespace engine {

Scene::Scene(FrameLoop& loop) : loop_(loop), collectorRegistration_(loop.Register(collector_)) {}

Scene::~Scene() {
    collectorRegistration_.Reset();
    // Everything leaves the game first, then OnDestroy runs, then memory goes: no hook ever
    // sees a freed neighbour. Hooks that destroy more objects put them in the graveyard.
    for (auto& root : roots_)
        root->MarkDestroyedTree();
    for (auto& root : roots_)
        graveyard_.push_back(std::move(root));
    roots_.clear();
    // Indexed, with the size read again each round, so the loop tolerates a graveyard that grows
    // while tokens are cancelled.
    for (std::size_t i = 0; i < graveyard_.size(); ++i)
        graveyard_[i]->CancelDestroyTokens();
    FreeDestroyed();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object =
        std::make_unique<GameObject>(GameObject::ConstructionKey{}, *this, std::move(name));
    GameObject& created = *object;
    roots_.push_back(std::move(object));
    if (parent) created.SetParent(parent, false);
    return created;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    object.MarkDestroyedTree();
    // Saved because the link is cleared below; the parent is notified last, when the child has
    // already left.
    GameObject* const parent = object.parent_;
    graveyard_.push_back(object.DetachFromSiblings());
    object.parent_ = nullptr;
    object.CancelDestroyTokens();
    if (parent) parent->NotifyChildrenChanged();
}

void Scene::FreeDestroyed() {
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<GameObject>> batch;
        // Hooks may destroy further objects, which then land in the emptied graveyard instead of
        // the list being walked; the outer loop picks them up.
        batch.swap(graveyard_);
        for (auto& object : batch)
            object->NotifyDestroyTree();
        batch.clear();
    }
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat, so a root without the rest of the path does not end the search.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::SetScreenSize(Vector2 size) {
    if (size == screenSize_) return;
    screenSize_ = size;
    for (std::size_t i = 0; i < roots_.size(); ++i)
        for (CanvasScaler* scaler : roots_[i]->GetComponents<CanvasScaler>())
            scaler->Apply();
}

}  // namespace engine
