// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bandslider.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace mixyourown {

BandSlider::BandSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent) {}

QColor BandSlider::bandColour(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Highlight).toHsv();
    // A grey highlight has no hue to turn away from: take amber.
    const int hue = highlight.hsvHue() < 0 ? 40 : (highlight.hsvHue() + 180) % 360;
    return QColor::fromHsv(hue, std::max(highlight.hsvSaturation(), 170), std::clamp(highlight.value(), 170, 230));
}

void BandSlider::setBand(int from, int to)
{
    m_bandFrom = std::min(from, to);
    m_bandTo = std::max(from, to);
    update();
}

void BandSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    // Groove and ticks first, the band on the groove, the handle last so it stays on top.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    if (m_bandTo > m_bandFrom && orientation() == Qt::Horizontal) {
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int span = groove.width() - handle.width();
        auto xOf = [&](int value) {
            return groove.x() + handle.width() / 2
                   + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, option.upsideDown);
        };
        const int left = std::min(xOf(m_bandFrom), xOf(m_bandTo));
        const int right = std::max(xOf(m_bandFrom), xOf(m_bandTo));
        const int height = std::max(3, groove.height() / 2);
        const QRect band(left, groove.center().y() - height / 2, right - left, height);
        // The outline in the text colour keeps the band's edges clear of the groove in any palette.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(bandColour(palette()));
        painter.drawRect(band.adjusted(0, 0, -1, -1));
    }

    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

} // namespace mixyourown
