#pragma once

namespace GameFramework {

// Hands out the next event id: 1, 2, 3, ... in the order types are first used. Thread-safe.
int NextEventId();

// The event id of record type T: taken from the counter the first time it is asked for and the
// same for the rest of the run. A counter, not a hash of the type, so two types can never share
// an id. Ids depend on the order of first use, so they are for this run only: never store or
// send them.
template <typename T>
int EventIdOf() {
    static const int id = NextEventId();
    return id;
}

}  // namespace GameFramework
