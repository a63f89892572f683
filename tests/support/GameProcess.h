#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// Starts the built game (GAME_BINARY of the app tests, or any program) with these arguments,
// its standard output and error going to the log; the caller waits for it or kills it. Throws
// std::runtime_error when it cannot be started.
pid_t SpawnGame(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& log);

}  // namespace test_support
