/*
 * Plays the game by itself: it reads the open screens, picks moves and taps, and sends them as
 * pointer events to the display or through SDL. Step sends one queued event or, when the queue is
 * empty, asks the planners in a fixed order until one claims the step by returning true, which may
 * also mean waiting. Planners press at once, queue the rest in script_ and set wait_ to space the
 * events. PlanMove and Send share the pending fields, and the result planners share the flags that
 * keep one result from being tapped twice.
 */
#include "screens/app/Autoplay.h"

#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/core/Log.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Surface.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"
#include "game_rules/play/GreedyPlacement.h"
#include "screens/adventure/AdventureFormData.h"
#include "screens/adventure/UIGameAdventure.h"
#include "screens/adventure/UIGameTargetShow.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBoard.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/home/UIGameMode.h"
#include "screens/popup/UIAdventureGameLose.h"
#include "screens/popup/UIAdventureGameWin.h"
#include "screens/popup/UIGameOverClassic.h"
#include "screens/popup/UIGameRevival.h"
#include "screens/popup/UIPopRate.h"

#include <SDL.h>
#include <fmt/format.h>

#include <charconv>

namespace Velmora::scripts::UI {

// What the scripted player reads off a game screen, whichever mode it plays.
struct PlayScreen {
    // Points into the open screen, as board and game do, so a PlayScreen is built anew when needed
    // and not kept from one step to the next.
    const std::vector<UIBlockGroupSlot*>* slots = nullptr;
    GameBoard* board = nullptr;
    const GameLogic::BlockGameBase* game = nullptr;
    int score = 0;
    // The level's banner has gone and its first set is out.
    bool ready = true;
};

namespace {

struct Move {
    std::size_t slot = 0;
    GameLogic::Vector2Int anchor;
};

UIGameClassic* ClassicScreen() {
    if (GameEntry::UI == nullptr) return nullptr;
    return dynamic_cast<UIGameClassic*>(GameEntry::UI->GetUIForm(UIGameClassic::AssetName));
}

UIGameMode* HomeScreen() {
    if (GameEntry::UI == nullptr) return nullptr;
    auto* home = dynamic_cast<UIGameMode*>(GameEntry::UI->GetUIForm(UIGameMode::AssetName));
    return home != nullptr && home->Available() ? home : nullptr;
}

UIGameAdventure* AdventureScreen() {
    if (GameEntry::UI == nullptr) return nullptr;
    return dynamic_cast<UIGameAdventure*>(GameEntry::UI->GetUIForm(UIGameAdventure::AssetName));
}

// The screen with a game on it; the Adventure level first, as it opens over home.
std::optional<PlayScreen> CurrentPlayScreen() {
    if (UIGameAdventure* adventure = AdventureScreen();
        adventure && adventure->CurrentGame() && !adventure->Closed()) {
        return PlayScreen{&adventure->BlockGroupSlots(), adventure->Board(),
                          adventure->CurrentGame(), adventure->CurrentGame()->GetScore(),
                          adventure->TargetShown()};
    }
    if (UIGameClassic* classic = ClassicScreen(); classic && classic->CurrentGame()) {
        return PlayScreen{&classic->BlockGroupSlots(), classic->Board(), classic->CurrentGame(),
                          classic->Score(), true};
    }
    return std::nullopt;
}

template <class Popup>
Popup* OpenPopup() {
    if (GameEntry::UI == nullptr) return nullptr;
    for (GameFramework::UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms())
        if (auto* popup = dynamic_cast<Popup*>(form); popup && !popup->Closed()) return popup;
    return nullptr;
}

UIPopRate* RatePopup() {
    if (GameEntry::UI == nullptr) return nullptr;
    return dynamic_cast<UIPopRate*>(GameEntry::UI->GetUIForm(UIPopRate::AssetName));
}

// There is no Closed() check here: the popup counts until it leaves the list of loaded forms, and
// PlanReplay keeps its flags that long.
UIGameOverClassicBase* ResultPopup() {
    if (GameEntry::UI == nullptr) return nullptr;
    for (GameFramework::UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms())
        if (auto* popup = dynamic_cast<UIGameOverClassicBase*>(form)) return popup;
    return nullptr;
}

// The player's turn has come when the banner has gone, the game is in its Playing state and no
// slot is busy or holds a group it does not show yet. Empty slots do not hold it up, so a set with
// one group left still counts.
bool WaitingForPlayer(const PlayScreen& screen) {
    const auto* game = screen.game;
    if (!screen.ready || game == nullptr ||
        game->State() != GameLogic::BlockGameBase::GameState::Playing)
        return false;
    for (const UIBlockGroupSlot* slot : *screen.slots)
        if (slot->IsBusy() || (!slot->Empty() && !slot->BlockVisible())) return false;
    return true;
}

// The offer as the slots show it; an empty slot is an empty entry.
std::optional<Move> ChooseMove(const PlayScreen& screen) {
    GameLogic::BlockGroupDataList offer;
    // Empty slots go in as null instead of being left out, so the index in the chosen placement is
    // also the index of the slot to press: with the first slot empty and the second chosen it is
    // 1, not 0.
    for (const UIBlockGroupSlot* slot : *screen.slots) {
        const BlockGroup* group = slot->GroupView();
        offer.push_back(group != nullptr ? group->Data() : nullptr);
    }
    const auto placement = GameLogic::ChooseGreedyPlacement(*screen.game->blockDataMap(), offer);
    if (!placement) return std::nullopt;
    return Move{static_cast<std::size_t>(placement->slot), placement->anchor};
}

// The first object of that name at any depth under root.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
    // Depth first, a child before its own children: a match deep inside the first child wins over
    // a direct child further on. Root itself is not tested.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& child = root.Child(i);
        if (child.Name() == name) return &child;
        if (engine::GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// The board as one line, row by row from y 0, '#' for a filled cell.
std::string BoardLine(const GameLogic::BlockDataMapExtra& board) {
    // A 2 by 2 board with nothing but (1, 0) filled gives ".#..".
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
    UIGameClassic* screen = ClassicScreen();
    if (screen == nullptr || screen->CurrentGame() == nullptr) return false;
    return WaitingForPlayer(PlayScreen{&screen->BlockGroupSlots(), screen->Board(),
                                       screen->CurrentGame(), screen->Score(), true});
}

bool Autoplay::AdventureWaitsForPlayer() {
    UIGameAdventure* screen = AdventureScreen();
    if (screen == nullptr || screen->CurrentGame() == nullptr || screen->Closed()) return false;
    return WaitingForPlayer(PlayScreen{&screen->BlockGroupSlots(), screen->Board(),
                                       screen->CurrentGame(), screen->CurrentGame()->GetScore(),
                                       screen->TargetShown()});
}

// Both numbers must be whole, 1 or more, and fill their side of the first colon. "2:15" gives {2,
// 15}; "2", "2:", "0:3" and "1:2:3" give nullopt, the last because parsing stops at the second
// colon before the end of the text. A number too large for int fails through the error code.
std::optional<std::pair<int, int>> Autoplay::ParseAdventureLevel(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value < 1)
            return std::nullopt;
        return value;
    };
    const auto adventure = number(text.substr(0, colon));
    const auto level = number(text.substr(colon + 1));
    if (!adventure || !level) return std::nullopt;
    return std::pair{*adventure, *level};
}

Autoplay::Autoplay(AppShell::Application& app, Options options)
    : app_(app), options_(std::move(options)) {}

void Autoplay::Step() {
    // Comes before the wait is looked at, since its counters measure time in steps and would fall
    // behind if waiting steps were left out.
    WatchAdventure();
    // wait_ counts calls of Step: with wait_ at 3 the next three calls just count down, and the
    // fourth acts again.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!script_.empty()) {
        // Send may append to script_ (the glide does), but at the back, so the entry popped
        // afterwards is still the one just sent.
        Send(script_.front());
        script_.pop_front();
        wait_ = options_.StepFrames;
        return;
    }
    if (Done()) return;
    // Popups that lie over the board or the result come first, so that no tap is aimed at
    // something beneath them.
    if (PlanRevival()) return;
    if (PlanRate()) return;
    if (OpenAdventure()) return;
    // A scripted Adventure run stays in Adventure when a level leads home.
    if (!options_.Adventure && PlanClassicFromHome()) return;
    if (PlanReplay()) return;
    if (PlanAdventureResult()) return;
    PlanMove();
}

