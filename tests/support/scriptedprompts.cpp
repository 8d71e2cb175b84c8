// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scriptedprompts.h"

platform::Prompts::Answer ScriptedPrompts::ask(QWidget *, const QString &title, const QString &text,
                                               Buttons buttons, Answer defaultAnswer, Icon icon)
{
    // The question is recorded before it is answered, so a test also sees the questions that were
    // answered by default.
    asked.append({title, text, buttons, defaultAnswer, icon, {}});
    // A box with only Ok takes nothing from the queue, so only real questions use up the scripted
    // answers.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // An empty queue answers Cancel, whatever defaultAnswer was passed.
    if (answers.empty())
        return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedPrompts::choose(QWidget *, const QString &title, const QString &text, const QStringList &buttons,
                            int defaultButton, Icon icon)
{
    // A choice is logged with Buttons::Ok. Its defaultAnswer is Ok only when button 0 is the
    // default.
    asked.append({title, text, Buttons::Ok, defaultButton == 0 ? Answer::Ok : Answer::Cancel, icon, buttons});
    if (chosen.empty())
        return int(buttons.size()) - 1;
    const int choice = chosen.front();
    chosen.pop_front();
    return choice;
}

std::optional<QString> ScriptedPrompts::inputText(QWidget *, const QString &title, const QString &prompt,
                                                  const QString &defaultText)
{
    inputPrompts.append(title + u'|' + prompt + u'|' + defaultText);
    if (inputs.empty())
        return std::nullopt;
    // A queued nullopt stands for a cancel. It is used up and returns nullopt, just as an empty
    // queue does.
    const bool cancelled = !inputs.front().has_value();
    const QString text = inputs.front().value_or(QString());
    inputs.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}

QString ScriptedPrompts::openFileName(QWidget *, const FileDialog &dialog)
{
    fileDialogs.append(dialog);
    if (fileNames.empty())
        return QString();
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedPrompts::saveFileName(QWidget *parent, const FileDialog &dialog)
{
    // Save dialogs share the file-name queue and the dialog log with open dialogs.
    return openFileName(parent, dialog);
}

void ScriptedPrompts::setBusy(bool busy)
{
    // busyDepth is the nesting depth and returns to 0 when calls are balanced. busyCount counts
    // how many times busy was switched on.
    busyDepth += busy ? 1 : -1;
    if (busy)
        ++busyCount;
}
