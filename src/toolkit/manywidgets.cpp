#include "toolkit/manywidgets.h"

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
