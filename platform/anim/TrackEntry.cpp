/*
 * Returns a used entry to its blank state, dropping its handlers and its hold on the skeleton
 * data.
 */
#include "platform/anim/TrackEntry.h"

namespace platform {

void TrackEntry::Reset() {
    Start.Clear();
    Complete.Clear();
    End.Clear();
    Event.Clear();
    m_name.clear();
    m_data.reset();
    m_animation = nullptr;
    m_track = 0;
    m_loop = false;
    m_delay = 0;
    m_timeScale = 1;
    m_time = 0;
    m_wait = 0;
    m_started = false;
    m_advanced = false;
    m_released = false;
    // Counts up instead of going back to 0, so each reuse has a different serial.
    ++m_serial;
}

}  // namespace platform
