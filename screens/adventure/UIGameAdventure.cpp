/*
 * Plays one level of an adventure on the shared game screen, from loading to the popup at its end.
 * OnOpen notes the stage, LoadAdventureGame fetches its config and resumes the saved game or
 * starts a new one, and the rules then call back into this class to show goals, score and
 * collected treasures. At the end, a flow waits for the running presentations, then for the
 * interstitial step, and opens the popup that fits the win condition. Coroutines and late
 * callbacks carry a token or a weak reference, because the game or the screen can go while they
 * wait.
 */
#include "screens/adventure/UIGameAdventure.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/entity/EntityManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/TreasureCollectEffect.h"
#include "screens/adventure/UIGameAdventureView.h"
#include "screens/adventure/UIGameScoreTarget.h"
#include "screens/adventure/UIGameTargetShow.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/common/AdCalls.h"
#include "screens/effects/BlockClearLineSerial.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Velmora::scripts::UI {

namespace {

using FrameworkComponents::AccountComponent;
using GameLogic::BlockGameAdventure;
using GameLogic::GameStateAdventureSerializableData;
using WinCondition = Constant::GameConstant::WinCondition;

// The stage an opening names, read before the base opening starts the load.
std::optional<AdventureLevelState> StageOf(const GameFramework::UserData& userData) {
    // The pointer form of any_cast gives null instead of throwing when the opening carries
    // something else. A null data pointer passes this test but fails the cast below, so it too
    // ends as no stage.
    const auto* data = std::any_cast<REDivu::GFExtend::UGuiFormDataPtr>(&userData);
    if (!data) return std::nullopt;
    const auto typed = std::dynamic_pointer_cast<UIGameAdventureFormData>(*data);
    if (!typed) return std::nullopt;
    return typed->AdventureStage;
}

}  // namespace

UIGameAdventure::UIGameAdventure() = default;
UIGameAdventure::~UIGameAdventure() = default;

// For the steps that cannot go on without the account. The game's end handlers look the component
// up themselves and do nothing if it is missing.
AccountComponent& UIGameAdventure::Account() {
    if (!GameEntry::Account)
        throw std::logic_error("UIGameAdventure - the account component is not running");
    return *GameEntry::Account;
}

void UIGameAdventure::RegisterForm(GameFramework::UIManager& ui, GameScreenServices services) {
    ui.RegisterUIFormFactory(AssetName,
                             [services](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 return BuildUIGameAdventure(root, services);
                             });
}

void UIGameAdventure::BindAdventure(AdventureParts parts, GameScreenServices services) {
    adventure_ = parts;
    services_ = std::move(services);
    // The list holds what OnClick returns; it is emptied first so that a second binding does not
    // pile up on the first.
    buttons_.clear();
    if (adventure_.btnBack) buttons_.push_back(adventure_.btnBack->OnClick([this] { Back(); }));
    if (adventure_.btnReplay)
        buttons_.push_back(adventure_.btnReplay->OnClick([this] { ReplayGame(); }));
    if (adventure_.effectContainer && adventure_.treasureCollect) {
        // Reads services_, not the parameter, which has been moved from by now.
        treasureCollectEffectManager.Bind(*adventure_.effectContainer, *adventure_.treasureCollect,
                                          services_.TakeTreasureEffect);
    }
    if (adventure_.targetShow && adventure_.scoreTarget && adventure_.treasureCollect)
        adventure_.targetShow->SetUIGame(*adventure_.scoreTarget, *adventure_.treasureCollect);
}

// Both goal displays go dark together; InitScoreTarget or InitCollectTargets later shows the one
// the level uses.
void UIGameAdventure::HideGoals() {
    if (adventure_.scoreTarget) adventure_.scoreTarget->GetGameObject().SetActive(false);
    if (adventure_.treasureCollect) adventure_.treasureCollect->GetGameObject().SetActive(false);
}

// Also false while no config is loaded, so a caller that must tell "score level" from "no level"
// has to test _levelConfig itself.
bool UIGameAdventure::IsCollectionLevel() const {
    return _levelConfig && _levelConfig->WinCondition == WinCondition::Collection;
}

