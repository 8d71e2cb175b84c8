// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingswindow.h"

#include "calculator.h"
#include "estimator/numbertext.h"
#include "platform/pathhelper.h"
#include "platform/prompts.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace shell::tools {
namespace {

QLabel *underlinedLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

} // namespace

SettingsWindow::SettingsWindow(const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag,
                               QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_prompts(prompts)
    , m_splashFlag(splashFlag)
{
    setObjectName(QStringLiteral("frmSTS"));
    setWindowTitle(tr("Settings"));
    setModal(true);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_chkSplash = new QCheckBox(tr("Show Splash Screen"), frame);
    m_chkSplash->setObjectName(QStringLiteral("chkSplash"));
    m_chkSplash->setChecked(true);
    m_cboWaste = new QComboBox(frame);
    m_cboWaste->setObjectName(QStringLiteral("cboWaste"));
    m_cboWaste->setEditable(false);
    auto *browseButton = new QPushButton(QStringLiteral("..."), frame);
    browseButton->setObjectName(QStringLiteral("cmdBrowse"));
    browseButton->setAutoDefault(false);
    // Empty with a hint rather than a Windows program name that could never start here.
    m_txtCalc = new QLineEdit(this);
    m_txtCalc->setObjectName(QStringLiteral("txtCalc"));
    m_txtCalc->setPlaceholderText(calculatorHint());
    auto *okButton = new QPushButton(tr("&OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_chkSplash, 0, 0, 1, 2);
    grid->addWidget(underlinedLabel(tr("Default Waste percent"), QStringLiteral("lblWaste"), frame), 1, 0);
    grid->addWidget(m_cboWaste, 1, 1);
    grid->addWidget(underlinedLabel(tr("Calculator"), QStringLiteral("lblCalculator"), frame), 2, 0, 1, 2);
    grid->addWidget(m_txtCalc, 3, 0);
    grid->addWidget(browseButton, 3, 1);
    m_txtCalc->setMinimumWidth(260);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame);
    layout->addWidget(okButton, 0, Qt::AlignRight);

    connect(m_chkSplash, &QCheckBox::clicked, this, [this](bool checked) {
        m_splashFlag = checked ? 1 : 0;
        Q_EMIT splashFlagChanged(m_splashFlag);
    });
    connect(browseButton, &QPushButton::clicked, this, &SettingsWindow::browse);
    connect(okButton, &QPushButton::clicked, this, &SettingsWindow::save);

    load();
}

QString SettingsWindow::calculatorHint()
{
    return tr("No calculator found: choose one with \"...\"");
}

QStringList SettingsWindow::wasteEntries()
{
    QStringList entries;
    for (int i = 0; i <= 100; ++i)
        entries << estimator::numtext::general(i * 0.1);
    return entries;
}

void SettingsWindow::load()
{
    // A stored flag that is not a number leaves the current one; '.' under any regional settings.
    const auto stored = estimator::numtext::parse(
        m_store.readValue(settings::SplashOnOff.section, settings::SplashOnOff.key, QString::number(m_splashFlag)),
        estimator::numtext::NumberLocale::inFiles());
    if (stored && std::abs(*stored) < 1e9)
        m_splashFlag = static_cast<int>(std::nearbyint(*stored));
    m_chkSplash->setChecked(m_splashFlag == 1);
    m_chkSplash->setEnabled(true);

    m_txtCalc->setText(readCalculatorCommand(m_store));

    m_cboWaste->addItems(wasteEntries());
    // The entries show the user's decimal separator; the file keeps '.'.
    m_cboWaste->setCurrentIndex(
        m_cboWaste->findText(estimator::numtext::fromFileText(m_store.read(settings::WastePercent).trimmed())));
}

void SettingsWindow::browse()
{
    const platform::paths::Command current = platform::paths::splitCommand(m_txtCalc->text());
    platform::Prompts::FileDialog dialog;
    dialog.title = tr("Calculator File");
    dialog.folder = platform::paths::programBrowseFolder();
    dialog.fileName = current.isEmpty() ? calculatorCommandFallback() : QFileInfo(current.program).fileName();
    dialog.filter = tr("Programs (*)");
    const QString chosen = m_prompts.openFileName(this, dialog);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    if (!info.isFile() || !info.isExecutable()) {
        m_prompts.tell(this, tr("Calculator File"),
                       tr("\"%1\" is not a program that can be started.").arg(chosen),
                       platform::Prompts::Icon::Warning);
        return;
    }
    m_txtCalc->setText(info.absoluteFilePath());
}

void SettingsWindow::save()
{
    m_store.write(settings::WastePercent, estimator::numtext::toFileText(m_cboWaste->currentText()));
    m_store.write(settings::CalculatorCommand, m_txtCalc->text().trimmed());
    m_store.write(settings::SplashOnOff, QString::number(m_splashFlag));
    accept();
}

int showSettingsWindow(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag)
{
    SettingsWindow window(store, prompts, splashFlag, parent);
    window.exec();
    return window.splashFlag();
}

} // namespace shell::tools
