// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingswindow.h"

#include "calculator.h"
#include "letterheadeditor.h"
#include "estimator/metricunits.h"
#include "jobdocument/storedinputs.h"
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
    // The object name is set so that each label can be found by name.
    label->setObjectName(name);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// The units a new job takes, as the settings file keeps them; empty leaves it to the desktop.
const QString UnitsByLocale;
const QString UnitsUS = QStringLiteral("US");
const QString UnitsMetric = QStringLiteral("Metric");


} // namespace

SettingsWindow::SettingsWindow(const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag,
                               QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_prompts(prompts)
    , m_splashFlag(splashFlag)
{
    // Object names such as frmSTS, chkSplash and cmdOK are given to the dialog and to each widget
    // so they can be found by name.
    setObjectName(QStringLiteral("frmSTS"));
    setWindowTitle(tr("Settings"));
    // Modal, so while the dialog is open the user cannot work in the window behind it.
    setModal(true);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_chkSplash = new QCheckBox(tr("Show Splash Screen"), frame);
    m_chkSplash->setObjectName(QStringLiteral("chkSplash"));
    // Checked only until load replaces it with the stored flag.
    m_chkSplash->setChecked(true);
    m_cboWaste = new QComboBox(frame);
    m_cboWaste->setObjectName(QStringLiteral("cboWaste"));
    // Not editable, so the current text is always one of the entries from wasteEntries.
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
    // Pressing Enter in the dialog presses OK and so runs save.
    okButton->setDefault(true);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_chkSplash, 0, 0, 1, 2);
    grid->addWidget(underlinedLabel(tr("Default Waste percent"), QStringLiteral("lblWaste"), frame), 1, 0);
    grid->addWidget(m_cboWaste, 1, 1);
    grid->addWidget(underlinedLabel(tr("Calculator"), QStringLiteral("lblCalculator"), frame), 2, 0, 1, 2);
    grid->addWidget(m_txtCalc, 3, 0);
    grid->addWidget(browseButton, 3, 1);
    m_txtCalc->setMinimumWidth(260);

    m_cboUnits = new QComboBox(frame);
    m_cboUnits->setObjectName(QStringLiteral("cboUnits"));
    // Each entry carries the text the settings file keeps as its data; "By the desktop's language"
    // is index 0 and stands for an empty value.
    m_cboUnits->addItem(tr("By the desktop's language"), UnitsByLocale);
    m_cboUnits->addItem(tr("US (feet, cubic yards, lb bags)"), UnitsUS);
    m_cboUnits->addItem(tr("Metric (metres, cubic metres, kg bags)"), UnitsMetric);
    auto *unitsLabel = underlinedLabel(tr("&Units of new jobs"), QStringLiteral("lblUnits"), frame);
    unitsLabel->setBuddy(m_cboUnits);
    grid->addWidget(unitsLabel, 4, 0, 1, 2);
    grid->addWidget(m_cboUnits, 5, 0, 1, 2);

    auto *bagsFrame = new QGroupBox(tr("Metric bags"), this);
    bagsFrame->setObjectName(QStringLiteral("fraMetricBags"));
    auto *bagsGrid = new QGridLayout(bagsFrame);
    auto *massHeading = new QLabel(tr("Mass (kg)"), bagsFrame);
    massHeading->setObjectName(QStringLiteral("lblMetricMass"));
    auto *yieldHeading = new QLabel(tr("Yield (m³)"), bagsFrame);
    yieldHeading->setObjectName(QStringLiteral("lblMetricYield"));
    bagsGrid->addWidget(massHeading, 0, 1);
    bagsGrid->addWidget(yieldHeading, 0, 2);
    // One row per metric bag, with a mass box and a yield box; names count from 1, and the
    // shortcut of "Bag &1" moves focus to that bag's mass box.
    for (int bag = 0; bag < settings::MetricBags; ++bag) {
        const QString number = QString::number(bag + 1);
        auto *label = new QLabel(tr("Bag &%1").arg(number), bagsFrame);
        label->setObjectName(u"lblMetricBag" + number);
        auto *mass = new QLineEdit(bagsFrame);
        mass->setObjectName(u"txtMetricMass" + number);
        auto *yield = new QLineEdit(bagsFrame);
        yield->setObjectName(u"txtMetricYield" + number);
        label->setBuddy(mass);
        bagsGrid->addWidget(label, bag + 1, 0);
        bagsGrid->addWidget(mass, bag + 1, 1);
        bagsGrid->addWidget(yield, bag + 1, 2);
        m_txtMetricMass[std::size_t(bag)] = mass;
        m_txtMetricYield[std::size_t(bag)] = yield;
    }

    m_letterhead = new LetterheadEditor(m_prompts, this);

    auto *layout = new QGridLayout(this);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame, 0, 0);
    layout->addWidget(bagsFrame, 1, 0);
    // The letterhead editor spans both rows on the right, beside the first frame and the metric
    // bags frame.
    layout->addWidget(m_letterhead, 0, 1, 2, 1);
    layout->setRowStretch(1, 1);
    layout->addWidget(okButton, 2, 0, 1, 2, Qt::AlignRight);

    // clicked fires only on the user's click, not on setChecked in load; the new flag is signalled
    // at once, before OK, while save is what writes it to the store.
    connect(m_chkSplash, &QCheckBox::clicked, this, [this](bool checked) {
        m_splashFlag = checked ? 1 : 0;
        Q_EMIT splashFlagChanged(m_splashFlag);
    });
    connect(browseButton, &QPushButton::clicked, this, &SettingsWindow::browse);
    connect(okButton, &QPushButton::clicked, this, &SettingsWindow::save);

    // load runs once, after every widget exists, because it fills the combo boxes and the boxes.
    load();
}

