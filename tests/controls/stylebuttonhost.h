// A shown window holding StyleButtons, for the button's tests.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/drawtypes.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace plendra::test {

// Puts a row of captioned StyleButtons into a real window for tests that need painting, focus or
// pointer input. The constructor returns after it has waited for the window to be exposed and
// active and has moved the pointer away, so no hover is under way when a test starts. Buttons are
// addressed from 0, though their names and captions count from 1.
class ButtonHost
{
public:
    explicit ButtonHost(int count = 1, QSize size = {100, 30})
    {
        m_window.resize(400, 300);
        m_window.setAutoFillBackground(true);
        // The scheme 4 colour test relies on this exact background.
        m_window.setPalette(QPalette(QColor(0x20, 0x40, 0x60)));
        for (int i = 0; i < count; ++i) {
            auto *b = new StyleButton(&m_window);
            b->setObjectName(QStringLiteral("StyleButton%1").arg(i + 1));
            b->setCaption(QStringLiteral("Button %1").arg(i + 1));
            b->setGeometry(10 + i * (size.width() + 10), 10, size.width(), size.height());
            m_buttons.push_back(b);
        }
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
        parkPointer();
    }

    QWidget &window() { return m_window; }
    StyleButton &button(int i = 0) { return *m_buttons.at(size_t(i)); }

    // Puts the pointer over no button.
    void parkPointer() { QCursor::setPos(m_window.mapToGlobal(QPoint(390, 290))); }

private:
    // Owns the buttons as child widgets; m_buttons merely points to them.
    QWidget m_window;
    std::vector<StyleButton *> m_buttons;
};

// The colour value of an image pixel.
inline OleColor pixelAt(const QImage &image, int x, int y)
{
    return colorFromPixel(image.pixel(x, y));
}

} // namespace plendra::test
