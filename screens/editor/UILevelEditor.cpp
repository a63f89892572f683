/*
 * Builds the level editor's widgets in code and connects them to the one level being edited. The
 * factory given to the UI manager makes the board, the text lines and the buttons, then hands them
 * to Bind, which has to run before the form opens. While a level is edited its goal and targets
 * live in record_ and its cells live on the board: ShowRecord carries the map from record to
 * board, and SaveLevel carries it back. Button operations change one of the two or the chosen
 * numbers, then rewrite the texts through Refresh.
 */
#include "screens/editor/UILevelEditor.h"

#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/constant/UIFormType.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/AdventureFormData.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/TreasureRows.h"
#include "screens/common/UIBuild.h"
#include "screens/editor/EditorUIGameBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace Velmora::GameEditor::scripts {

namespace Build = Velmora::scripts::UI::Build;
using Velmora::scripts::GameEntry;
using Velmora::scripts::UI::ThemeSprites;

namespace {

// Side of the grid of cells built here, also the size of a new level and of the board until a
// record is shown.
constexpr int kBoardSide = 8;
constexpr float kCellSize = 100;
// Distance from one cell's centre to the next; with cells of 100 it leaves a gap of 6 between
// neighbours.
constexpr float kCellPitch = 106;

// Creates the cells row by row, so itemBlocks holds column x of row y at y * 8 + x: x 3, y 2 is
// cell 19, and on a board 8 wide 19 mod 8 = 3 and 19 div 8 = 2. Swapping the two loops would break
// that numbering.
EditorUIGameBoard& BuildBoard(engine::GameObject& root) {
    const float span = kCellPitch * kBoardSide;
    engine::GameObject& boardObject = Build::Child(root, "Board", {span, span}, {0, 250});
    // The board takes the presses its cells do not: every press lands on a cell's picture
    // and bubbles up to here.
    auto& back = boardObject.AddComponent<engine::Image>();
    back.SetColor(engine::Color{0.1F, 0.1F, 0.15F, 0.6F});
    auto& board = boardObject.AddComponent<EditorUIGameBoard>();
    for (int y = 0; y < kBoardSide; ++y) {
        for (int x = 0; x < kBoardSide; ++x) {
            // Offsets are measured from the board's middle: column 0 gets x = (0 - 3.5) * 106 =
            // -371 and column 7 gets 371. The row term is reversed, so row 0 gets y = 371 and row
            // 7 gets -371.
            const engine::Vector2 at{
                (static_cast<float>(x) - (kBoardSide - 1) / 2.0F) * kCellPitch,
                ((kBoardSide - 1) / 2.0F - static_cast<float>(y)) * kCellPitch};
            engine::GameObject& cellObject = Build::Child(
                boardObject, fmt::format("Cell_{0}_{1}", x, y), {kCellSize, kCellSize}, at);
            Build::Picture(cellObject, ThemeSprites::Main("cell_under"),
                           engine::Color{0.7F, 0.7F, 0.75F, 1.0F});
            auto& cell = cellObject.AddComponent<EditorItemBlockMap>();
            engine::GameObject& filled = Build::Stretched(cellObject, "Filled");
            // This picture is stretched over the cell, so it must not take raycasts; otherwise
            // presses would land on it and not on the cell's own picture.
            Build::Picture(filled, ThemeSprites::Main("block_Red_0")).SetRaycastTarget(false);
            cell.imgFilled = &filled;
            for (int id = 1; id <= UILevelEditor::kTreasureKinds; ++id) {
                engine::GameObject& item = Build::Child(cellObject, fmt::format("Item_{0}", id),
                                                        {kCellSize * 0.8F, kCellSize * 0.8F});
                // The current theme's picture of the item, as the game shows it.
                const auto row = Velmora::scripts::UI::TreasureRows::Find(id);
                // An id without a row in the table still gets its object, only with no sprite, so
                // the list filled below has an entry for each id.
                Build::Picture(item,
                               row ? Velmora::scripts::UI::TreasureRows::Sprite(row->SpriteAsset())
                                   : std::nullopt)
                    .SetRaycastTarget(false);
                // Added in id order, so the picture of treasure id sits at index id - 1: treasure
                // 1 at 0, treasure 6 at 5.
                cell.targetCollections.push_back(&item);
            }
            board.itemBlocks.push_back(&cell);
        }
    }
    return board;
}

engine::Button& SmallButton(engine::GameObject& root, std::string name, std::string caption,
                            engine::Vector2 at, engine::Vector2 size = {150, 110}) {
    engine::GameObject& object = Build::Child(root, std::move(name), size, at);
    return Build::FaceButton(object, "btn_primary", {}, std::move(caption), 44);
}

// The label starts without text; Refresh and Status fill it later through the pointers kept in
// Parts.
engine::Text& Line(engine::GameObject& root, std::string name, engine::Vector2 at, int size = 44) {
    engine::GameObject& object = Build::Child(root, std::move(name), {1000, 70}, at);
    Build::LabelStyle style;
    style.size = size;
    return Build::Label(object, {}, style);
}

UILevelEditor& BuildUILevelEditor(engine::GameObject& root, std::filesystem::path dataFolder) {
    auto& background = Build::Stretched(root, "Bg").AddComponent<engine::Image>();
    background.SetColor(engine::Color{0.16F, 0.18F, 0.26F, 1.0F});
    UILevelEditor::Parts parts;
    parts.txtLevel = &Line(root, "TxtLevel", {0, 870}, 52);
    parts.txtGoal = &Line(root, "TxtGoal", {0, 790});
    parts.txtStatus = &Line(root, "TxtStatus", {0, 720}, 36);
    parts.board = &BuildBoard(root);
    parts.txtItem = &Line(root, "TxtItem", {0, -260});
    // Starts with null pointers. Bind dereferences each of them unchecked, so a button added to
    // the struct must also be created here.
    UILevelEditor::Buttons b{};
    // Left click: the treasure to put; then the goal row, the level row and the file row.
    b.itemDown = &SmallButton(root, "BtnItemDown", "<", {-420, -260}, {110, 100});
    b.itemUp = &SmallButton(root, "BtnItemUp", ">", {420, -260}, {110, 100});
    b.goal = &SmallButton(root, "BtnGoal", "Goal", {-400, -400}, {230, 110});
    b.scoreDown = &SmallButton(root, "BtnScoreDown", "S-", {-195, -400});
    b.scoreUp = &SmallButton(root, "BtnScoreUp", "S+", {-35, -400});
    b.targetDown = &SmallButton(root, "BtnTargetDown", "T-", {195, -400});
    b.targetUp = &SmallButton(root, "BtnTargetUp", "T+", {355, -400});
    b.adventureDown = &SmallButton(root, "BtnAdventureDown", "A-", {-380, -540});
    b.adventureUp = &SmallButton(root, "BtnAdventureUp", "A+", {-210, -540});
    b.levelDown = &SmallButton(root, "BtnLevelDown", "L-", {210, -540});
    b.levelUp = &SmallButton(root, "BtnLevelUp", "L+", {380, -540});
    b.load = &SmallButton(root, "BtnLoad", "Load", {-390, -690}, {230, 120});
    b.blank = &SmallButton(root, "BtnNew", "New", {-130, -690}, {230, 120});
    b.save = &SmallButton(root, "BtnSave", "Save", {130, -690}, {230, 120});
    b.play = &SmallButton(root, "BtnPlay", "Play", {390, -690}, {230, 120});
    // Added once the widgets exist. Bind follows at once because OnOpen may load a level, which
    // needs the operator that Bind creates.
    auto& editor = root.AddComponent<UILevelEditor>();
    editor.Bind(parts, b, std::move(dataFolder));
    return editor;
}

}  // namespace

