#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenHandle.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/BoolGrid.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/ports/IBlockGroup.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Velmora::scripts::UI {

class IGameViewPool;
class UIBlockPiece;

// The view of one offered group: a pooled piece per filled shape cell, shrunk to 0.45 while it
// rests in its slot and full size while dragged, greyed when it fits nowhere. It is made per
// offer and never pooled: it owns its scene object, which goes when the view goes (its pieces
// back to the pool first, unless the board took them).
class BlockGroup final : public GameLogic::IBlockGroup {
  public:
    static constexpr float RestScale = 0.45F;
    static constexpr float DragScale = 1.0F;
    static constexpr float DisabledAlpha = 0.5F;
    static constexpr double ShowSeconds = 0.2;

    struct Parts {
        engine::GameObject* root = nullptr;       // the group's rectangle (`trans`)
        engine::GameObject* container = nullptr;  // parent of the pieces; its scale is the look
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::GameObject* transRotationTip = nullptr;  // may be absent
    };
    // Throws std::invalid_argument when the root or the container is missing.
    BlockGroup(Parts parts, IGameViewPool& pool);
    ~BlockGroup() override;
    BlockGroup(const BlockGroup&) = delete;
    BlockGroup& operator=(const BlockGroup&) = delete;

    // --- what the rules see
    std::span<GameLogic::IUIBlockPiece* const> Blocks() const override { return blocks_; }
    int BlockCount() const override { return static_cast<int>(blocks_.size()); }
    Constant::BlockColor Color() const override { return color_; }
    int BlockGroupIndex() const override { return blockGroupIndex_; }
    const std::shared_ptr<GameLogic::BlockGroupData<>>& Data() const override { return data_; }
    const GameLogic::BoolGrid& Matrix() const override;
    // The world centre of shape cell (0, 0), filled or not, at the container's current scale.
    GameLogic::Vector2 LeftTopPosition() const override;
    void SetParent(GameLogic::IDragContainer& container) override;
    void ClearBlocks(bool releaseToPool) override;

    // --- set-up by the screen
    void SetBlockGroupIndex(int index) { blockGroupIndex_ = index; }
    void SetBlockPieceSize(engine::Vector2 size) { blockSize_ = size; }
    void SetBlockSpan(engine::Vector2 span) { blockSpan_ = span; }
    engine::Vector2 BlockSize() const { return blockSize_; }
    engine::Vector2 BlockSpan() const { return blockSpan_; }
    void SetBlockGroupData(std::shared_ptr<GameLogic::BlockGroupData<>> data);
    void Refresh();
    void GenerateBlock(const GameLogic::BlockDataMapExtra& shape);

    // --- look
    void SetScale(bool move);
    engine::tween::TweenHandle ScaleToNormal(double seconds);
    bool Disable() const { return disable_; }
    void SetDisable(bool disable);
    void ShowShadow();
    void HideShadow();
    // A list lights the pieces of those shape cells; none lights every piece.
    void SetHighLightOn(std::optional<std::span<const GameLogic::Vector2Int>> cells);
    void Reset();
    // Activates the group and grows its pieces from nothing to the resting scale.
    void Show();

    // --- placement
    void SetLocalPosition(float x, float y);
    void SetSize(float x, float y);
    void SetPos(float x, float y);
    engine::Vector3 CenterPosition() const;
    engine::Vector3 LeftTopLocalPosition() const { return leftTopLocalPosition_; }
    UIBlockPiece& GetPreviewPiece(Constant::BlockColor color);
    UIBlockPiece* FirstBlock() const { return firstBlock_; }
    bool IsSymmetry() const { return isSymmetry_; }
    bool PlaceFlag() const { return placeFlag_; }

    // --- rotation support (the screens do not rotate groups)
    // A W x H grid to an H x W grid r with r[j][i] = m[W - 1 - i][j].
    static GameLogic::BoolGrid MatrixTransfer(const GameLogic::BoolGrid& m);
    static bool Compare(const GameLogic::BoolGrid& a, const GameLogic::BoolGrid& b);
    void CheckSymmetry();
    void RefreshFirstBlock();

    engine::GameObject* Root() const;
    engine::GameObject* Container() const;

  private:
    UIBlockPiece& PieceAt(std::size_t index) const;

    engine::WeakRef<engine::GameObject> root_;
    engine::WeakRef<engine::GameObject> container_;
    engine::CanvasGroup* canvasGroup_ = nullptr;
    IGameViewPool* pool_;
    std::shared_ptr<GameLogic::BlockGroupData<>> data_;
    std::vector<GameLogic::IUIBlockPiece*> blocks_;
    // The same pieces, for telling whether the scene still has them.
    std::vector<engine::WeakRef<UIBlockPiece>> views_;
    GameLogic::BoolGrid tranferMatrix_;
    engine::Vector3 leftTopLocalPosition_ = engine::Vector3::Zero();
    engine::Vector2 blockSize_{113.0F, 113.0F};
    engine::Vector2 blockSpan_{4.0F, 4.0F};
    Constant::BlockColor color_ = Constant::BlockColor::None;
    int blockGroupIndex_ = 0;
    bool disable_ = false;
    bool isSymmetry_ = false;
    bool placeFlag_ = false;
    UIBlockPiece* firstBlock_ = nullptr;
    engine::Vector3 startPos_ = engine::Vector3::Zero();
};

}  // namespace Velmora::scripts::UI
