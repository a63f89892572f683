/*
 * Small views for the pool tests, with just enough state to show from outside what a pool did to
 * them. The counter notes each hook call, the piece adds the values the rules set and clears them
 * on release, and the treasure has no hooks at all.
 */
#pragma once

#include "app_shell/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "game_rules/ports/IBlockTreasure.h"
#include "game_rules/ports/IUIBlockPiece.h"

namespace app_shell_test {

// Counts the pool's hooks, so a test sees how often each ran.
class HookCounter : public engine::Component,
                    public Velmora::scripts::FrameworkComponents::IPoolItem {
  public:
    void OnAcquire() override { ++acquired; }
    void OnRelease() override { ++released; }
    int acquired = 0;
    int released = 0;
};

// The smallest piece view the rules can drive.
class TestPiece final : public HookCounter, public Velmora::scripts::GameLogic::IUIBlockPiece {
  public:
    using Treasure_ = Velmora::scripts::GameLogic::IBlockTreasure;
    Velmora::scripts::GameLogic::Vector2Int Loc() const override { return {}; }
    // Read from the scene object and not stored here, so a pool that switches the object off is
    // seen at once.
    bool Active() const override { return GetGameObject().ActiveSelf(); }
    void SetActive(bool active) override { GetGameObject().SetActive(active); }
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    Treasure_* Treasure() const override { return treasure; }
    // The first treasure wins: a second one is ignored until OnRelease clears the slot.
    void AttachItem(Treasure_& t) override {
        if (treasure == nullptr) treasure = &t;
    }
    void SetColor(Velmora::scripts::GameLogic::BlockColor) override {}
    void Show() override { SetActive(true); }
    engine::Task<void> FadeShow(double, double) override { co_return; }
    engine::Task<void> FadeHide(double, double) override { co_return; }
    // Clears what the last user left, so a reused piece starts opaque and without a treasure. The
    // base call keeps the count right.
    void OnRelease() override {
        HookCounter::OnRelease();
        treasure = nullptr;
        alpha = 1;
    }

    float alpha = 1;
    // Not owned; the treasure may be a pooled view itself.
    Treasure_* treasure = nullptr;
};

class TestTreasure final : public engine::Component,
                           public Velmora::scripts::GameLogic::IBlockTreasure {
  public:
    std::int32_t ItemId() const override { return id; }
    void SetTreasure(std::int32_t value) override { id = value; }
    std::int32_t id = 0;
};

}  // namespace app_shell_test
