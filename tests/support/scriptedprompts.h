// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompts.h"

#include <QList>
#include <QStringList>

#include <deque>

// Answers questions from a queue and records everything asked, so that window tests never
// wait on a modal loop. An unexpected question answers Cancel (or nullopt / an empty path, or
// the last, cancelling, button).
class ScriptedPrompts final : public platform::Prompts
{
public:
    struct Asked
    {
        QString title;
        QString text;
        Buttons buttons;
        Answer defaultAnswer;
        Icon icon;
        QStringList choices; // the buttons of a choose(); empty for an ask()
    };

    std::deque<Answer> answers;
    std::deque<int> chosen; // the buttons choose() presses, by index
    std::deque<std::optional<QString>> inputs;
    std::deque<QString> fileNames;

    QList<Asked> asked;
    QStringList inputPrompts;   // "title|prompt|default"
    QList<FileDialog> fileDialogs;
    int beeps = 0;
    int busyDepth = 0;
    int busyCount = 0;
    QString clipboard;

    Answer ask(QWidget *, const QString &title, const QString &text, Buttons buttons, Answer defaultAnswer,
               Icon icon) override;
    int choose(QWidget *, const QString &title, const QString &text, const QStringList &buttons, int defaultButton,
               Icon icon) override;
    std::optional<QString> inputText(QWidget *, const QString &title, const QString &prompt,
                                     const QString &defaultText) override;
    QString openFileName(QWidget *, const FileDialog &dialog) override;
    QString saveFileName(QWidget *, const FileDialog &dialog) override;
    void beep() override { ++beeps; }
    void setBusy(bool busy) override;
    void setClipboardText(const QString &text) override { clipboard = text; }
};
