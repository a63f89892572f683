/*
 * Builds and lays out the pieces of one group from its shape grid, and keeps the group's scale,
 * dimming and highlights. New data goes through SetBlockGroupData to Refresh, which remakes the
 * pieces and then works out the symmetry and the first piece from them. The piece list and the
 * weak list beside it are filled and emptied together, so both hold the same pieces in the same
 * order. Piece size and span are read only during layout, so set them before the data.
 */
#include "screens/game/BlockGroup.h"

#include "engine/core/Random.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/SceneTweens.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/IGameViewPool.h"
#include "screens/game/UIBlockPiece.h"

#include <stdexcept>

namespace Velmora::scripts::UI {

using GameLogic::BoolGrid;
using GameLogic::Vector2Int;

namespace {

// A static grid, because Matrix returns a reference and needs something lasting to point at when
// the group has no data.
const BoolGrid& EmptyGrid() {
    static const BoolGrid grid;
    return grid;
}

engine::Vector3 Uniform(float scale) {
    return {scale, scale, 1.0F};
}

}  // namespace

BlockGroup::BlockGroup(Parts parts, IGameViewPool& pool)
    : canvasGroup_(parts.canvasGroup), pool_(&pool) {
    if (!parts.root || !parts.container)
        throw std::invalid_argument("BlockGroup - the root or the container is missing");
    root_ = *parts.root;
    container_ = *parts.container;
}

BlockGroup::~BlockGroup() {
    engine::GameObject* root = root_.Get();
    // The scene took the object, and the pieces under it, first (it is being torn down).
    if (!root) return;
    // Pieces still listed are not on the board: they go back rather than die with the view.
    ClearBlocks(true);
    root->GetScene().Destroy(*root);
}

engine::GameObject* BlockGroup::Root() const {
    return root_.Get();
}

engine::GameObject* BlockGroup::Container() const {
    return container_.Get();
}

UIBlockPiece& BlockGroup::PieceAt(std::size_t index) const {
    // Every listed piece was taken as a view (UIBlockPiece::Take).
    return static_cast<UIBlockPiece&>(*blocks_[index]);
}

const BoolGrid& BlockGroup::Matrix() const {
    return data_ && data_->HasBlocksData() ? data_->BlocksData()->Grid() : EmptyGrid();
}

GameLogic::Vector2 BlockGroup::LeftTopPosition() const {
    const engine::GameObject* container = container_.Get();
    // A group whose container has gone reports the origin instead of failing.
    if (!container) return {};
    const engine::Vector3 world = container->Transform().TransformPoint(leftTopLocalPosition_);
    return {world.x, world.y};
}

void BlockGroup::SetParent(GameLogic::IDragContainer& container) {
    // A cross-cast: the rules' interface is not itself a component, so a container that is no
    // scene component leaves the group under its old parent.
    auto* component = dynamic_cast<engine::Component*>(&container);
    engine::GameObject* root = root_.Get();
    if (!component || !root) return;
    root->SetParent(&component->GetGameObject(), true);
}

// With false the pieces are only forgotten and stay as they are, for when the board has taken
// them. With true each goes back to the pool, except those the scene has already destroyed, which
// the weak references reveal.
void BlockGroup::ClearBlocks(bool releaseToPool) {
    if (blocks_.empty()) return;
    if (releaseToPool) {
        for (const engine::WeakRef<UIBlockPiece>& piece : views_) {
            if (UIBlockPiece* live = piece.Get()) pool_->Release(*live);
        }
    }
    blocks_.clear();
    views_.clear();
    // It named a piece that now belongs to the pool or the board.
    firstBlock_ = nullptr;
}

void BlockGroup::SetBlockGroupData(std::shared_ptr<GameLogic::BlockGroupData<>> data) {
    data_ = std::move(data);
    Refresh();
}

// The order matters: RefreshFirstBlock searches the piece list, so the pieces must be rebuilt
// before it runs. Data without blocks leaves the group empty.
void BlockGroup::Refresh() {
    placeFlag_ = true;
    tranferMatrix_ = Matrix();
    if (engine::GameObject* container = container_.Get())
        container->Transform().SetLocalRotation(0.0F);
    if (data_ && data_->HasBlocksData()) {
        GenerateBlock(*data_->BlocksData());
    } else {
        ClearBlocks(true);
    }
    CheckSymmetry();
    RefreshFirstBlock();
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        PieceAt(i).SetColor(color_);
}

void BlockGroup::GenerateBlock(const GameLogic::BlockDataMapExtra& shape) {
    // Clearing first keeps a repeated call from stacking a second set of pieces on the old one.
    ClearBlocks(true);
    engine::GameObject* container = container_.Get();
    if (!container) return;
    const BoolGrid& grid = shape.Grid();
    const float w = static_cast<float>(grid.Width());
    const float h = static_cast<float>(grid.Height());
    const float s = blockSize_.x;
    const float p = blockSpan_.x;
    // The centre of cell (0, 0), with the grid centred on the container. A 3 x 2 shape with cells
    // of 113 gives x = (0.5 - 1.5) * 113 = -113 and y = -(0.5 - 1) * 113 = 56.5. It equals the
    // position given to a piece at (0, 0) below, where the span adds nothing.
    leftTopLocalPosition_ = {(0.5F - w / 2) * s, -(0.5F - h / 2) * s, 0.0F};

    // Column by column from the left, each from the top: the placement pairs pieces with
    // cells in this order.
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            if (!grid.At(x, y)) continue;
            UIBlockPiece& piece = UIBlockPiece::Take(*pool_);
            // Drawn per piece, so pieces of one group can differ in finish.
            piece.SetStyle(engine::Random::Shared().Range(0, UIBlockPiece::StyleCount));
            piece.GetGameObject().SetParent(container, false);
            // Scale one here leaves the container's scale alone to decide how large the piece
            // looks.
            piece.Transform().SetLocalScale(engine::Vector3::One());
            piece.SetShadowActive(true);
            piece.Show();
            // Zero or a negative id means the cell carries no treasure.
            const std::int32_t itemId = shape.GetExt(x, y).ItemId;
            if (itemId > 0) {
                GameLogic::IBlockTreasure& treasure = pool_->GetBlockTreasure();
                treasure.SetTreasure(itemId);
                piece.AttachItem(treasure);
            }
            piece.Init(Vector2Int(x, y), s);
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            // The span is added once per index, counted from the left and top. In a 3-wide shape
            // with size 113 and span 4, column 2 lands at x = 113 + 8 = 121. The y value is
            // negated because grid rows count downwards while local y grows upwards.
            piece.SetPos(
                {(fx - w / 2 + 0.5F) * s + fx * p, -((fy - h / 2 + 0.5F) * s + fy * p), 0.0F});
            blocks_.push_back(&piece);
            views_.emplace_back(piece);
        }
    }
}

