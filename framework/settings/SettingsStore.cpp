/*
 * Keeps the player's settings as one JSON object in memory and moves it to and from disk with a
 * backup beside the main file. Construction tries the main file, then the backup, then settles for
 * an empty object. Getters look values up through type and range checks, while changes mark the
 * store dirty so that the next Save knows there is work. Save turns the object into text and
 * either writes it at once or hands it to the background writer; both routes end in WriteFile. The
 * dirty flag stays with the calling thread, and only the flag that lets the main file become the
 * backup is shared with the writing thread.
 */
#include "framework/settings/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace GameFramework {

namespace fs = std::filesystem;
using nlohmann::json;

SettingsStore::SettingsStore(fs::path path, SettingsCheck check)
    : path_(std::move(path)), check_(std::move(check)) {
    // The check is already in place here, because members are initialised before the body runs, so
    // the first read is judged by it too.
    Load();
}

fs::path SettingsStore::BackupPath() const {
    // Appends to the whole name instead of swapping the extension: settings.json gives
    // settings.json.bak in the same folder.
    fs::path backup = path_;
    backup += ".bak";
    return backup;
}

// The caller's object is assigned only at the very end, so every result but Loaded leaves it as it
// was. Load counts on this to keep its empty object after a failed read.
SettingsStore::ReadResult SettingsStore::ReadFile(const fs::path& file, json& into,
                                                  std::string& why) const {
    std::error_code ec;
    // A file that is simply absent leaves ec clear. It is set when the system could not tell, for
    // example for lack of permission, and that must not pass for a first start.
    if (!fs::exists(file, ec)) return ec ? ReadResult::Unreadable : ReadResult::Missing;
    const std::optional<std::string> text =
        engine::ReadWholeFile(file, engine::kPlayerFileLimits.MaxBytes);
    // Unreadable and Corrupt are kept apart because only a corrupt file is moved away; one that
    // cannot be read now stays in place and may be readable at the next start.
    if (!text || !fs::is_regular_file(file, ec)) return ReadResult::Unreadable;
    std::optional<json> parsed = engine::BoundedJson::Parse(*text, engine::kPlayerFileLimits, why);
    if (!parsed) return ReadResult::Corrupt;
    // The store only ever writes an object; anything else is not ours or was damaged.
    if (!parsed->is_object()) {
        why = fmt::format("the top level is {0}, not an object", parsed->type_name());
        return ReadResult::Corrupt;
    }
    // Runs last, so the owner's check can rely on getting an object. Without a check, any object
    // within the limits is accepted.
    if (check_) {
        if (std::optional<std::string> failed = check_(*parsed)) {
            why = std::move(*failed);
            return ReadResult::Corrupt;
        }
    }
    into = std::move(*parsed);
    return ReadResult::Loaded;
}

void SettingsStore::Load() {
    values_ = json::object();
    loadedFrom_ = SettingsSource::None;
    dirty_ = false;
    mainIsGood_ = false;
    // A process killed while saving leaves its temporary file; nothing else would remove it.
    engine::RemoveStaleTemporaries(path_);

    // Reads straight into values_, which is still the empty object set above if the read fails.
    const ReadResult main = ReadOrSetAside(path_, "file", values_);
    if (main == ReadResult::Loaded) {
        loadedFrom_ = SettingsSource::Main;
        mainIsGood_ = true;
        return;
    }
    // Also when the main file is simply missing: a save interrupted between keeping the backup
    // and writing the new file leaves only the backup.
    const fs::path backup = BackupPath();
    json fromBackup;
    const ReadResult second = ReadOrSetAside(backup, "backup", fromBackup);
    if (second == ReadResult::Loaded) {
        // mainIsGood_ stays false on this path, so the next save writes a new main file without
        // first renaming whatever is at path_ over the backup just read.
        values_ = std::move(fromBackup);
        loadedFrom_ = SettingsSource::Backup;
        // The main file must be written again even if nothing changes.
        dirty_ = true;
        engine::Log::Warning("Settings loaded from the backup {0} instead of {1}", backup.string(),
                             path_.string());
        return;
    }
    // Two missing files are an ordinary first start and are not logged as an error.
    if (main != ReadResult::Missing || second != ReadResult::Missing) {
        engine::Log::Error("No usable settings in {0}; starting with empty settings",
                           path_.string());
    }
}

