/*
 * Reads the local clock in milliseconds and adds the shared timeSyncPrefix; setting the clock
 * rewrites only that offset, so ToTimestamp shifts with it while ToDateTime works from the epoch
 * alone.
 */
#include "foundation/Timef.h"

#include "platform/base/Numbers.h"
#include "platform/base/TimeSpan.h"

namespace Tollbrook {
namespace {

int64_t Milliseconds(platform::DateTime time) {
    return time.Ticks() / platform::TimeSpan::kTicksPerMillisecond;
}

const platform::DateTime kEpoch(1970, 1, 1);

}  // namespace

int64_t Timef::timestamp() {
    return ToTimestamp(platform::DateTime::Now());
}

void Timef::timestamp(int64_t value) {
    timeSyncPrefix = platform::Numbers::WrapSubtract(value, Milliseconds(platform::DateTime::Now()));
}

platform::DateTime Timef::time() {
    return ToDateTime(static_cast<double>(timestamp()) / 1000.0);
}

platform::DateTime Timef::ToDateTime(double timestamp) {
    // Written as a negated test so that NaN lands on the epoch too.
    if (!(timestamp > 0)) return kEpoch;
    return kEpoch.AddSeconds(timestamp);
}

int64_t Timef::ToTimestamp(platform::DateTime time) {
    return platform::Numbers::WrapAdd(timeSyncPrefix, Milliseconds(time));
}

}  // namespace Tollbrook
