// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace platform {

// A one-line caption that a window narrower than its layout's minimum may shorten: it then ends
// in "…" and its tool tip shows the whole text (with the tool tip of its own, if any), so no
// word is lost unseen. It asks the layout for its whole width, as any label does.
class ElidingLabel final : public QLabel
{
    Q_OBJECT

public:
    ElidingLabel(const QString &text, const QString &toolTip, QWidget *parent = nullptr);

    bool isElided() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString shownText() const;
    void updateToolTip();

    QString m_ownToolTip;
};

} // namespace platform
