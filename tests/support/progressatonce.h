// Progress windows shown at once. A progress window shows only once its step has run long enough to be
// worth it, seconds on a copy; while one of these is held, each shows at its second update, as on a long
// copy, and its later updates run the pending events.
#pragma once

#include <QObject>
#include <functional>

class QProgressDialog;

namespace plendra::test {

class ProgressAtOnce final : public QObject
{
public:
    // `shown` runs as each progress window shows, `hidden` as it hides.
    explicit ProgressAtOnce(std::function<void(QProgressDialog &)> shown = {},
                            std::function<void(QProgressDialog &)> hidden = {});
    ~ProgressAtOnce() override;
    ProgressAtOnce(const ProgressAtOnce &) = delete;
    ProgressAtOnce &operator=(const ProgressAtOnce &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(QProgressDialog &)> m_shown;
    std::function<void(QProgressDialog &)> m_hidden;
};

} // namespace plendra::test
