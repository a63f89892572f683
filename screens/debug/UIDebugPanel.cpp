/*
 * Builds the debug panel in code and wires its buttons to DebugActions. The registered factory
 * creates the widgets under the form's root, adds the form component and hands both to Bind. From
 * then on a click changes the state in actions_ or popup_, and Refresh rewrites the three text
 * lines from that state. The form itself stays open; Open and Close only show or hide the panel
 * object inside it.
 */
#include "screens/debug/UIDebugPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/common/UIBuild.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace Velmora::scripts::UI {

namespace {

engine::Button& PanelButton(engine::GameObject& parent, std::string name, std::string caption,
                            engine::Vector2 at, float width = 150) {
    engine::GameObject& object = Build::Child(parent, std::move(name), {width, 100}, at);
    return Build::FaceButton(object, "btn_primary", {}, std::move(caption), 40);
}

// The label starts empty; its text comes from the first Refresh.
engine::Text& PanelLine(engine::GameObject& parent, std::string name, engine::Vector2 at) {
    engine::GameObject& object = Build::Child(parent, std::move(name), {900, 60}, at);
    Build::LabelStyle style;
    style.size = 40;
    return Build::Label(object, {}, style);
}

// Bind dereferences every Buttons pointer without a check, so each one has to be filled here
// before the form is bound. A new button needs its field, its creation here and its handler in
// Bind.
UIDebugPanel& BuildUIDebugPanel(engine::GameObject& root) {
    UIDebugPanel::Buttons b{};
    UIDebugPanel::Parts parts;
    // Small, in the strip above the screens' top bars.
    engine::GameObject& toggle = Build::Child(root, "BtnDebug", {170, 66}, {-430, 922});
    b.toggle = &Build::FaceButton(toggle, "btn_primary", {}, "Debug", 34);
    // The panel is a sibling of the toggle button, not its parent, so hiding the panel leaves the
    // button that brings it back.
    engine::GameObject& panel = Build::Child(root, "Panel", {1000, 760}, {0, 380});
    panel.AddComponent<engine::Image>().SetColor(engine::Color{0.05F, 0.05F, 0.1F, 0.85F});
    parts.panel = &panel;
    parts.txtLevel = &PanelLine(panel, "TxtLevel", {0, 320});
    b.adventureDown = &PanelButton(panel, "BtnAdventureDown", "A-", {-400, 220});
    b.adventureUp = &PanelButton(panel, "BtnAdventureUp", "A+", {-240, 220});
    b.levelDown = &PanelButton(panel, "BtnLevelDown", "L-", {-80, 220});
    b.levelUp = &PanelButton(panel, "BtnLevelUp", "L+", {80, 220});
    b.jump = &PanelButton(panel, "BtnJump", "Play", {300, 220}, 250);
    parts.txtBest = &PanelLine(panel, "TxtBest", {0, 110});
    b.bestDown = &PanelButton(panel, "BtnBestDown", "B-", {-400, 10});
    b.bestUp = &PanelButton(panel, "BtnBestUp", "B+", {-240, 10});
    b.current = &PanelButton(panel, "BtnCurrent", "Current", {40, 10}, 250);
    b.cache = &PanelButton(panel, "BtnCache", "Cache", {320, 10}, 250);
    parts.txtPopup = &PanelLine(panel, "TxtPopup", {0, -100});
    b.popupPrev = &PanelButton(panel, "BtnPopupPrev", "<", {-300, -210});
    b.popupNext = &PanelButton(panel, "BtnPopupNext", ">", {-130, -210});
    b.popupOpen = &PanelButton(panel, "BtnPopupOpen", "Open", {150, -210}, 250);
    auto& form = root.AddComponent<UIDebugPanel>();
    form.Bind(parts, b);
    return form;
}

}  // namespace

void UIDebugPanel::RegisterForm(GameFramework::UIManager& ui) {
    ui.RegisterUIFormFactory(AssetName,
                             [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 return BuildUIDebugPanel(root);
                             });
}