void UILevelEditor::RegisterForm(GameFramework::UIManager& ui, std::filesystem::path dataFolder) {
    ui.RegisterUIFormFactory(AssetName,
                             [dataFolder = std::move(dataFolder)](
                                 engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 // The captured folder is copied for each build, not moved, so the
                                 // factory can build the form again.
                                 return BuildUILevelEditor(root, dataFolder);
                             });
}

// Must be called before the other operations: loading, starting and saving a level use operator_
// without a check. The parts, unlike the buttons, may be null, and the methods that use them test
// for it.
void UILevelEditor::Bind(Parts parts, const Buttons& b, std::filesystem::path dataFolder) {
    parts_ = parts;
    operator_.emplace(std::move(dataFolder));
    BindButton(*b.adventureDown, [this] { ChangeAdventure(-1); });
    BindButton(*b.adventureUp, [this] { ChangeAdventure(1); });
    BindButton(*b.levelDown, [this] { ChangeLevel(-1); });
    BindButton(*b.levelUp, [this] { ChangeLevel(1); });
    BindButton(*b.load, [this] { LoadLevel(); });
    BindButton(*b.blank, [this] { NewLevel(); });
    BindButton(*b.save, [this] { SaveLevel(); });
    BindButton(*b.play, [this] { PlayLevel(); });
    BindButton(*b.goal, [this] { ToggleGoal(); });
    BindButton(*b.scoreDown, [this] { ChangeTargetScore(-kScoreStep); });
    BindButton(*b.scoreUp, [this] { ChangeTargetScore(kScoreStep); });
    BindButton(*b.itemDown, [this] { ChangeEditItem(-1); });
    BindButton(*b.itemUp, [this] { ChangeEditItem(1); });
    BindButton(*b.targetDown, [this] { ChangeTarget(-1); });
    BindButton(*b.targetUp, [this] { ChangeTarget(1); });
    if (parts_.board) {
        // Gives the board a size before any record is read; ShowRecord later replaces it with the
        // record's own.
        parts_.board->Init(kBoardSide, kBoardSide);
        parts_.board->Edited = [this] { Refresh(); };
    }
}