// --- the form's life

void UIGameAdventure::OnInit(const GameFramework::UserData& userData) {
    UIGameAdventureBase::OnInit(userData);
    HideGoals();
    if (adventure_.targetShow) adventure_.targetShow->GetGameObject().SetActive(false);
}

void UIGameAdventure::OnOpen(const GameFramework::UserData& userData) {
    // The ids come first: the load the base opening starts stamps them on the game's records.
    if (const auto stage = StageOf(userData)) _curAdventureLevel = *stage;
    // An opening that names no stage keeps the ids of the one before.
    _adventureId = _curAdventureLevel.adventureId;
    _currentLevel = _curAdventureLevel.levelId;
    if (adventure_.txtLevel) adventure_.txtLevel->SetText(fmt::format("Level {0}", _currentLevel));
    UIGameAdventureBase::OnOpen(userData);
}

void UIGameAdventure::OnRecycle() {
    UIGameAdventureBase::OnRecycle();
    _adventureId = 0;
    if (adventure_.treasureCollect) adventure_.treasureCollect->Reset();
    HideGoals();
}

// --- loading

engine::Task<void> UIGameAdventure::LoadGame() {
    return LoadAdventureGame(OpenToken());
}

engine::Task<void> UIGameAdventure::LoadAdventureGame(engine::CancellationToken token) {
    targetShown_ = false;
    // A copy, so that the whole load speaks of one stage even if the member changes during a wait.
    const AdventureLevelState stage = _curAdventureLevel;
    _levelConfig.reset();
    if (FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure)
        _levelConfig = co_await adventures->GetGameLevelConfig(stage);
    // The config request takes no token, so a load cancelled in the meantime is stopped here,
    // before it reports a missing level or creates a game.
    token.ThrowIfCancellationRequested();
    if (!_levelConfig) {
        engine::Log::Error("UIGameAdventure - level {0} of adventure {1} cannot be played",
                           stage.levelId, stage.adventureId);
        OnLevelMissing();
        co_return;
    }
    co_await engine::NextFrame(token);

    // The game shares this copy of the config, so resetting _levelConfig at the next load does not
    // touch it.
    auto level = std::make_shared<const GameLogic::AdventureGameLevelConfig>(*_levelConfig);
    // Makes the start record for both attempts below: with a snapshot the level resumes, without
    // one it starts from the beginning. Width and height are taken from the map only if the level
    // has one.
    auto startRecord = [&level](std::optional<GameLogic::AdventureGameSnapshotData> saved) {
        GameStateAdventureSerializableData data;
        data.LevelConfig = level;
        data.Snapshot = std::move(saved);
        if (level->Map) {
            data.Width = level->Map->Width();
            data.Height = level->Map->Height();
        }
        return data;
    };
    bool restoreFailed = false;
    {
        BlockGameAdventure& game = CreateGame();
        try {
            co_await game.Init(startRecord(
                Account().ReadAdventureGameSavedData(stage.adventureId, stage.levelId)));
        } catch (const GameLogic::GameRestoreError& e) {
            engine::Log::Error(
                "UIGameAdventure - the saved level cannot be resumed; it starts again:{0}",
                e.what());
            // Only noted here, because C++ does not allow co_await in a catch handler; the second
            // attempt follows below. Other exceptions leave the coroutine.
            restoreFailed = true;
        }
    }
    token.ThrowIfCancellationRequested();
    // The snapshot that failed is deleted, or the next opening would stumble over it again. The
    // half-restored game is shut down before a fresh one is created and started without a
    // snapshot.
    if (restoreFailed) {
        Account().DeleteAdventureGameData(stage.adventureId, stage.levelId);
        ShutDownGame();
        BlockGameAdventure& fresh = CreateGame();
        co_await fresh.Init(startRecord(std::nullopt));
        token.ThrowIfCancellationRequested();
    }
    StartGame();
}

void UIGameAdventure::OnLevelMissing() {
    // No level, no game: the player is told and taken back rather than left on an empty board.
    if (FrameworkComponents::UIManagerComponent* forms = Forms())
        forms->ShowToast(LevelMissingText, LevelMissingToastSeconds);
    Back();
}

