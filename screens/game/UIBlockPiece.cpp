/*
 * Draws one block square by switching the parts bound to it: face, highlight, shadow, ghost and
 * marker. The piece remembers its own colour and style, while a line preview swaps only the sprite
 * shown, so the own face can be put back from color_. Bind has to come before the look is set,
 * since calls on a part that is not there do nothing. A pooled piece goes from Take through Show
 * and the setters to OnRelease, which ends its fade and clears colour, highlight, alpha and marker
 * for the next use.
 */
#include "screens/game/UIBlockPiece.h"

#include "app_shell/pool/GameItemPoolBehaviour.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/Image.h"
#include "screens/game/BlockPieceSkin.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/IGameViewPool.h"

#include <stdexcept>

namespace Velmora::scripts::UI {

namespace {

constexpr engine::Color MoveOffTint{0.8F, 0.8F, 0.8F, 1.0F};

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

UIBlockPiece& UIBlockPiece::From(GameLogic::IUIBlockPiece& piece) {
    auto* view = dynamic_cast<UIBlockPiece*>(&piece);
    if (!view) throw std::invalid_argument("UIBlockPiece - the piece is not a piece view");
    return *view;
}

UIBlockPiece& UIBlockPiece::Take(GameLogic::IGameItemPool& pool) {
    GameLogic::IUIBlockPiece& piece = pool.GetItemBlock();
    auto* view = dynamic_cast<UIBlockPiece*>(&piece);
    if (!view) {
        // The pool has already handed this piece out, so it goes back before the throw; otherwise
        // it would stay taken with nobody holding it.
        pool.Release(piece);
        throw std::invalid_argument("UIBlockPiece - the pool gave a piece that is not a view");
    }
    return *view;
}

UIBlockPiece& UIBlockPiece::TakePreview(GameLogic::IGameItemPool& pool,
                                        Constant::BlockColor color) {
    UIBlockPiece& piece = Take(pool);
    // Alpha and shadow are set while the piece may still be inactive, so Show brings it up already
    // looking like a ghost.
    piece.SetPreview();
    piece.Show();
    piece.SetColor(color);
    return piece;
}

void UIBlockPiece::Awake() {
    skin_ = GetComponent<IBlockPieceSkin>();
}

void UIBlockPiece::Bind(Parts parts) {
    parts_ = std::move(parts);
    // Looks again in case Awake ran before the skin was added to the object; a skin already found
    // is kept.
    if (!skin_) skin_ = GetComponent<IBlockPieceSkin>();
}

bool UIBlockPiece::Active() const {
    return GetGameObject().ActiveSelf();
}

void UIBlockPiece::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

// Without a canvas group the piece counts as fully opaque, and SetAlpha has no effect.
float UIBlockPiece::Alpha() const {
    return parts_.canvasGroup ? parts_.canvasGroup->Alpha() : 1.0F;
}

void UIBlockPiece::SetAlpha(float alpha) {
    if (parts_.canvasGroup) parts_.canvasGroup->SetAlpha(alpha);
}

GameLogic::IBlockTreasure* UIBlockPiece::Treasure() const {
    return treasure_;
}

void UIBlockPiece::AttachItem(GameLogic::IBlockTreasure& treasure) {
    // A piece carries one marker at a time: a second one is ignored without a log and stays where
    // the caller had it.
    if (treasure_) return;
    auto* view = dynamic_cast<BlockTreasure*>(&treasure);
    if (!view) {
        engine::Log::Error("UIBlockPiece - AttachItem refused. the marker is not a marker view");
        return;
    }
    view->GetGameObject().SetParent(&GetGameObject(), false);
    view->Transform().SetLocalPosition(engine::Vector3::Zero());
    view->Show();
    treasure_ = view;
}

void UIBlockPiece::SetColor(Constant::BlockColor color) {
    color_ = color;
    UpdateFaceColor(color);
}

void UIBlockPiece::Show() {
    GetGameObject().SetActive(true);
    // The random style is drawn only while styleId_ is still -1. Reset leaves the style alone, so
    // a reused piece keeps the one it has unless SetStyle changes it.
    if (styleId_ == -1) styleId_ = engine::Random::Shared().Range(0, StyleCount);
    UpdateStyle();
}

void UIBlockPiece::Hide() {
    GetGameObject().SetActive(false);
}

engine::Task<void> UIBlockPiece::FadeShow(double duration, double delay) {
    return Fade(duration, delay, true);
}

engine::Task<void> UIBlockPiece::FadeHide(double duration, double delay) {
    return Fade(duration, delay, false);
}

engine::Task<void> UIBlockPiece::Fade(double duration, double delay, bool show) {
    // The piece's own destruction ends the fade; the awaiter sees TaskCanceled.
    const engine::CancellationToken token = GetGameObject().DestroyToken();
    if (delay > 0) co_await engine::DelaySeconds(delay, token);
    // With a delay of 0 nothing has looked at the token yet, so this check stops a fade on a piece
    // already being destroyed.
    token.ThrowIfCancellationRequested();
    if (show) Show();
    if (!parts_.canvasGroup) co_return;
    // The tween is given only its end value, so FadeShow does not put alpha to 0 first; a caller
    // wanting a full fade in does that. FadeHide ends at alpha 0 with the object still active.
    auto tween = engine::tween::Fade(engine::tween::TweenManager::Current(), *parts_.canvasGroup,
                                     show ? 1.0F : 0.0F, duration);
    co_await tween.Wait(token);
}

bool UIBlockPiece::ShadowActive() const {
    return parts_.goShadow && parts_.goShadow->ActiveSelf();
}

void UIBlockPiece::SetShadowActive(bool active) {
    SetObjectActive(parts_.goShadow, active);
}

void UIBlockPiece::Init(GameLogic::Vector2Int loc, float size) {
    if (parts_.imgFace) parts_.imgFace->GetGameObject().SetActive(true);
    SetHighLightOff();
    SetLoc(loc);
    if (parts_.imgFace) parts_.imgFace->SetColor(engine::Color::White());
    SetHighLightOff();
    SetSize(size <= 0 ? DefaultSize : size);
}

void UIBlockPiece::SetLoc(GameLogic::Vector2Int loc) {
    loc_ = loc;
    // Moves the piece behind its siblings in child order, so the order of SetLoc calls becomes the
    // order of the pieces under their parent.
    GetGameObject().SetAsLastSibling();
}

void UIBlockPiece::SetPos(engine::Vector3 localPosition) {
    Transform().SetLocalPosition(localPosition);
}

void UIBlockPiece::SetSize(float size) {
    Transform().SetSizeDelta({size, size});
}

void UIBlockPiece::SetStyle(int styleId) {
    styleId_ = styleId;
    UpdateStyle();
}

// Copies style -1 too when the source has not been given a style; the next Show then draws one for
// this piece.
void UIBlockPiece::TakeFaceOf(const UIBlockPiece& piece) {
    SetStyle(piece.styleId_);
    SetColor(piece.color_);
}

void UIBlockPiece::UpdateStyle() {
    if (skin_) skin_->UpdateStyle(styleId_);
}

void UIBlockPiece::ShowFace(const engine::Sprite* sprite) {
    if (!parts_.imgFace) return;
    parts_.imgFace->SetSprite(sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt);
    // Without a sprite an image draws a plain rectangle; a face-less piece shows its skin.
    parts_.imgFace->SetEnabled(sprite != nullptr);
}

// On false the face is left exactly as it was, so the caller has to decide what to show instead.
bool UIBlockPiece::UpdateFaceColor(Constant::BlockColor color) {
    const auto found = parts_.colorSpriteDictionary.find(color);
    if (found == parts_.colorSpriteDictionary.end() || !parts_.imgFace) return false;
    ShowFace(&found->second);
    return true;
}

void UIBlockPiece::SetPreview() {
    SetAlpha(PreviewAlpha);
    SetShadowActive(false);
    SetObjectActive(parts_.goGhost, true);
}

void UIBlockPiece::SetHighLightOn(Constant::BlockColor color) {
    // Leaves color_ untouched: a piece of colour A previewed with colour B shows B's face, and
    // SetHighLightOff finds A in color_ and restores it.
    if (UpdateFaceColor(color)) return;
    SetObjectActive(parts_.imgHighLight, true);
    if (skin_) skin_->SetHighlight(true);
}

void UIBlockPiece::SetHighLightOn(bool /*enabled*/) {
    SetObjectActive(parts_.imgHighLight, true);
    if (skin_) skin_->SetHighlight(true);
}

void UIBlockPiece::SetHighLightOff() {
    SetObjectActive(parts_.imgHighLight, false);
    // A colour without a face of its own must not keep the face a line preview lent it.
    if (!UpdateFaceColor(color_)) ShowFace(nullptr);
    if (skin_) skin_->SetHighlight(false);
}

void UIBlockPiece::SetMoveOn(bool on) {
    // The image colour multiplies the sprite: white shows it unchanged, while the tint turns a
    // channel of 0.5 into 0.4 and keeps alpha.
    if (parts_.imgFace) parts_.imgFace->SetColor(on ? engine::Color::White() : MoveOffTint);
}

void UIBlockPiece::Rotate90() {
    Transform().SetLocalRotation(Transform().LocalRotation() + 90.0F);
}

void UIBlockPiece::ResetRotationState() {
    Transform().SetLocalRotation(0.0F);
}

void UIBlockPiece::ClearTreasure() {
    if (!treasure_) return;
    BlockTreasure* treasure = treasure_;
    // Forgotten before the release, so a call that comes back to this piece meanwhile finds no
    // marker and cannot release it twice.
    treasure_ = nullptr;
    if (pool_) {
        pool_->Release(*treasure);
    } else if (auto* pooled =
                   treasure->GetComponent<FrameworkComponents::GameItemPoolBehaviour>()) {
        pooled->Release();
    } else {
        // No pool to take it back: at least it must not ride along on the next use.
        engine::Log::Warning("UIBlockPiece - marker without a pool hidden, not pooled");
        treasure->GetGameObject().SetActive(false);
    }
}

void UIBlockPiece::Reset() {
    // The colour goes first because SetHighLightOff redraws the face from color_. In the other
    // order the old face would be shown again, and SetColor would leave it there when None has no
    // sprite.
    SetColor(Constant::BlockColor::None);
    SetHighLightOff();
    SetAlpha(1.0F);
    SetShadowActive(true);
    SetObjectActive(parts_.goGhost, false);
    ClearTreasure();
}

bool UIBlockPiece::HighLightShown() const {
    return parts_.imgHighLight && parts_.imgHighLight->ActiveSelf();
}

bool UIBlockPiece::GhostShown() const {
    return parts_.goGhost && parts_.goGhost->ActiveSelf();
}

void UIBlockPiece::OnRelease() {
    used_ = false;
    // A fade still running would write into the next use.
    if (auto* tweens = engine::tween::TweenManager::TryCurrent(); tweens && parts_.canvasGroup)
        tweens->Kill(parts_.canvasGroup);
    // Runs after the kill because it puts alpha back to 1, which a live fade would overwrite. It
    // also sends the marker back, so the piece returns to the pool without one.
    Reset();
}

}  // namespace Velmora::scripts::UI
