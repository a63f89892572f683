/*
 * Builds the "More" popup with its link buttons and turns each tap into an action by the button's
 * name. The constructor fills every service that was not supplied with the running game's, so the
 * handlers call them without checking. A tap reads the remote record afresh, opens an address or
 * copies the share text, and then closes the popup. Only a missing record or an empty name leaves
 * it open.
 */
#include "screens/popup/UIMoreSettings.h"

#include "app_shell/constant/AppConstant.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/common/PlatformAsks.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

#include <fmt/format.h>

namespace Velmora::scripts::UI {

namespace {

using engine::Color;
using engine::GameObject;

struct LinkButton {
    const char* name;
    const char* caption;
};
// The names serve twice, as child object names and as the keys OnButtonClick compares, so a change
// here needs the same change there. A name without a branch would only close the popup. The order
// is the order on screen, from top to bottom.
constexpr LinkButton kLinks[] = {{"ContactUs", "Contact Us"},
                                 {"Share", "Share"},
                                 {"Privacy", "Privacy Policy"},
                                 {"AboutUs", "About Us"},
                                 {"Terms", "Terms of Use"}};

}  // namespace

void UIMoreSettings::RegisterForm(GameFramework::UIManager& ui) {
    RegisterForm(ui, Services{});
}

void UIMoreSettings::RegisterForm(GameFramework::UIManager& ui, Services services) {
    ui.RegisterUIFormFactory(
        AssetName, [services](GameObject& root) -> GameFramework::UIFormLogic& {
            GameObject& panel = Build::PopupPanel(root, {860, 1160}, "More");
            std::vector<std::pair<engine::Button*, std::string>> buttons;
            // The rows fall at 360, 190, 20, -150 and -320: each is 150 high with a gap of 20. A
            // sixth would land at -490, on top of the version label.
            float y = 360;
            for (const LinkButton& link : kLinks) {
                GameObject& object = Build::Child(panel, link.name, {620, 150}, {0, y});
                buttons.emplace_back(
                    &Build::FaceButton(object, "btn_secondary", {}, link.caption, 54), link.name);
                y -= 170;
            }
            GameObject& close = Build::Child(panel, "BtnClose", {150, 150}, {380, 560});
            // The key is "close", not the object's name, because that is what OnButtonClick tests
            // for.
            buttons.emplace_back(&Build::FaceButton(close, "btn_round", "icon_close"), "close");
            engine::Text& version =
                Build::Label(Build::Child(panel, "Version", {700, 70}, {0, -500}), "",
                             {.size = 40, .color = Build::kPanelText, .shadow = false});
            auto& popup = root.AddComponent<UIMoreSettings>(services);
            popup.BindView(&version, buttons);
            return popup;
        });
}

// No space follows the colon: "1.2.3" becomes "Version:1.2.3".
std::string UIMoreSettings::VersionText(std::string_view version) {
    return fmt::format("Version:{0}", version);
}

// The base class is initialised before services_, so closeSound is read before the argument is
// moved from.
UIMoreSettings::UIMoreSettings(Services services)
    : UIPopWindow(services.closeSound ? services.closeSound : GameEntry::SoundManager),
      services_(std::move(services)) {
    if (!services_.aboutInfo)
        services_.aboutInfo = [] { return Constant::AppConstant::GetAboutInfo(); };
    if (!services_.openUrl)
        services_.openUrl = [](std::string_view url, bool allowMailto) {
            return PlatformAsks::OpenUrl(url, allowMailto);
        };
    if (!services_.copyText)
        services_.copyText = [](std::string_view text) { return PlatformAsks::CopyText(text); };
    if (!services_.showToast)
        services_.showToast = [](std::string text, float seconds) {
            // The manager is looked up when the toast is due, not when the popup is built; without
            // one the message is dropped.
            if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager)
                forms->ShowToast(std::move(text), seconds);
        };
}

void UIMoreSettings::BindView(engine::Text* txtVersion,
                              const std::vector<std::pair<engine::Button*, std::string>>& buttons) {
    txtVersion_ = txtVersion;
    for (const auto& [button, name] : buttons) {
        // The handler takes its own copy of the name, since the list it comes from is a local of
        // the factory and is gone by the time of a tap.
        if (button) BindButton(*button, [this, name = name] { OnButtonClick(name); });
    }
}

void UIMoreSettings::OnOpen(const GameFramework::UserData& userData) {
    UIPopWindow::OnOpen(userData);
    RefreshContent();
}

void UIMoreSettings::RefreshContent() {
    if (txtVersion_) txtVersion_->SetText(VersionText(engine::kAppVersion));
}

void UIMoreSettings::OnButtonClick(std::string_view name) {
    if (name.empty()) return;
    if (name == "close") {
        Close();
        return;
    }
    // Without the remote record the links have nowhere to go, and the popup stays.
    const std::optional<Constant::AboutInfo> about = services_.aboutInfo();
    if (!about) return;
    // An empty address opens nothing, but the popup still closes at the end of the handler.
    auto open = [this](const std::string& url, bool allowMailto) {
        if (!url.empty()) services_.openUrl(url, allowMailto);
    };
    if (name == "ContactUs") {
        // The contact is tested before the link is built from it, as the built link is what open
        // checks. This is the only branch that allows mailto links.
        if (!about->Contact.empty()) open(PlatformAsks::ContactLink(about->Contact), true);
    } else if (name == "Privacy") {
        open(about->PrivacyUrl, false);
    } else if (name == "AboutUs") {
        open(about->AboutUs, false);
    } else if (name == "Terms") {
        open(about->TermsUrl, false);
    } else if (name == "Share") {
        if (!about->ShareUrl.empty()) Share(about->ShareText, about->ShareUrl);
    }
    // Link taps close at once, while the close button above uses the plain Close.
    Close(true);
}

void UIMoreSettings::Share(const std::string& text, const std::string& url) {
    // The desktop has no share sheet: the text and the link go to the clipboard.
    const std::string shared = text.empty() ? url : text + " " + url;
    const bool copied = services_.copyText(shared);
    // Only a successful copy is announced to the player; a failed one shows up just in the log.
    if (copied) services_.showToast(CopiedText, CopiedToastSeconds);
    engine::Log::Info("Share Sheet was closed. Result code: {0}", copied ? "Completed" : "Failed");
}

}  // namespace Velmora::scripts::UI
