#pragma once

#include "ad_sdk/core/ZQLog.h"
#include "engine/io/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace ZQ {

// The SDK's own records, kept in the engine's persistent key-value store (never in the game's
// settings store). Booleans are stored as the ints 1 and 0; records as JSON text.
class ZQPlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static void SaveInt(std::string_view key, int value);

    // True only when the stored int is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static void SaveBool(std::string_view key, bool value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static void SaveString(std::string_view key, std::string_view value);

    static bool Save();
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // The stored JSON read into a new T (through nlohmann's from_json); none when the key is
    // missing, its text is empty, or the text does not read as a T (logged).
    template <typename T>
    static std::optional<T> LoadFromJson(std::string_view key);

    // Stores the record as JSON and flushes; false (and nothing stored) when it cannot be
    // serialised.
    template <typename T>
    static bool SaveJsonData(std::string_view key, const T& record);

  private:
    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Shared(); }
};

template <typename T>
std::optional<T> ZQPlayerPrefs::LoadFromJson(std::string_view key) {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& e) {
        ZQLog::Warning("Load name: " + std::string(key) + " , FromJson error! " + e.what());
        return std::nullopt;
    }
}

template <typename T>
bool ZQPlayerPrefs::SaveJsonData(std::string_view key, const T& record) {
    std::string text;
    try {
        text = nlohmann::json(record).dump();
    } catch (const nlohmann::json::exception&) {
        text.clear();
    }
    if (text.empty()) {
        ZQLog::Warning("Save name: " + std::string(key) + " , ToJson error!");
        return false;
    }
    ZQLog::Debug("Save name: " + std::string(key) + " , value : " + text);
    SetString(key, text);
    return Save();
}

}  // namespace ZQ