// Jumps at once to 1.0 for a drag or 0.45 for rest; ScaleToNormal is the animated way back.
void BlockGroup::SetScale(bool move) {
    if (engine::GameObject* container = container_.Get())
        container->Transform().SetLocalScale(Uniform(move ? DragScale : RestScale));
}

engine::tween::TweenHandle BlockGroup::ScaleToNormal(double seconds) {
    engine::GameObject* container = container_.Get();
    // Without a container there is nothing to animate, so the caller gets an empty handle.
    if (!container) return {};
    return engine::tween::ScaleTo(engine::tween::TweenManager::Current(), container->Transform(),
                                  Uniform(RestScale), seconds);
}

void BlockGroup::SetDisable(bool disable) {
    disable_ = disable;
    if (canvasGroup_) canvasGroup_->SetAlpha(disable ? DisabledAlpha : 1.0F);
}

void BlockGroup::ShowShadow() {
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        PieceAt(i).SetShadowActive(true);
}

void BlockGroup::HideShadow() {
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        PieceAt(i).SetShadowActive(false);
}

void BlockGroup::SetHighLightOn(std::optional<std::span<const Vector2Int>> cells) {
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        UIBlockPiece& piece = PieceAt(i);
        if (!cells) {
            piece.SetHighLightOn(false);
            continue;
        }
        // A list only switches highlights on: pieces outside it keep the state they had, and cells
        // that match no piece are ignored.
        for (const Vector2Int cell : *cells) {
            if (cell == piece.Loc()) {
                piece.SetHighLightOn(true);
                break;
            }
        }
    }
}

