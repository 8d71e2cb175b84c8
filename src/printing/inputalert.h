#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace printing {

// A warning beside a buddy control: a flashing arrow and a message. Show it with a message,
// clear it to stop the flashing and forget the message.
class InputAlert final : public QFrame
{
    Q_OBJECT

public:
    InputAlert(QWidget *buddy, QWidget *parent);

    void setIconImage(const QString &key) { m_iconKey = key; }
    void setIconImageFlashed(const QString &key) { m_flashKey = key; }
    // Flashes `count` times, one change every `intervalMs`; 0 flashes leaves the icon steady.
    void setFlashes(int count, int intervalMs);

    void ShowMessage(const QString &text);
    void Clear();
    QString message() const;
    bool isFlashing() const;

private:
    void showIcon(const QString &key);
    void flash();

    QWidget *m_buddy;
    QLabel *m_icon;
    QLabel *m_text;
    QTimer *m_timer;
    QString m_iconKey = QStringLiteral("UpArrow");
    QString m_flashKey = QStringLiteral("IvRightArrow");
    int m_flashes = 4;
    int m_flashesLeft = 0;
    bool m_flashed = false;
};

} // namespace printing
