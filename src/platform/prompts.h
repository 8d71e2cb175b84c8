// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

// Every question the program asks the user, and the few system effects that go with them
// (beep, busy pointer, clipboard). Windows receive one of these; the program passes the real
// one, tests a scripted one that answers and records.
class Prompts
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    virtual ~Prompts() = default;

    // A message box; `defaultAnswer` is the button that Enter presses.
    virtual Answer ask(QWidget *parent, const QString &title, const QString &text, Buttons buttons,
                       Answer defaultAnswer, Icon icon) = 0;
    // A question answered by buttons worded for it; the last one cancels. The index of the button
    // pressed; the last one's when the box is closed without one.
    virtual int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
                       int defaultButton, Icon icon) = 0;
    void tell(QWidget *parent, const QString &title, const QString &text, Icon icon = Icon::Information)
    {
        ask(parent, title, text, Buttons::Ok, Answer::Ok, icon);
    }

    // An input box; nullopt when cancelled.
    virtual std::optional<QString> inputText(QWidget *parent, const QString &title, const QString &prompt,
                                             const QString &defaultText) = 0;

    struct FileDialog
    {
        QString title;
        QString folder;      // where the dialog starts
        QString fileName;    // proposed name (save)
        QString filter;      // "Concrete Estimate Job Files (*.cej)"
        QString defaultSuffix;
    };
    // The chosen path, or an empty text when cancelled. Save asks before overwriting.
    virtual QString openFileName(QWidget *parent, const FileDialog &dialog) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialog &dialog) = 0;

    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;
    virtual void setClipboardText(const QString &text) = 0;
};

// Shows the busy pointer for as long as it lives.
class BusyPointer
{
public:
    explicit BusyPointer(Prompts &prompts) : m_prompts(prompts) { m_prompts.setBusy(true); }
    ~BusyPointer() { m_prompts.setBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    Prompts &m_prompts;
};

} // namespace platform
