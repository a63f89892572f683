/*
 * Builds a modal panel with a message and a row of buttons in the scene, and runs the callback of
 * the button pressed. Show replaces whatever panel is up, and each button reports its index to
 * Choose, which closes the panel before acting. Hide is the common way down, used by Show, Choose
 * and the destructor, so the scene must outlive the panel.
 */
#include "app_shell/procedure/StartupProblemPanel.h"

#include "app_shell/ui/UIButton.h"
#include "engine/math/Color.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Velmora::scripts::Procedure {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Two buttons take 2 * 340 + 60 = 740 and fit the width of 900; three would need 1140.
constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 640;
constexpr float kButtonWidth = 340;
constexpr float kButtonHeight = 130;
constexpr float kButtonGap = 60;

engine::Text& Label(GameObject& object, std::string_view text, int size) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::string(text));
    label.SetFontSize(size);
    label.SetColor(Color::White());
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWrap(true);
    // Labels lie over the buttons, so they must not catch the touches meant for them.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

StartupProblemPanel::~StartupProblemPanel() {
    Hide();
}

void StartupProblemPanel::Show(std::string_view message, std::vector<LaunchChoice> choices) {
    // Has to come before the new choices are stored, because Hide empties that list.
    Hide();
    choices_ = std::move(choices);
    GameObject& root = scene_.CreateObject("StartupProblem");
    root_ = root;
    root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    // The dim layer takes the touches meant for the loading screen below.
    GameObject& dim = root.CreateChild("Dim");
    dim.Transform().Stretch();
    dim.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0.6f});

    GameObject& panel = root.CreateChild("Panel", {kPanelWidth, kPanelHeight}, {});
    panel.AddComponent<engine::Image>().SetColor(Color::FromRgba8(36, 42, 78));
    GameObject& text = panel.CreateChild("Message", {kPanelWidth - 100, 320}, {0, 110});
    Label(text, message, 44);

    const float count = static_cast<float>(choices_.size());
    // The row is centred on the panel: two choices give a width of 740 and x positions of -200 and
    // 200, a single one sits at 0.
    const float rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const float x =
            -rowWidth / 2 + kButtonWidth / 2 + static_cast<float>(i) * (kButtonWidth + kButtonGap);
        GameObject& button = panel.CreateChild(fmt::format("Button_{0}", choices_[i].Label),
                                               {kButtonWidth, kButtonHeight}, {x, -200});
        // The first choice gets the bright colour, so callers should put the main action first.
        button.AddComponent<engine::Image>().SetColor(i == 0 ? Color::FromRgba8(255, 168, 38)
                                                             : Color::FromRgba8(92, 104, 160));
        clicks_.push_back(UI::UIButton::Add(button).OnClick([this, i] { Choose(i); }));
        GameObject& label = button.CreateChild("Label", {kButtonWidth, kButtonHeight}, {});
        Label(label, choices_[i].Label, 48);
    }
}

void StartupProblemPanel::Choose(std::size_t index) {
    if (index >= choices_.size()) return;
    // Moved into a local because Hide clears the list that holds it. Running it last also lets the
    // callback raise a new panel without this call taking that one down.
    auto chosen = std::move(choices_[index].OnChosen);
    // Gone first: a second tap in the same frame finds nothing to press.
    Hide();
    if (chosen) chosen();
}

void StartupProblemPanel::Hide() {
    clicks_.clear();
    choices_.clear();
    // The weak reference gives null if nothing is shown or the scene has already destroyed the
    // root, so calling Hide repeatedly does no harm.
    if (GameObject* root = root_.Get()) scene_.Destroy(*root);
    root_.Reset();
}

bool StartupProblemPanel::IsShown() const {
    return static_cast<bool>(root_);
}

engine::GameObject* StartupProblemPanel::Root() const {
    return root_.Get();
}

}  // namespace Velmora::scripts::Procedure