// Once start-up has put its first screen up, the level asked for replaces it.
bool Autoplay::OpenAdventure() {
    if (!options_.Adventure || adventureOpened_) return false;
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    // Start-up is not through yet: returning true holds back the planners after this one, which
    // would otherwise begin to play on the first screen.
    if (forms == nullptr || GameEntry::UI == nullptr ||
        GameEntry::UI->GetAllLoadedUIForms().empty())
        return true;
    adventureOpened_ = true;
    GameEntry::UI->CloseAllLoadedUIForms();
    auto data = std::make_shared<UIGameAdventureFormData>();
    data->AdventureStage = {options_.Adventure->first, options_.Adventure->second};
    engine::Log::Info("Autoplay - opening level {1} of adventure {0}", options_.Adventure->first,
                      options_.Adventure->second);
    forms->OpenUIForm(Constant::UIFormType::UIGameAdventure, std::move(data));
    return true;
}

// The Adventure moments only a picture shows: the banner, the goals flying in, treasures in
// flight.
void Autoplay::WatchAdventure() {
    UIGameAdventure* screen = AdventureScreen();
    if (screen == nullptr || screen->Closed() || screen->CurrentGame() == nullptr) return;
    const UIGameTargetShow* banner = screen->TargetShow();
    if (banner != nullptr && banner->GetGameObject().ActiveSelf()) {
        const engine::Animator* animator = banner->GetParts().animator;
        const bool showing =
            animator != nullptr && animator->Player().GetBool(UIGameTargetShow::ShowBool);
        // bannerShots_ is both a flag and a counter: 0 until the banner's picture, 1 after it,
        // then one more per step once ShowBool is off. The 11th such step brings it to 12, takes
        // the second picture and ends the count; PlanAdventureResult sets it back to 0 for the
        // next level.
        if (showing && bannerShots_ == 0 && banner->Transform().LocalScale().x >= 0.99F) {
            Screenshot("banner");
            bannerShots_ = 1;
        } else if (!showing && bannerShots_ >= 1 && bannerShots_ < 12) {
            // A fifth of a second into the fly-in.
            if (++bannerShots_ == 12) Screenshot("goals_fly_in");
        }
    }
    // A third of a second in, when the first icons have grown on their cells.
    if (screen->TreasureCollectEffects().FlyingCount() > 0) {
        // The count goes on past 20 while icons fly, so one unbroken run of flights gives one
        // picture.
        if (++flightFrames_ == 20) Screenshot("treasure_flight");
    } else {
        flightFrames_ = 0;
    }
}