QString SettingsWindow::calculatorHint()
{
    return tr("No calculator found: choose one with \"...\"");
}

QStringList SettingsWindow::wasteEntries()
{
    QStringList entries;
    // 101 entries, for 0, 0.1, 0.2 and so on up to 10, in steps of 0.1.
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
    // The upper limit keeps the cast within int, and nearbyint turns "1.0" into 1.
    if (stored && std::abs(*stored) < 1e9)
        m_splashFlag = static_cast<int>(std::nearbyint(*stored));
    // Only 1 checks the box; a stored 2 leaves it unchecked, but m_splashFlag stays 2 and save
    // writes it back unless the user clicks the box.
    m_chkSplash->setChecked(m_splashFlag == 1);
    m_chkSplash->setEnabled(true);

    m_txtCalc->setText(readCalculatorCommand(m_store));

    // The entries are added here, so a second call to load would list them twice.
    m_cboWaste->addItems(wasteEntries());
    // The entries show the user's decimal separator; the file keeps '.'.
    m_cboWaste->setCurrentIndex(
        m_cboWaste->findText(estimator::numtext::fromFileText(m_store.read(settings::WastePercent).trimmed())));

    // Anything but the two known values is left to the desktop, as new jobs read it.
    const int units = m_cboUnits->findData(m_store.read(settings::MeasurementUnits).trimmed());
    // -1 (not found) and 0 both select "By the desktop's language".
    m_cboUnits->setCurrentIndex(units > 0 ? units : 0);

    loadMetricBags();
    m_letterhead->setLetterhead(printing::readLetterhead(m_store));
}

void SettingsWindow::loadMetricBags()
{
    // A stored size that is no positive number shows the default the program uses instead, so
    // OK puts that right rather than refusing a value the user never typed.
    const estimator::MetricBagTexts texts = jobdocument::storedMetricBagTexts(m_store);
    // metricBagSizes tells, bag by bag, which mass or yield was replaced by its default.
    const estimator::CheckedMetricBags checked = estimator::metricBagSizes(texts);
    const auto show = [](QLineEdit *box, const QString &stored, bool fellBack, const settings::Key &key) {
        // A default is shown as file text converted for display; the tooltip quotes the stored
        // value that was replaced.
        box->setText(estimator::numtext::fromFileText(fellBack ? key.fallback : stored));
        box->setToolTip(fellBack ? tr("The settings file held \"%1\", which is not a number above 0; "
                                      "the default is used.").arg(stored)
                                 : QString());
    };
    for (int bag = 0; bag < settings::MetricBags; ++bag) {
        const auto i = std::size_t(bag);
        show(m_txtMetricMass[i], texts.kilograms[i], checked.kilogramsFellBack[i], settings::metricBagMass(bag));
        show(m_txtMetricYield[i], texts.yields[i], checked.yieldsFellBack[i], settings::metricBagYield(bag));
    }
}

