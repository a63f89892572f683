/*
 * Builds a small drag-and-drop scene and keeps its rules: coloured faces start in a tray and can
 * be dropped into the cells of a board. The faces_ array is the shared state; a face's optional
 * cell says which cell it holds, and occupancy and the count are both derived from it. PickUp
 * frees the cell, Drop claims a new one or sends the face home, and Landed plays the effects once
 * the move has finished. Building, hit testing and landing share one grid formula, which has to
 * stay the same in each.
 */
#include "tools/engine_demo/DemoBoard.h"

#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/tween/SceneTweens.h"
#include "tools/engine_demo/DemoAtlas.h"
#include "tools/engine_demo/DemoHandlers.h"

namespace demo {

namespace {

namespace tw = engine::tween;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// The span comes from the columns but is used for the height too, so the grid is centred only
// while rows and columns are equal in number.
constexpr float kBoardSpan = DemoBoard::kCellPitch * DemoBoard::kColumns;
constexpr Vector2 kBoardCentre{0, 170};

// Indexed by face number; BuildTray uses them to tint the "face" sprite.
const std::array<Color, DemoBoard::kFaceCount> kFaceColors{Color::FromRgba8(255, 146, 48),
                                                           Color::FromRgba8(52, 206, 178),
                                                           Color::FromRgba8(176, 102, 255)};

GameObject& Child(GameObject& parent, std::string name, Vector2 size, Vector2 position = {}) {
    return parent.CreateChild(std::move(name), size, position);
}

engine::Image& Picture(GameObject& object, const engine::SpriteAtlas& atlas, const char* sprite,
                       Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(atlas.GetSprite(sprite));
    image.SetColor(color);
    return image;
}

// Labels are not raycast targets, so a caption does not take the pointer from the button it lies
// on.
engine::Text& Label(GameObject& object, std::string text, int size, Color color) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

// Sparks flung up out of a cell, falling back as they fade and shrink.
engine::particles::ParticleSettings SnapSparks() {
    engine::particles::ParticleSettings s;
    s.sprite = "spark";
    s.duration = 0.1;
    s.maxParticles = 200;
    s.shape = engine::particles::EmitShape::Circle;
    s.radius = 40;
    s.direction = 90;
    s.spread = 180;
    s.lifetime = {0.45f, 0.8f};
    s.speed = {220, 620};
    s.size = {28, 64};
    s.angularVelocity = {-360, 360};
    s.color = {Color::FromRgba8(255, 236, 160), Color::FromRgba8(255, 170, 90)};
    s.gravity = {0, -1400};
    s.drag = 1.5f;
    // Opacity drops only to 0.9 by half of the life and then to 0, so sparks stay bright on the
    // way up and vanish late, while their size shrinks steadily to 0.3.
    s.colorOverLife = {{0, Color{1, 1, 1, 1}}, {0.5, Color{1, 1, 1, 0.9f}}, {1, Color{1, 1, 1, 0}}};
    s.sizeOverLife = {{0, 1.0f}, {1, 0.3f}};
    return s;
}

// Gives null for a missing file, which PlaySound accepts. The error_code overload keeps a failing
// lookup from throwing.
std::shared_ptr<const engine::SoundClip> LoadIfPresent(engine::AudioDevice& audio,
                                                       const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    return audio.LoadSound(file);
}

}  // namespace

DemoBoard::DemoBoard(engine::EngineHost& host, const std::filesystem::path& sounds)
    : host_(host), atlas_(MakeDemoAtlas(host.Display().Renderer())) {
    host_.GetStage().Renderer().SetBackground(Color::FromRgba8(18, 20, 38));
    GameObject& canvas = host_.GetScene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto& backdrop = Child(canvas, "Backdrop", {});
    backdrop.Transform().Stretch();
    backdrop.AddComponent<engine::Image>().SetColor(Color::FromRgba8(30, 34, 64));
    backdrop.GetComponent<engine::Image>()->SetRaycastTarget(false);

    // The tray is built last, so its faces come after the board among the canvas's children.
    BuildBoard(canvas);
    BuildLabels(canvas);
    BuildTray(canvas);

    pickSound_ = LoadIfPresent(host_.Audio(), sounds / "PickBlock.wav");
    placeSound_ = LoadIfPresent(host_.Audio(), sounds / "PlaceBlock.wav");
    cancelSound_ = LoadIfPresent(host_.Audio(), sounds / "PlaceCancel.wav");
    if (!placeSound_) engine::Log::Info("Demo - no sounds in {0}; playing silent", sounds.string());
}

void DemoBoard::BuildBoard(GameObject& canvas) {
    // The background is 24 units larger than the grid, which leaves a margin of 12 on each side.
    board_ = &Child(canvas, "Board", {kBoardSpan + 24, kBoardSpan + 24}, kBoardCentre);
    Picture(*board_, *atlas_, "button", Color::FromRgba8(12, 14, 30))
        .SetType(engine::Image::Type::Sliced);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Local coordinates have their origin in the board's centre and y pointing up, so row
            // 0 is the top row. Column 0 is centred half a pitch in from the left edge.
            // CellScreenPosition repeats this formula and CellUnder inverts it.
            const Vector2 at{(column + 0.5f) * kCellPitch - kBoardSpan / 2,
                             kBoardSpan / 2 - (row + 0.5f) * kCellPitch};
            auto& cell =
                Child(*board_, fmt::format("Cell{0}_{1}", column, row), {kCellSize, kCellSize}, at);
            Picture(cell, *atlas_, "cell", Color::White()).SetRaycastTarget(false);
        }
    // A child of the board, so that Landed can place it in the board's local coordinates.
    auto& sparks = Child(*board_, "Sparks", {10, 10});
    // Its own canvas above the board's, so the sparks fly over the faces that land.
    auto& layer = sparks.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(10);
    sparks_ = &sparks.AddComponent<engine::ParticleGraphic>(SnapSparks(), 0x5eed);
    sparks_->SetAtlas(atlas_);
    sparks_->SetBlend(engine::BlendMode::Additive);
}

