#pragma once

#include "app_shell/constant/UIFormType.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/framework_ext/UGuiForm.h"
#include "app_shell/sound/BgmPlayer.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/events/EventBus.h"
#include "game_rules/events/MusicSwitchEventArgs.h"
#include "game_rules/ports/IUIGame.h"
#include "screens/effects/ComboPraiseRules.h"
#include "screens/effects/ScoreBanners.h"
#include "screens/effects/UIGamePopScore.h"
#include "screens/effects/UIPopPraiseText.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBlockItemDragHandler.h"
#include "screens/game/GameBoard.h"
#include "screens/game/GameScreenServices.h"
#include "screens/game/PresentationTasks.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/popup/UIGameRevivalFormData.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::scripts::UI {

// The base of both game screens. It owns the running game from its creation to its shutdown,
// fills the three offer slots from the game's offer, forwards the frames to the game, reveals
// new offers with a stagger, keeps the presentation work still running (the end of a game and
// the revival offer wait for it), offers the revival, and gives the modes their clear
// feedback utilities. It is the game's screen (IUIGame); a mode overrides the interface's
// operations where it presents differently.
//
// Everything a game starts on the screen (its presentation tasks, the staggered reveal, the
// revival offer, a mode's end-of-game flow) is tied to that game: shutting the game down (the
// screen closes, a replay) cancels all of it, so nothing ever reaches a game that is gone.
//
// T2: the open data; T1: the game (a BlockGame over TData, TMap, TSnapshot); TUI: the screen
// interface of the mode's rules (IUIGame or one derived from it).
template <class T2, class T1, class TData = typename T1::DataType,
          class TMap = typename T1::MapType, class TSnapshot = typename T1::SnapshotType,
          class TUI = GameLogic::IUIGame>
requires std::derived_from<T1, GameLogic::BlockGame<TData, TMap, TSnapshot>> &&
    std::derived_from<TUI, GameLogic::IUIGame>
class UIGameBase : public REDivu::GFExtend::UGuiFormT<T2>, public TUI {
    using FormBase = REDivu::GFExtend::UGuiFormT<T2>;

  public:
    using GameType = T1;
    using DataType = TData;
    using Vector2Int = GameLogic::Vector2Int;

    static constexpr int SlotCount = 3;
    // The light shake's strength; the strong one doubles it.
    static constexpr engine::Vector2 ShakeStrengthBase{5.0F, 5.0F};
    // Between the reveals of two neighbouring slots.
    static constexpr double SlotRevealStep = 0.05;
    static constexpr auto RevivalOfferDelay = std::chrono::milliseconds(1000);
    static constexpr double MusicStartDelay = 3.0;

    // The screen's template parts, set by its view factory before the first open.
    struct Parts {
        GameBoard* gameBoard = nullptr;
        engine::GameObject* blockGroupSlotContainer = nullptr;
        // Fills a fresh slot root (the slot template).
        std::function<UIBlockGroupSlot&(engine::GameObject& root)> blockGroupSlotTemplate;
        // Fills a fresh group root and hands over the view that owns it (the group template).
        std::function<std::unique_ptr<BlockGroup>(engine::GameObject& root)> blockGroupTemplate;
        engine::GameObject* popScoreContainer = nullptr;
        NoSpaceLeftTips* noSpaceLeftTips = nullptr;  // may be absent
    };

    UIGameBase() = default;
    ~UIGameBase() override = default;

    // A game screen appears at once; only popups fade in.
    bool FadeInOnOpen() const override { return false; }

    void Bind(Parts parts, GameScreenServices services) {
        parts_ = std::move(parts);
        services_ = std::move(services);
        gameBoard = parts_.gameBoard;
        popScoreContainer = parts_.popScoreContainer;
        noSpaceLeftTips = parts_.noSpaceLeftTips;
    }

