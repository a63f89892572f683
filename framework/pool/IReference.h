#pragma once

namespace GameFramework {

// Something a ReferencePool can hand out again: it is made with its parameterless constructor
// and put back into its just-made state by Clear() each time it is given back.
class IReference {
  public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;

  protected:
    IReference() = default;
    IReference(const IReference&) = default;
    IReference& operator=(const IReference&) = default;
};

}  // namespace GameFramework
