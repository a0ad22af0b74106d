#pragma once

// The in-level typed events, one record class each, sent as one object per send through EventManager.
namespace merrowin::GamePlayEvent {

// An unlimited-power period ended; the running level hears it.
struct PowerFreeEnd {};

} // namespace merrowin::GamePlayEvent