SettingsStore::ReadResult SettingsStore::ReadOrSetAside(const fs::path& file, std::string_view what,
                                                        json& into) const {
    std::string why;
    const ReadResult result = ReadFile(file, into, why);
    if (result == ReadResult::Corrupt) {
        engine::Log::Error("Settings {0} {1} is damaged and was not loaded: {2}", what,
                           file.string(), why);
        // Kept for inspection, and never read (or overwritten) again.
        engine::MoveAside(file);
    } else if (result == ReadResult::Unreadable) {
        engine::Log::Error("Settings {0} {1} cannot be read", what, file.string());
    }
    return result;
}

// The pointer leads into values_ itself, so it must not be kept across a Put, Remove or RemoveAll.
const json* SettingsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

// Adds the key or replaces its value, whatever kind it held before. The store counts as changed
// even when the new value equals the old one.
void SettingsStore::Put(std::string_view key, json value) {
    values_[std::string(key)] = std::move(value);
    dirty_ = true;
}

void SettingsStore::WarnWrongType(std::string_view key, const json& value,
                                  std::string_view wanted) const {
    engine::Log::Warning("Setting {0} holds a {1} value, not {2}; using the default", key,
                         value.type_name(), wanted);
}

bool SettingsStore::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

// Returns copies of the names, so the caller may remove keys while going through the list. The
// library's default object sorts its keys as text: a.1, a.10, a.2. An empty prefix matches every
// key.
std::vector<std::string> SettingsStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_.items()) {
        if (std::string_view(key).starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

bool SettingsStore::Remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    dirty_ = true;
    return true;
}

void SettingsStore::RemoveAll() {
    // Clearing an already empty store is no change, so it does not by itself cause a write.
    if (values_.empty()) return;
    values_ = json::object();
    dirty_ = true;
}

// A missing key and a value of another kind both come back as null, so a getter needs a single
// test before using its default.
const json* SettingsStore::FindOfType(std::string_view key, bool (*isWanted)(const json&),
                                      std::string_view wanted) const {
    const json* value = Find(key);
    if (value && !isWanted(*value)) {
        WarnWrongType(key, *value, wanted);
        return nullptr;
    }
    return value;
}

bool SettingsStore::GetBool(std::string_view key, bool defaultValue) const {
    const json* value = FindOfType(
        key, [](const json& v) { return v.is_boolean(); }, "a boolean");
    return value ? value->get<bool>() : defaultValue;
}

void SettingsStore::SetBool(std::string_view key, bool value) {
    Put(key, value);
}

// Shared by GetInt and GetInt64. A number stored with a fraction part, even 3.0, is a float to the
// library and counts as the wrong type.
std::optional<std::int64_t> SettingsStore::ReadInteger(std::string_view key) const {
    const json* found = FindOfType(
        key, [](const json& v) { return v.is_number_integer(); }, "an integer");
    if (!found) return std::nullopt;
    const json& value = *found;
    // The parser holds non-negative whole numbers as unsigned. 9223372036854775808, one past the
    // largest int64, would turn negative in the conversion below, so it is refused first.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        engine::Log::Warning("Setting {0} = {1} does not fit; using the default", key,
                             value.dump());
        return std::nullopt;
    }
    return value.get<std::int64_t>();
}

std::int64_t SettingsStore::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    return ReadInteger(key).value_or(defaultValue);
}