// The way on from an Adventure result: "Next" or "Continue" after a win, "Retry" after a loss.
bool Autoplay::PlanAdventureResult() {
    UIAdventureGameWin* win = OpenPopup<UIAdventureGameWin>();
    UIAdventureGameLose* lose = win == nullptr ? OpenPopup<UIAdventureGameLose>() : nullptr;
    if (win == nullptr && lose == nullptr) return false;
    const bool shown = win != nullptr ? win->ButtonsShown() : lose->ButtonsShown();
    // True without a tap keeps the step claimed: the buttons are not out yet, or one was tapped
    // and the popup has still to go.
    if (!shown || replayTapped_) return true;
    if (!resultSeen_) {
        resultSeen_ = true;
        wait_ = kResultPauseFrames;
        return true;
    }
    Screenshot(win != nullptr ? "level_won" : "level_lost");
    ++gamesFinished_;
    engine::Log::Info("Autoplay - level {0} after {1} placement(s) in all, score {2}",
                      win != nullptr ? "won" : "lost", placements_, lastScore_);
    lastScore_ = 0;
    replayTapped_ = true;
    bannerShots_ = 0;
    // The game is counted before this check, so a run that is now complete stops on its last
    // result with no button tapped.
    if (Done()) return true;
    engine::GameObject& root = win != nullptr ? win->GetGameObject() : lose->GetGameObject();
    const char* button = lose != nullptr             ? "BtnRetry"
                         : win->AdventureCompleted() ? "BtnContinue"
                                                     : "BtnNext";
    TapButton(root, button);
    return true;
}

