#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

using engine::Component;
using engine::GameObject;
using engine::WeakRef;
using test_support::SceneFixture;

namespace {

// Writes every hook it gets into a shared log, prefixed with its object's name.
class Probe : public Component {
  public:
    explicit Probe(std::vector<std::string>* log) : log_(log) {}
    int updates = 0;
    std::function<void()> onUpdate;

  protected:
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enable"); }
    void Start() override { Write("start"); }
    void Update(const engine::Time&) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void OnTransformParentChanged() override { Write("parent"); }

  private:
    void Write(const std::string& what) { log_->push_back(GetGameObject().Name() + " " + what); }
    std::vector<std::string>* log_;
};

class IMarker {
  public:
    virtual ~IMarker() = default;
};
class Marked : public Component, public IMarker {};

std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        names.push_back(parent.Child(i).Name());
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(SceneTree, SiblingIndexMovesWithinTheParentAndClamps) {
    SceneFixture f;
    GameObject& root = f.scene.CreateObject("Root");
    for (const char* name : {"A", "B", "C", "D"})
        root.CreateChild(name);
    GameObject& a = *root.FindChild("A");

    a.SetAsLastSibling();
    EXPECT_EQ(ChildNames(root), (Names{"B", "C", "D", "A"}));
    a.SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(root), (Names{"B", "A", "C", "D"}));
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    root.FindChild("D")->SetSiblingIndex(-5);
    EXPECT_EQ(ChildNames(root), (Names{"D", "B", "A", "C"}));
    root.FindChild("B")->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(root), (Names{"D", "A", "C", "B"}));
    // Re-parenting puts an object last under its new parent.
    GameObject& other = f.scene.CreateObject("Other");
    other.CreateChild("X");
    a.SetParent(&other);
    EXPECT_EQ(ChildNames(other), (Names{"X", "A"}));
}

TEST(SceneTree, FindChildWalksNamePathsAndMissesWithNull) {
    SceneFixture f;
    GameObject& root = f.scene.CreateObject("Root");
    GameObject& content = root.CreateChild("Content");
    GameObject& off = content.CreateChild("Img_off");
    off.SetActive(false);

    EXPECT_EQ(root.FindChild("Content"), &content);
    EXPECT_EQ(root.FindChild("Content/Img_off"), &off);  // inactive children are found too
    EXPECT_EQ(root.FindChild("Img_off"), nullptr);       // only direct children by name
    EXPECT_EQ(root.FindChild("Content/Nope"), nullptr);
    EXPECT_EQ(root.FindChild(""), nullptr);
    EXPECT_EQ(f.scene.Find("Root/Content/Img_off"), &off);
    EXPECT_EQ(f.scene.Find("Nope"), nullptr);
}

TEST(SceneTree, ActiveInHierarchyFollowsEveryAncestorAndFiresEnableAndDisable) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("P");
    GameObject& child = parent.CreateChild("C");
    GameObject& hidden = child.CreateChild("H");
    hidden.SetActive(false);
    child.AddComponent<Probe>(&log);
    hidden.AddComponent<Probe>(&log);
    EXPECT_EQ(log, (Names{"C awake", "C enable", "H awake"}));

    log.clear();
    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    hidden.SetActive(true);  // still under an inactive ancestor
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    EXPECT_EQ(log, (Names{"C disable"}));

    log.clear();
    parent.SetActive(true);
    EXPECT_TRUE(hidden.ActiveInHierarchy());
    EXPECT_EQ(log, (Names{"C enable", "H enable"}));

    // Moving under an inactive parent deactivates, and the hook says the parent changed.
    log.clear();
    GameObject& pool = f.scene.CreateObject("Pool");
    pool.SetActive(false);
    child.SetParent(&pool, false);
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    EXPECT_EQ(log, (Names{"C disable", "H disable", "C parent", "H parent"}));
}

