// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

#include <array>

class QLabel;
class QTimer;

namespace platform {

// A small balloon beside a buddy control: a flashing icon and a message. It also carries a
// character filter, so a window can refuse a typed character and say why in one place.
class InputAlert final : public QFrame
{
    Q_OBJECT

public:
    explicit InputAlert(QWidget *buddy, QWidget *parent);

    // One flag per character code 0 to 255; true rejects the character. Codes from 256 up pass.
    void setRejectedCodes(const std::array<bool, 256> &rejected) { m_rejected = rejected; }
    // The character, or 0 when the filter rejects it.
    char16_t filterKey(char16_t code) const;

    // Icon keys: "UpArrow", "DownArrow", "RightArrow" and their flashing twins "Iv...".
    void setIconImage(const QString &key);
    void setIconImageFlashed(const QString &key);
    QString iconImage() const { return m_iconKey; }
    QString iconImageFlashed() const { return m_flashKey; }
    void setFlashes(int flashes, int intervalMs);

    // Shows the message beside the buddy and starts flashing.
    void showMessage(const QString &text);
    // Stops flashing and hides the balloon.
    void stopAlert();
    // Stops the alert and forgets its message.
    void clear();
    QString message() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showIcon(const QString &key);
    void flash();
    // Sizes the balloon to its text (wrapping to the window's width when it must) and puts it
    // inside the window, beside the buddy, clear of the window's buttons.
    void place();

    QWidget *m_buddy;
    QLabel *m_icon;
    QLabel *m_text;
    QTimer *m_timer;
    std::array<bool, 256> m_rejected{};
    QString m_iconKey = QStringLiteral("DownArrow");
    QString m_flashKey = QStringLiteral("IvDownArrow");
    int m_flashes = 20;
    int m_flashesLeft = 0;
    bool m_flashed = false;
};

} // namespace platform
