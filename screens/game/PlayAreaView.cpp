/*
 * Builds the board, the slot row and the hidden tip as children of one content object and returns
 * plain pointers to them. The pointers own nothing, so a PlayArea must not be used once those
 * objects are destroyed.
 */
#include "screens/game/PlayAreaView.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "screens/common/UIBuild.h"
#include "screens/effects/EffectTemplates.h"

namespace Velmora::scripts::UI {

PlayArea BuildPlayArea(engine::GameObject& content, IGameViewPool& pool, float boardY,
                       float slotsY) {
    PlayArea area;
    engine::GameObject& boardObject = Build::Child(content, "GameBoard", {}, {0, boardY});
    area.board = &BuildGameBoard(boardObject, pool);

    engine::GameObject& slots =
        Build::Child(content, "BlockGroupSlotContainer", {1050, SlotSize}, {0, slotsY});
    // The three slots share the row evenly.
    auto& row = slots.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(true);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    area.slots = &slots;

    // The tip takes the board's own y, so a change of boardY moves both together.
    engine::GameObject& tipsObject =
        Build::Child(content, "NoSpaceLeftTips", {760, 180}, {0, boardY});
    area.tips = &BuildNoSpaceLeftTips(tipsObject);
    tipsObject.SetActive(false);
    return area;
}

}  // namespace Velmora::scripts::UI
