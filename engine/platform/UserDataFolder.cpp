/*
 * Works out a path from the first source that yields one and leaves creating the folder to the
 * caller.
 */
#include "engine/platform/UserDataFolder.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// Unset, empty and relative values all give nullopt, so the caller simply moves on to its next
// source.
std::optional<std::filesystem::path> AbsoluteFrom(const EnvironmentLookup& environment,
                                                  const std::string& name) {
    auto value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> HomeFromUserDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may return -1 when there is no fixed limit; the fallback size is used then. The
    // strings entry points to live in this buffer, so the path is copied out before it goes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is reported as success with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/')
        return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

}  // namespace

std::optional<std::string> ReadEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::filesystem::path> ResolveUserDataFolder(
    std::string_view gameFolder, const std::optional<std::filesystem::path>& overrideFolder,
    const EnvironmentLookup& environment) {
    // Checked before the override, so a bad name throws even when the override would win. A name
    // with a leading slash would replace the base path when joined.
    if (gameFolder.empty() || gameFolder == "." || gameFolder == ".." ||
        gameFolder.find('/') != std::string_view::npos)
        throw std::invalid_argument(
            fmt::format("UserDataFolder - not a folder name:{0}", gameFolder));
    // The override is used as it is, without gameFolder appended. A relative one counts from the
    // working folder: "../saves" in /home/p gives /home/saves.
    if (overrideFolder && !overrideFolder->empty())
        return std::filesystem::absolute(*overrideFolder).lexically_normal();
    if (auto xdg = AbsoluteFrom(environment, "XDG_DATA_HOME")) return *xdg / gameFolder;
    auto home = AbsoluteFrom(environment, "HOME");
    if (!home) home = HomeFromUserDatabase();
    if (!home) return std::nullopt;
    return *home / ".local" / "share" / gameFolder;
}

}  // namespace engine
