// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace platform {

// A caption of a fixed number of lines that takes the width its layout gives it: the text wraps
// at its words, and where it needs more lines than it has, the last one ends in "…"; the tool
// tip always shows the text whole. It never asks its layout for more width, so a row of them
// keeps its columns whatever the captions say.
class FittedLabel final : public QLabel
{
    Q_OBJECT

public:
    FittedLabel(int lines, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    // Shown in the tool tip below the caption.
    void setDetail(const QString &detail);
    // Whether the caption shows whole.
    bool isWhole() const { return m_whole; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fit();

    int m_lines;
    QString m_caption;
    QString m_detail;
    bool m_whole = true;
};

} // namespace platform
