#pragma once

#include "framework/procedure/ProcedureBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

namespace GameFramework {

// The procedure state machine. Procedures are added, then Initialize runs every OnInit, then
// Start enters the first one. ChangeState asked from inside a hook of the current procedure
// takes effect when that hook has returned (the leaving procedure never runs on after its
// OnLeave); asked from outside a hook it takes effect at once. Named data travels between
// steps: 32-bit and 64-bit integers and strings, each read back only as the type it was
// written with.
//
// Main thread only.
class ProcedureManager {
  public:
    using Data = std::variant<std::int32_t, std::int64_t, std::string>;

    ProcedureManager() = default;
    ~ProcedureManager();
    ProcedureManager(const ProcedureManager&) = delete;
    ProcedureManager& operator=(const ProcedureManager&) = delete;

    // Throws std::logic_error for a second procedure of the same type, or after Initialize.
    void AddProcedure(std::unique_ptr<ProcedureBase> procedure);
    template <class T, class... Args>
    T& AddProcedure(Args&&... args) {
        auto procedure = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *procedure;
        AddProcedure(std::move(procedure));
        return added;
    }

    // Runs OnInit of every procedure, in the order added. Once.
    void Initialize();

    // Enters the first procedure. Throws std::logic_error when not initialised, already
    // started, or T was never added.
    template <class T>
    void Start() {
        Start(typeid(T));
    }
    void Start(std::type_index type);

    template <class T>
    void ChangeState() {
        ChangeState(typeid(T));
    }
    void ChangeState(std::type_index type);

    void Update(double elapseSeconds, double realElapseSeconds);

    // Leaves the current procedure (isShutdown) and destroys them all. Also run by the
    // destructor; a second call does nothing.
    void Shutdown();

    ProcedureBase* CurrentProcedure() const { return current_; }
    template <class T>
    bool IsCurrent() const {
        return current_ != nullptr && typeid(*current_) == typeid(T);
    }
    template <class T>
    T* GetProcedure() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }
    // Seconds spent in the current procedure (from the elapse times given to Update).
    double CurrentProcedureTime() const { return currentTime_; }

    // --- named data
    void SetData(std::string name, Data value);
    bool HasData(std::string_view name) const;
    bool RemoveData(std::string_view name);
    // None when missing or written as another type.
    template <class T>
    std::optional<T> GetData(std::string_view name) const {
        auto found = data_.find(name);
        if (found == data_.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return std::nullopt;
    }

  private:
    ProcedureBase* Find(std::type_index type) const;
    ProcedureBase& Require(std::type_index type, std::string_view operation) const;
    void Enter(ProcedureBase& next);
    void ApplyPendingChanges();

    template <class Hook>
    void RunHook(Hook&& hook);

    std::vector<std::unique_ptr<ProcedureBase>> procedures_;
    ProcedureBase* current_ = nullptr;
    ProcedureBase* pending_ = nullptr;
    double currentTime_ = 0;
    int hookDepth_ = 0;
    bool initialized_ = false;
    bool started_ = false;
    bool shutDown_ = false;
    std::map<std::string, Data, std::less<>> data_;
};

}  // namespace GameFramework
