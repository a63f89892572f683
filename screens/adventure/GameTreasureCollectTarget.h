#pragma once

#include "app_shell/datatable/DRTreasure.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

class UIGameTreasureCollect;
class UIGouItem;

// One treasure goal: the item's picture, the count still needed and, once nothing is needed,
// a tick. It flashes each time a treasure lands on it.
class GameTreasureCollectTarget final : public engine::Component {
  public:
    static constexpr const char* FlashTrigger = "flash";
    static constexpr double FlySeconds = 0.5;

    // Makes a goal of the same look on a fresh object (the goal template).
    using Builder = std::function<GameTreasureCollectTarget&(engine::GameObject& root)>;

    struct Parts {
        engine::Image* imgTreasure = nullptr;
        engine::Text* txtNumber = nullptr;
        // The plate the number stands on, shown and hidden with it; may be absent.
        engine::GameObject* numberObject = nullptr;
        engine::GameObject* objText = nullptr;  // may be absent
        UIGouItem* gouItem = nullptr;           // may be absent
        engine::Animator* animator = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
    };
    void Bind(Parts parts) { parts_ = parts; }
    const Parts& GetParts() const { return parts_; }

    // The row of the goal's item; a goal without one (an item the theme lacks) keeps its id.
    void SetItem(std::optional<DataTables::DRTreasure> row, std::int32_t itemId);
    const std::optional<DataTables::DRTreasure>& DataRecord() const { return drTreasure_; }
    void UpdateSprite();

    std::int32_t ItemId() const { return itemId_; }
    std::int32_t TargetNum() const { return targetNum_; }
    std::int32_t CurrentNum() const { return currentNum_; }
    std::int32_t NeedNum() const;
    bool Active() const;
    void SetActive(bool active);
    bool ShowNumber() const;
    void SetShowNumber(bool shown);

    void SetTargetNum(std::int32_t num, std::int32_t gotNum, bool refreshUI);
    void UpdateNumText();
    // The number while some are needed, the tick once none is.
    void ShowInitEffect();
    void ShowEnough();
    void HideEnough();
    void AddCollectNum(std::int32_t num);
    void PlayFlash();
    int FlashCount() const { return flashCount_; }

    // Flies a copy of this goal (a banner goal) into the goal of the same item in the game's
    // row, under the fly container; none when that row has no such goal.
    std::optional<engine::tween::SequenceHandle> FlyTo(UIGameTreasureCollect& gameRow,
                                                       engine::GameObject& targetFlyContainer,
                                                       const Builder& builder);

  private:
    Parts parts_;
    std::optional<DataTables::DRTreasure> drTreasure_;
    std::int32_t itemId_ = 0;
    std::int32_t targetNum_ = 0;
    std::int32_t currentNum_ = 0;
    int flashCount_ = 0;
};

}  // namespace Velmora::scripts::UI
