/*
 * Turns a typed password into a number through transform(), which both stored() and matches()
 * build on.
 */
#include "shell/passwordtransform.h"

#include "system/numbers.h"

namespace plendra::password {

namespace {
constexpr double kFactor = 8627;
constexpr double kOffset = 8679;
} // namespace

std::optional<double> transform(const QString &typed)
{
    const Result<double> number = parseDouble(typed);
    if (!number.ok())
        return std::nullopt;
    // The product is rounded through its text before the offset is added: "12" gives 103524, then
    // 112203.
    return val(formatDouble(number.value() * kFactor)) + kOffset;
}

QString stored(const QString &typed)
{
    const std::optional<double> r = transform(typed);
    return r ? formatDouble(*r) : QString();
}

bool matches(const QString &typed, const QString &kept)
{
    const std::optional<double> r = transform(typed);
    return r && val(formatDouble(*r)) == val(kept);
}

} // namespace plendra::password
