/*
 * Connects the classic rules to their screen, from resuming a save to choosing the result popup.
 * Opening reads the saved snapshot, creates a game, attaches the tutorial if it is unfinished, and
 * falls back to a new game when the snapshot cannot be restored. During play the clear feedback
 * leads into the score count-up, and the end of that count may set the game's record flag. The
 * game-over flow therefore waits for the tracked tasks before it looks at the flag. Waits carry a
 * cancellation token, because the game or the screen can go away in the meantime.
 */
#include "screens/classic/UIGameClassic.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/entity/EntityManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/classic/ClassicGuide.h"
#include "screens/classic/GuideConfigData.h"
#include "screens/classic/UIGameClassicView.h"
#include "screens/common/AdCalls.h"
#include "screens/effects/ScoreCountUp.h"
#include "screens/effects/UIComboText.h"
#include "screens/game/BoardLineClear.h"
#include "screens/popup/UISettingFormData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Velmora::scripts::UI {

namespace {

using FrameworkComponents::AccountComponent;
using GameLogic::BlockGameClassic;
using GameLogic::GameStateClassicSerializableData;
using GameLogic::Vector2Int;

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

UIGameClassic::UIGameClassic() = default;
UIGameClassic::~UIGameClassic() = default;

// Throws instead of returning null, so callers can use the reference directly. The game-over
// handler reads the global pointer itself and skips its work when there is none.
AccountComponent& UIGameClassic::Account() {
    if (!GameEntry::Account)
        throw std::logic_error("UIGameClassic - the account component is not running");
    return *GameEntry::Account;
}

void UIGameClassic::RegisterForm(GameFramework::UIManager& ui, GameScreenServices services) {
    ui.RegisterUIFormFactory(AssetName,
                             [services](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 return BuildUIGameClassic(root, services);
                             });
}

void UIGameClassic::BindClassic(ClassicParts parts) {
    classic_ = parts;
    buttons_.clear();
    if (classic_.btnSettings)
        buttons_.push_back(classic_.btnSettings->OnClick([this] { OpenSettings(); }));
}

void UIGameClassic::OnInit(const GameFramework::UserData& userData) {
    UIGameClassicBase::OnInit(userData);
    // The counter drives both labels. With a best of 500, the best label stays put while the count
    // passes 480 and follows from 501 on. This changes only what is shown; the stored best is
    // written in AddScore.
    countUp_ = std::make_unique<ScoreCountUp>(Tweens(), [this](int value) {
        SetScore(value);
        if (value > _bestScore) SetBestScore(value);
    });
    if (classic_.uiScoreShine) classic_.uiScoreShine->GetGameObject().SetActive(false);
    if (classic_.uiNewBest) classic_.uiNewBest->Hide();
}

void UIGameClassic::OnLoadFailed() {
    // The screen has no game now; home stays in its settings.
    if (FrameworkComponents::UIManagerComponent* forms = Forms())
        forms->ShowToast("The game could not be started.", 2.0F);
}

// --- score

void UIGameClassic::SetScore(int score) {
    _score = score;
    if (classic_.txtScore) classic_.txtScore->SetText(std::to_string(score));
}

void UIGameClassic::SetBestScore(int score) {
    _bestScore = score;
    if (classic_.txtBestScore) classic_.txtBestScore->SetText(std::to_string(score));
}

bool UIGameClassic::IsCountingScore() const {
    return countUp_ && countUp_->IsCounting();
}

// Sets the number without counting. Before OnInit has made the counter, it goes straight to the
// label.
void UIGameClassic::UpdateScore(int score) {
    if (countUp_)
        countUp_->SetShown(score);
    else
        SetScore(score);
}

// Works from the new total alone; the gain is unused, and the clear feedback passes 0 for it. With
// a best of 500 at the start, a total of 520 earns the banner once. A starting best of 0 earns
// none, although the result popup still treats that game as a record.
void UIGameClassic::AddScore(int /*scoreAdd*/, int score) {
    BlockGameClassic* game = CurrentGame();
    if (!game || !countUp_) return;
    // Decided now, so a best passed by this gain is celebrated once it is shown.
    const bool newBest =
        !game->HasRecordBreak() && game->BestScoreAtStart() > 0 && game->BestScoreAtStart() < score;
    // Stored before the count shows it: a replay, the way home or a killed process during
    // the count must not lose a best the player has reached.
    AccountComponent& account = Account();
    if (score > account.GetBestScore()) {
        account.SetBestScore(score);
        account.Flush();
    }
    // Taken now, so the count stays bound to the game that earned the score.
    const engine::CancellationToken token = GameToken();
    // Pending until the number arrives: the end of the game reads the record flag it sets.
    AddTask(countUp_->CountTo(
        score,
        [this, newBest, token] {
            // After a restart CurrentGame() would return the next game, and the flag must not be
            // set on that one.
            if (token.IsCancellationRequested()) return;
            BlockGameClassic* current = CurrentGame();
            // Two gains that both pass the best see the banner once.
            if (newBest && current && !current->HasRecordBreak()) {
                // Set before the banner shows; ShowGameResult picks its popup from this flag.
                current->SetHasRecordBreak(true);
                OnNewBest();
            }
        },
        token));
}

void UIGameClassic::StopScoreShine() {
    if (classic_.uiScoreShine) classic_.uiScoreShine->StopShine();
}

void UIGameClassic::OnNewBest() {
    if (classic_.uiNewBest) classic_.uiNewBest->Show();
}

// --- slots for the tutorial

GameLogic::IUIBlockGroupSlot* UIGameClassic::GetBlockGroupSlot(int index) {
    if (index < 0 || index >= static_cast<int>(blockGroupSlots.size())) return nullptr;
    return blockGroupSlots[static_cast<std::size_t>(index)];
}

// Throws without a board because a reference cannot express absence, whereas a bad slot index
// above simply gives null.
GameLogic::IDragContainer& UIGameClassic::DragContainer() {
    if (!gameBoard) throw std::logic_error("UIGameClassic - no board view");
    return gameBoard->BlockDragContainer();
}

// --- saving

void UIGameClassic::SaveGame() {
    BlockGameClassic* game = CurrentGame();
    // A game whose groups have not been dealt is not saved, so the snapshot already stored stays
    // as it was.
    if (!game || !game->BlockGroupDataArray()) return;
    AccountComponent& account = Account();
    account.SaveGameClassicSnapshot(game->GetSnapshot());
    // Written through at once: a game killed between two moves resumes at the last one.
    account.Flush();
}

// --- loading

engine::Task<void> UIGameClassic::LoadGame() {
    // The load is bound to the opening, not to a game, because a failed restore replaces the game
    // halfway through.
    return LoadClassicGame(OpenToken());
}

engine::Task<void> UIGameClassic::LoadClassicGame(engine::CancellationToken token) {
    GameStateClassicSerializableData data;
    data.Snapshot = Account().GetGameClassicSnapshotSaved();
    co_await engine::NextFrame(token);
    co_await engine::NextFrame(token);

    // The recovery has to wait on tasks, and C++ allows no co_await inside a catch handler, so the
    // handler only records the failure.
    bool restoreFailed = false;
    {
        // The reference lives in its own block because ShutDownGame below may end this game.
        BlockGameClassic& game = CreateGame();
        co_await AttachGuide(game, token);
        try {
            co_await game.Init(data);
        } catch (const GameLogic::GameRestoreError& e) {
            engine::Log::Error(
                "UIGameClassic - the saved game cannot be resumed; a new game starts:{0}",
                e.what());
            restoreFailed = true;
        }
    }
    // Checked before the recovery: a cancelled opening must not go on to delete the save and build
    // another game.
    token.ThrowIfCancellationRequested();
    if (restoreFailed) {
        // The unusable save goes first, so the next opening does not fail on it again. The failed
        // game is then shut down, which also drops its tutorial, and the replacement starts from
        // empty data with a tutorial of its own.
        Account().DeleteGameClassicSnapshot();
        ShutDownGame();
        BlockGameClassic& fresh = CreateGame();
        co_await AttachGuide(fresh, token);
        co_await fresh.Init(GameStateClassicSerializableData());
        token.ThrowIfCancellationRequested();
    }
    StartGame();
}

engine::Task<void> UIGameClassic::AttachGuide(BlockGameClassic& game,
                                              engine::CancellationToken token) {
    // Cleared up front, so that each early exit below leaves no tutorial from an earlier game.
    guide_.reset();
    // Steps 0, 1 and 2 still need the tutorial; from 3 on it is done and its data is not loaded.
    if (Account().GuideStep() > 2 || !GameEntry::Resource || !gameBoard) co_return;
    std::optional<GuideConfigData> data;
    try {
        data = co_await GuideConfigData::LoadDefaultGuideData(*GameEntry::Resource);
    } catch (const engine::TaskCanceled&) {
        // Cancellation goes on to the caller instead of being logged as a tutorial that failed to
        // load.
        throw;
    } catch (const std::exception& e) {
        // The tutorial helps; a game without it is still a game.
        engine::Log::Error("UIGameClassic - the tutorial is skipped:{0}", e.what());
    }
    token.ThrowIfCancellationRequested();
    // The game may have been replaced during the load. Comparing addresses keeps the tutorial off
    // a different game and avoids using the old reference.
    if (!data || CurrentGame() != &game) co_return;
    ClassicGuide::Screen parts;
    parts.dragContainer = &gameBoard->DragContainerObject();
    parts.board = gameBoard;
    // This callback and the next hold a raw pointer to the screen, so the tutorial must not call
    // them once the screen is gone.
    parts.slot = [this](int index) -> UIBlockGroupSlot* {
        if (index < 0 || index >= static_cast<int>(blockGroupSlots.size())) return nullptr;
        return blockGroupSlots[static_cast<std::size_t>(index)];
    };
    parts.makeGroup = [this](std::shared_ptr<GameLogic::BlockGroupData<>> group) {
        return CreateBlockGroup(std::move(group));
    };
    guide_ = std::make_shared<ClassicGuide>(std::move(*data), std::move(parts), Account());
    guide_->Init(game);
    game.SetupGuide(guide_);
}

ClassicGuide* UIGameClassic::Guide() const {
    // The tutorial can be ended while this screen still shares ownership of it, so a pointer that
    // is set does not prove it is running.
    return guide_ && !guide_->IsDestroyed() ? guide_.get() : nullptr;
}

void UIGameClassic::OnBlocksShowed() {
    UIGameClassicBase::OnBlocksShowed();
    if (ClassicGuide* guide = Guide()) guide->AfterBlockGroupsShow();
}

void UIGameClassic::RestartGame() {
    // Deleted first, so an opening before the new game's first save does not resume the abandoned
    // game.
    Account().DeleteGameClassicSnapshot();
    UIGameClassicBase::RestartGame();
}

void UIGameClassic::OnGameCreated(BlockGameClassic& game) {
    UIGameClassicBase::OnGameCreated(game);
    // One read feeds both the label and the game's baseline. The baseline has to be kept in the
    // game because AddScore raises the stored best during play.
    const int best = Account().GetBestScore();
    SetBestScore(best);
    game.SetClassicUI(*this);
    game.SetBestScoreAtStart(best);
    // Captures nothing and goes through the global account, so it does not depend on the screen. A
    // finished game must not be resumed at the next opening.
    game.GameOver.Add([] {
        if (AccountComponent* account = GameEntry::Account) account->DeleteGameClassicSnapshot();
    });
}

void UIGameClassic::OnGameStart(BlockGameClassic& game) {
    UIGameClassicBase::OnGameStart(game);
    ShowBlocks();
}

void UIGameClassic::OnGameShutDown(BlockGameClassic& game) {
    UIGameClassicBase::OnGameShutDown(game);
    // The game has ended it (its finger goes with it); the next game gets its own.
    guide_.reset();
    // A count still running would go on writing the old game's score into the labels.
    if (countUp_) countUp_->Stop();
    if (classic_.uiNewBest) classic_.uiNewBest->Hide();
    if (classic_.uiScoreShine) classic_.uiScoreShine->GetGameObject().SetActive(false);
}

// --- clear feedback

std::unique_ptr<GameEffect::IBlockLineClear> UIGameClassic::CreateClearLineEffect(
    std::vector<int> rowIndexes, std::vector<int> colIndexes, std::vector<Vector2Int> points,
    int scoreAdd, int comboCount) {
    if (!gameBoard || !GameEntry::EntityManager || !Sound())
        throw std::logic_error("UIGameClassic - the clear presentation lacks its services");
    auto effect =
        CreateBoardLineClear(ScreenServices().LineClear, *gameBoard, *Sound(), GameToken());
    // The lists are captured by value because the effect runs this task after the present call has
    // returned.
    effect->AddAdditionTask([this, rowIndexes, colIndexes, points, scoreAdd, comboCount] {
        return ShowLineClearEffectAsync(rowIndexes, colIndexes, points, scoreAdd, comboCount);
    });
    return effect;
}

engine::Task<void> UIGameClassic::ShowLineClearEffectAsync(std::vector<int> rowIndexes,
                                                           std::vector<int> colIndexes,
                                                           std::vector<Vector2Int> points,
                                                           int scoreAdd, int comboCount) {
    const engine::CancellationToken token = GameToken();
    // Counts lines, not cells: two rows and one column make 3, and this number selects the praise.
    const int clearCount = static_cast<int>(rowIndexes.size() + colIndexes.size());
    std::vector<Vector2Int> clearCells;
    // Rows are matched against y and columns against x. With row 4 cleared and no column, cell (3,
    // 4) is kept and (3, 5) is not.
    for (const Vector2Int& cell : points)
        if (Contains(rowIndexes, cell.y) || Contains(colIndexes, cell.x))
            clearCells.push_back(cell);
    if (clearCells.empty() || !gameBoard) co_return;

    const engine::Vector3 showPosition =
        GetTextShowPosition(clearCells, gameBoard->CachedTextShowArea());
    // The combo text is awaited, so the score pop, the praise and the count-up come after it. A
    // combo of 1 gets sound and text; the shine starts at 2.
    if (comboCount > 0) {
        PlayComboSound(comboCount);
        const engine::Vector3 comboPosition =
            GetTextShowPosition(clearCells, gameBoard->ComboShowArea());
        co_await RunComboText(comboCount, comboPosition, token);
        if (comboCount >= 2 && classic_.uiScoreShine) classic_.uiScoreShine->Shine();
    }
    const GameLogic::PraiseType praise = GetPraiseType(clearCount);
    ShowPopScore(scoreAdd, showPosition, praise);
    if (praise != GameLogic::PraiseType::None && popScoreContainer) {
        // Screen points are world points here, so the projection is the container's inverse.
        const engine::Vector3 local =
            popScoreContainer->Transform().InverseTransformPoint(showPosition);
        // Tracked but not awaited, so the count-up starts alongside the praise. The offset is in
        // the container's own units: a local y of 250 becomes 150.
        AddTask(ShowPraiseText(praise, {local.x, local.y + PraiseTextOffsetY}));
    }
    // Reads the score after the combo wait, so a gain made meanwhile is included. If the game has
    // gone, nothing is counted.
    if (BlockGameClassic* game = CurrentGame()) AddScore(0, game->Score());
}

engine::Task<void> UIGameClassic::ShowComboText(int combo, engine::Vector3 position) {
    return RunComboText(combo, position, GameToken());
}

engine::Task<void> UIGameClassic::RunComboText(int combo, engine::Vector3 position,
                                               engine::CancellationToken token) {
    FrameworkComponents::EntityManagerComponent* entities = GameEntry::EntityManager;
    if (!entities) co_return;
    UIComboTextData data;
    data.ShowPosition = position;
    if (popScoreContainer) data.AttachToTransform = *popScoreContainer;
    data.ComboCount = combo;
    UIComboText* text = co_await entities->CreateEntity<UIComboText>(
        UIComboText::AssetName, FrameworkComponents::EntityGroups::GameComboText,
        GameFramework::UserData(data), token);
    // A missing text entity only skips the combo text; the caller goes on with the rest of the
    // feedback.
    if (text) co_await text->Show(nullptr, token);
}

// --- the end of a game

void UIGameClassic::ShowGameOver() {
    // Kept in a member because this call returns while the flow is still waiting.
    gameOverFlow_ = GameOverFlow(GameToken());
}

engine::Task<void> UIGameClassic::GameOverFlow(engine::CancellationToken token) {
    // The count-up is among the awaited tasks, and it sets the record flag that ShowGameResult
    // reads. Without this wait a record reached on the last move could open the lower popup.
    co_await uiTasks.WaitAllTasksCompleted(token);
    // Named through the base on purpose: the unqualified call would enter this class's override
    // and start the flow again.
    UIGameClassicBase::ShowGameOver();
    co_await engine::Delay(ResultDelay, token);
    AfterInterstitial(GameEndAdScene, [this, token] {
        // The interstitial may end after the game has been replaced, and its result must not
        // appear over the next one.
        if (!token.IsCancellationRequested()) ShowGameResult();
    });
}

void UIGameClassic::ShowGameResult() {
    BlockGameClassic* game = CurrentGame();
    if (!game) return;
    AccountComponent& account = Account();
    auto data = std::make_shared<UIGameOverClassicFormData>();
    // The popup may outlive the screen, so its action holds the screen weakly and checks that it
    // is still available.
    data->NextAction = [screen = engine::WeakRef<UIGameClassic>(*this)] {
        if (UIGameClassic* live = screen.Get(); live && live->Available()) live->RestartGame();
    };
    data->Score = game->Score();
    data->BestScore = account.GetBestScore();
    // With 500 at the start, a final 520 has set the flag and opens the record popup, while 480
    // opens the lower one and raises the low-grade count by one. A start of 0 counts as a record
    // whatever the score. The stored best is no use as the test, since AddScore may already have
    // raised it.
    if (game->BestScoreAtStart() == 0 || game->HasRecordBreak()) {
        data->BestScore = account.SetBestScore(data->Score);
        account.SetLowGradeCount(0);
        ShowGameResultNewBest(std::move(data));
    } else {
        account.SetLowGradeCount(account.LowGradeCount() + 1);
        ShowGameResultLower(std::move(data));
    }
}

void UIGameClassic::ShowGameResultLower(std::shared_ptr<UIGameOverClassicFormData> data) {
    if (FrameworkComponents::UIManagerComponent* forms = Forms())
        forms->OpenUIForm(Constant::UIFormType::UIGameOverClassic, std::move(data));
}

void UIGameClassic::ShowGameResultNewBest(std::shared_ptr<UIGameOverClassicFormData> data) {
    if (FrameworkComponents::UIManagerComponent* forms = Forms())
        forms->OpenUIForm(Constant::UIFormType::UIGameOverClassicNewRecord, std::move(data));
}

// --- settings

void UIGameClassic::OpenSettings() {
    if (this->Closed() || !this->Available()) return;
    // The first two tutorial drops come before anything else.
    if (Account().GuideStep() <= 1) return;
    FrameworkComponents::UIManagerComponent* forms = Forms();
    if (!forms) return;
    auto data = std::make_shared<UISettingFormData>();
    // Only the screen's existence is checked here; ReplayGame does its own closed and available
    // checks.
    data->ReplayAction = [screen = engine::WeakRef<UIGameClassic>(*this)] {
        if (UIGameClassic* live = screen.Get()) live->ReplayGame();
    };
    forms->OpenUIForm(Constant::UIFormType::UISettings, std::move(data));
}

// Availability is tested before the interstitial and again after it, since the screen can go away
// while the ad runs.
void UIGameClassic::ReplayGame() {
    if (this->Closed() || !this->Available()) return;
    AfterInterstitial(ReplayAdScene, [screen = engine::WeakRef<UIGameClassic>(*this)] {
        if (UIGameClassic* live = screen.Get(); live && live->Available()) live->RestartGame();
    });
}

void UIGameClassic::GoHome() {
    if (this->Closed() || !this->Available()) return;
    // The callback needs nothing from the screen: it finds the forms through the global pointer,
    // so it still works if the screen has gone by then.
    AfterInterstitial(HomeAdScene, [] {
        if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager)
            forms->GotoHome();
    });
}

}  // namespace Velmora::scripts::UI
