#include "app_shell/ui/UIButton.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"

#include <utility>

namespace Velmora::scripts::UI {

engine::Button& UIButton::Add(engine::GameObject& object, std::string clickSound) {
    engine::Button& button = object.AddComponent<engine::Button>();
    button.SetClickSound([name = std::move(clickSound)] {
        // The click is the press's feedback, so it sounds even with the effects switched off.
        FrameworkComponents::SoundManagerComponent* sound = GameEntry::SoundManager;
        if (sound != nullptr) sound->PlayClickSound(name);
    });
    return button;
}

}  // namespace Velmora::scripts::UI
