// The thirteen button picture sets' drawings: the install folder's "Buttons\NN\" pictures are made
// from them, and the gallery's cells show the normal state of each as its preview.
#pragma once

#include <QImage>
#include <QRgb>

namespace plendra::buttonsets {

inline constexpr int kSets = 13;
inline constexpr int kWidth = 169;
inline constexpr int kHeight = 46;

// The ground a shaped set is drawn on, the colour its button's mask cuts away: 0 for a set that fills
// its whole rectangle.
QRgb ground(int set);

// State 1 normal, 2 under the cursor, 3 pressed. Few colours (a GIF holds 256) and hard edges against
// the ground, so the mask leaves no fringe.
QImage draw(int set, int state);

} // namespace plendra::buttonsets
