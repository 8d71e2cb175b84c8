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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_bandFrom = 0;
    int m_bandTo = 0;
};

} // namespace mixyourown