void BlockGroup::Reset() {
    SetScale(false);
    SetHighLightOn(std::nullopt);
}

void BlockGroup::Show() {
    engine::GameObject* root = root_.Get();
    engine::GameObject* container = container_.Get();
    if (!root || !container) return;
    root->SetActive(true);
    // The pieces' container carries the resting scale, so the reveal grows that.
    container->Transform().SetLocalScale(Uniform(0.0F));
    engine::tween::ScaleTo(engine::tween::TweenManager::Current(), container->Transform(),
                           Uniform(RestScale), ShowSeconds);
}

void BlockGroup::SetLocalPosition(float x, float y) {
    if (engine::GameObject* root = root_.Get()) root->Transform().SetLocalPosition({x, y, 0.0F});
}

void BlockGroup::SetSize(float x, float y) {
    if (engine::GameObject* root = root_.Get()) root->Transform().SetSizeDelta({x, y});
}

void BlockGroup::SetPos(float x, float y) {
    startPos_ = {x, y, 0.0F};
    SetLocalPosition(x, y);
}

engine::Vector3 BlockGroup::CenterPosition() const {
    const engine::GameObject* root = root_.Get();
    return root ? root->Transform().Position() : engine::Vector3::Zero();
}

UIBlockPiece& BlockGroup::GetPreviewPiece(Constant::BlockColor color) {
    return UIBlockPiece::TakePreview(*pool_, color);
}

// A quarter turn anticlockwise, with y counting down. For a 3 x 2 grid the result is 2 x 3 and
// r(0, 0) comes from m(2, 0): a top row of three with a foot under its left end becomes a left
// column of three with a foot to the right of its bottom end.
BoolGrid BlockGroup::MatrixTransfer(const BoolGrid& m) {
    const int w = m.Width();
    const int h = m.Height();
    BoolGrid r(h, w);
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j)
            r.Set(i, j, m.At(w - 1 - j, i));
    }
    return r;
}

bool BlockGroup::Compare(const BoolGrid& a, const BoolGrid& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int x = 0; x < a.Width(); ++x) {
        for (int y = 0; y < a.Height(); ++y) {
            if (a.At(x, y) != b.At(x, y)) return false;
        }
    }
    return true;
}

// One quarter turn is enough to test, since a shape that survives it survives the further turns
// too. A full 2 x 2 square passes; a 1 x 3 bar fails on its sides alone, before a rotated copy is
// made.
void BlockGroup::CheckSymmetry() {
    const BoolGrid& m = Matrix();
    if (m.Width() == 1 && m.Height() == 1) {
        isSymmetry_ = true;
        return;
    }
    isSymmetry_ = m.Width() == m.Height() && Compare(m, MatrixTransfer(m));
}

// Finds the piece of the topmost filled cell in the left column. If (0, 0) is empty and (0, 1)
// filled, the piece at (0, 1) is taken. A left column with no filled cell sets nothing.
void BlockGroup::RefreshFirstBlock() {
    const BoolGrid& m = Matrix();
    if (m.Width() == 0) return;
    for (int y = 0; y < m.Height(); ++y) {
        if (!m.At(0, y)) continue;
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            if (blocks_[i]->Loc() == Vector2Int(0, y)) {
                firstBlock_ = &PieceAt(i);
                return;
            }
        }
        return;
    }
}

}  // namespace Velmora::scripts::UI
