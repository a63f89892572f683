/*
 * Builds an argument list and a redirection for posix_spawn, starts the program with this
 * process's environment and returns without waiting for it.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace test_support {

pid_t SpawnGame(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& log) {
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // The pointers are taken once args is complete, since adding a string could move the others;
    // the null ends the list.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Follows the open, so errors share the log's file offset with the output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("the game could not be started");
    return pid;
}

}  // namespace test_support