    // --- the game's screen (IUIGame)
    void RefreshBlockGroups() override {
        for (UIBlockGroupSlot* slot : blockGroupSlots)
            if (!slot->Empty()) slot->ClearBlock(true);
        if (!currentGame || !currentGame->BlockGroupDataArray()) return;
        const GameLogic::BlockGroupDataList& groups = *currentGame->BlockGroupDataArray();
        const std::size_t count = std::min(groups.size(), blockGroupSlots.size());
        for (std::size_t i = 0; i < count; ++i) {
            std::unique_ptr<BlockGroup> view;
            if (groups[i]) {
                view = CreateBlockGroup(groups[i]);
                view->SetBlockGroupIndex(static_cast<int>(i));
            }
            blockGroupSlots[i]->SetBlock(std::move(view));
        }
        RefreshBlocksPlaceable();
    }
    void ShowGameOver() override { StopMusic(); }
    void ShowGameWin() override { StopMusic(); }
    void ShowRevivalCountDown() override {
        StopMusic();
        revivalAnswered_ = false;
        revivalFlow_ = RevivalFlow(GameToken());
    }
    void SaveGame() override {}
    void ShowBlocks() override {
        std::erase_if(revealTasks_, [](const engine::Task<void>& task) {
            return !task.IsValid() || task.IsCompleted();
        });
        for (std::size_t i = 0; i < blockGroupSlots.size(); ++i) {
            revealTasks_.push_back(
                DelayShowSlotBlocks(engine::WeakRef<UIBlockGroupSlot>(*blockGroupSlots[i]),
                                    static_cast<double>(i) * SlotRevealStep, GameToken()));
        }
        OnBlocksShowed();
    }
    std::unique_ptr<GameEffect::IBlockLineClear> CreateClearLineEffect(
        std::vector<int> /*rowIndexes*/, std::vector<int> /*colIndexes*/,
        std::vector<Vector2Int> /*cells*/, int /*scoreAdd*/, int /*comboCount*/) override {
        // Each mode makes its own clear presentation.
        return nullptr;
    }
    void ShowNoSpaceLeftTips() override {
        if (noSpaceLeftTips) noSpaceLeftTips->Show();
    }
    std::int32_t WatchVideoCount() const override { return watchVideoCount_; }
    void Shake(int strength) override {
        if (!shakeArea) return;
        // A shake ends exactly where it began: finish the last one first, so a new shake never
        // takes a displaced content as its resting place.
        shake_.Complete();
        engine::tween::ShakeSettings settings;
        const bool strong = strength > 1;
        const engine::Vector2 amplitude = strong ? ShakeStrengthBase * 2.0F : ShakeStrengthBase;
        settings.duration = strong ? 0.5 : 0.35;
        settings.strength = {amplitude.x, amplitude.y, 0.0F};
        settings.vibrato = strong ? 20 : 15;
        settings.randomness = strong ? 15.0F : 10.0F;
        settings.snapping = false;
        settings.fadeOut = true;
        shake_ = engine::tween::ShakeAnchored(Tweens(), *shakeArea, settings);
    }
    engine::Task<void> ShowPraiseText(GameLogic::PraiseType praiseType,
                                      GameLogic::Vector2 position) override {
        return RunPraiseText(praiseType, position, GameToken());
    }
    void RefreshBlocksPlaceable() override {
        if (!currentGame) return;
        for (UIBlockGroupSlot* slot : blockGroupSlots) {
            if (GameLogic::IBlockGroup* group = slot->BlockGroup())
                slot->SetBlockGroupDisable(!currentGame->CanPlaceBlock(*group));
        }
    }

    // --- the base's own steps, which the modes change
    // Each mode makes, initialises and starts its game.
    virtual engine::Task<void> LoadGame() { return engine::CompletedTask(); }
    virtual void OnGameInited() { ShowGameInit(); }
    virtual void ShowGameInit() {}
    virtual void RestartGame() {
        ShutDownGame();
        StartLoad();
    }
    virtual void OnGameCreated(T1& game) {
        HideBlocks();
        game.OnGameInited.Add([this] { OnGameInited(); });
    }
    virtual void OnGameStart(T1& /*game*/) {
        if (bgmPlayer) bgmPlayer->Play(static_cast<float>(MusicStartDelay));
    }
    virtual void OnGameShutDown(T1& /*game*/) {
        StopMusic();
        ClearBlockGroupSlots();
    }
    virtual std::unique_ptr<BlockGroup> CreateBlockGroup(
        std::shared_ptr<GameLogic::BlockGroupData<>> data) {
        engine::GameObject& root =
            this->GetGameObject().GetScene().CreateObject("BlockGroup", nullptr);
        std::unique_ptr<BlockGroup> view = parts_.blockGroupTemplate(root);
        view->SetBlockPieceSize(GameBoard::CELL_SIZE);
        view->SetBlockSpan(GameBoard::CELL_SPAN);
        root.SetActive(true);
        if (data) view->SetBlockGroupData(std::move(data));
        view->SetScale(false);
        return view;
    }
    virtual void OnBlocksShowed() {}

