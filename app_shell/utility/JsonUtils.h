#pragma once

#include "ad_sdk/core/ZQLog.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace ZQ::Json {

class JsonUtils {
  public:
    // Reads `text` as a T. Empty text: the default and false. JSON null: the default and true.
    // Text that does not parse, or does not convert to a T, is logged as an SDK warning and
    // gives the default and false.
    template <typename T>
    static bool TryGetJsonValue(std::string_view text, T& value, const T& defaultValue) {
        if (text.empty()) {
            value = defaultValue;
            return false;
        }
        try {
            const nlohmann::json parsed = nlohmann::json::parse(text);
            value = parsed.is_null() ? defaultValue : parsed.get<T>();
            return true;
        } catch (const nlohmann::json::exception& e) {
            ZQLog::Warning(std::string("TryGetJsonValue failed, error:") + e.what() +
                           " content:" + std::string(text));
            value = defaultValue;
            return false;
        }
    }
};

}  // namespace ZQ::Json
