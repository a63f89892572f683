#pragma once

namespace GameFramework {

class ProcedureManager;

// One step of the application's life (launch, preload, main...). The manager makes each once,
// initialises all of them before the first is entered, and runs the current one every frame.
class ProcedureBase {
  public:
    virtual ~ProcedureBase() = default;

    virtual void OnInit(ProcedureManager& /*owner*/) {}
    virtual void OnEnter(ProcedureManager& /*owner*/) {}
    virtual void OnUpdate(ProcedureManager& /*owner*/, double /*elapseSeconds*/,
                          double /*realElapseSeconds*/) {}
    // isShutdown: the machine is going away, not moving on to another step.
    virtual void OnLeave(ProcedureManager& /*owner*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(ProcedureManager& /*owner*/) {}

  protected:
    ProcedureBase() = default;
};

}  // namespace GameFramework
