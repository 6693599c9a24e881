// The rule of many handlers: each step runs on its own, a step that fails is left out without a word
// and the next one runs. One place for it instead of error checks scattered through the handlers.
#pragma once

#include "system/result.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace plendra {

class SkippingSteps
{
public:
    // Runs one step: a callable returning nothing, a Status or a Result. An error result or an
    // exception counts as a failure and goes no further. True when the step succeeded.
    template <class Step> bool run(Step &&step) noexcept
    {
        try {
            using R = std::invoke_result_t<Step>;
            if constexpr (std::is_void_v<R>) {
                std::forward<Step>(step)();
                return true;
            } else {
                const bool ok = bool(std::forward<Step>(step)());
                if (!ok)
                    ++m_failures;
                return ok;
            }
        } catch (...) {
            ++m_failures;
            return false;
        }
    }

    // How many steps failed so far.
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

} // namespace plendra
