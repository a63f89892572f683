/*
 * Keeps callbacks in the order they were added and runs them so that they may change the list
 * while it is being walked. Add hands out a token, Remove finds the entry by it, and Invoke works
 * from a snapshot of tokens instead of iterators, which a change to the vector would invalidate.
 */
#include "game_rules/game/GameCallbackList.h"

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Velmora::scripts::GameLogic {

GameCallbackList::Token GameCallbackList::Add(Callback callback) {
    if (!callback) return 0;
    // Counts up before use, so the first token is 1 and 0 stays free for a refusal. Removing an
    // entry does not free its number.
    const Token token = ++lastToken_;
    callbacks_.push_back({token, std::move(callback)});
    return token;
}

bool GameCallbackList::Remove(Token token) {
    const auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                                 [token](const Entry& entry) { return entry.token == token; });
    if (it == callbacks_.end()) return false;
    callbacks_.erase(it);
    return true;
}

void GameCallbackList::Invoke(const char* listName) {
    // A callback may add or remove callbacks, or shut the game down (which drops the list).
    std::vector<Token> tokens;
    tokens.reserve(callbacks_.size());
    for (const Entry& entry : callbacks_)
        tokens.push_back(entry.token);
    for (const Token token : tokens) {
        const auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                                     [token](const Entry& entry) { return entry.token == token; });
        if (it == callbacks_.end()) continue;
        // A copy, because the callback may remove its own entry or make the vector grow, which
        // would destroy or move the function while it runs.
        const Callback callback = it->callback;
        if (const auto error = engine::CatchError(callback)) {
            engine::Log::Error("BlockGame - {0} callback failed:{1}", listName, *error);
        }
    }
}

}  // namespace Velmora::scripts::GameLogic