void Autoplay::TapButton(engine::GameObject& root, std::string_view name) {
    engine::GameObject* button = FindDescendant(root, name);
    if (button == nullptr) {
        engine::Log::Error("Autoplay - the result popup has no {0}", name);
        return;
    }
    const engine::Vector2 at = button->Transform().Position().XY();
    // The press goes out now and the release waits in the queue, so the two arrive in different
    // steps, as with a real finger.
    Send(engine::InputEvent::Down(at));
    script_.push_back(engine::InputEvent::Up(at));
    wait_ = options_.StepFrames;
}

// A move is planned in two halves: the press and lift first, then — once the lifted group
// shows where its top-left cell is — the glide that puts that cell on the target.
bool Autoplay::PlanMove() {
    const std::optional<PlayScreen> screen = CurrentPlayScreen();
    if (!screen || !WaitingForPlayer(*screen)) return false;
    LogTurn(*screen);
    const int score = screen->score;
    if (score != lastScore_) {
        if (score > lastScore_ + 20) Screenshot("clear");
        lastScore_ = score;
    }
    const auto move = ChooseMove(*screen);
    if (!move) return false;  // the game is about to end by itself
    UIBlockGroupSlot& slot = *(*screen->slots)[move->slot];
    const engine::Vector2 press = WorldOf(slot) + engine::Vector2{11, -7};
    const engine::Vector2 lifted = press + engine::Vector2{0, 40};
    Send(engine::InputEvent::Down(press));
    // After the lift comes a Move with a negative x. It is not a place on the screen but a mark
    // for Send, which replaces it with the real glide.
    script_.push_back(engine::InputEvent::Move(lifted));
    // The glide is computed one step later, from the lifted group's own anchor.
    script_.push_back(engine::InputEvent::Move({-1, -1}));
    wait_ = options_.StepFrames;
    // Send gets nothing but that mark, so the slot, the target cell and the lift point are left
    // here for it. They must stay as they are until the mark is sent; no planner runs before that,
    // since Step empties the queue first.
    pendingSlot_ = move->slot;
    pendingAnchor_ = move->anchor;
    pendingLift_ = lifted;
    return true;
}

// Each settled turn the player is offered, once: a run killed at any instant can be checked
// against the turns it went through.
void Autoplay::LogTurn(const PlayScreen& screen) {
    const auto* game = screen.game;
    std::string turn = fmt::format("placements {0}, score {1}, board {2}", game->PlaceCount(),
                                   game->GetScore(), BoardLine(*game->blockDataMap()));
    // The same settled board can be seen on several steps, for instance when no move fits;
    // comparing the whole line keeps it to one entry.
    if (turn == lastTurn_) return;
    engine::Log::Info("Autoplay - turn: {0}", turn);
    lastTurn_ = std::move(turn);
}

