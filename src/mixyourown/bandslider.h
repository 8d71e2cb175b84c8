// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>

namespace mixyourown {

// A slider whose track shows a highlighted stretch, a hint of the usual values; it limits nothing.
class BandSlider final : public QSlider
{
    Q_OBJECT

public:
    explicit BandSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setBand(int from, int to);
    int bandFrom() const { return m_bandFrom; }
    int bandTo() const { return m_bandTo; }

    // The band's fill: the highlight's opposite hue, so that it stands apart from the
    // highlight-coloured fill some styles draw along the groove, in light and dark palettes.
    static QColor bandColour(const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_bandFrom = 0;
    int m_bandTo = 0;
};

} // namespace mixyourown
