#pragma once

#include <nlohmann/json.hpp>

#include "engine/io/BackgroundFileWriter.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

// Which file the store's values came from when it was loaded.
enum class SettingsSource {
    None,    // no usable file: a first start, or every copy was unreadable
    Main,    // the settings file itself
    Backup,  // "<name>.bak", because the settings file was unreadable
};

// The player's settings: typed values (bool, 32- and 64-bit int, float, string) and JSON objects
// by key, kept in one JSON file.
//
// Changes stay in memory until Save(), which the owner calls at once for values that must not be
// lost and otherwise when the app is paused or quits; nothing is saved on destruction, so a failed
// save is never hidden.
//
// A file is only used when it is a JSON object within the player-file limits (size and nesting)
// and passes the owner's check of the values it knows (SettingsCheck); a file that fails is
// treated exactly like unreadable text.
//
// Saving is crash-safe: the new file is written beside the old one and renamed over it, and the
// file it replaces (the last good copy) is kept as "<name>.bak". On loading, a file that is not a
// usable settings file is moved aside to "<name>.corrupt-<time>" and reported; the backup is used
// when the main file is unusable, and the store starts empty only when neither can be read.
//
// Reads never throw: a missing key or a value of another type gives the caller's default (the
// latter with a warning). Main thread only.
// Why a loaded settings object cannot be trusted (a value the game knows holds the wrong kind
// or is out of range), or nothing when it can. Unknown keys are the check's to ignore.
using SettingsCheck = std::function<std::optional<std::string>(const nlohmann::json& values)>;

class SettingsStore {
  public:
    // Loads the file at once (see LoadedFrom()); `check` judges each file read.
    explicit SettingsStore(std::filesystem::path path, SettingsCheck check = {});

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;
    SettingsSource LoadedFrom() const { return loadedFrom_; }

    bool Has(std::string_view key) const;
    // Every key that begins with `prefix`, in the store's order.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    // False when there was nothing to remove.
    bool Remove(std::string_view key);
    void RemoveAll();
    std::size_t Count() const { return values_.size(); }

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);

    // For values that outgrow 32 bits (Unix times); reads values written by SetInt too.
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    void SetInt64(std::string_view key, std::int64_t value);

    // Whole numbers stored by SetInt read as floats too.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // JSON has no NaN or infinity: such a value is refused with a warning and the key keeps its
    // previous value.
    void SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string value);

    // Any JSON value stored under the key; none when the key is absent.
    std::optional<nlohmann::json> GetObject(std::string_view key) const;
    // A value nested too deeply for the file to be read back is refused (false, logged) and
    // the key keeps its previous value.
    bool SetObject(std::string_view key, nlohmann::json value);

    // Writes the file when something changed since the last save (or the file on disk is not
    // the store's own). False, with the reason logged, when it could not be written (or would be
    // too large to be read back); the changes then stay pending for the next Save().
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    // From now on Save() hands the text to a worker that writes it, so a slow disk never holds
    // up a frame (a window's game turns this on). A write that failed there is reported, and
    // the changes written again, by the next Save(); the store's end writes what still waits.
    void WriteInBackground();
    // Returns once what Save() handed over is on disk; false when a write failed (reported
    // as a failed Save() would be). True at once without a background writer.
    bool Flush();
    // Called after every Save() that fails, so the game can tell the player; none by default.
    void SetSaveFailedHandler(std::function<void()> handler) { saveFailed_ = std::move(handler); }

  private:
    enum class ReadResult { Missing, Unreadable, Corrupt, Loaded };

    void Load();
    // `why` says what is wrong with a Corrupt file.
    ReadResult ReadFile(const std::filesystem::path& file, nlohmann::json& into,
                        std::string& why) const;
    // ReadFile, reporting a file that cannot be used and moving a damaged one aside.
    ReadResult ReadOrSetAside(const std::filesystem::path& file, std::string_view what,
                              nlohmann::json& into) const;
    const nlohmann::json* Find(std::string_view key) const;
    void Put(std::string_view key, nlohmann::json value);
    // The value under the key when it is of the wanted kind; none (with a warning when the key
    // holds something else) otherwise.
    const nlohmann::json* FindOfType(std::string_view key, bool (*isWanted)(const nlohmann::json&),
                                     std::string_view wanted) const;
    std::optional<std::int64_t> ReadInteger(std::string_view key) const;
    void WarnWrongType(std::string_view key, const nlohmann::json& value,
                       std::string_view wanted) const;
    bool KeepPreviousAsBackup();
    // The file write itself, on whichever thread writes.
    bool WriteFile(const std::string& text);
    void ReportSaveFailed();

    std::filesystem::path path_;
    SettingsCheck check_;
    std::function<void()> saveFailed_;
    nlohmann::json values_ = nlohmann::json::object();
    SettingsSource loadedFrom_ = SettingsSource::None;
    bool dirty_ = false;
    // The file at path_ is one this store read or wrote, so it may become the backup. Read
    // and written by the writing thread once writes go to the background.
    std::atomic<bool> mainIsGood_ = false;
    // Last, so it writes what waits before the rest goes.
    std::unique_ptr<engine::BackgroundFileWriter> writer_;
};

}  // namespace GameFramework
