#include "screens/app/Autoplay.h"

#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "engine/core/Log.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Surface.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/UIManager.h"
#include "game_rules/play/GreedyPlacement.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBoard.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/popup/UIGameOverClassic.h"
#include "screens/popup/UIGameRevival.h"
#include "screens/popup/UIPopRate.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Velmora::scripts::UI {

namespace {

struct Move {
    std::size_t slot = 0;
    GameLogic::Vector2Int anchor;
};

UIGameClassic* ClassicScreen() {
    if (GameEntry::UI == nullptr) return nullptr;
    return dynamic_cast<UIGameClassic*>(GameEntry::UI->GetUIForm(UIGameClassic::AssetName));
}

UIPopRate* RatePopup() {
    if (GameEntry::UI == nullptr) return nullptr;
    return dynamic_cast<UIPopRate*>(GameEntry::UI->GetUIForm(UIPopRate::AssetName));
}

UIGameOverClassicBase* ResultPopup() {
    if (GameEntry::UI == nullptr) return nullptr;
    for (GameFramework::UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms())
        if (auto* popup = dynamic_cast<UIGameOverClassicBase*>(form)) return popup;
    return nullptr;
}

bool WaitingForPlayer(const UIGameClassic& screen) {
    const auto* game = screen.CurrentGame();
    if (game == nullptr || game->State() != GameLogic::BlockGameBase::GameState::Playing)
        return false;
    for (const UIBlockGroupSlot* slot : screen.BlockGroupSlots())
        if (slot->IsBusy() || (!slot->Empty() && !slot->BlockVisible())) return false;
    return true;
}

// The offer as the slots show it; an empty slot is an empty entry.
std::optional<Move> ChooseMove(const UIGameClassic& screen) {
    GameLogic::BlockGroupDataList offer;
    for (const UIBlockGroupSlot* slot : screen.BlockGroupSlots()) {
        const BlockGroup* group = slot->GroupView();
        offer.push_back(group != nullptr ? group->Data() : nullptr);
    }
    const auto placement =
        GameLogic::ChooseGreedyPlacement(*screen.CurrentGame()->blockDataMap(), offer);
    if (!placement) return std::nullopt;
    return Move{static_cast<std::size_t>(placement->slot), placement->anchor};
}

// The first object of that name at any depth under root.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& child = root.Child(i);
        if (child.Name() == name) return &child;
        if (engine::GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// The board as one line, row by row from y 0, '#' for a filled cell.
std::string BoardLine(const GameLogic::BlockDataMapExtra& board) {
    std::string line;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x)
            line += board.HasSet(GameLogic::Vector2Int(x, y)) ? '#' : '.';
    }
    return line;
}

engine::Vector2 WorldOf(const engine::Component& view) {
    return view.Transform().Position().XY();
}

}  // namespace

bool Autoplay::ClassicWaitsForPlayer() {
    const UIGameClassic* screen = ClassicScreen();
    return screen != nullptr && WaitingForPlayer(*screen);
}

Autoplay::Autoplay(AppShell::Application& app, Options options)
    : app_(app), options_(std::move(options)) {}

void Autoplay::Step() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!script_.empty()) {
        Send(script_.front());
        script_.pop_front();
        wait_ = options_.StepFrames;
        return;
    }
    if (Done()) return;
    if (PlanRevival()) return;
    if (PlanRate()) return;
    if (PlanReplay()) return;
    PlanMove();
}

