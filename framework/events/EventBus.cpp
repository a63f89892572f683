/*
 * Keeps handlers by event id and delivers records to them, either queued through Fire and Update
 * or at once through FireNow. Both ways end in Deliver, which walks the id's handler list, and
 * then in GiveBack, which returns the record to the pool. Handlers may change the lists while they
 * are being walked, so a removal during delivery only marks the entry inactive. CompactRemoved
 * erases the marked entries once neither Update nor FireNow is running.
 */
#include "framework/events/EventBus.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace GameFramework {

EventBus::EventBus(ReferencePool& pool) : pool_(pool) {}

EventBus::~EventBus() {
    // Records still queued are never delivered, but they still belong to the pool.
    for (Queued& event : queue_)
        GiveBack(std::move(event.args));
}

SubscriptionToken EventBus::Subscribe(int eventId, const void* subscriber, std::string handlerKey,
                                      Handler handler) {
    if (!handler) {
        throw std::invalid_argument(fmt::format(
            "EventBus - Subscribe failed. Empty handler:{0} for event:{1}", handlerKey, eventId));
    }
    if (Check(eventId, subscriber, handlerKey)) {
        throw std::logic_error(
            fmt::format("EventBus - Subscribe failed. Duplicate handler:{0} for event:{1}",
                        handlerKey, eventId));
    }
    // Incremented first, so serials start at 1 and 0 stays free for the invalid token.
    const std::uint64_t serial = ++lastSerial_;
    subscriptions_[eventId].push_back(std::make_shared<Subscription>(
        Subscription{serial, subscriber, std::move(handlerKey), std::move(handler)}));
    return SubscriptionToken{eventId, serial};
}

bool EventBus::Unsubscribe(SubscriptionToken token) {
    if (!token.IsValid()) return false;
    // The token carries the event id, so only that id's list is searched.
    return Remove(token.EventId, [&](const Subscription& s) { return s.serial == token.Serial; });
}

bool EventBus::Unsubscribe(int eventId, const void* subscriber, std::string_view handlerKey) {
    return Remove(eventId, [&](const Subscription& s) {
        return s.subscriber == subscriber && s.key == handlerKey;
    });
}

bool EventBus::Remove(int eventId, const std::function<bool(const Subscription&)>& matches) {
    auto list = subscriptions_.find(eventId);
    if (list == subscriptions_.end()) return false;
    // Entries already marked inactive are passed over, so a second Unsubscribe within the same
    // dispatch returns false.
    auto it = std::find_if(list->second.begin(), list->second.end(),
                           [&](const auto& s) { return s->active && matches(*s); });
    if (it == list->second.end()) return false;
    (*it)->active = false;
    if (dispatching_ || immediateDepth_ > 0) {
        // The list may be walked right now; the entry is dropped once the dispatch ends.
        removedDuringDispatch_ = true;
    } else {
        list->second.erase(it);
    }
    return true;
}

bool EventBus::Check(int eventId, const void* subscriber, std::string_view handlerKey) const {
    auto list = subscriptions_.find(eventId);
    if (list == subscriptions_.end()) return false;
    // Inactive entries do not count, so a handler can unsubscribe and subscribe again under the
    // same key within one dispatch, before the old entry is erased.
    return std::any_of(list->second.begin(), list->second.end(), [&](const auto& s) {
        return s->active && s->subscriber == subscriber && s->key == handlerKey;
    });
}

std::size_t EventBus::Count(int eventId) const {
    auto list = subscriptions_.find(eventId);
    if (list == subscriptions_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(list->second.begin(), list->second.end(),
                                                  [](const auto& s) { return s->active; }));
}

void EventBus::Fire(const void* sender, std::unique_ptr<EventArgs> args) {
    if (!args) throw std::invalid_argument("EventBus - Fire failed. No event record");
    queue_.push_back(Queued{sender, std::move(args)});
}

