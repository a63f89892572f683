/*
 * Forwards the SDK's reads and writes to the engine's shared key-value store. The Set methods only
 * hand over a value, while the Save variants also call Save on the whole store, so several Sets
 * can share one Save. Booleans travel through the int methods.
 */
#include "ad_sdk/core/ZQPlayerPrefs.h"

namespace ZQ {

int ZQPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void ZQPlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void ZQPlayerPrefs::SaveInt(std::string_view key, int value) {
    SetInt(key, value);
    // The result of Save is not passed on; a caller that needs it calls SetInt and then Save.
    Save();
}

bool ZQPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default is turned into 1 or 0 so that it survives the comparison; a stored 2 reads as
    // false.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ZQPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void ZQPlayerPrefs::SaveBool(std::string_view key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

std::string ZQPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void ZQPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void ZQPlayerPrefs::SaveString(std::string_view key, std::string_view value) {
    SetString(key, value);
    Save();
}

bool ZQPlayerPrefs::Save() {
    return Store().Save();
}

bool ZQPlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void ZQPlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

}  // namespace ZQ
