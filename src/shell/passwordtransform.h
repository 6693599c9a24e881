// The project password as the page file keeps it: the typed digits read as a number, times 8627,
// written with at most 15 significant digits and read back, plus 8679.
#pragma once

#include <QString>
#include <optional>

namespace plendra::password {

// Longer numbers could overflow the product.
constexpr int kMaxDigits = 304;

// The transform of a typed password; nothing when the text is no number.
std::optional<double> transform(const QString &typed);
// The text kept in Form1.pas for a typed password; empty when the text is no number.
QString stored(const QString &typed);
// Whether a typed password unlocks the kept text. Both sides are compared as they read back from
// their 15-digit text, so every password that could be set also unlocks.
bool matches(const QString &typed, const QString &kept);

} // namespace plendra::password
