// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterheadeditor.h"

#include "letterheadpreview.h"
#include "platform/prompts.h"
#include "printing/letterheadpainter.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace shell::tools {
namespace {

// The settings file keeps no longer value.
constexpr int SettingLength = 254;

} // namespace

LetterheadEditor::LetterheadEditor(platform::Prompts &prompts, QWidget *parent)
    : QGroupBox(tr("Letterhead"), parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("fraLetterhead"));
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Each label gets an object name and a buddy, so its & shortcut moves focus to the field on
    // the same row.
    const auto addRow = [this, form](const QString &caption, const char *name, QWidget *field, QWidget *buddy) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(QLatin1StringView(name));
        label->setBuddy(buddy);
        form->addRow(label, field);
    };

    m_company = textBox("txtCompany");
    addRow(tr("&Company:"), "lblCompany", m_company, m_company);
    // There are three address lines, named txtAddress1 to txtAddress3 (numbered from 1); only the
    // first line has a caption, and the others sit under it without one.
    for (std::size_t line = 0; line < m_address.size(); ++line) {
        m_address[line] = textBox(QByteArray("txtAddress" + QByteArray::number(int(line) + 1)).constData());
        if (line == 0)
            addRow(tr("A&ddress:"), "lblAddress", m_address[line], m_address[line]);
        else
            form->addRow(QString(), m_address[line]);
    }
    m_phone = textBox("txtPhone");
    addRow(tr("&Phone:"), "lblPhone", m_phone, m_phone);
    m_email = textBox("txtEmail");
    addRow(tr("&E-mail:"), "lblEmail", m_email, m_email);

    m_logo = textBox("txtLogo");
    m_logo->setPlaceholderText(tr("None"));
    // The tooltip names the formats that the Browse filter offers.
    m_logo->setToolTip(tr("A PNG, JPEG or SVG picture, scaled to fit the top of the estimate"));
    auto *browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowseLogo"));
    // Without this, pressing Enter in a text box of the dialog could press Browse instead of the
    // dialog's default button.
    browse->setAutoDefault(false);
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logo, 1);
    logoRow->addWidget(browse);
    auto *logoLabel = new QLabel(tr("&Logo:"), this);
    logoLabel->setObjectName(QStringLiteral("lblLogo"));
    logoLabel->setBuddy(m_logo);
    // The logo box and its Browse button share a single form row, and the box takes the spare
    // width.
    form->addRow(logoLabel, logoRow);

    // Said as the loader says it, a file name included: plain text, never markup.
    m_logoError = new QLabel(this);
    m_logoError->setObjectName(QStringLiteral("lblLogoError"));
    m_logoError->setTextFormat(Qt::PlainText);
    m_logoError->setWordWrap(true);
    QPalette warning = m_logoError->palette();
    // The error text is shown in dark red.
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    m_logoError->setPalette(warning);
    // The label stays hidden until loadLogo finds a path that cannot be loaded.
    m_logoError->hide();
    form->addRow(QString(), m_logoError);

    m_preview = new LetterheadPreview(this);
    m_preview->setObjectName(QStringLiteral("picLetterheadPreview"));
    form->addRow(m_preview);

    // A path being typed is read once the typing pauses, not at every key.
    m_logoDelay = new QTimer(this);
    m_logoDelay->setSingleShot(true);
    // 300 ms of quiet after the last key press triggers the load.
    m_logoDelay->setInterval(300);
    connect(m_logoDelay, &QTimer::timeout, this, &LetterheadEditor::loadLogo);
    // textEdited fires only on the user's own edits, and each one restarts the timer;
    // setLetterhead and browseLogo set the text in code and therefore call loadLogo directly.
    connect(m_logo, &QLineEdit::textEdited, m_logoDelay, qOverload<>(&QTimer::start));
    connect(browse, &QPushButton::clicked, this, &LetterheadEditor::browseLogo);
    // Every line edit except the logo box redraws the preview on any change, including changes
    // made by setText; the logo box redraws through loadLogo after the picture has been read.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (box != m_logo)
            connect(box, &QLineEdit::textChanged, this, &LetterheadEditor::showLetterhead);
    }
}

