#pragma once

#include <cstdint>
#include <string>

#include "framework/events/EventArgs.h"

namespace GameFramework {

// One attempt at fetching a file begins (a retry starts again from nothing).
class ResourceUpdateStartEventArgs final : public EventArgsOf<ResourceUpdateStartEventArgs> {
  public:
    std::string Name;
    std::string DownloadUri;
    std::uint64_t Length = 0;  // what the list says the file holds
    int Attempt = 0;           // from 1
    int TotalAttempts = 0;
    void Clear() override {
        Name.clear();
        DownloadUri.clear();
        Length = 0;
        Attempt = TotalAttempts = 0;
    }
};

// Progress of a resource update: fired while a file arrives and once each file is in place.
// Byte counts cover the files finished so far plus what has arrived of the current one.
class ResourceUpdateChangedEventArgs final : public EventArgsOf<ResourceUpdateChangedEventArgs> {
  public:
    std::string Name;  // the file being fetched, or the one just put in place
    // What has arrived of this file (all of it once it is in place).
    std::uint64_t CurrentLength = 0;
    int FilesDone = 0;
    int FilesTotal = 0;
    std::uint64_t BytesDone = 0;
    std::uint64_t BytesTotal = 0;
    void Clear() override {
        Name.clear();
        CurrentLength = 0;
        FilesDone = FilesTotal = 0;
        BytesDone = BytesTotal = 0;
    }
};

// One file is in place with its listed length and hash (fired after its last changed event).
class ResourceUpdateSuccessEventArgs final : public EventArgsOf<ResourceUpdateSuccessEventArgs> {
  public:
    std::string Name;
    std::uint64_t Length = 0;
    void Clear() override {
        Name.clear();
        Length = 0;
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

// A verification of the read-write folder against the local version list begins.
class ResourceVerifyStartEventArgs final : public EventArgsOf<ResourceVerifyStartEventArgs> {
  public:
    int Count = 0;  // files listed
    std::uint64_t TotalLength = 0;
    void Clear() override {
        Count = 0;
        TotalLength = 0;
    }
};

// A listed file is present as listed.
class ResourceVerifySuccessEventArgs final : public EventArgsOf<ResourceVerifySuccessEventArgs> {
  public:
    std::string Name;
    std::uint64_t Length = 0;
    void Clear() override {
        Name.clear();
        Length = 0;
    }
};

// A listed file is missing or differs from the list: the resource check will fetch it.
class ResourceVerifyFailureEventArgs final : public EventArgsOf<ResourceVerifyFailureEventArgs> {
  public:
    std::string Name;
    std::string Reason;
    void Clear() override {
        Name.clear();
        Reason.clear();
    }
};

}  // namespace GameFramework