// The handlers capture this, so the form must live as long as its buttons; both sit under the same
// root.
void UIDebugPanel::Bind(Parts parts, const Buttons& b) {
    parts_ = parts;
    BindButton(*b.toggle, [this] { IsPanelOpen() ? Close() : Open(); });
    BindButton(*b.adventureDown, [this] {
        actions_.ChangeAdventure(-1);
        Refresh();
    });
    BindButton(*b.adventureUp, [this] {
        actions_.ChangeAdventure(1);
        Refresh();
    });
    BindButton(*b.levelDown, [this] {
        actions_.ChangeLevel(-1);
        Refresh();
    });
    BindButton(*b.levelUp, [this] {
        actions_.ChangeLevel(1);
        Refresh();
    });
    // The panel hides first so that it does not cover the level. The result of the jump is not
    // looked at, so the panel stays hidden even when no level opens.
    BindButton(*b.jump, [this] {
        Close();
        actions_.JumpToLevel();
    });
    BindButton(*b.bestDown, [this] {
        actions_.ChangeBestScore(-DebugActions::kScoreStep);
        Refresh();
    });
    BindButton(*b.bestUp, [this] {
        actions_.ChangeBestScore(DebugActions::kScoreStep);
        Refresh();
    });
    // No Refresh for these two: none of the three lines shows the current challenge or the cached
    // files.
    BindButton(*b.current, [this] { actions_.SetCurrentAdventure(); });
    BindButton(*b.cache, [this] { actions_.DeleteAdventureCacheFiles(); });
    BindButton(*b.popupPrev, [this] { ChangePopup(-1); });
    BindButton(*b.popupNext, [this] { ChangePopup(1); });
    // The type is picked before anything closes. With no popup to open, the click does nothing and
    // the panel stays up.
    BindButton(*b.popupOpen, [this] {
        if (const auto type = PickedPopup()) {
            Close();
            actions_.OpenPopup(*type);
        }
    });
    // Start hidden, with just the toggle button showing.
    Close();
}

// Runs when the UI manager opens the form, unlike Open below, which shows the panel within a form
// that is already open.
void UIDebugPanel::OnOpen(const GameFramework::UserData& userData) {
    UIPopButtons::OnOpen(userData);
    Refresh();
}

void UIDebugPanel::Open() {
    if (parts_.panel) parts_.panel->SetActive(true);
    // The best score may have moved while the panel was hidden, so the lines are read again.
    Refresh();
}

void UIDebugPanel::Close() {
    if (parts_.panel) parts_.panel->SetActive(false);
}

bool UIDebugPanel::IsPanelOpen() const {
    return parts_.panel != nullptr && parts_.panel->ActiveSelf();
}

std::optional<Constant::UIFormType> UIDebugPanel::PickedPopup() const {
    const auto popups = actions_.OpenablePopups();
    if (popups.empty()) return std::nullopt;
    // The list is built anew on each call and may be shorter than when popup_ was set, so the
    // index is wrapped: 5 with 3 popups picks element 2.
    return popups[popup_ % popups.size()];
}

void UIDebugPanel::ChangePopup(int delta) {
    const auto count = actions_.OpenablePopups().size();
    if (count == 0) return;
    const auto n = static_cast<int>(count);
    // Signed arithmetic lets a step back from 0 go negative, and adding n before the last % brings
    // it into range. With 5 popups, 0 and -1 give -1, then 4; 4 and +1 give 5, then 0.
    popup_ = static_cast<std::size_t>(((static_cast<int>(popup_ % count) + delta) % n + n) % n);
    Refresh();
}

void UIDebugPanel::Refresh() {
    if (parts_.txtLevel)
        parts_.txtLevel->SetText(fmt::format("Adventure {0}  Level {1} / {2}", actions_.Adventure(),
                                             actions_.Level(),
                                             DebugActions::MaxLevel(actions_.Adventure())));
    if (parts_.txtBest)
        parts_.txtBest->SetText(fmt::format("Best score {0}", DebugActions::BestScore()));
    if (parts_.txtPopup) {
        const auto type = PickedPopup();
        parts_.txtPopup->SetText(type ? fmt::format("Popup: {0}", Constant::ToString(*type))
                                      : std::string("No popup in this build"));
    }
}

}  // namespace Velmora::scripts::UI
