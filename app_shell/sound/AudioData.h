#pragma once

#include "game_rules/ports/SoundType.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Velmora::scripts::FrameworkComponents {

// One row of the Audio table: which asset a sound kind plays in a theme, and how.
struct AudioData {
    std::int32_t Id = 0;
    std::int32_t ThemeId = 0;
    Constant::SoundType SoundType = Constant::SoundType::None;
    std::string AssetPath;
    std::string SoundGroup;
    float Volume = 1.0f;
    std::int32_t Priority = 0;
    float SpatialBlend = 0.0f;
    // The clip's length in seconds.
    float Duration = 0.0f;
};

// The Audio rows as the sound service reads them, in table order.
class IAudioTable {
  public:
    virtual ~IAudioTable() = default;
    virtual std::span<const AudioData> Rows() const = 0;
};

// Rows held in memory: the loaded table handed over by start-up, or a test's rows.
class AudioRows final : public IAudioTable {
  public:
    AudioRows() = default;
    explicit AudioRows(std::vector<AudioData> rows) : rows_(std::move(rows)) {}
    std::span<const AudioData> Rows() const override { return rows_; }
    void Set(std::vector<AudioData> rows) { rows_ = std::move(rows); }

  private:
    std::vector<AudioData> rows_;
};

}  // namespace Velmora::scripts::FrameworkComponents