void UIGameAdventure::OnGameCreated(BlockGameAdventure& game) {
    UIGameAdventureBase::OnGameCreated(game);
    game.SetAdventureUI(*this);
    // The handlers capture the stage by value and not the screen, so they write to the level this
    // game was created for, whatever the screen shows by then.
    const AdventureLevelState stage = _curAdventureLevel;
    game.GameOver.Add([stage] {
        if (AccountComponent* account = GameEntry::Account) {
            account->DeleteAdventureGameData(stage.adventureId, stage.levelId);
            account->Flush();
        }
    });
    // The save goes because a finished level must not be resumed. The completed level is what
    // UIAdventure::OnOpen reads to place the player on the map; one Flush after both changes
    // writes them together.
    game.GameWin.Add([stage] {
        if (AccountComponent* account = GameEntry::Account) {
            account->DeleteAdventureGameData(stage.adventureId, stage.levelId);
            account->SetAdventureHighestCompletedLevel(stage.adventureId, stage.levelId);
            account->Flush();
        }
    });
}

void UIGameAdventure::OnGameShutDown(BlockGameAdventure& game) {
    UIGameAdventureBase::OnGameShutDown(game);
    // Nothing of the game that is going may land on the next one.
    treasureCollectEffectManager.KillAll();
    if (adventure_.scoreTarget) adventure_.scoreTarget->Reset();
    if (adventure_.targetShow) adventure_.targetShow->GetGameObject().SetActive(false);
    targetShown_ = false;
}

void UIGameAdventure::OnGameInited() {
    // The banner has to hold its goal before TargetShow plays it.
    UpdateTargetShow();
    UIGameAdventureBase::OnGameInited();
}

void UIGameAdventure::UpdateTargetShow() {
    UIGameTargetShow* banner = adventure_.targetShow;
    if (!banner || !_levelConfig) return;
    if (adventure_.scoreTarget && adventure_.treasureCollect)
        banner->SetUIGame(*adventure_.scoreTarget, *adventure_.treasureCollect);
    if (IsCollectionLevel())
        banner->SetCollectionTarget(_levelConfig->TargetCollections);
    else
        banner->SetScoreTarget(_levelConfig->TargetScore);
}

void UIGameAdventure::ShowGameInit() {
    // Kept in a member, as the banner goes on playing after this call has returned.
    targetShow_ = TargetShow(GameToken());
}

engine::Task<void> UIGameAdventure::TargetShow(engine::CancellationToken token) {
    if (adventure_.targetShow) co_await adventure_.targetShow->Show(token);
    // Checked after the banner, so that a cancelled game does not bring its blocks out. Without a
    // banner the blocks come at once.
    token.ThrowIfCancellationRequested();
    ShowBlocks();
    targetShown_ = true;
}

void UIGameAdventure::RestartGame() {
    if (adventure_.treasureCollect) adventure_.treasureCollect->Reset();
    if (adventure_.scoreTarget) adventure_.scoreTarget->Reset();
    // The save is removed before the base restarts, since a load that still found it would resume
    // the old position instead of starting over.
    Account().DeleteAdventureGameData(_curAdventureLevel.adventureId, _curAdventureLevel.levelId);
    Account().Flush();
    UIGameAdventureBase::RestartGame();
}

// --- the rules' calls

void UIGameAdventure::InitScoreTarget(int targetScore, int currentScore) {
    // The two goal displays exclude each other: this one and InitCollectTargets both hide the
    // other's display before showing their own.
    if (adventure_.treasureCollect) adventure_.treasureCollect->GetGameObject().SetActive(false);
    if (!adventure_.scoreTarget) return;
    adventure_.scoreTarget->InitScore(targetScore, currentScore);
    adventure_.scoreTarget->GetGameObject().SetActive(true);
}

void UIGameAdventure::InitCollectTargets(
    const GameLogic::TreasureTargetList& targets,
    const std::optional<GameLogic::TreasureCountMap>& collections) {
    if (adventure_.scoreTarget) adventure_.scoreTarget->GetGameObject().SetActive(false);
    if (!adventure_.treasureCollect) return;
    adventure_.treasureCollect->GetGameObject().SetActive(true);
    adventure_.treasureCollect->Init(targets, collections, false);
}

