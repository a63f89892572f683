#pragma once

#include <cstdint>
#include <string>

#include "framework/events/EventArgs.h"

namespace GameFramework {

// Progress of a resource update: fired while a file arrives and once each file is in place.
// Byte counts cover the files finished so far plus what has arrived of the current one.
class ResourceUpdateChangedEventArgs final : public EventArgsOf<ResourceUpdateChangedEventArgs> {
  public:
    std::string Name;  // the file being fetched, or the one just put in place
    int FilesDone = 0;
    int FilesTotal = 0;
    std::uint64_t BytesDone = 0;
    std::uint64_t BytesTotal = 0;
    void Clear() override {
        Name.clear();
        FilesDone = FilesTotal = 0;
        BytesDone = BytesTotal = 0;
    }
};

// One attempt at a file failed (transfer error, wrong length or hash, or the file could not be
// moved into place). With RetriesLeft 0 the updater has given up and stops: no success follows.
class ResourceUpdateFailureEventArgs final : public EventArgsOf<ResourceUpdateFailureEventArgs> {
  public:
    std::string Name;
    std::string ErrorMessage;
    int Attempt = 0;  // from 1
    int RetriesLeft = 0;
    void Clear() override {
        Name.clear();
        ErrorMessage.clear();
        Attempt = RetriesLeft = 0;
    }
};

// Every file to update is in place with its listed length and hash.
class ResourceUpdateAllCompleteEventArgs final
    : public EventArgsOf<ResourceUpdateAllCompleteEventArgs> {
  public:
    int FilesUpdated = 0;
    std::uint64_t BytesUpdated = 0;
    void Clear() override {
        FilesUpdated = 0;
        BytesUpdated = 0;
    }
};

}  // namespace GameFramework
