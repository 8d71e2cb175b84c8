// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/letterhead.h"
#include "printing/letterheadpainter.h"

#include <QWidget>

namespace shell::tools {

// The top of an estimate's first page, scaled down: the letterhead drawn as the report draws
// it, on white, with grey bars where the estimate follows.
class LetterheadPreview final : public QWidget
{
    Q_OBJECT

public:
    explicit LetterheadPreview(QWidget *parent = nullptr);

    void setLetterhead(const printing::Letterhead &letterhead);
    void setLogo(const printing::LetterheadLogo &logo);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    printing::Letterhead m_letterhead;
    printing::LetterheadLogo m_logo;
};

} // namespace shell::tools
