#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ZQ {

// Text resources shipped with the app. A resource name such as "Text/default" is the file
// "<data folder>/Text/default.txt"; names are fixed in the code and never leave the data folder.
class TextResources {
  public:
    explicit TextResources(std::filesystem::path dataFolder = "data")
        : dataFolder_(std::move(dataFolder)) {}

    // The file of `name`, or nothing for a name that would leave the data folder.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    // The whole text, or nothing when the resource is missing or unreadable.
    std::optional<std::string> Load(std::string_view name) const;

    const std::filesystem::path& DataFolder() const { return dataFolder_; }

  private:
    std::filesystem::path dataFolder_;
};

}  // namespace ZQ