void UIGameAdventure::AddScore(int scoreAdd, int currentScore) {
    // A gain of zero or less starts no animation and leaves nothing for the end of the level to
    // wait for.
    if (scoreAdd <= 0 || !adventure_.scoreTarget) return;
    AddTask(adventure_.scoreTarget->AddScore(scoreAdd, currentScore, GameToken()));
}

void UIGameAdventure::ShowTreasureCollect(GameLogic::TreasureCollectMap collectTreasures) {
    if (!gameBoard) return;
    // Returns while the icons are still flying; WaitForPresentations holds back the end of a
    // collection level until they have landed.
    treasureCollectEffectManager.ShowTreasureCollect(*gameBoard, collectTreasures);
}

std::unique_ptr<GameEffect::IBlockLineClear> UIGameAdventure::CreateClearLineEffect(
    std::vector<int> /*rowIndexes*/, std::vector<int> /*colIndexes*/,
    std::vector<GameLogic::Vector2Int> /*points*/, int scoreAdd, int comboCount) {
    // Without board, entities or sound the effect cannot be built, so this throws instead of
    // returning null.
    if (!gameBoard || !GameEntry::EntityManager || !Sound())
        throw std::logic_error("UIGameAdventure - the clear presentation lacks its services");
    auto effect = std::make_unique<GameEffect::BlockClearLineSerial>(
        *gameBoard, gameBoard->ClearEffectContainerObject(), gameBoard->ClearLineEffectAsset(),
        GameEffect::BlockClearLineSerial::Services{*GameEntry::EntityManager, *Sound()},
        GameToken());
    if (comboCount > 0) PlayComboSound(comboCount);
    // This task runs later than the code around it, so it looks up the game and its score at that
    // moment. With no gain, no game or no score display it returns a finished task, which gives
    // the effect something to await.
    effect->AddAdditionTask([this, scoreAdd]() -> engine::Task<void> {
        BlockGameAdventure* game = CurrentGame();
        if (scoreAdd <= 0 || !game || !adventure_.scoreTarget) return engine::CompletedTask();
        // Pending for the end of the level as well as for the clear itself.
        AddScore(scoreAdd, game->CurrentScore());
        return adventure_.scoreTarget->AddScore(scoreAdd, game->CurrentScore(), GameToken());
    });
    return effect;
}

void UIGameAdventure::SaveGame() {
    BlockGameAdventure* game = CurrentGame();
    // A game without block groups has no position worth resuming, so an existing save is left as
    // it is.
    if (!game || !game->BlockGroupDataArray()) return;
    AccountComponent& account = Account();
    account.SaveAdventureGameData(_curAdventureLevel.adventureId, _curAdventureLevel.levelId,
                                  game->GetSnapshot());
    // Written through at once: a level killed between two moves resumes at the last one.
    account.Flush();
}

// --- the end of a level

void UIGameAdventure::ShowGameWin() {
    endFlow_ = GameWinFlow(GameToken());
}

engine::Task<void> UIGameAdventure::WaitForPresentations(engine::CancellationToken token) {
    // Score animations and other queued tasks come first, then on collection levels the treasure
    // flights, which end 900 ms after the last landing. A score level does not wait for flights.
    co_await uiTasks.WaitAllTasksCompleted(token);
    if (IsCollectionLevel()) co_await treasureCollectEffectManager.WaitAllCompleted(token);
    token.ThrowIfCancellationRequested();
}

engine::Task<void> UIGameAdventure::GameWinFlow(engine::CancellationToken token) {
    co_await WaitForPresentations(token);
    UIGameAdventureBase::ShowGameWin();
    // The callback can come much later, so three things are tested: the token for a game that was
    // cancelled, the weak reference for a screen that was destroyed, and Available for one that
    // still exists but is not in use.
    AfterInterstitial("", [screen = engine::WeakRef<UIGameAdventure>(*this), token] {
        if (token.IsCancellationRequested()) return;
        if (UIGameAdventure* live = screen.Get(); live && live->Available())
            live->ShowGameWinPopup();
    });
}

