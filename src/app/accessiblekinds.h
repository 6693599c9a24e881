// The windows' and the panel's rows of the accessible factory's table (toolkit/accessiblefactory.h):
// every free window reads as a dialog or a frame, never as a bare pane, and the swatches and the child
// windows' frames take faces of their own.
#pragma once

namespace plendra {

// Adds the rows; the same rows again change nothing.
void addWindowAccessibleKinds();

} // namespace plendra
