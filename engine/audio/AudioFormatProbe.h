#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/core/IClock.h"

namespace engine {

struct ProbedAudio {
    Duration length{};
};

// How long a WAV or Ogg Vorbis clip plays, read from its data without a sound device, so the
// silent device accepts and refuses the same files as the mixer and keeps their real lengths.
// WAV is decoded whole (every format SDL reads); Ogg pages are walked to the last granule
// position of the first stream. Anything else, or damaged data, gives nothing and `error`.
std::optional<ProbedAudio> ProbeAudio(std::span<const std::byte> bytes, std::string& error);

}  // namespace engine
