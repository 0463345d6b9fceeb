#pragma once

#include <chrono>
#include <functional>

// Handles events until `done` holds or `timeout` has passed; returns `done()`.
bool ProcessEventsUntil(const std::function<bool()>& done,
    std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Handles events for a short while, so that a notification that should not come (a second
// close, a late message) would have arrived by then.
void LetLateEventsArrive();
