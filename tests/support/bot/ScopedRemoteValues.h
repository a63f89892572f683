/*
 * Lets a test answer remote configuration lookups from an in-memory map. The scope object builds
 * one source, hands its ownership to the AdConfig singleton and keeps a plain pointer, so values
 * set or erased later show up in the next lookup. Creating and destroying it both reset global
 * state, so two overlapping scopes would disturb each other.
 */
#pragma once

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/ConfigValue.h"
#include "ad_sdk/config/RemoteConfigProvider.h"
#include "ad_sdk/core/Messenger.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace generator_bot {

// A ready remote source of numbers and texts. A text is read as the configuration service's
// texts are: a number when it reads as a finite one, a failed read otherwise.
class RemoteValuesSource final : public ZQ::RemoteConfigProvider {
  public:
    using Value = std::variant<double, std::string>;

    bool Ready() override { return true; }
    ZQ::RemoteMode GetMode() const override { return ZQ::RemoteMode::Local; }
    std::string GetValue(std::string_view key) override {
        const Value* value = Find(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                    : std::string();
    }
    // A stored number is returned as it is; only a text goes through ReadConfigDouble. A missing
    // key gives nullopt.
    std::optional<double> DoubleValue(std::string_view key) override {
        const Value* value = Find(key);
        if (!value) return std::nullopt;
        if (const double* number = std::get_if<double>(value)) return *number;
        return ZQ::ReadConfigDouble(key, std::get<std::string>(*value));
    }
    // A stored number is not turned into text: it gives nullopt here and an empty string from
    // GetValue, though HasKey is still true.
    std::optional<std::string> StringValue(std::string_view key) override {
        const Value* value = Find(key);
        if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
        return std::get<std::string>(*value);
    }
    bool HasKey(std::string_view key) override { return Find(key) != nullptr; }

    // std::less<> lets Find look up a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;

  private:
    const Value* Find(std::string_view key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
};

// Remote configuration answered by one RemoteValuesSource while this lives; none before and
// after.
class ScopedRemoteValues {
  public:
    ScopedRemoteValues() {
        Reset();
        auto owned = std::make_unique<RemoteValuesSource>();
        // Taken before the move below, which leaves owned null.
        source_ = owned.get();
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::move(owned));
        ZQ::AdConfig::Instance()->Init(std::move(sources), ZQ::RemoteMode::Local);
    }
    ~ScopedRemoteValues() { Reset(); }
    ScopedRemoteValues(const ScopedRemoteValues&) = delete;
    ScopedRemoteValues& operator=(const ScopedRemoteValues&) = delete;

    void Set(std::string key, RemoteValuesSource::Value value) {
        source_->values.insert_or_assign(std::move(key), std::move(value));
    }
    // Erasing an absent key does nothing.
    void Erase(std::string_view key) {
        const auto it = source_->values.find(key);
        if (it != source_->values.end()) source_->values.erase(it);
    }

  private:
    static void Reset() {
        ZQ::AdConfig::Reset();
        ZQ::Messenger::Reset();
    }

    // Not owned: the source belongs to the list given to AdConfig.
    RemoteValuesSource* source_ = nullptr;
};

}  // namespace generator_bot
