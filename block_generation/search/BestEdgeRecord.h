#pragma once

#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// The best exposed-edge count found so far, the most or with FindMin the fewest, and the block
// ids that reached it; -1 while there is none. The evolution search's position and way
// finders keep one each.
class BestEdgeRecord {
  public:
    bool FindMin() const { return findMin_; }
    int BestEdgeNum() const { return bestEdgeNum_; }
    const std::vector<int>& ResultBlockIds() const { return resultBlockIds_; }

    // Whether an edge count would beat the best: always while there is none.
    bool IsBetter(int edgeNum) const {
        if (bestEdgeNum_ == -1) return true;
        return findMin_ ? edgeNum < bestEdgeNum_ : edgeNum > bestEdgeNum_;
    }

  protected:
    explicit BestEdgeRecord(bool findMin) : findMin_(findMin) {}

    // The count and a copy of ids, when the count is better. True when taken.
    bool Take(int edgeNum, std::span<const int> ids) {
        if (!IsBetter(edgeNum)) return false;
        bestEdgeNum_ = edgeNum;
        resultBlockIds_.assign(ids.begin(), ids.end());
        return true;
    }
    void ForgetBest() { bestEdgeNum_ = -1; }
    void ClearResult() { resultBlockIds_.clear(); }

  private:
    bool findMin_;
    int bestEdgeNum_ = -1;
    std::vector<int> resultBlockIds_;
};

}  // namespace Velmora::scripts::BlockGenerate