TEST(SceneTree, ComponentsStartOnceAndUpdateOnlyWhileActiveAndEnabled) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& object = f.scene.CreateObject("O");
    Probe& probe = object.AddComponent<Probe>(&log);

    f.Frame();
    f.Frame();
    EXPECT_EQ(probe.updates, 2);
    object.SetActive(false);
    f.Frame();
    probe.SetEnabled(false);
    object.SetActive(true);
    f.Frame();
    EXPECT_EQ(probe.updates, 2);
    probe.SetEnabled(true);
    f.Frame();
    EXPECT_EQ(probe.updates, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "O start"), 1);
}

TEST(SceneTree, AComponentAddedDuringAFrameFirstUpdatesInTheNext) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& object = f.scene.CreateObject("O");
    Probe& spawner = object.AddComponent<Probe>(&log);
    Probe* spawned = nullptr;
    spawner.onUpdate = [&] {
        if (!spawned) spawned = &f.scene.CreateObject("New").AddComponent<Probe>(&log);
    };
    f.Frame();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0);
    f.Frame();
    EXPECT_EQ(spawned->updates, 1);
}

TEST(SceneTree, DestroyEmptiesHandlesAtOnceAndFreesAtTheNextFrame) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("P");
    GameObject& child = parent.CreateChild("C");
    Probe& probe = child.AddComponent<Probe>(&log);
    WeakRef<GameObject> parentRef(parent);
    WeakRef<Probe> probeRef(probe);
    // A component that destroys its own object from its update is safe.
    probe.onUpdate = [&] { f.scene.Destroy(parent); };

    log.clear();
    f.Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(f.scene.Find("P"), nullptr);
    EXPECT_EQ(f.scene.PendingDestroyCount(), 1u);
    EXPECT_EQ(log, (Names{"C start", "C disable"}));

    f.Frame();
    EXPECT_EQ(f.scene.PendingDestroyCount(), 0u);
    EXPECT_EQ(log, (Names{"C start", "C disable", "C destroy"}));
}

TEST(SceneTree, SetParentRefusesCyclesAndDestroyedParents) {
    SceneFixture f;
    GameObject& a = f.scene.CreateObject("A");
    GameObject& b = a.CreateChild("B");
    GameObject& c = b.CreateChild("C");
    EXPECT_THROW(a.SetParent(&c), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    GameObject& gone = f.scene.CreateObject("Gone");
    f.scene.Destroy(gone);
    EXPECT_THROW(c.SetParent(&gone), std::invalid_argument);
    EXPECT_EQ(c.Parent(), &b);
    c.SetParent(nullptr);
    EXPECT_EQ(c.Parent(), nullptr);
    EXPECT_EQ(&f.scene.Root(f.scene.RootCount() - 1), &c);
}

TEST(SceneTree, ComponentLookupFindsInterfacesOnTheObjectAndUpTheChain) {
    SceneFixture f;
    GameObject& root = f.scene.CreateObject("Root");
    Marked& marked = root.AddComponent<Marked>();
    GameObject& leaf = root.CreateChild("Mid").CreateChild("Leaf");
    root.FindChild("Mid")->SetActive(false);

    EXPECT_EQ(leaf.GetComponent<IMarker>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<IMarker>(), &marked);
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(), &marked);
    EXPECT_EQ(root.GetComponentsInChildren<engine::RectTransform>(false).size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<engine::RectTransform>(true).size(), 3u);
    EXPECT_EQ(&root.GetOrAddComponent<Marked>(), &marked);
}

TEST(SceneTree, AFailingHookIsLoggedAndTheRestStillRun) {
    struct Throwing : Component {
        void OnEnable() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> log;
    SceneFixture f;
    engine::ScopedLogCapture capture;
    GameObject& object = f.scene.CreateObject("O");
    object.AddComponent<Throwing>();
    object.AddComponent<Probe>(&log);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(log, (Names{"O awake", "O enable", "O disable", "O enable"}));
}

TEST(SceneTree, TearingDownTheSceneDisablesThenDestroysEverything) {
    std::vector<std::string> log;
    {
        SceneFixture f;
        GameObject& a = f.scene.CreateObject("A");
        a.AddComponent<Probe>(&log);
        a.CreateChild("B").AddComponent<Probe>(&log);
        log.clear();
    }
    EXPECT_EQ(log, (Names{"A disable", "B disable", "B destroy", "A destroy"}));
}
