#include "toolkit/manywidgets.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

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
    std::vector<QPointer<QWidget>> m_widgets;
};

// Widgets made or shown between two rounds of their waiting events.
constexpr int kWidgetsPerRound = 64;

} // namespace

void deleteTogetherLater(const std::vector<QWidget *> &widgets)
{
    if (!widgets.empty())
        (new DeletedTogether(widgets))->deleteLater();
}

void EventRounds::widgetDone()
{
    if (++m_sinceHandled < kWidgetsPerRound)
        return;
    m_sinceHandled = 0;
    QCoreApplication::sendPostedEvents();
}

void paintBackground(QWidget *widget, const QRect &area)
{
    QPainter painter(widget);
    painter.fillRect(area, widget->palette().brush(widget->backgroundRole()));
}

} // namespace plendra
