/*
 * Resumes the innermost awaited routine first, so an outer one continues only once the one it
 * awaits has ended.
 */
#include "platform/time/routine.h"

namespace tarnwick {

bool Routine::resume(Handle handle, float& wait) {
    promise_type& promise = handle.promise();
    while (true) {
        if (promise.inner) {
            if (resume(promise.inner, wait)) return true;
            // Cleared, so the promise's destructor does not destroy it again.
            std::exchange(promise.inner, {}).destroy();
        }
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (handle.done()) return false;
        if (!promise.inner) {
            wait = promise.waiting;
            return true;
        }
    }
}

}  // namespace tarnwick
