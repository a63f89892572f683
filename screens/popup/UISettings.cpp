/*
 * Builds the settings popup in code and connects its switches and buttons to a set of callables.
 * The constructor gives each callable the caller left empty a default that reaches the running
 * game's components, so the other methods call services_ without checking. The switches speak of
 * "on" and the services of "muted", so the value is negated at every crossing. Opening reads the
 * stored state back into the view; button taps arrive by name in ButtonClickHandler, whose
 * branches differ in whether and when they close the popup.
 */
#include "screens/popup/UISettings.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "framework/ui/UIManager.h"
#include "screens/common/AdCalls.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

namespace Velmora::scripts::UI {

namespace {

using engine::Color;
using engine::GameObject;

// The track carries the Toggle and takes the taps; the "on" picture and the knob above it let them
// through. In the 700 wide row the caption spans -230 to 110 and the track 130 to 330, so a longer
// caption box would run into the switch.
engine::Toggle& SwitchRow(GameObject& parent, const char* name, const char* icon,
                          const char* caption, float y) {
    GameObject& row = Build::Child(parent, name, {700, 150}, {0, y});
    Build::Picture(Build::Child(row, "Icon", {96, 96}, {-290, 0}), ThemeSprites::UI(icon),
                   Build::kPanelText);
    Build::Label(Build::Child(row, "Caption", {340, 110}, {-60, 0}), caption,
                 {.size = 58,
                  .color = Build::kPanelText,
                  .alignment = engine::TextAnchor::MiddleLeft,
                  .shadow = false});
    GameObject& track = Build::Child(row, "Toggle", {200, 96}, {230, 0});
    Build::Picture(track, ThemeSprites::UI("toggle_track_off")).SetRaycastTarget(true);
    GameObject& on = Build::Stretched(track, "On");
    Build::Picture(on, ThemeSprites::UI("toggle_track_on")).SetRaycastTarget(false);
    GameObject& knob = Build::Child(track, "Knob", {84, 84});
    Build::Picture(knob, ThemeSprites::UI("toggle_knob")).SetRaycastTarget(false);
    auto& toggle = track.AddComponent<engine::Toggle>();
    toggle.SetOnGraphic(&on);
    // With the knob 84 wide, its outer edge at either end is 52 + 42 = 94 from the centre, 6 short
    // of the track's edge at 100.
    toggle.SetKnob(knob.Transform(), {-52, 0}, {52, 0});
    return toggle;
}

engine::Button& RoundButton(GameObject& parent, const char* name, const char* icon, float x,
                            float y) {
    GameObject& object = Build::Child(parent, name, {170, 170}, {x, y});
    return Build::FaceButton(object, "btn_round", icon);
}

UISettings::View BuildSettingsView(GameObject& root) {
    UISettings::View view;
    GameObject& panel = Build::PopupPanel(root, {860, 980}, "Settings");
    // The inner background's bottom edge is measured from this area's: it reaches down over
    // the home row when there is one.
    GameObject& area = Build::Stretched(panel, "HoleArea");
    area.Transform().SetOffsetMin({60, 60});
    area.Transform().SetOffsetMax({-60, -190});
    GameObject& hole = Build::Stretched(area, "HoleBg");
    // Only a starting value: UpdateBtnHomeState sets the inset again at each opening.
    hole.Transform().SetOffsetMin({0, UISettings::HoleBgInsetWithoutHome});
    Build::Picture(hole, ThemeSprites::UI("panel_inner"));
    view.holeBg = &hole.Transform();

    view.musicToggle = &SwitchRow(panel, "Music", "icon_music", "Music", 200);
    view.soundToggle = &SwitchRow(panel, "Sound", "icon_sound", "Sound", 60);

    GameObject& row = Build::Child(panel, "Buttons", {760, 200}, {0, -110});
    // Home has a row of its own under the others, inside the inner background when shown.
    engine::Button& home = RoundButton(panel, "BtnHome", "icon_home", 0, -290);
    // The object is kept beside the button because home is shown and hidden as a whole.
    view.btnHome = &home.GetGameObject();
    // These names must match the strings compared in ButtonClickHandler; a name it does not know
    // does nothing. The view stores bare pointers, which string literals keep valid.
    view.buttons.emplace_back(&home, "home");
    view.buttons.emplace_back(&RoundButton(row, "BtnReplay", "icon_replay", -110, 0), "replay");
    view.buttons.emplace_back(&RoundButton(row, "BtnMoreSettings", "icon_more", 110, 0),
                              "btnMoreSettings");
    view.buttons.emplace_back(&RoundButton(panel, "BtnClose", "icon_close", 380, 470), "close");
    return view;
}

}  // namespace

void UISettings::RegisterForm(GameFramework::UIManager& ui) {
    RegisterForm(ui, Services{});
}

void UISettings::RegisterForm(GameFramework::UIManager& ui, Services services) {
    // The services are captured by value, since the factory runs after this call has returned, and
    // each popup it makes gets a copy.
    ui.RegisterUIFormFactory(AssetName,
                             [services](GameObject& root) -> GameFramework::UIFormLogic& {
                                 const View view = BuildSettingsView(root);
                                 auto& popup = root.AddComponent<UISettings>(services);
                                 popup.BindView(view);
                                 return popup;
                             });
}

// The base is initialised before services_, so closeSound is read before the parameter is moved
// from. If both sources are null, the popup closes without a sound.
UISettings::UISettings(Services services)
    : UIPopWindow(services.closeSound ? services.closeSound : GameEntry::SoundManager),
      services_(std::move(services)) {
    // Looked up once and captured by the sound defaults, while the account and the screen manager
    // are looked up at each call. Without a sound component both mutes read false, so the switches
    // show on.
    FrameworkComponents::SoundManagerComponent* sound = GameEntry::SoundManager;
    if (!services_.musicMuted)
        services_.musicMuted = [sound] { return sound && sound->MusicMute(); };
    // Written through at once: a switch the player just turned must survive a killed process.
    auto flush = [] {
        if (GameEntry::Account) GameEntry::Account->Flush();
    };
    if (!services_.setMusicMuted)
        services_.setMusicMuted = [sound, flush](bool mute) {
            // The mute is set before the flush, so that the flush comes after the change it is
            // meant to save.
            if (sound) sound->SetMusicMute(mute);
            flush();
        };
    if (!services_.soundMuted)
        services_.soundMuted = [sound] { return sound && sound->SoundMute(); };
    if (!services_.setSoundMuted)
        services_.setSoundMuted = [sound, flush](bool mute) {
            if (sound) sound->SetSoundMute(mute);
            flush();
        };
    if (!services_.adventureUnlocked)
        services_.adventureUnlocked = [] {
            // No account counts as locked, which hides home.
            return GameEntry::Account && GameEntry::Account->IsAdventureUnlocked();
        };
    if (!services_.goHome)
        services_.goHome = [] {
            if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager)
                forms->GotoHome();
        };
    if (!services_.openMoreSettings)
        services_.openMoreSettings = [] {
            if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager)
                forms->OpenUIForm(Constant::UIFormType::UIMoreSettings);
        };
}

