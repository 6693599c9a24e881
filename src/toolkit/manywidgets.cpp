#include "toolkit/manywidgets.h"

#include <QPainter>
#include <QPointer>

#include <deque>

namespace plendra {

namespace {

class DeletedTogether : public QObject
{
public:
    explicit DeletedTogether(const std::vector<QWidget *> &widgets)
        : m_widgets(widgets.begin(), widgets.end())
    {
    }
    ~DeletedTogether() override
    {
        for (const QPointer<QWidget> &widget : m_widgets)
            delete widget.data();
    }

private:
    // Kept in small blocks: freeing one block of 64 KB or more after thousands of small ones makes the C
    // library merge every small block freed before it then and there, which took a quarter of the time
    // of emptying an array of 4,000.
    std::deque<QPointer<QWidget>> m_widgets;
};

} // namespace

void deleteTogetherLater(const std::vector<QWidget *> &widgets)
{
    if (!widgets.empty())
        (new DeletedTogether(widgets))->deleteLater();
}

void paintBackground(QWidget *widget, const QRect &area)
{
    QPainter painter(widget);
    painter.fillRect(area, widget->palette().brush(widget->backgroundRole()));
}

} // namespace plendra
