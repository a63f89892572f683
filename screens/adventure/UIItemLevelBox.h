#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

// A milestone of the adventure map: a level number in one of three looks (locked, ready to
// play, passed).
class UIItemLevelBox final : public engine::Component {
  public:
    enum class Look { Lock, Ready, Unlock };
    struct Parts {
        std::vector<engine::Text*> txtLevels;
        engine::GameObject* objLock = nullptr;
        engine::GameObject* objReady = nullptr;
        engine::GameObject* objUnlock = nullptr;
    };
    void Bind(Parts parts) { parts_ = std::move(parts); }

    // Its place in the column and its level: the object is named "LevelBox_" + level.
    void SetLevel(int index, int level);
    void SetCommonData(int level);
    // The cursor box: takes the level and looks ready.
    void UpdateCurrentBoxData(int level);
    void SetPassed(bool passed);
    void SetReady();

    int Level() const { return level_; }
    int Index() const { return index_; }
    bool Passed() const { return passed_; }
    Look CurrentLook() const { return look_; }

  private:
    void ShowLook(Look look);

    Parts parts_;
    int level_ = 0;
    int index_ = 0;
    bool passed_ = false;
    Look look_ = Look::Lock;
};

}  // namespace Velmora::scripts::UI