void DemoBoard::BuildLabels(GameObject& canvas) {
    auto& title = Child(canvas, "Title", {1000, 120}, {0, 800});
    Label(title, "Drop the blocks", 84, Color::White())
        .SetEffect(engine::Text::Effect::Shadow, Color{0, 0, 0, 0.5f}, {4, -5});
    auto& status = Child(canvas, "Status", {1000, 80}, {0, 700});
    status_ = &Label(status, "", 48, Color::FromRgba8(180, 190, 255));
    // The tray is not built yet, but no face holds a cell, so this shows a count of 0. It needs
    // status_, which is set just above.
    ShowCount();

    auto& button = Child(canvas, "Reset", {320, 120}, {0, -830});
    Picture(button, *atlas_, "button", Color::FromRgba8(255, 92, 120))
        .SetType(engine::Image::Type::Sliced);
    // The handler is given a reference to this board, as the drag handlers are, so the board has
    // to stay alive and in place while they are in use.
    button.AddComponent<ResetButton>(*this);
    auto& caption = Child(button, "Caption", {320, 120});
    Label(caption, "Reset", 56, Color::White()).SetFontStyle(engine::FontStyle::Bold);
}

void DemoBoard::BuildTray(GameObject& canvas) {
    for (int i = 0; i < kFaceCount; ++i) {
        // Faces 0, 1 and 2 start at x = -300, 0 and 300.
        const Vector2 home{(i - 1) * 300.0f, -560};
        // The slot is created before its face and stays behind in the tray to mark the home
        // position when the face is dragged away.
        auto& shadow =
            Child(canvas, fmt::format("Slot{0}", i), {kCellSize + 30, kCellSize + 30}, home);
        Picture(shadow, *atlas_, "cell", Color{1, 1, 1, 0.6f}).SetRaycastTarget(false);
        auto& face = Child(canvas, fmt::format("Face{0}", i), {kCellSize, kCellSize}, home);
        Picture(face, *atlas_, "face", kFaceColors[i]);
        face.AddComponent<DragFace>(*this, i);
        // The index given to the drag handler is the face's place in this array. The home is an
        // anchored position under the canvas, which is why the moves back use MoveAnchored.
        faces_[i] = {&face, home, std::nullopt};
    }
}

Vector2 DemoBoard::CellScreenPosition(Vector2Int cell) const {
    const Vector2 local{(cell.x + 0.5f) * kCellPitch - kBoardSpan / 2,
                        kBoardSpan / 2 - (cell.y + 0.5f) * kCellPitch};
    return board_->Transform().TransformPoint(local).XY();
}

