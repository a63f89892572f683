#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/math/Vector2.h"
#include "engine/platform/EngineHost.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/Text.h"

namespace demo {

// The demo's play: an 8 x 8 board, three block faces in a tray below it and a reset button.
// A face dragged over a free cell and let go snaps into it (OutBack) with a burst of sparks
// and a sound; let go anywhere else it flies back to the tray.
class DemoBoard {
  public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 8;
    static constexpr float kCellSize = 110;
    static constexpr float kCellPitch = 114;
    static constexpr int kFaceCount = 3;

    // sounds: the folder of generated WAV files; the demo is silent without them.
    DemoBoard(engine::EngineHost& host, const std::filesystem::path& sounds);

    engine::GameObject& Face(int index) const { return *faces_.at(index).object; }
    // The cell a face sits in (column, row from the top), if any.
    std::optional<engine::Vector2Int> CellOf(int index) const { return faces_.at(index).cell; }
    // A cell's centre in screen pixels.
    engine::Vector2 CellScreenPosition(engine::Vector2Int cell) const;

    engine::tween::TweenManager& Tweens() const { return host_.Tweens(); }

    // For the drag handlers.
    void PickUp(int index);
    void Drop(int index);
    void Reset();

  private:
    struct FaceState {
        engine::GameObject* object = nullptr;
        engine::Vector2 home;
        std::optional<engine::Vector2Int> cell;
    };

    void BuildBoard(engine::GameObject& canvas);
    void BuildTray(engine::GameObject& canvas);
    void BuildLabels(engine::GameObject& canvas);
    std::optional<engine::Vector2Int> CellUnder(engine::Vector2 screen) const;
    bool IsTaken(engine::Vector2Int cell) const;
    void Landed(int index, engine::Vector2Int cell);
    void PlaySound(const std::shared_ptr<const engine::SoundClip>& clip);
    void ShowCount();

    engine::EngineHost& host_;
    std::shared_ptr<engine::SpriteAtlas> atlas_;
    engine::GameObject* board_ = nullptr;
    engine::ParticleGraphic* sparks_ = nullptr;
    engine::Text* status_ = nullptr;
    std::array<FaceState, kFaceCount> faces_{};
    std::shared_ptr<const engine::SoundClip> pickSound_;
    std::shared_ptr<const engine::SoundClip> placeSound_;
    std::shared_ptr<const engine::SoundClip> cancelSound_;
};

}  // namespace demo
