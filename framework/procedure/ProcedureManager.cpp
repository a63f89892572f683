/*
 * Takes the added procedures through initialising, entering, updating, leaving and destroying,
 * with at most one of them current. OnEnter, OnUpdate and OnLeave run through RunHook, which
 * raises hookDepth_ for as long as the hook lasts. ChangeState stores its target in pending_, and
 * ApplyPendingChanges makes the switch once the depth is back at zero. Shutdown ends the sequence
 * for good, since started_ and shutDown_ are not reset.
 */
#include "framework/procedure/ProcedureManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace GameFramework {

namespace {

std::string TypeName(std::type_index type) {
    return type.name();
}

}  // namespace

ProcedureManager::~ProcedureManager() {
    Shutdown();
}

void ProcedureManager::AddProcedure(std::unique_ptr<ProcedureBase> procedure) {
    if (!procedure) throw std::invalid_argument("ProcedureManager - AddProcedure failed. Empty");
    if (initialized_) {
        throw std::logic_error("ProcedureManager - AddProcedure failed. Already initialised");
    }
    const std::type_index type = typeid(*procedure);
    if (Find(type) != nullptr) {
        throw std::logic_error(fmt::format(
            "ProcedureManager - AddProcedure failed. Duplicate procedure:{0}", TypeName(type)));
    }
    procedures_.push_back(std::move(procedure));
}

void ProcedureManager::Initialize() {
    if (initialized_) throw std::logic_error("ProcedureManager - Initialize failed. Twice");
    // Set before the loop, so an OnInit that calls AddProcedure gets an exception instead of
    // growing the vector being iterated.
    initialized_ = true;
    for (auto& procedure : procedures_)
        procedure->OnInit(*this);
}

void ProcedureManager::Start(std::type_index type) {
    if (!initialized_ || started_ || shutDown_) {
        throw std::logic_error(
            fmt::format("ProcedureManager - Start failed. Initialised:{0} Started:{1}",
                        initialized_, started_));
    }
    ProcedureBase& first = Require(type, "Start");
    // Set before Enter, so a Start called from OnEnter is refused.
    started_ = true;
    Enter(first);
    ApplyPendingChanges();
}

void ProcedureManager::ChangeState(std::type_index type) {
    ProcedureBase& next = Require(type, "ChangeState");
    if (current_ == nullptr) {
        throw std::logic_error(fmt::format(
            "ProcedureManager - ChangeState failed. Not running, to:{0}", TypeName(type)));
    }
    // A single slot: when one hook asks for two changes, the later request replaces the earlier.
    // Naming the current procedure is allowed and makes it leave and enter again.
    pending_ = &next;
    if (hookDepth_ == 0) ApplyPendingChanges();
}

void ProcedureManager::Update(double elapseSeconds, double realElapseSeconds) {
    if (current_ == nullptr) return;
    currentTime_ += elapseSeconds;
    ProcedureBase& running = *current_;
    RunHook([&] { running.OnUpdate(*this, elapseSeconds, realElapseSeconds); });
    ApplyPendingChanges();
}

void ProcedureManager::Shutdown() {
    if (shutDown_) return;
    // Set first, so a Shutdown called from OnLeave or OnDestroy returns at once, and
    // ApplyPendingChanges makes no further switch.
    shutDown_ = true;
    pending_ = nullptr;
    if (current_ != nullptr) {
        ProcedureBase& leaving = *current_;
        RunHook([&] { leaving.OnLeave(*this, true); });
        current_ = nullptr;
    }
    if (initialized_) {
        for (auto& procedure : procedures_)
            procedure->OnDestroy(*this);
    }
    procedures_.clear();
    // OnLeave may have asked for a change while current_ was still set; that pointer would now
    // refer to a destroyed procedure.
    pending_ = nullptr;
}

template <class Hook>
void ProcedureManager::RunHook(Hook&& hook) {
    // The destructor lowers the depth even when the hook throws. Otherwise hookDepth_ would stay
    // above zero and later changes would be stored but not applied.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(hookDepth_);
    hook();
}

void ProcedureManager::Enter(ProcedureBase& next) {
    current_ = &next;
    currentTime_ = 0;
    RunHook([&] { next.OnEnter(*this); });
}

void ProcedureManager::ApplyPendingChanges() {
    // Only the outermost hook applies: a change asked by OnEnter of the step just entered is
    // taken here too, one step after the other.
    if (hookDepth_ != 0) return;
    while (pending_ != nullptr && !shutDown_) {
        ProcedureBase& next = *pending_;
        // Emptied before OnLeave runs, so a request made there survives. If A is leaving for B and
        // its OnLeave asks for C, B is still entered, then the next pass leaves B and enters C.
        pending_ = nullptr;
        ProcedureBase& leaving = *current_;
        RunHook([&] { leaving.OnLeave(*this, false); });
        Enter(next);
    }
}

ProcedureBase* ProcedureManager::Find(std::type_index type) const {
    for (const auto& procedure : procedures_)
        if (std::type_index(typeid(*procedure)) == type) return procedure.get();
    return nullptr;
}

ProcedureBase& ProcedureManager::Require(std::type_index type, std::string_view operation) const {
    ProcedureBase* found = Find(type);
    if (found == nullptr) {
        throw std::logic_error(fmt::format("ProcedureManager - {0} failed. Unknown procedure:{1}",
                                           operation, TypeName(type)));
    }
    return *found;
}

void ProcedureManager::SetData(std::string name, Data value) {
    data_.insert_or_assign(std::move(name), std::move(value));
}

bool ProcedureManager::HasData(std::string_view name) const {
    return data_.contains(name);
}

bool ProcedureManager::RemoveData(std::string_view name) {
    auto found = data_.find(name);
    if (found == data_.end()) return false;
    data_.erase(found);
    return true;
}

}  // namespace GameFramework