// Empty when the point cannot be mapped onto the board or lies outside the grid. Cells are told
// apart by pitch, not by their drawn size, so a point between two pictures still belongs to one of
// them.
std::optional<Vector2Int> DemoBoard::CellUnder(Vector2 screen) const {
    const auto local = board_->Transform().ScreenPointToLocalPoint(screen);
    if (!local) return std::nullopt;
    // Rounding down matters left of and above the grid: -0.4 becomes -1 and is rejected, whereas a
    // bare cast would make it 0 and accept it as the first column.
    const int column = static_cast<int>(std::floor((local->x + kBoardSpan / 2) / kCellPitch));
    const int row = static_cast<int>(std::floor((kBoardSpan / 2 - local->y) / kCellPitch));
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return std::nullopt;
    return Vector2Int{column, row};
}

// A face without a cell never compares equal, so faces in the tray or in the hand block nothing.
bool DemoBoard::IsTaken(Vector2Int cell) const {
    for (const auto& face : faces_)
        if (face.cell == cell) return true;
    return false;
}

void DemoBoard::PickUp(int index) {
    FaceState& face = faces_.at(index);
    engine::RectTransform& rect = face.object->Transform();
    // A move still running from an earlier drop or return would pull the face away from the drag,
    // so it is ended first.
    Tweens().Kill(&rect);
    // Frees the cell at once: the face can be dropped back where it was, and a landing reported
    // for the old cell is ignored by Landed.
    face.cell.reset();
    rect.GetGameObject().SetSiblingIndex(1 << 20);  // on top of everything while held
    tw::ScaleTo(Tweens(), rect, {1.12f, 1.12f, 1}, 0.12);
    PlaySound(pickSound_);
}

void DemoBoard::Drop(int index) {
    FaceState& face = faces_.at(index);
    engine::RectTransform& rect = face.object->Transform();
    tw::ScaleTo(Tweens(), rect, {1, 1, 1}, 0.2);
    // The face's own position decides the cell, not the pointer's, so it does not matter where the
    // face was grabbed.
    const auto cell = CellUnder(rect.Position().XY());
    if (!cell || IsTaken(*cell)) {
        tw::MoveAnchored(Tweens(), rect, face.home, 0.35).SetEase(tw::Ease::OutQuad);
        PlaySound(cancelSound_);
        return;
    }
    // Claimed before the move starts, so no other face can take the cell during the 0.3 seconds of
    // flight.
    face.cell = cell;
    const Vector2 target = CellScreenPosition(*cell);
    // The callback keeps its own copy of the target cell, so Landed can compare it with the one
    // the face holds by then.
    tw::MoveWorld(Tweens(), rect, {target.x, target.y, 0}, 0.3)
        .SetEase(tw::Ease::OutBack)
        .OnComplete([this, index, landed = *cell] { Landed(index, landed); });
    ShowCount();
}

// Does nothing if the face has been picked up, reset or given another cell since this move began;
// otherwise sparks and sound would come from a cell it has left.
void DemoBoard::Landed(int index, Vector2Int cell) {
    if (faces_.at(index).cell != cell) return;
    // The sparks are a child of the board, so the cell's position goes from screen to world and
    // then into the board's local space.
    const Vector3 at = board_->Transform().InverseTransformPoint(
        engine::RectTransform::ScreenToWorldPoint(CellScreenPosition(cell)));
    sparks_->Transform().SetAnchoredPosition(at.XY());
    sparks_->Emit(48);
    PlaySound(placeSound_);
}

// Sends each face home, including those still in flight. Running tweens are killed before the new
// move so that the two do not compete for the position, and the count is refreshed after the last
// cell is cleared.
void DemoBoard::Reset() {
    for (auto& face : faces_) {
        face.cell.reset();
        Tweens().Kill(&face.object->Transform());
        tw::MoveAnchored(Tweens(), face.object->Transform(), face.home, 0.4)
            .SetEase(tw::Ease::OutBack);
    }
    ShowCount();
}

void DemoBoard::PlaySound(const std::shared_ptr<const engine::SoundClip>& clip) {
    if (clip) host_.Audio().Play(clip);
}

// Counts claimed cells, so a face is included from the moment it is dropped, before it has landed.
void DemoBoard::ShowCount() {
    int placed = 0;
    for (const auto& face : faces_)
        placed += face.cell ? 1 : 0;
    status_->SetText(fmt::format("{0} of {1} placed", placed, kFaceCount));
}

}  // namespace demo
