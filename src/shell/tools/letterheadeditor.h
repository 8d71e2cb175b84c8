// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/letterhead.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;
class QTimer;
namespace platform { class Prompts; }

namespace shell::tools {

class LetterheadPreview;

// The Settings window's letterhead: the contractor's name, address, phone, e-mail and logo,
// with a preview of how they print, redrawn as the user types. A logo that cannot be read is
// said under its box; the report leaves it out.
class LetterheadEditor final : public QGroupBox
{
    Q_OBJECT

public:
    LetterheadEditor(platform::Prompts &prompts, QWidget *parent = nullptr);

    void setLetterhead(const printing::Letterhead &letterhead);
    printing::Letterhead letterhead() const;

private:
    QLineEdit *textBox(const char *name);
    void browseLogo();
    void showLetterhead();
    void loadLogo();

    platform::Prompts &m_prompts;
    QLineEdit *m_company = nullptr;
    std::array<QLineEdit *, 3> m_address{};
    QLineEdit *m_phone = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_logo = nullptr;
    QLabel *m_logoError = nullptr;
    LetterheadPreview *m_preview = nullptr;
    QTimer *m_logoDelay = nullptr;
};

} // namespace shell::tools
