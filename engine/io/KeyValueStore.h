#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The engine's persistent key-value store: ints, floats and strings under string keys. Values
// live in memory; Save() writes all of them as one JSON object, atomically, so a crash never
// leaves half a file. A file that cannot be read as such an object is moved aside and reported,
// and the store starts empty; it is never silently overwritten.
//
// Main thread only, like the rest of the engine's state.
class KeyValueStore {
  public:
    // A store with no file: it works in memory, and Save() fails until Open() gives it one.
    KeyValueStore() = default;
    explicit KeyValueStore(std::filesystem::path file) { Open(std::move(file)); }

    // Forgets what is in memory and loads `file`; a missing file gives an empty store.
    void Open(std::filesystem::path file);
    const std::optional<std::filesystem::path>& File() const { return file_; }

    // A key that is missing or holds another kind of value gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    // NaN and infinities have no JSON form; they are refused (false) and the key is unchanged.
    bool SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file. False (and logged) when there is no file, when the file
    // on disk could not be read or moved aside (so writing would destroy it), or the write failed.
    bool Save();
    // Whether a value changed since the file was opened or last saved.
    bool HasUnsavedChanges() const { return changed_; }

    // The process-wide store the SDK and the localization keep their records in. It has no file
    // until the application opens one.
    static KeyValueStore& Shared();

  private:
    const nlohmann::json* Find(std::string_view key) const;

    // Entries of kinds this store does not write (left by another version, say) are kept as they
    // are and written back, so a save never drops them.
    nlohmann::json values_ = nlohmann::json::object();
    std::optional<std::filesystem::path> file_;
    bool fileProtected_ = false;
    bool changed_ = false;
};

}  // namespace engine
