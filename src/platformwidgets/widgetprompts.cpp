// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgetprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QMessageBox::StandardButton toButton(Prompts::Answer answer)
{
    switch (answer) {
    case Prompts::Answer::Ok: return QMessageBox::Ok;
    case Prompts::Answer::Cancel: return QMessageBox::Cancel;
    case Prompts::Answer::Yes: return QMessageBox::Yes;
    case Prompts::Answer::No: return QMessageBox::No;
    case Prompts::Answer::Retry: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons toButtons(Prompts::Buttons buttons)
{
    switch (buttons) {
    case Prompts::Buttons::Ok: return QMessageBox::Ok;
    case Prompts::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompts::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompts::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompts::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::None: return QMessageBox::NoIcon;
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Prompts::Answer fromButton(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Prompts::Answer::Yes;
    case QMessageBox::No: return Prompts::Answer::No;
    case QMessageBox::Retry: return Prompts::Answer::Retry;
    case QMessageBox::Cancel: return Prompts::Answer::Cancel;
    default: return Prompts::Answer::Ok;
    }
}

} // namespace

Prompts::Answer WidgetPrompts::ask(QWidget *parent, const QString &title, const QString &text, Buttons buttons,
                                   Answer defaultAnswer, Icon icon)
{
    // The box lives on the stack and exec() blocks until it closes, so nothing of it outlives this
    // call.
    QMessageBox box(toIcon(icon), title, text, toButtons(buttons), parent);
    // Texts carry file names, printer names, descriptions and servers' words: never markup.
    box.setTextFormat(Qt::PlainText);
    // Enter presses the button for the default answer; toButton falls back to Ok for a value it
    // does not list.
    box.setDefaultButton(toButton(defaultAnswer));
    const int result = box.exec();
    // Closing the box with Escape or its title bar answers Cancel, or No where there is no Cancel.
    if (result == QMessageBox::Escape || result == 0)
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    // Every other result maps through fromButton, so a button fromButton does not list reads as
    // Ok.
    return fromButton(result);
}

// The buttons appear in the order given and the index of the one pressed is returned. The last one
// takes the reject role, so Escape and the title bar's close pick it too. For {"Save", "Discard",
// "Cancel"}, Cancel is index 2, and closing the box also returns 2.
int WidgetPrompts::choose(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
                          int defaultButton, Icon icon)
{
    QMessageBox box(toIcon(icon), title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton *> pushed;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const bool cancels = i == buttons.size() - 1;
        pushed.append(box.addButton(buttons.at(i), cancels ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    // A default outside the list is ignored, and Qt picks the default button itself.
    if (defaultButton >= 0 && defaultButton < pushed.size())
        box.setDefaultButton(pushed.at(defaultButton));
    if (!pushed.isEmpty())
        box.setEscapeButton(pushed.last());
    box.exec();
    // With no button clicked, clickedButton() gives null, indexOf gives -1, and the last index is
    // returned. With an empty list that is -1.
    const qsizetype chosen = pushed.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return int(chosen < 0 ? buttons.size() - 1 : chosen);
}

// Only a cancelled dialog gives nullopt; an accepted empty field comes back as an empty string, so
// callers can tell the two apart.
std::optional<QString> WidgetPrompts::inputText(QWidget *parent, const QString &title, const QString &prompt,
                                                const QString &defaultText)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // The prompt is shown as plain text, for the same reason as the message boxes; this covers the
    // labels the dialog holds once setLabelText has run.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString WidgetPrompts::openFileName(QWidget *parent, const FileDialog &dialog)
{
    // Qt returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(parent, dialog.title, dialog.folder, dialog.filter);
}

QString WidgetPrompts::saveFileName(QWidget *parent, const FileDialog &dialog)
{
    // A dialog object rather than the static call, so that a default suffix and a proposed file
    // name can be set.
    QFileDialog fileDialog(parent, dialog.title, dialog.folder, dialog.filter);
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets this one appended.
    fileDialog.setDefaultSuffix(dialog.defaultSuffix);
    if (!dialog.fileName.isEmpty())
        fileDialog.selectFile(dialog.fileName);
    // Cancelling, or accepting with no file, gives an empty string, the same as openFileName.
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return QString();
    return fileDialog.selectedFiles().constFirst();
}

void WidgetPrompts::beep()
{
    QApplication::beep();
}

// Qt stacks override cursors, so each setBusy(true) needs its own setBusy(false) before the normal
// cursor returns.
void WidgetPrompts::setBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void WidgetPrompts::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace platform