void UIGameAdventure::ShowGameWinPopup() {
    BlockGameAdventure* game = CurrentGame();
    FrameworkComponents::UIManagerComponent* forms = Forms();
    if (!game || !_levelConfig || !forms) return;
    // Everything the popup shows is copied into its data before this screen closes, because the
    // popup outlives it. The two win conditions have popups of their own.
    auto data = std::make_shared<UIGameAdventureWinFormData>();
    data->WinCondition = _levelConfig->WinCondition;
    data->AdventureStage = _curAdventureLevel;
    data->Score = game->CurrentScore();
    data->TargetScore = _levelConfig->TargetScore;
    data->Collections = _levelConfig->TargetCollections;
    data->Next = [] {};
    forms->OpenUIForm(IsCollectionLevel() ? Constant::UIFormType::UIGameAdventureCollectionWin
                                          : Constant::UIFormType::UIGameAdventureScoreWin,
                      std::move(data));
    Close(true);
}

void UIGameAdventure::ShowGameOver() {
    endFlow_ = GameOverFlow(GameToken());
}

engine::Task<void> UIGameAdventure::GameOverFlow(engine::CancellationToken token) {
    co_await WaitForPresentations(token);
    UIGameAdventureBase::ShowGameOver();
    AfterInterstitial(GameOverAdScene, [screen = engine::WeakRef<UIGameAdventure>(*this), token] {
        if (token.IsCancellationRequested()) return;
        if (UIGameAdventure* live = screen.Get(); live && live->Available())
            live->ShowGameOverPopup();
    });
}

// Unlike a win, this leaves the screen open beneath the popup, because RetryAction restarts the
// level on it. The action holds the screen weakly and does nothing once it is gone or unavailable.
void UIGameAdventure::ShowGameOverPopup() {
    BlockGameAdventure* game = CurrentGame();
    FrameworkComponents::UIManagerComponent* forms = Forms();
    if (!game || !_levelConfig || !forms) return;
    auto data = std::make_shared<UIAdventureGameLoseData>();
    data->WinCondition = _levelConfig->WinCondition;
    data->GotScore = game->CurrentScore();
    data->TargetScore = _levelConfig->TargetScore;
    // Exported now, so the popup shows the counts at the moment of losing.
    data->GotCollections = game->TreasureCollections().ExportData();
    data->TargetCollections = _levelConfig->TargetCollections;
    data->RetryAction = [screen = engine::WeakRef<UIGameAdventure>(*this)] {
        if (UIGameAdventure* live = screen.Get(); live && live->Available()) live->RestartGame();
    };
    forms->OpenUIForm(IsCollectionLevel() ? Constant::UIFormType::UIGameOverAdventureCollection
                                          : Constant::UIFormType::UIGameOverAdventureScore,
                      std::move(data));
}

// --- buttons

void UIGameAdventure::ReplayGame() {
    // Tested at the press and again after the interstitial step, since the screen can close in
    // between.
    if (this->Closed() || !this->Available()) return;
    AfterInterstitial(ReplayAdScene, [screen = engine::WeakRef<UIGameAdventure>(*this)] {
        if (UIGameAdventure* live = screen.Get(); live && live->Available()) live->RestartGame();
    });
}

void UIGameAdventure::Back() {
    // A second press, or one that comes while the screen is closing, does nothing.
    if (this->Closed()) return;
    const int adventureId = _curAdventureLevel.adventureId;
    Close(true);
    FrameworkComponents::UIManagerComponent* forms = Forms();
    if (!forms) return;
    if (forms->CanOpenUIForm(Constant::UIFormType::UIAdventure)) {
        auto data = std::make_shared<UIGameFormData>();
        // Has to be stored as an int: UIAdventure::AdventureIdOf reads it with any_cast<int>, and
        // another type would count as no id and open the current challenge instead.
        data->GameData = adventureId;
        forms->OpenUIForm(Constant::UIFormType::UIAdventure, std::move(data));
        return;
    }
    // No map in this build: home, as every other way out.
    forms->GotoHome();
}

}  // namespace Velmora::scripts::UI