    // --- for the modes
    T1* CurrentGame() const { return currentGame.get(); }
    // Makes the game, wires it to the board, the relay and this screen, and keeps it.
    T1& CreateGame() {
        gameLifetime_ = engine::CancellationSource();
        gameContext_.reset();
        gameContext_.emplace(services_.MakeGameContext());
        auto game = std::make_unique<T1>(*gameContext_);
        game->SetBoard(*gameBoard);
        if (_blockDragHandler) _blockDragHandler->SetDragHandler(game.get());
        game->SetUI(*this);
        T1& made = *game;
        currentGame = std::move(game);
        OnGameCreated(made);
        return made;
    }
    void StartGame() {
        if (!currentGame) return;
        currentGame->StartGame();
        OnGameStart(*currentGame);
    }
    // The whole sequence for a start record (none: a new game).
    engine::Task<void> NewGame(std::optional<TData> data) {
        ShutDownGame();
        T1& game = CreateGame();
        const engine::CancellationToken token = GameToken();
        co_await game.Init(data ? std::move(*data) : TData());
        token.ThrowIfCancellationRequested();
        StartGame();
    }
    void ShutDownGame() {
        if (!currentGame) return;
        gameLifetime_.Cancel();
        uiTasks.CancelAll();
        shake_.Complete();
        currentGame->ShutDown();
        OnGameShutDown(*currentGame);
        if (_blockDragHandler) _blockDragHandler->SetDragHandler(nullptr);
        // Freed next frame: whoever asked for the shutdown may still be inside the game.
        retiredGames_.push_back(std::move(currentGame));
        if (noSpaceLeftTips) noSpaceLeftTips->Hide();
    }
    void ClearBlockGroupSlots() {
        for (UIBlockGroupSlot* slot : blockGroupSlots)
            slot->ClearBlock(true);
    }
    void HideBlocks() {
        for (UIBlockGroupSlot* slot : blockGroupSlots)
            slot->HideBlock();
    }
    void AddTask(engine::Task<void> task) { uiTasks.AddTask(std::move(task)); }
    bool IsAllTasksCompleted() { return uiTasks.IsAllTasksCompleted(); }
    engine::Task<void> WaitAllTasksCompleted() {
        return uiTasks.WaitAllTasksCompleted(GameToken());
    }
    void PlayComboSound(int comboCount) {
        if (GameLogic::ISoundManager* sound = Sound())
            ComboPraiseRules::PlayComboSound(*sound, comboCount);
    }
    static GameLogic::PraiseType GetPraiseType(int clearCount) {
        return ComboPraiseRules::GetPraiseType(clearCount);
    }
    // A pooled score pop under the pop container, where the score was made.
    void ShowPopScore(int scoreAdd, engine::Vector3 worldPosition, GameLogic::PraiseType praise) {
        if (!popScoreContainer || !services_.TakePopScore) return;
        UIGamePopScore* pop = services_.TakePopScore();
        if (!pop) return;
        pop->GetGameObject().SetParent(popScoreContainer, true);
        pop->Show(worldPosition, scoreAdd, praise);
    }
    // The mean world position of the board cells, clamped into the limit's world rectangle.
    engine::Vector3 GetTextShowPosition(std::span<const Vector2Int> cells,
                                        const engine::RectTransform* limit) const {
        engine::Vector3 position = gameBoard->GetCellCenter(cells);
        position.z = 0.0F;
        if (limit) {
            const auto corners = limit->GetWorldCorners();  // bottom-left first, top-right third
            position.x = std::clamp(position.x, std::min(corners[0].x, corners[2].x),
                                    std::max(corners[0].x, corners[2].x));
            position.y = std::clamp(position.y, std::min(corners[0].y, corners[2].y),
                                    std::max(corners[0].y, corners[2].y));
        }
        return position;
    }
    // The answer to the revival offer; only the first answer of an offer counts.
    void ConfirmRevivalCallback(bool watched) {
        if (revivalAnswered_ || !currentGame) return;
        revivalAnswered_ = true;
        if (watched) {
            ++watchVideoCount_;
            currentGame->Revival();
        } else {
            ShowGameOver();
        }
    }
    const std::vector<UIBlockGroupSlot*>& BlockGroupSlots() const { return blockGroupSlots; }
    GameBoard* Board() const { return gameBoard; }
    engine::GameObject* PopScoreContainer() const { return popScoreContainer; }
    std::size_t PendingTaskCount() { return uiTasks.PendingCount(); }