// A move is planned in two halves: the press and lift first, then — once the lifted group
// shows where its top-left cell is — the glide that puts that cell on the target.
bool Autoplay::PlanMove() {
    UIGameClassic* screen = ClassicScreen();
    if (screen == nullptr || !WaitingForPlayer(*screen)) return false;
    LogTurn(*screen);
    const int score = screen->Score();
    if (score != lastScore_) {
        if (score > lastScore_ + 20) Screenshot("clear");
        lastScore_ = score;
    }
    const auto move = ChooseMove(*screen);
    if (!move) return false;  // the game is about to end by itself
    UIBlockGroupSlot& slot = *screen->BlockGroupSlots()[move->slot];
    const engine::Vector2 press = WorldOf(slot) + engine::Vector2{11, -7};
    const engine::Vector2 lifted = press + engine::Vector2{0, 40};
    Send(engine::InputEvent::Down(press));
    script_.push_back(engine::InputEvent::Move(lifted));
    // The glide is computed one step later, from the lifted group's own anchor.
    script_.push_back(engine::InputEvent::Move({-1, -1}));
    wait_ = options_.StepFrames;
    pendingSlot_ = move->slot;
    pendingAnchor_ = move->anchor;
    pendingLift_ = lifted;
    return true;
}

// Each settled turn the player is offered, once: a run killed at any instant can be checked
// against the turns it went through.
void Autoplay::LogTurn(const UIGameClassic& screen) {
    const auto* game = screen.CurrentGame();
    std::string turn = fmt::format("placements {0}, score {1}, board {2}", game->PlaceCount(),
                                   game->GetScore(), BoardLine(*game->blockDataMap()));
    if (turn == lastTurn_) return;
    engine::Log::Info("Autoplay - turn: {0}", turn);
    lastTurn_ = std::move(turn);
}

// The revival offer: the scripted player asks for the video and closes it at once, so its
// game goes on to the result without waiting out the countdown.
bool Autoplay::PlanRevival() {
    auto* revival =
        GameEntry::UI
            ? dynamic_cast<UIGameRevival*>(GameEntry::UI->GetUIForm(UIGameRevival::AssetName))
            : nullptr;
    if (revival == nullptr) {
        revivalTapped_ = false;
        return false;
    }
    engine::GameObject* video = app_.Host().GetScene().Find("RewardedVideoStandIn");
    if (video != nullptr && video->ActiveInHierarchy()) {
        engine::GameObject* close = FindDescendant(*video, "BtnClose");
        if (close == nullptr) return true;
        Screenshot("video");
        const engine::Vector2 at = close->Transform().Position().XY();
        Send(engine::InputEvent::Down(at));
        script_.push_back(engine::InputEvent::Up(at));
        wait_ = kResultPauseFrames;
        return true;
    }
    if (revivalTapped_ || revival->Answered()) return true;
    if (!revivalSeen_) {
        // It grows in first, as the result popup does.
        revivalSeen_ = true;
        wait_ = kResultPauseFrames;
        return true;
    }
    engine::GameObject* button = FindDescendant(revival->GetGameObject(), "BtnRevival");
    if (button == nullptr) return true;
    Screenshot("revival");
    revivalTapped_ = true;
    revivalSeen_ = false;
    const engine::Vector2 at = button->Transform().Position().XY();
    Send(engine::InputEvent::Down(at));
    script_.push_back(engine::InputEvent::Up(at));
    wait_ = options_.StepFrames;
    return true;
}

// The rating popup that a "Play Again" opened: five stars once they take taps; the result
// popup under it then takes the next "Play Again".
bool Autoplay::PlanRate() {
    UIPopRate* rate = RatePopup();
    if (rate == nullptr) return false;
    replayTapped_ = false;
    if (rate->IsAnimating() || rate->Score() > 0) return true;
    engine::GameObject* star = FindDescendant(rate->GetGameObject(), "Star5");
    if (star == nullptr) return true;
    Screenshot("rate");
    const engine::Vector2 at = star->Transform().Position().XY();
    engine::Log::Info("Autoplay - rating popup: five stars");
    Send(engine::InputEvent::Down(at));
    script_.push_back(engine::InputEvent::Up(at));
    wait_ = options_.StepFrames;
    return true;
}