bool SettingsWindow::checkMetricBags()
{
    // Shows the reason, then selects the box that holds the bad value; it returns false so that
    // callers can return its result directly.
    const auto refuse = [this](QLineEdit *box, const QString &why) {
        m_prompts.tell(this, tr("Settings"), why, platform::Prompts::Icon::Warning);
        box->setFocus();
        box->selectAll();
        return false;
    };
    const auto positive = [](const QLineEdit *box) {
        const auto value = estimator::numtext::parse(box->text());
        // Anything that does not parse, is infinite or not a number, or is zero or negative fails
        // the check.
        return value && std::isfinite(*value) && *value > 0;
    };
    // Only the first bad box is reported, with each bag's mass checked before its yield.
    for (int bag = 0; bag < settings::MetricBags; ++bag) {
        const auto i = std::size_t(bag);
        if (!positive(m_txtMetricMass[i]))
            return refuse(m_txtMetricMass[i], tr("Metric bag %1: a bag's mass must be a number of kilograms above 0.")
                                                  .arg(bag + 1));
        if (!positive(m_txtMetricYield[i]))
            return refuse(m_txtMetricYield[i],
                          tr("Metric bag %1: a bag's yield must be a number of cubic metres above 0.").arg(bag + 1));
    }
    return true;
}

void SettingsWindow::browse()
{
    const platform::paths::Command current = platform::paths::splitCommand(m_txtCalc->text());
    platform::Prompts::FileDialog dialog;
    dialog.title = tr("Calculator File");
    dialog.folder = platform::paths::programBrowseFolder();
    // With an empty box the fallback calculator's name is suggested; otherwise the file name of
    // the current program, without its arguments.
    dialog.fileName = current.isEmpty() ? calculatorCommandFallback() : QFileInfo(current.program).fileName();
    dialog.filter = tr("Programs (*)");
    const QString chosen = m_prompts.openFileName(this, dialog);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // A file that cannot be run, or a folder, is refused, and the box keeps its old command.
    if (!info.isFile() || !info.isExecutable()) {
        m_prompts.tell(this, tr("Calculator File"),
                       tr("\"%1\" is not a program that can be started.").arg(chosen),
                       platform::Prompts::Icon::Warning);
        return;
    }
    // The chosen program's absolute path, without arguments, replaces the whole command line.
    m_txtCalc->setText(info.absoluteFilePath());
}

void SettingsWindow::save()
{
    // An invalid bag size stops saving before anything is written, and the dialog stays open on
    // the bad box.
    if (!checkMetricBags())
        return;
    m_store.takeWriteError(); // only what this OK writes counts
    // Comparing the stored sizes before and after, rather than the typed text, sets the flag only
    // when a size actually changed.
    const estimator::MetricBagSizes before = jobdocument::storedMetricBags(m_store);
    for (int bag = 0; bag < settings::MetricBags; ++bag) {
        const auto i = std::size_t(bag);
        m_store.write(settings::metricBagMass(bag), estimator::numtext::toFileText(m_txtMetricMass[i]->text().trimmed()));
        m_store.write(settings::metricBagYield(bag),
                      estimator::numtext::toFileText(m_txtMetricYield[i]->text().trimmed()));
    }
    m_metricBagsChanged = before != jobdocument::storedMetricBags(m_store);
    // The units come from the entry's data, so the empty by-locale value is written as it is.
    m_store.write(settings::MeasurementUnits, m_cboUnits->currentData().toString());
    m_store.write(settings::WastePercent, estimator::numtext::toFileText(m_cboWaste->currentText()));
    m_store.write(settings::CalculatorCommand, m_txtCalc->text().trimmed());
    m_store.write(settings::SplashOnOff, QString::number(m_splashFlag));
    printing::writeLetterhead(m_store, m_letterhead->letterhead());
    // On any write error the warning is shown and the dialog stays open; accept is reached only
    // when every write succeeded.
    if (const QString error = m_store.takeWriteError(); !error.isEmpty()) {
        m_prompts.tell(this, tr("Settings"), tr("%1\n\nThe settings are not saved.").arg(error),
                       platform::Prompts::Icon::Warning);
        return;
    }
    accept();
}

int showSettingsWindow(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag,
                       const std::function<void()> &metricBagsChanged)
{
    // The window lives only for this call, and exec blocks until it closes.
    SettingsWindow window(store, prompts, splashFlag, parent);
    window.exec();
    // The callback runs only when OK saved different bag sizes and a callback was given.
    if (window.metricBagsChanged() && metricBagsChanged)
        metricBagsChanged();
    // The window's splash flag is returned whether or not OK was pressed.
    return window.splashFlag();
}

} // namespace shell::tools
