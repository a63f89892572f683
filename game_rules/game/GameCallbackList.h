#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Velmora::scripts::GameLogic {

class BlockGameBase;

// A list of plain callbacks without arguments that the screens add to a game (GameOver,
// GameWin, OnGameInited). Only the game calls and drops them.
class GameCallbackList {
  public:
    using Callback = std::function<void()>;
    // What Add hands back; 0 names nothing.
    using Token = std::uint64_t;

    // An empty callback is refused (token 0).
    Token Add(Callback callback);
    // False when the token names no callback of this list.
    bool Remove(Token token);
    std::size_t Count() const { return callbacks_.size(); }

  private:
    friend class BlockGameBase;

    // Calls every callback present when the call starts, in the order they were added; one
    // removed meanwhile is skipped. A failing callback is logged and the others still run.
    void Invoke(const char* listName);
    void Clear() { callbacks_.clear(); }

    struct Entry {
        Token token;
        Callback callback;
    };
    std::vector<Entry> callbacks_;
    Token lastToken_ = 0;
};

}  // namespace Velmora::scripts::GameLogic