void UILevelEditor::OnOpen(const GameFramework::UserData& userData) {
    UIPopButtons::OnOpen(userData);
    // Reads from file only when no record is held, so opening the form again keeps edits that are
    // not saved. Refresh still has to follow, since a failed read does not update the texts.
    if (!record_) LoadLevel();
    Refresh();
}

// Returns 0 when there is no adventure component or no summary for the adventure. Callers take 0
// to mean that the adventure cannot be chosen.
int UILevelEditor::MaxLevel(int adventure) const {
    const auto* summary = GameEntry::Adventure != nullptr
                              ? GameEntry::Adventure->GetAdventureSummary(adventure)
                              : nullptr;
    return summary != nullptr ? summary->MaxLevel() : 0;
}

// Moves only the chosen number; record_ and the board keep the level they hold until Load or New
// is used.
void UILevelEditor::ChangeAdventure(int delta) {
    // Only adventures the table has: their levels are the ones the game can open.
    if (MaxLevel(adventure_ + delta) <= 0) return;
    adventure_ += delta;
    // The new adventure may be shorter: level 30 becomes 20 when it has 20 levels. The check above
    // ensures a maximum of at least 1, which keeps the clamp's bounds in order.
    level_ = std::clamp(level_, 1, MaxLevel(adventure_));
    Refresh();
}

void UILevelEditor::ChangeLevel(int delta) {
    // MaxLevel can be 0, and std::clamp requires that its lower bound not exceed its upper one, so
    // the upper bound is raised to at least 1.
    level_ = std::clamp(level_ + delta, 1, std::max(1, MaxLevel(adventure_)));
    Refresh();
}

// The result is held apart until it is known to exist, so a missing file leaves the current record
// and the board as they were.
bool UILevelEditor::LoadLevel() {
    auto read = operator_->ReadConfig(adventure_, level_);
    if (!read) {
        Status(fmt::format("No level file for adventure {0} level {1}", adventure_, level_));
        return false;
    }
    record_ = std::move(read);
    ShowRecord();
    Status(fmt::format("Read adventure {0} level {1}", adventure_, level_));
    return true;
}

// Replaces the held record with an empty 8 by 8 one for the chosen numbers. Nothing is written to
// file until SaveLevel.
void UILevelEditor::NewLevel() {
    record_ = operator_->NewConfig(adventure_, level_, kBoardSide, kBoardSide);
    record_->WinCondition = WinCondition::Collection;
    ShowRecord();
    Status(fmt::format("New collection level {0} of adventure {1}", level_, adventure_));
}

void UILevelEditor::ShowRecord() {
    if (!record_ || !parts_.board) return;
    // The record may have another size than the board was given in Bind, so the size is set before
    // the cells are read.
    parts_.board->Init(record_->Map.Width, record_->Map.Height);
    parts_.board->ReadConfig(record_->Map.extData, record_->Map.Grid);
    Refresh();
}

// Works on a copy: the board's cells are put into it, and it becomes record_ only once the
// operator has accepted it. After a refusal record_ still holds its earlier map, while the edits
// remain on the board.
bool UILevelEditor::SaveLevel() {
    std::optional<EditorDataAdventrueLevelConfig> toSave = record_;
    if (toSave && parts_.board) toSave->Map = parts_.board->GetCurrentMapConfig();
    if (!operator_->SaveConfig(toSave, adventure_, level_)) {
        Status("Not saved: read or start this level first");
        return false;
    }
    record_ = std::move(toSave);
    Status(fmt::format("Saved adventure {0} level {1}", adventure_, level_));
    return true;
}