void UISettings::BindView(View view) {
    view_ = std::move(view);
    // Handles of an earlier view are dropped before the new ones are added. Unlike the buttons,
    // the switches are bound directly, without BindButton's check that the popup is open.
    toggles_.clear();
    if (view_.musicToggle)
        toggles_.push_back(
            view_.musicToggle->OnValueChanged([this](bool on) { OnMusicToggle(on); }));
    if (view_.soundToggle)
        toggles_.push_back(
            view_.soundToggle->OnValueChanged([this](bool on) { OnSoundToggle(on); }));
    for (const auto& [button, name] : view_.buttons) {
        // The init capture copies the name pointer into the action, which outlives this loop's
        // bindings.
        if (button) BindButton(*button, [this, name = name] { ButtonClickHandler(name); });
    }
}

void UISettings::OnOpen(const GameFramework::UserData& userData) {
    UIPopWindow::OnOpen(userData);
    // The stored switches at every opening; showing them tells nobody.
    if (view_.musicToggle) view_.musicToggle->SetIsOnWithoutNotify(!services_.musicMuted());
    // A notifying setter would run OnSoundToggle, which would store and flush the value just read.
    if (view_.soundToggle) view_.soundToggle->SetIsOnWithoutNotify(!services_.soundMuted());
    UpdateBtnHomeState();
}

void UISettings::UpdateBtnHomeState() {
    const bool unlocked = services_.adventureUnlocked();
    if (view_.btnHome) view_.btnHome->SetActive(unlocked);
    if (view_.holeBg) {
        // Only the bottom edge moves; the left inset is kept. The area starts 60 above the panel's
        // bottom, so the background ends at 60 + 136 = 196 without home and at 60 - 23 = 37 with
        // it. Home spans 115 to 285 on that scale, so the smaller inset is what puts it wholly
        // inside.
        const engine::Vector2 offset = view_.holeBg->OffsetMin();
        view_.holeBg->SetOffsetMin(
            {offset.x, unlocked ? HoleBgInsetWithHome : HoleBgInsetWithoutHome});
    }
}

void UISettings::OnMusicToggle(bool on) {
    services_.setMusicMuted(!on);
}

void UISettings::OnSoundToggle(bool on) {
    services_.setSoundMuted(!on);
}

void UISettings::ButtonClickHandler(std::string_view buttonName) {
    if (buttonName == "home") {
        // This branch does not call Close itself; goHome is handed to AfterInterstitial.
        AfterInterstitial(HomeAdScene, services_.goHome);
    } else if (buttonName == "replay") {
        // Taken first: the replay may reopen this popup's kind before the call returns.
        const std::shared_ptr<UISettingFormData> data = FormData();
        Close();
        // The shared pointer held above keeps the action alive across Close. With no data or no
        // action, replay just closes the popup.
        if (data && data->ReplayAction) data->ReplayAction();
    } else if (buttonName == "btnMoreSettings") {
        OpenMoreSettings();
    } else if (buttonName == "close") {
        Close();
    }
}

void UISettings::OpenMoreSettings() {
    // The next popup is requested before this one closes, the reverse of the replay branch.
    services_.openMoreSettings();
    Close();
}

}  // namespace Velmora::scripts::UI
