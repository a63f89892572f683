/*
 * Builds the view trees of the game screen in code: piece, board cell, treasure, board, offered
 * group and slot. Each builder takes a root from its caller, adds child objects and components to
 * it, collects pointers to them and binds those to the view. The roots should be fresh, since
 * components are added without looking for existing ones. The pointers handed over refer to
 * objects inside the root's own tree, so a view must not use them after that tree is destroyed.
 * Cell size and span come from GameBoard throughout, which keeps pieces, groups and board cells on
 * the same measure.
 */
#include "screens/game/ViewTemplates.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/KeyframeCurve.h"
#include "engine/ui/Image.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "screens/common/ThemeSprites.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/BlockPieceSkin.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/DragContainerView.h"
#include "screens/game/GameBoard.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/game/UIBlockPiece.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace Velmora::scripts::UI {

using Constant::BlockColor;

namespace {

// How far the shadow reaches past the piece on each side, so it is 28 units wider and higher than
// the piece itself.
constexpr float ShadowOverhang = 14.0F;

// The finish of each style, each in a colour of its own so the offer reads at a glance.
constexpr std::array<std::string_view, UIBlockPiece::StyleCount> StyleColors{"Blue", "Purple",
                                                                             "Green", "Orange"};

// Pairs a face colour with the part of the sprite name that stands for it; the names must match
// the theme's sprites.
struct NamedColor {
    BlockColor color;
    std::string_view name;
};
constexpr std::array<NamedColor, 6> FaceColors{{{BlockColor::Red, "Red"},
                                                {BlockColor::Green, "Green"},
                                                {BlockColor::Blue, "Blue"},
                                                {BlockColor::Blue2, "Blue2"},
                                                {BlockColor::Purple, "Purple"},
                                                {BlockColor::Orange, "Orange"}}};

// A child covering its parent, grown by `grow` on every side.
engine::GameObject& Cover(engine::GameObject& parent, std::string name, float grow = 0.0F) {
    // Stretching ties the child to the parent's edges, and the offsets then move those edges. A
    // grow of 14 puts the corners at -14 and +14, outside the parent; a negative grow insets the
    // child instead, which the board's inner containers rely on.
    engine::GameObject& child = parent.CreateChild(std::move(name));
    child.Transform().Stretch();
    child.Transform().SetOffsetMin({-grow, -grow});
    child.Transform().SetOffsetMax({grow, grow});
    return child;
}

engine::Image& AddImage(engine::GameObject& object, std::string_view sprite) {
    auto& image = object.AddComponent<engine::Image>();
    // An empty name leaves the image without a sprite, for views whose picture is chosen later,
    // such as a piece's face or a treasure.
    if (!sprite.empty()) image.SetSprite(ThemeSprites::Main(sprite));
    // Only the slots take presses; pieces, cells and frames let them through.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// The root gets two cooperating components: the skin, which holds the pictures per style, and the
// piece, which holds the face, shadow, ghost and highlight. Both are bound to children made here,
// so the children have to exist first.
UIBlockPiece& BuildBlockPiece(engine::GameObject& root) {
    root.Transform().SetSizeDelta({UIBlockPiece::DefaultSize, UIBlockPiece::DefaultSize});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);

    engine::GameObject& shadow = Cover(root, "Shadow", ShadowOverhang);
    AddImage(shadow, "block_shadow");
    engine::GameObject& skinObject = Cover(root, "Skin");
    engine::Image& skinImage = AddImage(skinObject, fmt::format("block_{0}_0", StyleColors[0]));
    engine::GameObject& faceObject = Cover(root, "Face");
    engine::Image& face = AddImage(faceObject, "");
    engine::GameObject& skinHighlight = Cover(root, "SkinHighlight");
    engine::Image& skinHighlightImage = AddImage(skinHighlight, "block_highlight_0");
    // Only the image component is switched off here, because the skin is given the image. The
    // highlight and ghost below are handed over as whole objects and are deactivated as such.
    skinHighlightImage.SetEnabled(false);
    engine::GameObject& highlight = Cover(root, "HighLight");
    AddImage(highlight, "block_highlight");
    highlight.SetActive(false);
    engine::GameObject& ghost = Cover(root, "Ghost");
    AddImage(ghost, "block_ghost");
    ghost.SetActive(false);

    BlockPieceSkinNormal::Parts skinParts;
    skinParts.skinImage = &skinImage;
    skinParts.highlightImage = &skinHighlightImage;
    // Both lists get exactly one entry per style in ascending order, so the index is the style
    // number. Style 2 gives "block_Green_2" and "block_highlight_2". Reordering StyleColors
    // changes the sprite names asked for.
    for (int style = 0; style < UIBlockPiece::StyleCount; ++style) {
        skinParts.skinSprites.push_back(ThemeSprites::Main(
            fmt::format("block_{0}_{1}", StyleColors[static_cast<std::size_t>(style)], style)));
        skinParts.highlightSprites.push_back(
            ThemeSprites::Main(fmt::format("block_highlight_{0}", style)));
    }
    root.AddComponent<BlockPieceSkinNormal>().Bind(std::move(skinParts));

    UIBlockPiece::Parts parts;
    parts.imgFace = &face;
    parts.imgHighLight = &highlight;
    parts.goShadow = &shadow;
    parts.goGhost = &ghost;
    parts.canvasGroup = &group;
    for (const NamedColor& named : FaceColors) {
        // Faces use the variant ending in 0 for each colour, for example "block_Blue2_0". A sprite
        // the theme does not have is left out, so a lookup in this dictionary must allow for a
        // missing colour.
        if (auto sprite = ThemeSprites::Main(fmt::format("block_{0}_0", named.name)))
            parts.colorSpriteDictionary.emplace(named.color, std::move(*sprite));
    }
    auto& piece = root.AddComponent<UIBlockPiece>();
    piece.Bind(std::move(parts));
    // A fresh piece has no colour, so it shows its skin and no face.
    piece.SetHighLightOff();
    return piece;
}

GameBoardCell& BuildBoardCell(engine::GameObject& root) {
    root.Transform().SetSizeDelta(GameBoard::CELL_SIZE);
    engine::GameObject& under = root.CreateChild("Under");
    // The backing is one cell plus one gap in size, so the backings of neighbouring cells meet and
    // no panel shows through the gaps.
    const engine::Vector2 pitch = GameBoard::CELL_SIZE + GameBoard::CELL_SPAN;
    under.Transform().SetSizeDelta(pitch);
    AddImage(under, "cell_under");
    AddImage(Cover(root, "Empty"), "cell_empty");
    return root.AddComponent<GameBoardCell>();
}

// The image sits on the root itself and starts without a sprite; the treasure receives it through
// Bind.
BlockTreasure& BuildBlockTreasure(engine::GameObject& root) {
    root.Transform().SetSizeDelta({88.0F, 88.0F});
    auto& image = AddImage(root, "");
    auto& treasure = root.AddComponent<BlockTreasure>();
    treasure.Bind(&image);
    return treasure;
}

GameBoard& BuildGameBoard(engine::GameObject& root, IGameViewPool& pool,
                          GameLogic::Vector2Int size) {
    // The pitch is the distance from one cell to the next. A row of n cells has only n - 1 gaps,
    // hence one span is taken off: with a cell of 90 and a span of 6, eight columns would need 8 *
    // 96 - 6 = 762.
    const engine::Vector2 pitch = GameBoard::CELL_SIZE + GameBoard::CELL_SPAN;
    const engine::Vector2 cells{static_cast<float>(size.x) * pitch.x - GameBoard::CELL_SPAN.x,
                                static_cast<float>(size.y) * pitch.y - GameBoard::CELL_SPAN.y};
    // The padding is added on both sides here and taken off again by the inner containers, which
    // therefore end up exactly as large as the cells need.
    root.Transform().SetSizeDelta(cells + engine::Vector2{2 * BoardPadding, 2 * BoardPadding});

    engine::Image& panel = AddImage(Cover(root, "Panel"), "board_panel");
    panel.SetType(engine::Image::Type::Sliced);

    // The cell, piece and preview containers share one rectangle, so a cell's local
    // position is where a piece or a ghost on that cell goes.
    auto inner = [&](std::string name) -> engine::GameObject& {
        // The negative grow insets the container by the padding on every side.
        return Cover(root, std::move(name), -BoardPadding);
    };
    engine::GameObject& cellContainer = inner("CellContainer");
    auto& grid = cellContainer.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(GameBoard::CELL_SIZE);
    grid.SetSpacing(GameBoard::CELL_SPAN);
    // Cells fill each row from the left, starting with the top row, so a cell's place follows from
    // its order in the container. With eight columns, the child at index 10 lands in column 2 of
    // the second row.
    grid.SetStartCorner(engine::GridLayoutGroup::Corner::UpperLeft);
    grid.SetStartAxis(engine::GridLayoutGroup::StartAxis::Horizontal);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // The grid needs at least one column, so a width of zero or less counts as one.
    grid.SetConstraintCount(size.x > 0 ? size.x : 1);
    engine::GameObject& blockContainer = inner("BlockContainer");
    engine::GameObject& previewContainer = inner("PreviewContainer");
    engine::GameObject& clearEffectContainer = inner("ClearEffectContainer");
    // The two show areas cover the whole board, padding included, unlike the inner containers
    // around them.
    engine::GameObject& comboShowArea = Cover(root, "ComboShowArea");
    engine::GameObject& textShowArea = Cover(root, "TextShowArea");
    engine::GameObject& dragContainer = inner("BlockDragContainer");
    dragContainer.AddComponent<DragContainerView>();

    GameBoard::Parts parts;
    parts.blockDragContainer = &dragContainer;
    parts.blockContainer = &blockContainer;
    parts.cellContainer = &cellContainer;
    parts.previewContainer = &previewContainer;
    parts.clearEffectContainer = &clearEffectContainer;
    parts.comboShowArea = &comboShowArea.Transform();
    parts.textShowArea = &textShowArea.Transform();
    parts.clearLineEffectAsset = "Assets/Velmora/Prefabs/Effect/ClearLineEffect.prefab";
    auto& board = root.AddComponent<GameBoard>();
    board.Bind(std::move(parts), pool);
    return board;
}

// Unlike the other builders, this returns an owning pointer: the group is a plain object and not a
// component of the root, so the caller has to keep it alive.
std::unique_ptr<BlockGroup> BuildBlockGroup(engine::GameObject& root, IGameViewPool& pool) {
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // A group lying in a slot must not catch the touch meant for the slot's press area.
    group.SetBlocksRaycasts(false);
    engine::GameObject& container = root.CreateChild("Container");
    // The rest scale is set on the container and leaves the root's own scale alone.
    container.Transform().SetLocalScale({BlockGroup::RestScale, BlockGroup::RestScale, 1.0F});
    BlockGroup::Parts parts;
    parts.root = &root;
    parts.container = &container;
    parts.canvasGroup = &group;
    auto view = std::make_unique<BlockGroup>(parts, pool);
    view->SetBlockPieceSize(GameBoard::CELL_SIZE);
    view->SetBlockSpan(GameBoard::CELL_SPAN);
    return view;
}

UIBlockGroupSlot& BuildBlockGroupSlot(engine::GameObject& root) {
    root.Transform().SetSizeDelta({SlotSize, SlotSize});
    // An invisible press area: a touch anywhere in the slot picks its group up.
    auto& area = root.AddComponent<engine::Image>();
    // The image is added directly because AddImage would turn its raycasts off, and the slot could
    // then not be pressed. The clear colour hides it.
    area.SetColor(engine::Color::Clear());
    engine::GameObject& container = root.CreateChild("BlockContainer");
    container.Transform().SetSizeDelta({0.0F, 0.0F});
    // The reveal of a new group: the container grows from nothing past its size and settles,
    // on game time. The slot finds the animator when it is made, so it comes first.
    engine::RectTransform& grown = container.Transform();
    engine::anim::AnimationClip show(UIBlockGroupSlot::RevealSeconds);
    // The scale runs from 0 at key 0 to 1.1 at key 0.6 and back to 1 at key 1. The capture refers
    // to the container's transform and not to a local object, so the clip can use it after this
    // function returns, for as long as the container exists.
    show.AddTrack(
        [&grown, curve = engine::tween::KeyframeCurve<float>(
                     {{0, 0}, {0.6, 1.1F, engine::tween::Ease::OutQuad}, {1, 1}})](double t) {
            const float scale = curve.Evaluate(t);
            grown.SetLocalScale({scale, scale, 1.0F});
        });
    engine::anim::AnimatorController reveal;
    // The rest state has an empty clip of zero length, so it leaves the scale alone. The
    // transition may lead from the show state to itself, so a trigger that arrives during a reveal
    // starts it again.
    reveal.AddState(UIBlockGroupSlot::RestState, engine::anim::AnimationClip(0))
        .AddState(UIBlockGroupSlot::ShowState, std::move(show))
        .AddTrigger(UIBlockGroupSlot::ShowTrigger)
        .AddTransition({.to = UIBlockGroupSlot::ShowState,
                        .when = {engine::anim::Trigger(UIBlockGroupSlot::ShowTrigger)},
                        .toSelf = true});
    root.AddComponent<engine::Animator>(std::move(reveal));
    auto& slot = root.AddComponent<UIBlockGroupSlot>();
    slot.Bind(container);
    return slot;
}

}  // namespace Velmora::scripts::UI