void UILevelEditor::PlayLevel() {
    // The game form is given only the adventure and level numbers, not the record, so the edits
    // have to be saved first. A refused save keeps the editor open.
    if (!SaveLevel()) return;
    auto* forms = GameEntry::UIManager;
    if (forms == nullptr) return;
    auto data = std::make_shared<Velmora::scripts::UI::UIGameAdventureFormData>();
    data->AdventureStage = {adventure_, level_};
    forms->OpenUIForm(Velmora::scripts::Constant::UIFormType::UIGameAdventure, std::move(data));
    Close(true);
}

void UILevelEditor::ToggleGoal() {
    if (!record_) return;
    record_->WinCondition = record_->WinCondition == WinCondition::Score ? WinCondition::Collection
                                                                         : WinCondition::Score;
    // A score level needs a positive target, so one that has none starts at 100. The treasure
    // targets are kept and are there again when the goal is switched back.
    if (record_->WinCondition == WinCondition::Score && record_->TargetScore <= 0)
        record_->TargetScore = 100;
    Refresh();
}

void UILevelEditor::ChangeTargetScore(int delta) {
    if (!record_) return;
    // The target never drops below one step: from 10, S- computes 0 and is raised back to 10.
    record_->TargetScore = std::max(kScoreStep, record_->TargetScore + delta);
    Refresh();
}

// Steps through ids 0 to 6 as a ring and skips those the table lacks. The steps of -1 and 1 used
// by the buttons reach 0 within seven rounds at the latest, so the loop ends on a usable id.
void UILevelEditor::ChangeEditItem(int delta) {
    if (!parts_.board) return;
    // Only the items of the Treasure table (0, no treasure, is always there).
    int id = parts_.board->editItemId;
    for (int step = 0; step <= kTreasureKinds; ++step) {
        // Adding 7 before the second remainder keeps the id from going negative: from 0 with -1,
        // -1 % 7 is -1, then -1 + 7 = 6. From 6 with 1 it wraps to 0.
        id = ((id + delta) % (kTreasureKinds + 1) + kTreasureKinds + 1) % (kTreasureKinds + 1);
        if (id == 0 || Velmora::scripts::UI::TreasureRows::Find(id)) break;
    }
    parts_.board->editItemId = id;
    Refresh();
}

// Changes how many of the treasure chosen for the left click must be collected; with 0 chosen
// there is nothing to count.
void UILevelEditor::ChangeTarget(int delta) {
    if (!record_ || !parts_.board || parts_.board->editItemId <= 0) return;
    auto& targets = record_->TargetCollections;
    const std::int32_t id = parts_.board->editItemId;
    auto found = std::find_if(targets.begin(), targets.end(),
                              [id](const auto& target) { return target.first == id; });
    if (found == targets.end()) {
        if (delta <= 0) return;
        targets.emplace_back(id, 0);
        // emplace_back may move the elements, so the iterator is taken anew.
        found = std::prev(targets.end());
    }
    found->second += delta;
    // A target that reaches 0 is removed: x1 with T- leaves the list, and the next T+ adds it at
    // the end with 1.
    if (found->second <= 0) targets.erase(found);
    Refresh();
}

// Refresh does not write this line, so the last message stays while other values change.
void UILevelEditor::Status(std::string text) {
    if (parts_.txtStatus) parts_.txtStatus->SetText(std::move(text));
}

// Rewrites the texts from the current state, so it has to follow a change to the numbers, the
// chosen treasure or the record. The goal comes last because its cases return early.
void UILevelEditor::Refresh() {
    if (parts_.txtLevel)
        parts_.txtLevel->SetText(fmt::format("Adventure {0}  Level {1} / {2}", adventure_, level_,
                                             MaxLevel(adventure_)));
    if (parts_.txtItem && parts_.board)
        parts_.txtItem->SetText(
            parts_.board->editItemId == 0
                ? std::string("Left click: block only")
                : fmt::format("Left click: treasure {0}", parts_.board->editItemId));
    if (!parts_.txtGoal) return;
    if (!record_) {
        parts_.txtGoal->SetText("No level read");
        return;
    }
    if (record_->WinCondition == WinCondition::Score) {
        parts_.txtGoal->SetText(fmt::format("Score level: target {0}", record_->TargetScore));
        return;
    }
    std::string goal = "Collect:";
    // Targets are appended in list order, for example "Collect: treasure 2 x3 treasure 5 x1".
    for (const auto& [id, count] : record_->TargetCollections)
        goal += fmt::format(" treasure {0} x{1}", id, count);
    if (record_->TargetCollections.empty()) goal += " nothing yet (T+)";
    parts_.txtGoal->SetText(std::move(goal));
}

}  // namespace Velmora::GameEditor::scripts
