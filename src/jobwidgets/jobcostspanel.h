// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobdocument/jobdocument.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace jobwidgets {

// What the job would cost three ways, side by side: premixed bags, ready-mix and mixing your
// own, each with its figures and its cost with tax, or the price it lacks; the cheapest is
// marked. Under each, the boxes of its prices and order rules, which edit the job.
class JobCostsPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit JobCostsPanel(jobdocument::JobDocument &document, QWidget *parent = nullptr);

    // "Cheapest: Ready-mix, $180.00", or that none is priced: for a place that shows it
    // while the panel is out of sight.
    QString cheapestText() const;

Q_SIGNALS:
    void cheapestChanged(const QString &text);

private:
    // One way to buy the concrete: its heading, its cost and the lines of its figures.
    struct Option
    {
        QLabel *heading = nullptr;
        QLabel *cost = nullptr;
        QLabel *details = nullptr;
        QString name;
    };

    Option addOption(QGridLayout *grid, int column, int span, const QString &name, const char *key);
    QLineEdit *addInput(QGridLayout *grid, int row, int column, jobdocument::JobInput which, const char *name);
    QLabel *addCaption(QGridLayout *grid, int row, int column, const QString &caption, QWidget *buddy);
    void showCosts();
    void showUnits();
    void showMixtures();

    jobdocument::JobDocument &m_document;
    std::array<Option, 3> m_options; // bags, ready-mix, mix your own
    std::array<QLabel *, 2> m_volumeCaptions{}; // the order step and the short-load threshold
    QList<QWidget *> m_mixYourOwnInputs;
    QComboBox *m_mixture = nullptr;
    QString m_cheapest;
};

} // namespace jobwidgets
