#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

using engine::GameObject;
using engine::InputEvent;
using engine::PointerEventData;
using engine::Vector2;
using test_support::SceneFixture;

namespace {

using Log = std::vector<std::string>;

// Takes every pointer event kind and writes "<object> <kind>" into a shared log.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    explicit Recorder(Log* log) : log_(log) {}
    void OnPointerDown(PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(PointerEventData& e) override { Write("up", e); }
    void OnPointerClick(PointerEventData& e) override { Write("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
    void OnDrag(PointerEventData& e) override { Write("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Write("end", e); }
    std::vector<PointerEventData> events;

  private:
    void Write(const char* kind, PointerEventData& e) {
        log_->push_back(GetGameObject().Name() + " " + kind);
        events.push_back(e);
    }
    Log* log_;
};

// A button-like object: only presses and clicks.
class Clickable : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
  public:
    explicit Clickable(Log* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override {
        log_->push_back(GetGameObject().Name() + " down");
    }
    void OnPointerUp(PointerEventData&) override {
        log_->push_back(GetGameObject().Name() + " up");
    }
    void OnPointerClick(PointerEventData&) override {
        log_->push_back(GetGameObject().Name() + " click");
    }

  private:
    Log* log_;
};

// The game screen's shape: a full-screen root with a drag relay, a slot (hit, no handlers)
// holding a piece, and a button. The screen is the reference canvas at half size, so one
// screen pixel is two reference pixels.
struct ScreenFixture : SceneFixture {
    ScreenFixture() : SceneFixture({540, 960}) {
        root.Transform().Stretch();
        root.AddComponent<engine::Image>();
        slotChild.AddComponent<engine::Image>();
        button.AddComponent<engine::Image>();
        button.AddComponent<Clickable>(&log);
    }
    Log log;
    engine::EventSystem events{scene};
    GameObject& root = canvasObject.CreateChild("Root");
    Recorder& relay = root.AddComponent<Recorder>(&log);
    GameObject& slot = Box(root, "Slot", {300, 300}, {0, -600});
    GameObject& slotChild = Box(slot, "Piece", {100, 100});
    GameObject& button = Box(root, "Button", {200, 100}, {0, 600});

    // The screen point of a canvas point (reference pixels from the canvas's bottom-left).
    static Vector2 S(float x, float y) { return {x / 2, y / 2}; }
    static constexpr Vector2 kSlot{540 / 2, 360 / 2};
    static constexpr Vector2 kButton{540 / 2, 1560 / 2};
    void Send(const InputEvent& e) { events.Dispatch(e); }
};

}  // namespace

TEST(PointerInput, EventsBubbleFromTheHitToTheFirstObjectThatHandlesThem) {
    ScreenFixture f;
    f.Send(InputEvent::Down(ScreenFixture::kSlot));
    f.Send(InputEvent::Up(ScreenFixture::kSlot));
    // The piece was hit; neither it nor the slot handles pointers, so the relay on the root
    // takes them and learns what is under the pointer.
    EXPECT_EQ(f.log, (Log{"Root down", "Root up", "Root click"}));
    const PointerEventData& down = f.relay.events[0];
    EXPECT_EQ(down.enteredObject, &f.slotChild);
    EXPECT_EQ(down.rawPressObject, &f.slotChild);
    EXPECT_EQ(down.pressObject, &f.root);
    EXPECT_EQ(down.dragObject, &f.root);
    EXPECT_EQ(down.position, ScreenFixture::kSlot);
    EXPECT_EQ(down.canvasPosition, (Vector2{540, 360}));
    EXPECT_FLOAT_EQ(down.canvasScale, 0.5f);
}

TEST(PointerInput, AnObjectThatHandlesAKindKeepsItFromItsAncestors) {
    ScreenFixture f;
    f.Send(InputEvent::Down(ScreenFixture::kButton));
    f.Send(InputEvent::Up(ScreenFixture::kButton));
    EXPECT_EQ(f.log, (Log{"Button down", "Button up", "Button click"}));
}

TEST(PointerInput, ReleasingAwayFromThePressedObjectIsNoClick) {
    ScreenFixture f;
    f.Send(InputEvent::Down(ScreenFixture::kButton));
    f.Send(InputEvent::Up(ScreenFixture::kSlot));  // no move events on the way: no drag
    EXPECT_EQ(f.log, (Log{"Button down", "Button up"}));
}

TEST(PointerInput, DragBeginsOnlyPastTheThresholdInReferencePixels) {
    ScreenFixture f;
    const Vector2 start = ScreenFixture::kSlot;
    f.Send(InputEvent::Down(start));
    f.Send(InputEvent::Move(start + Vector2{4.5f, 0}));  // 9 reference pixels
    EXPECT_EQ(f.log, (Log{"Root down"}));
    f.Send(InputEvent::Move(start + Vector2{3, 4}));  // 10 reference pixels away
    f.Send(InputEvent::Move(start + Vector2{3, 30}));
    f.Send(InputEvent::Up(start + Vector2{3, 30}));
    // The relay takes both the press and the drag, so the press stays its own and the
    // release over it is still a click; the drag ends last.
    EXPECT_EQ(f.log, (Log{"Root down", "Root begin", "Root drag", "Root drag", "Root up",
                          "Root click", "Root end"}));
    const PointerEventData& lastDrag = f.relay.events[3];
    EXPECT_EQ(lastDrag.delta, (Vector2{0, 26}));
    EXPECT_EQ(lastDrag.pressPosition, start);
    EXPECT_TRUE(lastDrag.dragging);
}

TEST(PointerInput, ADragTakenByAnAncestorEndsThePressOfTheObjectBelow) {
    ScreenFixture f;
    const Vector2 start = ScreenFixture::kButton;
    f.Send(InputEvent::Down(start));
    f.Send(InputEvent::Move(start + Vector2{0, -40}));
    f.Send(InputEvent::Move(start + Vector2{0, -80}));
    f.Send(InputEvent::Up(start));  // back over the button: still no click
    EXPECT_EQ(f.log, (Log{"Button down", "Root begin", "Button up", "Root drag", "Root drag",
                          "Root end"}));
    EXPECT_EQ(f.relay.events.back().pressObject, nullptr);
}

TEST(PointerInput, ThresholdScalesWithTheLetterbox) {
    ScreenFixture f;
    f.scene.SetScreenSize({1080, 1920});  // now one screen pixel per reference pixel
    const Vector2 start{540, 360};
    f.Send(InputEvent::Down(start));
    f.Send(InputEvent::Move(start + Vector2{9, 0}));
    EXPECT_EQ(f.log, (Log{"Root down"}));
    f.events.SetDragThreshold(5);
    f.Send(InputEvent::Move(start + Vector2{9, 0}));
    EXPECT_EQ(f.log, (Log{"Root down", "Root begin", "Root drag"}));
}

TEST(PointerInput, AnObjectDestroyedDuringThePressGetsNothingMore) {
    ScreenFixture f;
    f.Send(InputEvent::Down(ScreenFixture::kButton));
    f.scene.Destroy(f.button);
    f.Send(InputEvent::Move(ScreenFixture::kButton + Vector2{0, -40}));
    f.Send(InputEvent::Up(ScreenFixture::kButton));
    // The relay still drags (it was found at the press); the button is never called again.
    EXPECT_EQ(f.log, (Log{"Button down", "Root begin", "Root drag", "Root end"}));
    EXPECT_EQ(f.relay.events.front().rawPressObject, nullptr);
}

TEST(PointerInput, OnePointerOnly) {
    ScreenFixture f;
    f.Send(InputEvent::Down(ScreenFixture::kSlot));
    f.Send(InputEvent::Down(ScreenFixture::kButton));  // a second finger
    f.Send(InputEvent::Up(ScreenFixture::kSlot, engine::PointerButton::Right));
    EXPECT_TRUE(f.events.IsPointerDown());
    f.Send(InputEvent::Up(ScreenFixture::kSlot));
    EXPECT_FALSE(f.events.IsPointerDown());
    EXPECT_EQ(f.log, (Log{"Root down", "Root up", "Root click"}));
}

TEST(PointerInput, AThrowingHandlerIsLoggedAndThePressGoesOn) {
    struct Failing : engine::Component, engine::IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("bad press"); }
    };
    ScreenFixture f;
    engine::ScopedLogCapture capture;
    f.slot.AddComponent<engine::Image>();
    f.slot.AddComponent<Failing>();
    f.Send(InputEvent::Down(ScreenFixture::kSlot));
    f.Send(InputEvent::Move(ScreenFixture::kSlot + Vector2{0, 50}));
    f.Send(InputEvent::Up(ScreenFixture::kSlot));
    EXPECT_TRUE(capture.Contains("bad press"));
    EXPECT_EQ(f.log, (Log{"Root begin", "Root drag", "Root end"}));
}

TEST(PointerInput, OverUiFollowsTheLastPointerPosition) {
    ScreenFixture f;
    f.root.SetActive(false);
    f.Send(InputEvent::Move(ScreenFixture::kButton));
    EXPECT_FALSE(f.events.IsPointerOverGameObject());
    f.root.SetActive(true);
    EXPECT_TRUE(f.events.IsPointerOverGameObject());
    f.root.GetComponent<engine::Image>()->SetRaycastTarget(false);
    f.Send(InputEvent::Move(ScreenFixture::S(100, 100)));  // only the root is here
    EXPECT_FALSE(f.events.IsPointerOverGameObject());
}

TEST(PointerInput, BackKeyCallsListenersUntilTheirRegistrationGoes) {
    ScreenFixture f;
    int calls = 0;
    auto registration = f.events.OnBackKey([&] { ++calls; });
    f.Send(InputEvent::BackKey());
    registration.Reset();
    f.Send(InputEvent::BackKey());
    EXPECT_EQ(calls, 1);
}
