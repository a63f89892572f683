#pragma once

namespace test_support {

// Counts the live copies of itself: put one in a coroutine frame to see that the frame was
// destroyed (and not leaked) when the test expects it.
class LifeProbe {
  public:
    explicit LifeProbe(int* alive) : alive_(alive) { ++*alive_; }
    ~LifeProbe() { --*alive_; }
    LifeProbe(const LifeProbe&) = delete;
    LifeProbe& operator=(const LifeProbe&) = delete;

  private:
    int* alive_;
};

}  // namespace test_support
