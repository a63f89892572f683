/*
 * Gives effect tests a millisecond clock to step by hand and fakes that note what an effect did
 * and when. An effect reaches the services through the GameEntry globals and EffectSound, which
 * the bed sets in its constructor and clears in its destructor, so one bed may live at a time.
 * Sounds and block removals are stamped from the same frame loop, so their times can be compared
 * directly.
 */
#pragma once

#include "app_shell/entity/EntityManagerComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "engine/tween/TweenManager.h"
#include "framework/entity/EntityManager.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/effects/EffectSound.h"
#include "screens/effects/ILineClearBoard.h"
#include "support/SceneFixture.h"

#include <chrono>
#include <set>
#include <vector>

namespace effects_test {

using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::GameLogic::Vector2Int;

struct PlayedSound {
    SoundType type;
    long long atMs;
};

class RecordingSound final : public Velmora::scripts::GameLogic::ISoundManager {
  public:
    explicit RecordingSound(const engine::FrameLoop& loop) : loop_(loop) {}
    std::int32_t PlaySound(SoundType soundType, float) override {
        played.push_back({soundType, NowMs(loop_)});
        // Ids are the count so far: the first sound gets 1, the second 2.
        return static_cast<std::int32_t>(played.size());
    }
    std::vector<SoundType> Types() const {
        std::vector<SoundType> types;
        for (const auto& p : played)
            types.push_back(p.type);
        return types;
    }
    // Whole milliseconds, with the fraction cut off: 16.7 ms reads as 16.
    static long long NowMs(const engine::FrameLoop& loop) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(loop.GetTime().Elapsed())
            .count();
    }

    std::vector<PlayedSound> played;

  private:
    const engine::FrameLoop& loop_;
};

struct Removal {
    Vector2Int cell;
    long long atMs;
};

// A full board of the given size whose cells sit 117 units apart, rows going down.
class FakeBoard final : public Velmora::scripts::GameEffect::ILineClearBoard {
  public:
    FakeBoard(const engine::FrameLoop& loop, Vector2Int size) : loop_(loop), size_(size) {
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                occupied.insert({x, y});
    }
    Vector2Int BoardSize() const override { return size_; }
    // Depends on the board's bounds alone, so an emptied cell still has a position. Cell (2, 3)
    // lies at 100 + 234 = 334 and 1500 - 351 = 1149.
    std::optional<engine::Vector3> CellWorldPosition(Vector2Int cell) const override {
        if (cell.x < 0 || cell.y < 0 || cell.x >= size_.x || cell.y >= size_.y) return std::nullopt;
        return engine::Vector3(100 + 117.0F * cell.x, 1500 - 117.0F * cell.y, 0);
    }
    bool RemoveBlock(Vector2Int cell) override {
        // Counted before the check, so a repeated or outside removal shows as a call without an
        // entry in removals.
        ++removeCalls;
        if (occupied.erase(cell) == 0) return false;
        removals.push_back({cell, RecordingSound::NowMs(loop_)});
        return true;
    }

    std::set<Vector2Int> occupied;
    std::vector<Removal> removals;
    int removeCalls = 0;

  private:
    const engine::FrameLoop& loop_;
    Vector2Int size_;
};

// The services the effects run on: a scene on a hand-stepped clock, the framework's entities
// on a bus, the game's entity component and a recording sound. Each Frame is one millisecond
// unless told, then the bus delivers and the entities update, as the application does.
struct EffectTestBed {
    EffectTestBed() {
        entities.Init();
        Velmora::scripts::GameEntry::Entity = &framework;
        Velmora::scripts::GameEntry::EntityManager = &entities;
        Velmora::scripts::UI::EffectSound::Install(&sound);
    }
    ~EffectTestBed() {
        // Runs before the members are destroyed, so the globals do not outlast what they point at.
        Velmora::scripts::UI::EffectSound::Install(nullptr);
        Velmora::scripts::GameEntry::Reset();
    }
    void Frame(std::chrono::milliseconds step = std::chrono::milliseconds(1)) {
        fixture.frames.Step(step);
        bus.Update();
        framework.Update(0.001, 0.001);
    }
    // The condition is asked before each frame, so no time passes if it already holds. After limit
    // frames, 3 s by default, it returns without a sign; the caller checks the outcome itself.
    template <class Done>
    void FramesUntil(Done done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i)
            Frame();
    }
    long long NowMs() const { return RecordingSound::NowMs(fixture.frames.loop); }

    // Later members are built from references to earlier ones, so this order must stay.
    test_support::SceneFixture fixture;
    engine::tween::TweenManager tweens{fixture.frames.loop};
    GameFramework::ReferencePool pool;
    GameFramework::EventBus bus{pool};
    GameFramework::EntityManager framework{fixture.scene, bus, *fixture.frames.loop.Queue(),
                                           fixture.canvasObject};
    Velmora::scripts::FrameworkComponents::EntityManagerComponent entities{framework, bus};
    RecordingSound sound{fixture.frames.loop};
};

}  // namespace effects_test
