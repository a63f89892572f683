#pragma once

#include "app_shell/constant/AboutInfo.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/popup/UIPop.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The second settings popup: the version, the contact, privacy, about and terms links of the
// remote about record, and "Share", which copies the share text and link to the clipboard.
// Links open in the desktop's browser (a contact address in the mail program), nothing else.
class UIMoreSettings final : public UIPopWindow<> {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIMoreSettings.prefab";
    static constexpr const char* CopiedText = "Copied to the clipboard";
    static constexpr float CopiedToastSeconds = 1.5F;

    struct Services {
        std::function<std::optional<Constant::AboutInfo>()> aboutInfo;
        std::function<bool(std::string_view url, bool allowMailto)> openUrl;
        std::function<bool(std::string_view text)> copyText;
        std::function<void(std::string, float)> showToast;
        GameLogic::ISoundManager* closeSound = nullptr;
    };

    static void RegisterForm(GameFramework::UIManager& ui);
    // `services` (tests) replace the running game's.
    static void RegisterForm(GameFramework::UIManager& ui, Services services);
    static std::string VersionText(std::string_view version);

    explicit UIMoreSettings(Services services);
    // Set by the view factory; each button passes its own name.
    void BindView(engine::Text* txtVersion,
                  const std::vector<std::pair<engine::Button*, std::string>>& buttons);

    bool CanCloseByBackKey() const override { return true; }

    void RefreshContent();
    void OnButtonClick(std::string_view name);
    void Share(const std::string& text, const std::string& url);

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;

  private:
    Services services_;
    engine::Text* txtVersion_ = nullptr;
};

}  // namespace Velmora::scripts::UI