  protected:
    const GameScreenServices& ScreenServices() const { return services_; }

    // --- the form's life
    void OnInit(const GameFramework::UserData& userData) override {
        FormBase::OnInit(userData);
        engine::GameObject& root = this->GetGameObject();
        if (engine::GameObject* content = root.FindChild("Content"))
            shakeArea = &content->Transform();
        _blockDragHandler = &root.template GetOrAddComponent<GameBlockItemDragHandler>();
        if (!bgmPlayer)
            bgmPlayer = &root.template GetOrAddComponent<FrameworkComponents::BgmPlayer>();
        InitBlockGroupSlots();
    }
    void OnOpen(const GameFramework::UserData& userData) override {
        FormBase::OnOpen(userData);
        openLifetime_ = engine::CancellationSource();
        StartLoad();
        if (GameFramework::EventBus* bus = GameEntry::Event) {
            musicSubscription_ = bus->Subscribe<Events::MusicSwitchEventArgs>(
                this, "OnMusicSwitchChanged",
                [this](const void*, const Events::MusicSwitchEventArgs& args) {
                    OnMusicSwitchChanged(args);
                });
        }
    }
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override {
        FormBase::OnClose(isShutdown, userData);
        if (GameFramework::EventBus* bus = GameEntry::Event) bus->Unsubscribe(musicSubscription_);
        openLifetime_.Cancel();
        ShutDownGame();
    }
    void OnRecycle() override {
        FormBase::OnRecycle();
        watchVideoCount_ = 0;
        if (noSpaceLeftTips) noSpaceLeftTips->Hide();
    }
    void OnUpdate(double elapseSeconds, double realElapseSeconds) override {
        FormBase::OnUpdate(elapseSeconds, realElapseSeconds);
        retiredGames_.clear();
        if (currentGame && !currentGame->IsEnd()) {
            currentGame->OnUpdate(static_cast<float>(elapseSeconds),
                                  static_cast<float>(realElapseSeconds));
        }
    }
    // Only when the screen goes without having been closed: its views may be going too, so
    // the game and everything it started are dropped without touching them.
    void OnDestroy() override {
        openLifetime_.Cancel();
        gameLifetime_.Cancel();
        uiTasks.CancelAll();
        currentGame.reset();
        retiredGames_.clear();
        FormBase::OnDestroy();
    }

    // Cancelled when the running game shuts down; every wait a screen starts for its game takes
    // it.
    engine::CancellationToken GameToken() const { return gameLifetime_.Token(); }
    // Cancelled when the screen closes.
    engine::CancellationToken OpenToken() const { return openLifetime_.Token(); }

    static engine::tween::TweenManager& Tweens() { return engine::tween::TweenManager::Current(); }
    // The sound service of the games this screen makes; none before the first.
    GameLogic::ISoundManager* Sound() const {
        return gameContext_ ? &gameContext_->SoundManager : nullptr;
    }
    static FrameworkComponents::UIManagerComponent* Forms() { return GameEntry::UIManager; }

    void StopMusic() {
        if (bgmPlayer) bgmPlayer->Stop();
    }

    // --- template references
    GameBoard* gameBoard = nullptr;
    engine::GameObject* popScoreContainer = nullptr;
    NoSpaceLeftTips* noSpaceLeftTips = nullptr;
    FrameworkComponents::BgmPlayer* bgmPlayer = nullptr;
    engine::RectTransform* shakeArea = nullptr;
    std::vector<UIBlockGroupSlot*> blockGroupSlots;
    GameBlockItemDragHandler* _blockDragHandler = nullptr;

    std::unique_ptr<T1> currentGame;
    PresentationTasks uiTasks;

  private:
    void InitBlockGroupSlots() {
        engine::Scene& scene = this->GetGameObject().GetScene();
        for (UIBlockGroupSlot* slot : blockGroupSlots)
            scene.Destroy(slot->GetGameObject());
        blockGroupSlots.clear();
        if (!parts_.blockGroupSlotContainer || !parts_.blockGroupSlotTemplate) return;
        for (int i = 0; i < SlotCount; ++i) {
            engine::GameObject& root = scene.CreateObject(fmt::format("BlockGroupSlot{0}", i),
                                                          parts_.blockGroupSlotContainer);
            blockGroupSlots.push_back(&parts_.blockGroupSlotTemplate(root));
        }
    }