void EventBus::FireNow(const void* sender, std::unique_ptr<EventArgs> args) {
    if (!args) throw std::invalid_argument("EventBus - FireNow failed. No event record");
    // Tracks nesting, and restores the count even when an exception leaves the scope. Only the
    // outermost delivery may compact: when a handler run by Update calls FireNow, the depth
    // returns to 0 here, but dispatching_ is still true, so the erasing waits for Update to end.
    struct ImmediateScope {
        EventBus& bus;
        explicit ImmediateScope(EventBus& b) : bus(b) { ++bus.immediateDepth_; }
        ~ImmediateScope() {
            --bus.immediateDepth_;
            if (bus.immediateDepth_ == 0 && !bus.dispatching_) bus.CompactRemoved();
        }
    };
    Queued event{sender, std::move(args)};
    {
        // The inner block ends the scope, and with it any compaction, before the record is given
        // back.
        ImmediateScope scope(*this);
        Deliver(event);
    }
    GiveBack(std::move(event.args));
}

void EventBus::Update() {
    if (dispatching_) throw std::logic_error("EventBus - Update failed. Already dispatching");
    struct DispatchScope {
        EventBus& bus;
        explicit DispatchScope(EventBus& b) : bus(b) { bus.dispatching_ = true; }
        ~DispatchScope() {
            bus.dispatching_ = false;
            // Above 0 when this Update was started under a FireNow, whose Deliver is still walking
            // a list; that FireNow compacts later.
            if (bus.immediateDepth_ == 0) bus.CompactRemoved();
        }
    } scope(*this);
    // Only what was queued before this dispatch: records fired by handlers land behind this
    // mark and wait for the next frame.
    for (std::size_t pending = queue_.size(); pending > 0; --pending) {
        // Taken off the queue before delivery, since handlers may push new records meanwhile. With
        // 3 queued and one handler firing another, the loop still runs 3 times and the fourth
        // record stays.
        Queued event = std::move(queue_.front());
        queue_.pop_front();
        Deliver(event);
        GiveBack(std::move(event.args));
    }
}

void EventBus::Deliver(const Queued& event) {
    const int id = event.args->Id();
    auto found = subscriptions_.find(id);
    if (found == subscriptions_.end()) return;
    // A reference, not the iterator: a handler subscribing to a new id may rehash the map.
    SubscriptionList& list = found->second;
    // Handlers subscribed during this record's delivery start with the next record.
    const std::size_t count = list.size();
    // Walked by index because a subscribing handler can make the vector reallocate. Nothing is
    // erased during delivery, so indexes below count stay valid.
    for (std::size_t i = 0; i < count; ++i) {
        // Held by shared_ptr: a handler may subscribe (growing the list) or unsubscribe itself
        // while it runs.
        std::shared_ptr<Subscription> subscription = list[i];
        // Also catches a handler that an earlier one in this same loop has unsubscribed.
        if (!subscription->active) continue;
        // Caught for each handler separately, so one failure ends neither this loop nor the Update
        // around it.
        try {
            subscription->handler(event.sender, *event.args);
        } catch (const std::exception& e) {
            engine::Log::Error("EventBus - Handler {0} of event {1} failed: {2}", subscription->key,
                               id, e.what());
        } catch (...) {
            engine::Log::Error("EventBus - Handler {0} of event {1} failed: unknown error",
                               subscription->key, id);
        }
    }
}

void EventBus::GiveBack(std::unique_ptr<EventArgs> args) {
    if (!args) return;
    // Read before the move, as the record can no longer be asked once the pool has it.
    const int id = args->Id();
    // Nothing thrown by the release may escape: the destructor calls this too, and an exception
    // leaving a destructor ends the program.
    try {
        pool_.Release(std::move(args));
    } catch (const std::exception& e) {
        engine::Log::Error("EventBus - Clearing a record of event {0} failed: {1}", id, e.what());
    } catch (...) {
        engine::Log::Error("EventBus - Clearing a record of event {0} failed: unknown error", id);
    }
}

void EventBus::CompactRemoved() {
    // Without a removal during delivery there is nothing to erase, so the usual dispatch skips the
    // scan of every list.
    if (!removedDuringDispatch_) return;
    removedDuringDispatch_ = false;
    for (auto& [id, list] : subscriptions_) {
        std::erase_if(list, [](const auto& s) { return !s->active; });
    }
}

// Called by the typed Subscribe's wrapper when its cast fails; that handler is skipped for the
// record. The typeid of a polymorphic reference names the record's actual type, not EventArgs.
void EventBus::ReportWrongRecordType(const EventArgs& args) {
    engine::Log::Error("EventBus - Record of event {0} has an unexpected type {1}", args.Id(),
                       typeid(args).name());
}

}  // namespace GameFramework
