// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompts.h"

namespace platform {

// The real questions: message boxes, input boxes and file dialogs of Qt Widgets.
class WidgetPrompts final : public Prompts
{
public:
    Answer ask(QWidget *parent, const QString &title, const QString &text, Buttons buttons,
               Answer defaultAnswer, Icon icon) override;
    int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
               int defaultButton, Icon icon) override;
    std::optional<QString> inputText(QWidget *parent, const QString &title, const QString &prompt,
                                     const QString &defaultText) override;
    QString openFileName(QWidget *parent, const FileDialog &dialog) override;
    QString saveFileName(QWidget *parent, const FileDialog &dialog) override;
    void beep() override;
    void setBusy(bool busy) override;
    void setClipboardText(const QString &text) override;
};

} // namespace platform