QLineEdit *LetterheadEditor::textBox(const char *name)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QLatin1StringView(name));
    // Typing stops at 254 characters, the longest value the settings file keeps.
    box->setMaxLength(SettingLength);
    return box;
}

void LetterheadEditor::setLetterhead(const printing::Letterhead &letterhead)
{
    m_company->setText(letterhead.company);
    for (std::size_t line = 0; line < m_address.size(); ++line)
        m_address[line]->setText(letterhead.address[line]);
    m_phone->setText(letterhead.phone);
    m_email->setText(letterhead.email);
    m_logo->setText(letterhead.logo);
    // The logo is read at once, without waiting for the typing delay, so the preview and error
    // label match the new values immediately.
    loadLogo();
}

printing::Letterhead LetterheadEditor::letterhead() const
{
    printing::Letterhead letterhead;
    // All fields are returned trimmed, so leading or trailing spaces are never saved.
    letterhead.company = m_company->text().trimmed();
    for (std::size_t line = 0; line < m_address.size(); ++line)
        letterhead.address[line] = m_address[line]->text().trimmed();
    letterhead.phone = m_phone->text().trimmed();
    letterhead.email = m_email->text().trimmed();
    letterhead.logo = m_logo->text().trimmed();
    return letterhead;
}

void LetterheadEditor::browseLogo()
{
    platform::Prompts::FileDialog dialog;
    dialog.title = tr("Logo");
    const QFileInfo current(m_logo->text().trimmed());
    // The dialog opens in the folder of the current logo if that folder exists; for an empty box
    // or a missing folder it opens in the user's Pictures folder.
    dialog.folder = !m_logo->text().trimmed().isEmpty() && current.dir().exists()
                        ? current.absolutePath()
                        : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog.fileName = current.fileName();
    dialog.filter = tr("Pictures (*.png *.jpg *.jpeg *.svg)");
    const QString chosen = m_prompts.openFileName(this, dialog);
    // An empty result means the dialog was cancelled, and the box is left unchanged.
    if (chosen.isEmpty())
        return;
    // The length is checked on the absolute, native form of the path, which is exactly what gets
    // stored.
    const QString path = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    // A path that is too long is refused and the previous logo stays; without this check setText
    // could store a path longer than the setting keeps.
    if (path.size() > SettingLength) {
        m_prompts.tell(this, tr("Logo"),
                       tr("The path of \"%1\" is longer than the settings can keep (%2 characters). "
                          "Move the picture to a folder with a shorter path.")
                           .arg(QFileInfo(chosen).fileName())
                           .arg(SettingLength),
                       platform::Prompts::Icon::Warning);
        return;
    }
    m_logo->setText(path);
    loadLogo();
}

void LetterheadEditor::loadLogo()
{
    // The pending timer is stopped so that a later timeout does not read the same path again.
    m_logoDelay->stop();
    const QString path = m_logo->text().trimmed();
    printing::LetterheadLogo logo;
    // An empty path loads nothing and shows no error; the preview then has no logo.
    if (!path.isEmpty())
        logo = printing::loadLetterheadLogo(path);
    const bool failed = !path.isEmpty() && !logo.ok();
    m_logoError->setText(failed ? logo.error : QString());
    m_logoError->setVisible(failed);
    // A logo that failed to load is replaced by an empty one, so the preview shows the letterhead
    // without it, as the printed report does.
    m_preview->setLogo(failed ? printing::LetterheadLogo() : logo);
    showLetterhead();
}

void LetterheadEditor::showLetterhead()
{
    // The preview ignores a letterhead equal to the one it already has, so repeated changes that
    // lead to the same text cause no repaint.
    m_preview->setLetterhead(letterhead());
}

} // namespace shell::tools