bool Autoplay::PlanReplay() {
    UIGameOverClassicBase* popup = ResultPopup();
    if (popup == nullptr) {
        resultSeen_ = false;
        replayTapped_ = false;
        resultCounted_ = false;
        return false;
    }
    if (!popup->ButtonsShown() || popup->IsRolling() || replayTapped_) return true;
    if (!resultSeen_) {
        // The button row grows in after it is shown: a finger waits for it.
        resultSeen_ = true;
        wait_ = kResultPauseFrames;
        return true;
    }
    Screenshot("result");
    engine::GameObject* play = FindDescendant(popup->GetGameObject(), "BtnPlay");
    if (play == nullptr) {
        engine::Log::Error("Autoplay - the result popup has no play button");
        return true;
    }
    const engine::Vector2 at = play->Transform().Position().XY();
    if (!resultCounted_) {
        resultCounted_ = true;
        ++gamesFinished_;
        engine::Log::Info("Autoplay - game {0} over after {1} placement(s) in all, score {2}",
                          gamesFinished_, placements_, lastScore_);
        lastScore_ = 0;
    }
    replayTapped_ = true;
    if (Done()) return true;
    Send(engine::InputEvent::Down(at));
    script_.push_back(engine::InputEvent::Up(at));
    wait_ = options_.StepFrames;
    return true;
}

void Autoplay::Send(const engine::InputEvent& event) {
    engine::InputEvent sent = event;
    if (event.type == engine::InputEvent::Type::PointerMove && event.position.x < 0) {
        // The glide: where the lifted group's top-left cell must go.
        UIGameClassic* screen = ClassicScreen();
        const BlockGroup* group =
            screen ? screen->BlockGroupSlots()[pendingSlot_]->GroupView() : nullptr;
        const GameBoardCell* cell =
            screen ? screen->Board()->GetCellByIndex2D(pendingAnchor_) : nullptr;
        engine::Vector2 end = pendingLift_;
        if (group != nullptr && cell != nullptr) {
            const GameLogic::Vector2 anchor = group->LeftTopPosition();
            end += WorldOf(*cell) - engine::Vector2{anchor.x, anchor.y};
        }
        constexpr int kGlideSteps = 6;
        for (int i = 2; i <= kGlideSteps; ++i) {
            const float t = static_cast<float>(i) / kGlideSteps;
            script_.push_back(engine::InputEvent::Move(pendingLift_ + (end - pendingLift_) * t));
        }
        script_.push_back(engine::InputEvent::Up(end));
        ++placements_;
        sent = engine::InputEvent::Move(pendingLift_ + (end - pendingLift_) * (1.0f / kGlideSteps));
    }
    engine::EngineHost& host = app_.Host();
    if (auto* headless = dynamic_cast<engine::HeadlessDisplay*>(&host.Display())) {
        headless->Inject(sent);
        return;
    }
    // The real window: the event goes through SDL like the mouse's own.
    const engine::Vector2 screen = host.Display().ScreenSize();
    SDL_Event e{};
    const int x = static_cast<int>(sent.position.x);
    const int y = static_cast<int>(screen.y - sent.position.y);
    switch (sent.type) {
        case engine::InputEvent::Type::PointerDown:
        case engine::InputEvent::Type::PointerUp:
            e.type = sent.type == engine::InputEvent::Type::PointerDown ? SDL_MOUSEBUTTONDOWN
                                                                        : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state =
                sent.type == engine::InputEvent::Type::PointerDown ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            break;
        default:
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
            break;
    }
    SDL_PushEvent(&e);
}

void Autoplay::Screenshot(const char* what) {
    if (!options_.ScreenshotFolder) return;
    auto pixels = app_.Host().Display().Renderer().ReadPixels();
    if (!pixels) return;
    const auto file = *options_.ScreenshotFolder / fmt::format("{0:02d}_{1}.png", ++shots_, what);
    if (pixels->SavePng(file)) engine::Log::Info("Autoplay - screenshot {0}", file.string());
}

}  // namespace Velmora::scripts::UI