void SettingsStore::SetInt64(std::string_view key, std::int64_t value) {
    Put(key, value);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::optional<std::int64_t> wide = ReadInteger(key);
    if (!wide) return defaultValue;
    // The range is tested while the value is still 64 bits wide; 3000000000 cast directly would
    // come out as -1294967296.
    if (*wide < std::numeric_limits<std::int32_t>::min() ||
        *wide > std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Warning("Setting {0} = {1} does not fit a 32-bit integer; using the default",
                             key, *wide);
        return defaultValue;
    }
    return static_cast<std::int32_t>(*wide);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const json* value = FindOfType(
        key, [](const json& v) { return v.is_number(); }, "a number");
    if (!value) return defaultValue;
    // Numbers are held as doubles, so a valid one can still be too large here: 1e39 is past the
    // float range of about 3.4e38 and becomes infinite, which the next test catches.
    const float result = static_cast<float>(value->get<double>());
    if (!std::isfinite(result)) {
        engine::Log::Warning("Setting {0} = {1} does not fit a float; using the default", key,
                             value->dump());
        return defaultValue;
    }
    return result;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // The library writes NaN and infinity as null, so after the next start the key would hold
    // something that is not a number.
    if (!std::isfinite(value)) {
        engine::Log::Warning("Setting {0} not changed: {1} cannot be stored", key, value);
        return;
    }
    // The float is widened to a double, so 0.1f appears in the file as 0.10000000149011612;
    // GetFloat narrows it back to the same float.
    Put(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const json* value = FindOfType(
        key, [](const json& v) { return v.is_string(); }, "a string");
    return value ? value->get<std::string>() : std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

// Hands out a copy, so changing it does not touch the store. A key that holds JSON null gives a
// null value, not an empty optional.
std::optional<json> SettingsStore::GetObject(std::string_view key) const {
    const json* value = Find(key);
    if (!value) return std::nullopt;
    return *value;
}

// The comparison includes equality because the top object uses up one level. With a limit of 32, a
// value of depth 31 is accepted and one of depth 32 is refused.
bool SettingsStore::SetObject(std::string_view key, json value) {
    // The value sits one level inside the file's top object.
    if (engine::BoundedJson::Depth(value) >= engine::kPlayerFileLimits.MaxDepth) {
        engine::Log::Error("Setting {0} not changed: the value nests deeper than {1} levels", key,
                           engine::kPlayerFileLimits.MaxDepth - 1);
        return false;
    }
    Put(key, std::move(value));
    return true;
}

bool SettingsStore::KeepPreviousAsBackup() {
    std::error_code ec;
    // Takes the place of an older backup. If the rename fails, the main file is still there and
    // WriteFile carries on, replacing it without a fresh backup.
    fs::rename(path_, BackupPath(), ec);
    if (ec) {
        engine::Log::Warning("Cannot keep {0} as the settings backup: {1}", path_.string(),
                             ec.message());
        return false;
    }
    // Until the new file is in place only the backup holds the settings.
    mainIsGood_ = false;
    return true;
}

bool SettingsStore::Save() {
    // A background write that failed keeps its changes pending, as a failed Save() does.
    if (writer_ && writer_->TakeFailure()) {
        // values_ still holds everything the failed write contained, so marking it dirty makes
        // this same call write it again. Done before the dirty test, or a lost write with no later
        // change would be reported as saved.
        dirty_ = true;
        ReportSaveFailed();
    }
    if (!dirty_) return true;
    // Text that is not valid UTF-8 would make the whole file unwritable; it is saved with
    // replacement characters instead.
    std::string text = values_.dump(2, ' ', false, json::error_handler_t::replace);
    // A file the next start would refuse must not replace the one it can read.
    if (text.size() > engine::kPlayerFileLimits.MaxBytes) {
        engine::Log::Error(
            "Settings not saved to {0}: {1} bytes is more than a settings file may "
            "hold; the changes are kept for the next save",
            path_.string(), text.size());
        return false;
    }
    if (writer_) {
        writer_->Write(std::move(text));
        // Cleared when the text is handed over, not when it is on disk. True here therefore means
        // accepted for writing; a later Save or Flush sets the flag again if the write failed.
        dirty_ = false;
        return true;
    }
    if (!WriteFile(text)) {
        ReportSaveFailed();
        return false;
    }
    dirty_ = false;
    return true;
}

// May run on the writer's thread, so it uses only path_, which does not change after construction,
// and the atomic flag. It must not touch values_ or dirty_.
bool SettingsStore::WriteFile(const std::string& text) {
    // Only a file this store read or wrote is known to be good enough to become the backup;
    // an unreadable one must not push a good backup out.
    if (mainIsGood_) KeepPreviousAsBackup();
    // The player's settings (saved games, ids): readable by the player alone.
    if (!engine::WriteFileAtomically(path_, text, engine::FileAccess::Private)) {
        engine::Log::Error("Settings not saved to {0}; the changes are kept for the next save",
                           path_.string());
        return false;
    }
    // Only now may the next save turn this file into the backup. If the old file was renamed but
    // the write failed, the flag stays false, and the retry leaves the backup, then the only copy,
    // alone.
    mainIsGood_ = true;
    return true;
}

// Called from Save and Flush only, so the handler runs on their caller's thread even when the
// write failed on the worker.
void SettingsStore::ReportSaveFailed() {
    if (saveFailed_) saveFailed_();
}

void SettingsStore::WriteInBackground() {
    // A second call keeps the existing writer, along with any text it has yet to write.
    if (writer_) return;
    // The callback holds this. The atomic member rules out copying or moving the store, so the
    // pointer stays good for the writer's life.
    writer_ = std::make_unique<engine::BackgroundFileWriter>(
        [this](const std::string& text) { return WriteFile(text); });
}

// Waits only for text already handed over; values changed since the last Save need another Save
// first. After a failure it marks the store dirty but does not write again itself.
bool SettingsStore::Flush() {
    if (!writer_ || writer_->Flush()) return true;
    dirty_ = true;
    ReportSaveFailed();
    return false;
}

}  // namespace GameFramework
