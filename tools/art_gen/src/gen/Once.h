#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace artgen {

// A value computed by the first thread that asks for it; the others wait and share it.
// Sprites that look the same in every theme are drawn once this way for all theme atlases.
template <typename T>
class Once {
  public:
    template <typename F>
    const T& get(F&& make) {
        std::call_once(flag_, [&] { value_.emplace(std::forward<F>(make)()); });
        return *value_;
    }

  private:
    std::once_flag flag_;
    std::optional<T> value_;
};

}  // namespace artgen
