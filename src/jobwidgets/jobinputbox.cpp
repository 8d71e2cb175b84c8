// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobinputbox.h"

#include <QComboBox>
#include <QLineEdit>

namespace jobwidgets {

using jobdocument::JobDocument;
using jobdocument::JobInput;

void bindInputBox(QLineEdit *box, JobDocument &document, JobInput which)
{
    box->setText(document.input(which));
    QObject::connect(box, &QLineEdit::textChanged, &document,
                     [&document, which](const QString &text) { document.setInput(which, text); });
    QObject::connect(box, &QLineEdit::editingFinished, &document, [&document, which] { document.finishInput(which); });
    QObject::connect(&document, &JobDocument::inputChanged, box, [box, which](JobInput changed, const QString &text) {
        if (changed == which && box->text() != text)
            box->setText(text);
    });
}

namespace {

// Shows `text` as the chosen item, adding it when the list does not hold it, so a choice
// the list lost is still shown as the job has it.
void showChoice(QComboBox *box, const QString &text)
{
    int at = box->findText(text);
    if (at < 0) {
        box->addItem(text);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

} // namespace

void bindInputChoice(QComboBox *box, JobDocument &document, JobInput which)
{
    showChoice(box, document.input(which));
    QObject::connect(box, &QComboBox::textActivated, &document, [&document, which](const QString &text) {
        if (document.input(which) == text)
            return;
        document.setInput(which, text);
        document.finishInput(which);
    });
    QObject::connect(&document, &JobDocument::inputChanged, box, [box, which](JobInput changed, const QString &text) {
        if (changed == which && box->currentText() != text)
            showChoice(box, text);
    });
}

} // namespace jobwidgets
