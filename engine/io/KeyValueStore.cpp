/*
 * Holds keys and values as one JSON object in memory and moves them between it and a file. Open
 * fills the object, the getters look values up through Find, and the setters change it and raise
 * changed_; nothing reaches the disk until Save. When Open meets a file it cannot read, or cannot
 * move aside after failing to parse it, it sets fileProtected_, and Save then refuses to write
 * until another Open clears the flag.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"

#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

void KeyValueStore::Open(fs::path file) {
    // Reset before the early returns below, so each of them leaves a usable empty store that
    // already knows its file.
    values_ = nlohmann::json::object();
    fileProtected_ = false;
    changed_ = false;
    file_ = std::move(file);
    // A process killed while saving leaves its temporary file; nothing else would remove it.
    RemoveStaleTemporaries(*file_);

    std::error_code ec;
    if (!fs::exists(*file_, ec)) return;

    const std::optional<std::string> text = ReadWholeFile(*file_, kPlayerFileLimits.MaxBytes);
    if (!text) {
        Log::Error("Key-value store {0} exists but cannot be read; it will not be overwritten",
                   file_->string());
        fileProtected_ = true;
        return;
    }
    std::string why;
    std::optional<nlohmann::json> parsed = BoundedJson::Parse(*text, kPlayerFileLimits, why);
    if (parsed && parsed->is_object()) {
        values_ = std::move(*parsed);
        return;
    }
    if (parsed) why = "the top level is not an object";
    Log::Error("Key-value store {0} is not a JSON object ({1}); the store starts empty",
               file_->string(), why);
    // Once the bad file is moved aside, a later Save may write a new one under its name.
    if (!MoveAside(*file_)) fileProtected_ = true;
}

// The pointer leads into values_, so use it before the store is next changed.
const nlohmann::json* KeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* v = Find(key);
    if (v == nullptr || !v->is_number_integer()) return defaultValue;
    // Unsigned numbers are tested on their own: 18446744073709551615 read as int64 would become -1
    // and pass the range check further down.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(u)
                   : defaultValue;
    }
    const auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(i);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* v = Find(key);
    // A 3 in the file is an integer and gives the default; SetFloat(3) is saved as 3.0 and reads
    // back.
    if (v == nullptr || !v->is_number_float()) return defaultValue;
    const double d = v->get<double>();
    // Beyond the float range, as 1e300 is, the cast would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(d);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* v = Find(key);
    if (v == nullptr || !v->is_string()) return std::string(defaultValue);
    return v->get<std::string>();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    changed_ = true;
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Key-value store: {0} cannot hold the non-finite number {1}", key, value);
        return false;
    }
    // Widening to double is exact, so GetFloat narrows back to the same float.
    values_[std::string(key)] = static_cast<double>(value);
    changed_ = true;
    return true;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    changed_ = true;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void KeyValueStore::DeleteAll() {
    values_ = nlohmann::json::object();
    changed_ = true;
}

bool KeyValueStore::Save() {
    if (!file_) {
        Log::Error("Key-value store has no file; nothing saved");
        return false;
    }
    if (fileProtected_) {
        Log::Error("Key-value store {0} could not be read or moved aside; not overwriting it",
                   file_->string());
        return false;
    }
    // Strings are bytes to callers; invalid UTF-8 is replaced rather than failing the whole save.
    const std::string text =
        values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The player's own values: readable by the player alone.
    if (!WriteFileAtomically(*file_, text, FileAccess::Private)) return false;
    // Cleared only after the write succeeded, so a failed save still counts as unsaved.
    changed_ = false;
    return true;
}

KeyValueStore& KeyValueStore::Shared() {
    // Built on the first call. Nothing saves it at exit, so changes since the last Save are lost.
    static KeyValueStore store;
    return store;
}

}  // namespace engine
