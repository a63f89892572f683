#pragma once

#include "framework/events/EventId.h"
#include "framework/pool/IReference.h"

namespace GameFramework {

// The base of every record sent on the EventBus. Records come from a ReferencePool, are filled
// by whoever fires them, only read by handlers, and are cleared when the bus gives them back.
class EventArgs : public IReference {
  public:
    // The event id of the record's type: handlers subscribe under it.
    virtual int Id() const = 0;
};

// Gives a concrete record type its id: a static EventId() and Id() returning it. Base is
// EventArgs or an abstract record family derived from it.
//
//   class ThemeChangedEventArgs final : public EventArgsOf<ThemeChangedEventArgs> { ... };
template <typename Derived, typename Base = EventArgs>
class EventArgsOf : public Base {
  public:
    static int EventId() { return EventIdOf<Derived>(); }
    int Id() const final { return EventId(); }
};

}  // namespace GameFramework
