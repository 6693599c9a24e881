// Deleting many widgets once control returns to the event loop, with one deferred delete for all.
#pragma once

#include <QWidget>
#include <vector>

namespace plendra {

// Deletes the widgets, in their order, when control returns to the event loop, as `deleteLater` does
// for one; a widget deleted before then (with its parent) is skipped. Each deferred delete waits in
// Qt's list of posted events, and every event posted while they wait looks through that list: a
// page's worth of them made the next page's load square in its size.
void deleteTogetherLater(const std::vector<QWidget *> &widgets);

} // namespace plendra
