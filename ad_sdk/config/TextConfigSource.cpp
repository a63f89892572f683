/*
 * Turns the text that a derived source finds for a key into the typed reads, which all go through
 * FindValueText().
 */
#include "ad_sdk/config/TextConfigSource.h"

#include "ad_sdk/config/ConfigValue.h"

namespace ZQ {

std::optional<double> TextConfigSource::DoubleValue(std::string_view key) {
    const std::optional<std::string> text = FindValueText(key);
    // An absent key must stop here, so that it reads as nothing and not as a text to parse.
    if (!text) return std::nullopt;
    return ReadConfigDouble(key, *text);
}

std::optional<bool> TextConfigSource::BoolValue(std::string_view key) {
    const std::optional<std::string> text = FindValueText(key);
    if (!text) return std::nullopt;
    return ReadConfigBool(key, *text);
}

std::optional<std::string> TextConfigSource::StringValue(std::string_view key) {
    return FindValueText(key);
}

bool TextConfigSource::HasKey(std::string_view key) {
    return FindValueText(key).has_value();
}

}  // namespace ZQ
