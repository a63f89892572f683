#pragma once

#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace GameFramework {

// Why a play did not start.
enum class PlaySoundErrorCode {
    Unknown,
    SoundGroupNotExist,
    // Every agent of the group is taken by a play it may not replace.
    IgnoredDueToLowPriority,
    LoadAssetFailure,
    // The audio device had no channel for it (or the clip has nothing after the start time).
    PlaySoundFailure,
};

// A play has started: it sounds (or waits, paused) under its serial id.
class PlaySoundSuccessEventArgs final : public EventArgsOf<PlaySoundSuccessEventArgs> {
  public:
    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    // Seconds from the call to the start: the clip's load, 0 for a cached clip.
    double Duration = 0.0;
    UserData UserDataValue;
    void Clear() override {
        SerialId = 0;
        SoundAssetName.clear();
        SoundGroupName.clear();
        Duration = 0.0;
        UserDataValue.reset();
    }
};

class PlaySoundFailureEventArgs final : public EventArgsOf<PlaySoundFailureEventArgs> {
  public:
    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
    std::string ErrorMessage;
    UserData UserDataValue;
    void Clear() override {
        SerialId = 0;
        SoundAssetName.clear();
        SoundGroupName.clear();
        ErrorCode = PlaySoundErrorCode::Unknown;
        ErrorMessage.clear();
        UserDataValue.reset();
    }
};

}  // namespace GameFramework
