#pragma once

#include "app_shell/pool/IPoolItem.h"
#include "engine/async/Task.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game_rules/BlockColor.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/ports/IGameItemPool.h"
#include "game_rules/ports/IUIBlockPiece.h"

#include <map>

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Velmora::scripts::UI {

class BlockTreasure;
class IBlockPieceSkin;
class IGameViewPool;

// Face sprite per colour, filled by the piece template.
using BlockColorSpriteDictionary = std::map<Constant::BlockColor, engine::Sprite>;

// One unit square of a block: in an offered group, on the board, or as the ghost of a drop.
// Pooled and reused all game long, so every state it can carry has an explicit reset.
class UIBlockPiece final : public engine::Component,
                           public FrameworkComponents::IPoolItem,
                           public GameLogic::IUIBlockPiece {
  public:
    // An edge of 0 or less in Init means this one: a board pitch of 117 less the gap of 4.
    static constexpr float DefaultSize = 113.0F;
    static constexpr float PreviewAlpha = 0.6F;
    static constexpr int StyleCount = 4;

    // The template's parts; the skin is found on the piece's own object.
    struct Parts {
        engine::Image* imgFace = nullptr;
        engine::GameObject* imgHighLight = nullptr;  // may be absent
        engine::GameObject* goShadow = nullptr;
        engine::GameObject* goGhost = nullptr;  // may be absent
        engine::CanvasGroup* canvasGroup = nullptr;
        BlockColorSpriteDictionary colorSpriteDictionary;
    };
    void Bind(Parts parts);

    // The view behind a rules' piece; std::invalid_argument for a piece of another kind.
    static UIBlockPiece& From(GameLogic::IUIBlockPiece& piece);
    // A piece from the pool, and a ghost: alpha 0.6, no shadow, shown, with the colour.
    static UIBlockPiece& Take(GameLogic::IGameItemPool& pool);
    static UIBlockPiece& TakePreview(GameLogic::IGameItemPool& pool, Constant::BlockColor color);
    // The pools its markers go back to; told by the pool that made the piece.
    void SetItemPool(IGameViewPool* pool) { pool_ = pool; }

    // --- what the rules see
    GameLogic::Vector2Int Loc() const override { return loc_; }
    bool Active() const override;
    void SetActive(bool active) override;
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    GameLogic::IBlockTreasure* Treasure() const override;
    void AttachItem(GameLogic::IBlockTreasure& treasure) override;
    void SetColor(Constant::BlockColor color) override;
    void Show() override;
    engine::Task<void> FadeShow(double duration, double delay) override;
    engine::Task<void> FadeHide(double duration, double delay) override;

    // --- the views' calls
    Constant::BlockColor Color() const { return color_; }
    int StyleId() const { return styleId_; }
    bool ShadowActive() const;
    void SetShadowActive(bool active);
    BlockTreasure* TreasureView() const { return treasure_; }

    // Set-up inside a group: the shape cell and the edge (0 or less: DefaultSize).
    void Init(GameLogic::Vector2Int loc, float size);
    void SetLoc(GameLogic::Vector2Int loc);
    void SetPos(engine::Vector3 localPosition);
    void SetSize(float size);
    void SetStyle(int styleId);
    void UpdateStyle();
    // The look of another piece: its style and its colour's face (a ghost of that piece).
    void TakeFaceOf(const UIBlockPiece& piece);
    void Hide();
    // True, with that face shown, when the template has a face for the colour.
    bool UpdateFaceColor(Constant::BlockColor color);
    void SetPreview();
    // The line preview: the dragged group's face, or the highlight where it has none.
    void SetHighLightOn(Constant::BlockColor color);
    // Shows the highlight whatever the flag says (the group reset relies on it).
    void SetHighLightOn(bool enabled);
    void SetHighLightOff();
    void SetMoveOn(bool on);
    void Rotate90();
    void ResetRotationState();
    void ClearTreasure();
    void Reset();

    bool HighLightShown() const;
    bool GhostShown() const;
    const engine::Image* Face() const { return parts_.imgFace; }

    // --- pool hooks
    bool IsUsed() const { return used_; }
    void OnAcquire() override { used_ = true; }
    void OnRelease() override;

  protected:
    bool TakesUpdates() const override { return false; }
    void Awake() override;

  private:
    engine::Task<void> Fade(double duration, double delay, bool show);
    void ShowFace(const engine::Sprite* sprite);

    Parts parts_;
    IBlockPieceSkin* skin_ = nullptr;
    IGameViewPool* pool_ = nullptr;
    BlockTreasure* treasure_ = nullptr;
    Constant::BlockColor color_ = Constant::BlockColor::None;
    int styleId_ = -1;
    GameLogic::Vector2Int loc_;
    bool used_ = false;
};

}  // namespace Velmora::scripts::UI
