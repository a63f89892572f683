/*
 * Checks when a component hears that its object's list of direct children changed. Two sibling
 * parents each carry a counting component; every table row applies one change to a fresh scene and
 * compares both counters with the expected numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/SceneFixture.h"

using engine::GameObject;
using test_support::SceneFixture;

namespace {

class ChildWatcher final : public engine::Component {
  public:
    int calls = 0;

  protected:
    void OnTransformChildrenChanged() override { ++calls; }
};

// Members are initialised in the order declared, so the watchers must stay last: the children are
// created before anything listens, and both counters start at zero.
struct TwoParents : SceneFixture {
    GameObject& left = canvasObject.CreateChild("Left");
    GameObject& right = canvasObject.CreateChild("Right");
    GameObject& first = left.CreateChild("First");
    GameObject& second = left.CreateChild("Second");
    ChildWatcher& leftWatch = left.AddComponent<ChildWatcher>();
    ChildWatcher& rightWatch = right.AddComponent<ChildWatcher>();
};

struct Case {
    const char* name;
    // Receives the fixture as an argument because each row runs on its own instance, created after
    // the table.
    std::function<void(TwoParents&)> change;
    int leftCalls;
    int rightCalls;
};

}  // namespace

TEST(ChildrenChanged, EveryChangeOfTheChildListReachesTheParentsThatSawIt) {
    const Case cases[] = {
        {"child created", [](TwoParents& f) { f.left.CreateChild("Third"); }, 1, 0},
        {"child moved away", [](TwoParents& f) { f.first.SetParent(&f.right); }, 1, 1},
        {"child moved to the roots", [](TwoParents& f) { f.first.SetParent(nullptr); }, 1, 0},
        {"child reordered", [](TwoParents& f) { f.second.SetAsFirstSibling(); }, 1, 0},
        {"reorder to its own place", [](TwoParents& f) { f.first.SetAsFirstSibling(); }, 0, 0},
        {"child deactivated", [](TwoParents& f) { f.first.SetActive(false); }, 1, 0},
        {"child set to the active it has", [](TwoParents& f) { f.first.SetActive(true); }, 0, 0},
        {"child destroyed", [](TwoParents& f) { f.scene.Destroy(f.second); }, 1, 0},
        {"grandchild created", [](TwoParents& f) { f.first.CreateChild("Deep"); }, 0, 0},
    };
    for (const Case& c : cases) {
        // A new fixture per row keeps the counts and tree changes of one row out of the next.
        TwoParents f;
        c.change(f);
        // Calls are counted exactly, so a change reported twice fails just like one not reported.
        // Moving First from Left to Right gives 1 and 1, while a grandchild under First gives 0
        // for Left.
        EXPECT_EQ(f.leftWatch.calls, c.leftCalls) << c.name;
        EXPECT_EQ(f.rightWatch.calls, c.rightCalls) << c.name;
    }
}

TEST(ChildrenChanged, ADestroyedParentHearsNothingOfItsChildrenLeaving) {
    TwoParents f;
    f.scene.Destroy(f.left);
    EXPECT_EQ(f.leftWatch.calls, 0);
}