    // Runs the mode's load for this opening; a load that fails leaves the screen without a
    // game, says so, and the player can still go home.
    void StartLoad() { loading_ = RunLoad(OpenToken()); }
    engine::Task<void> RunLoad(engine::CancellationToken token) {
        try {
            co_await LoadGame();
        } catch (const engine::TaskCanceled&) {
        } catch (const std::exception& e) {
            if (!token.IsCancellationRequested()) {
                engine::Log::Error("UIGameBase - LoadGame failed:{0}", e.what());
                OnLoadFailed();
            }
        }
    }
    virtual void OnLoadFailed() {}

    engine::Task<void> DelayShowSlotBlocks(engine::WeakRef<UIBlockGroupSlot> slot, double delay,
                                           engine::CancellationToken token) {
        if (delay > 0) co_await engine::DelaySeconds(delay, token);
        if (UIBlockGroupSlot* live = slot.Get()) live->ShowBlock();
    }

    engine::Task<void> RunPraiseText(GameLogic::PraiseType praiseType, GameLogic::Vector2 position,
                                     engine::CancellationToken token) {
        if (!popScoreContainer) co_return;
        UIPopPraiseText& text = UIPopPraiseText::Create(*popScoreContainer);
        text.SetPraiseType(praiseType);
        text.SetLocalPosition({position.x, position.y, 0.0F});
        co_await text.Show(token);
    }

    engine::Task<void> RevivalFlow(engine::CancellationToken token) {
        co_await uiTasks.WaitAllTasksCompleted(token);
        co_await engine::Delay(RevivalOfferDelay, token);
        FrameworkComponents::UIManagerComponent* forms = Forms();
        auto data = std::make_shared<UIGameRevivalFormData>();
        data->ConfirmRevivalCallback = [this, token](bool watched) {
            if (!token.IsCancellationRequested()) ConfirmRevivalCallback(watched);
        };
        const int serial =
            forms ? forms->OpenUIForm(Constant::UIFormType::UIGameRevivalCountDown, data)
                  : FrameworkComponents::UIManagerComponent::kNoFormRow;
        if (serial == FrameworkComponents::UIManagerComponent::kNoFormRow) {
            // No countdown in this build: the offer cannot be made, so the loss is presented as
            // for a game without revival.
            co_await PresentLossWithoutOffer(token);
            co_return;
        }
        if (serial > 0) {
            forms->AddOpenCallback(serial, [this, token](GameFramework::UIFormLogic*,
                                                         std::optional<std::string> error) {
                if (!error || token.IsCancellationRequested()) return;
                engine::Log::Error("UIGameBase - revival popup failed:{0}", *error);
                revivalFlow_ = PresentLossWithoutOffer(token);
            });
        }
    }

    engine::Task<void> PresentLossWithoutOffer(engine::CancellationToken token) {
        if (revivalAnswered_ || !currentGame) co_return;
        revivalAnswered_ = true;
        ShowNoSpaceLeftTips();
        T1* game = currentGame.get();
        try {
            co_await game->ShowFillBoardFullEffect(false);
        } catch (const engine::TaskCanceled&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("UIGameBase - board fill effect failed:{0}", e.what());
        }
        token.ThrowIfCancellationRequested();
        ShowGameOver();
    }

    void OnMusicSwitchChanged(const Events::MusicSwitchEventArgs& args) {
        if (!bgmPlayer) return;
        if (args.IsOn)
            bgmPlayer->Play(0.0F);
        else
            bgmPlayer->Stop();
    }

    Parts parts_;
    GameScreenServices services_;
    std::int32_t watchVideoCount_ = 0;
    bool revivalAnswered_ = false;
    engine::tween::MotionHandle shake_;
    GameFramework::SubscriptionToken musicSubscription_{};
    std::vector<std::unique_ptr<T1>> retiredGames_;
    std::optional<GameLogic::GameContext> gameContext_;
    // Declared after what they touch, so they go first.
    engine::CancellationSource openLifetime_;
    engine::CancellationSource gameLifetime_;
    engine::Task<void> loading_;
    engine::Task<void> revivalFlow_;
    std::vector<engine::Task<void>> revealTasks_;
};

}  // namespace Velmora::scripts::UI
