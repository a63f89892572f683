#pragma once

namespace Velmora::scripts::BlockGenerate {

// The generation algorithms a policy's decision tree can end in. RandomCanPutNoDie is named for
// the tables that list it; no dispatch handles it, so choosing it yields no ids.
enum class BlockGenerateAlgorithm {
    Random = 0,
    EvolutionAdd = 1,
    AddNoClear = 2,
    Die = 3,
    Clear = 4,
    AddClear201 = 5,
    EvolutionReduce = 6,
    RandomCanPutNoDie = 7,
};

}  // namespace Velmora::scripts::BlockGenerate
