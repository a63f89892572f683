#pragma once

#include <cstddef>
#include <string>

namespace GameFramework {

// What the pool manager needs of every pool, whatever its entry type.
class ObjectPoolBase {
  public:
    virtual ~ObjectPoolBase() = default;
    virtual const std::string& Name() const = 0;
    virtual std::size_t Count() const = 0;
    virtual void Update(double elapseSeconds) = 0;
    virtual std::size_t Release() = 0;
    virtual std::size_t ReleaseAllUnused() = 0;
};

}  // namespace GameFramework