// Once Adventure is unlocked a launch opens home: the player goes on with Classic from there.
bool Autoplay::PlanClassicFromHome() {
    UIGameMode* home = HomeScreen();
    if (home == nullptr || home->Closed() || ClassicScreen() != nullptr) return false;
    engine::GameObject* classic = FindDescendant(home->GetGameObject(), "BtnClassic");
    if (classic == nullptr) {
        engine::Log::Error("Autoplay - the home screen has no Classic button");
        return true;
    }
    const engine::Vector2 at = classic->Transform().Position().XY();
    Send(engine::InputEvent::Down(at));
    script_.push_back(engine::InputEvent::Up(at));
    wait_ = options_.StepFrames;
    return true;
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
    // The ad network's full-screen video stands in the ads' own UI group, over everything.
    GameFramework::UIGroup* ads =
        GameEntry::UI
            ? GameEntry::UI->GetUIGroup(FrameworkComponents::UIManagerComponent::kAdBreakGroup)
            : nullptr;
    engine::GameObject* video =
        ads != nullptr ? FindDescendant(ads->GroupObject(), "ZQAdsWindow") : nullptr;
    // Has to be looked at before revivalTapped_: the video opens after the tap, when that flag is
    // already set and the check below would return before the video was closed.
    if (video != nullptr && video->ActiveInHierarchy()) {
        engine::GameObject* close = FindDescendant(*video, "btnClose");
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
    // Cleared with the tap, so a later offer gets its own pause for growing in.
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
    // While this flag is set PlanReplay just waits for its popup to go. The last tap led to the
    // rating popup instead of a new game, so the flag has to drop for the button to be tapped
    // again.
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
        // PlanReplay runs ahead of PlanAdventureResult in the same step and shares resultSeen_ and
        // replayTapped_ with it. Clearing them while a win or loss popup is open would undo the
        // pause mark each time, and the Adventure button would never be tapped.
        if (OpenPopup<UIAdventureGameWin>() == nullptr &&
            OpenPopup<UIAdventureGameLose>() == nullptr) {
            resultSeen_ = false;
            replayTapped_ = false;
            resultCounted_ = false;
        }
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
    // The same result can be tapped twice, with the rating popup in between; resultCounted_ keeps
    // it at one finished game until the popup has gone.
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
    // A Move with a negative x is PlanMove's mark. By now the lift has been sent and the group
    // hangs from the finger, so the place of its top-left cell can be measured.
    if (event.type == engine::InputEvent::Type::PointerMove && event.position.x < 0) {
        // The glide: where the lifted group's top-left cell must go.
        const std::optional<PlayScreen> screen = CurrentPlayScreen();
        const BlockGroup* group = screen ? (*screen->slots)[pendingSlot_]->GroupView() : nullptr;
        const GameBoardCell* cell =
            screen ? screen->board->GetCellByIndex2D(pendingAnchor_) : nullptr;
        // With no group or no cell the end stays at the lift point, and the finger lifts there.
        engine::Vector2 end = pendingLift_;
        if (group != nullptr && cell != nullptr) {
            const GameLogic::Vector2 anchor = group->LeftTopPosition();
            // The finger has to travel as far as the group's top-left cell is from the target
            // cell. A lift at (100, 200), group cell at (90, 230) and board cell at (150, 350)
            // give a shift of (60, 120) and an end of (160, 320).
            end += WorldOf(*cell) - engine::Vector2{anchor.x, anchor.y};
        }
        constexpr int kGlideSteps = 6;
        // Starts at 2 because step 1 goes out in place of the mark, further down. In the example
        // step 1 is (110, 220), and the five queued ones run from (120, 240) to (160, 320), where
        // the release follows.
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
    // SDL counts y down from the top of the window while these events count it up from the bottom:
    // on a screen 1280 high, y 1000 becomes 280.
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
            // The moves sent here belong to a drag, so the left button is reported as held.
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
            break;
    }
    // SDL copies the event into its own queue, so the local one may go.
    SDL_PushEvent(&e);
}

void Autoplay::Screenshot(const char* what) {
    if (!options_.ScreenshotFolder) return;
    auto pixels = app_.Host().Display().Renderer().ReadPixels();
    if (!pixels) return;
    // The number is raised once there are pixels to save, so a failed read leaves no gap: after
    // two pictures the next could be "03_clear.png".
    const auto file = *options_.ScreenshotFolder / fmt::format("{0:02d}_{1}.png", ++shots_, what);
    if (pixels->SavePng(file)) engine::Log::Info("Autoplay - screenshot {0}", file.string());
}

}  // namespace Velmora::scripts::UI
