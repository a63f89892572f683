#pragma once

#include "framework/events/EventArgs.h"
#include "framework/pool/ReferencePool.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameFramework {

// What Subscribe hands back; give it to Unsubscribe. Plain value: it owns nothing.
struct SubscriptionToken {
    int EventId = 0;
    std::uint64_t Serial = 0;  // 0 never names a subscription

    bool IsValid() const { return Serial != 0; }
    friend bool operator==(const SubscriptionToken&, const SubscriptionToken&) = default;
};

// The framework's event bus: records are fired at any time and delivered once a frame.
//
// - Fire only queues. Update (the per-frame dispatch) delivers every record queued before it
//   started, in firing order, to every handler of the record's id, then gives the record back to
//   the pool, which clears it. A record nobody listens to goes back the same way.
// - Records fired while Update is delivering wait for the next Update, so a handler that fires
//   cannot start an endless chain within one frame.
// - A handler is identified by who subscribed (`subscriber`, any stable address such as `this`)
//   and a key naming the handler within that subscriber ("OnGameStart"). Handlers themselves are
//   std::function and cannot be compared, so "the same handler" means the same subscriber and key
//   on the same event id; a second such subscription is refused.
// - Subscribing and unsubscribing are safe inside a handler: an unsubscribed handler is not
//   called again, not even for the record being delivered; a new one hears only records
//   delivered after it subscribed.
// - A handler that throws is logged; the other handlers still get the record.
//
// Main thread only: nothing here is locked. Work finished on other threads reaches the bus
// through the main loop's hand-over queue.
class EventBus {
  public:
    // The sender is an identity only (the game, a component); handlers must not own it.
    using Handler = std::function<void(const void* sender, const EventArgs& args)>;

    explicit EventBus(ReferencePool& pool = ReferencePool::Shared());
    ~EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Throws std::invalid_argument for an empty handler, std::logic_error when `subscriber`
    // already has a handler called `handlerKey` on `eventId`.
    SubscriptionToken Subscribe(int eventId, const void* subscriber, std::string handlerKey,
                                Handler handler);

    // The same for one record type, with the handler reading the record as that type.
    template <typename T>
    SubscriptionToken Subscribe(const void* subscriber, std::string handlerKey,
                                std::function<void(const void* sender, const T& args)> handler) {
        if (!handler) return Subscribe(T::EventId(), subscriber, std::move(handlerKey), nullptr);
        return Subscribe(T::EventId(), subscriber, std::move(handlerKey),
                         [handler = std::move(handler)](const void* sender, const EventArgs& args) {
                             // Only a record type that hand-writes Id() can claim another's id.
                             if (const T* typed = dynamic_cast<const T*>(&args)) {
                                 handler(sender, *typed);
                             } else {
                                 ReportWrongRecordType(args);
                             }
                         });
    }

    // False when the subscription is already gone.
    bool Unsubscribe(SubscriptionToken token);
    bool Unsubscribe(int eventId, const void* subscriber, std::string_view handlerKey);

    bool Check(int eventId, const void* subscriber, std::string_view handlerKey) const;
    std::size_t Count(int eventId) const;

    // Queues the record for the next Update; throws std::invalid_argument when it is empty.
    void Fire(const void* sender, std::unique_ptr<EventArgs> args);

    // Delivers the record to its handlers before returning, then gives it back to the pool;
    // for results the caller must see handled within the same step. Allowed inside a handler
    // (the nested delivery finishes first). Throws std::invalid_argument when it is empty.
    void FireNow(const void* sender, std::unique_ptr<EventArgs> args);

    // Delivers the records queued so far. Throws std::logic_error when called from a handler.
    void Update();

    // The pool records are given back to: firers take their records from it.
    ReferencePool& Pool() const { return pool_; }
    template <typename T>
    std::unique_ptr<T> Acquire() const {
        return pool_.Acquire<T>();
    }

    std::size_t QueuedCount() const { return queue_.size(); }

  private:
    static void ReportWrongRecordType(const EventArgs& args);

    struct Subscription {
        std::uint64_t serial;
        const void* subscriber;
        std::string key;
        Handler handler;
        bool active = true;
    };
    using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

    struct Queued {
        const void* sender;
        std::unique_ptr<EventArgs> args;
    };

    void Deliver(const Queued& event);
    void GiveBack(std::unique_ptr<EventArgs> args);
    bool Remove(int eventId, const std::function<bool(const Subscription&)>& matches);
    void CompactRemoved();

    ReferencePool& pool_;
    std::unordered_map<int, SubscriptionList> subscriptions_;
    std::deque<Queued> queue_;
    std::uint64_t lastSerial_ = 0;
    bool dispatching_ = false;  // Update is delivering
    int immediateDepth_ = 0;    // FireNow deliveries running
    bool removedDuringDispatch_ = false;
};

}  // namespace GameFramework
