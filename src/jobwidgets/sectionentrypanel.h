// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionedits.h"
#include "estimator/jobunits.h"
#include "estimator/numbertext.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform { class FittedLabel; class Prompts; }

namespace jobwidgets {

class ShapeTabBar;

// The upper half of the main window: one section's shape, inputs and figures, in the job's units. A tab and
// an input box for what the table of shapes holds; every change of an input recomputes the
// section at once and decides whether it may be added, and inputs that make no section say why.
//
// The boxes hold still: each input has a place of its own in a row of places, the first
// shapes' boxes side by side as they always were and every other shape's boxes in the same
// places; a tab shows its shape's boxes there (a box its shape does not read, disabled), and
// description, quantity, waste and the size option never move.
class SectionEntryPanel final : public QWidget
{
    Q_OBJECT

public:
    // `addAction` is the Add command (menu item and toolbar button share it).
    SectionEntryPanel(QAction *addAction, platform::Prompts &prompts, QWidget *parent = nullptr);

    void recalculateSection();
    // The job's units: the captions, what the boxes read, the figures shown and the rows Add makes.
    void setUnits(const estimator::JobUnits &units);
    const estimator::JobUnits &units() const { return m_units; }
    void applyShapeLayout();
    void selectNextShapeTab();

    const estimator::Shape &shape() const; // of the selected tab
    int sizeOption() const;                // 0 or 1
    void setSizeOption(int option);        // sets the option button and runs its click handling

    // What addSection reads, and what loadSectionIntoPanel writes.
    estimator::PanelSection section() const;
    void loadSection(const estimator::PanelSection &section);

    // Empties the figure boxes (a new job).
    void clearFigures();
    // Whether the panel shows a section that can be added: figures computed, and not zero.
    bool hasSection() const;

    QLineEdit *wasteBox() const { return m_waste; }
    // Why the inputs make no section, as the panel says it; empty when they do.
    QString note() const;

    // Called after the shape layout changed, so the job totals are recomputed too.
    std::function<void()> onShapeLayoutApplied;

private:
    // An input box by its name, shared by the shapes that read it, with its caption and place.
    struct InputBox
    {
        const char *name;
        const char *startText;
        platform::FittedLabel *caption;
        QLineEdit *box;
        QList<int> readers; // the codes of the shapes that read it
    };

    // The constructor's parts: the boxes the user types in, the figures worked out, their signals.
    void buildInputs(QGridLayout *inputs, QWidget *frame);
    void buildFigures(QGridLayout *results);
    void fitOptionToItsCaptions(int option);
    void connectBoxes();
    QLineEdit *addBox(const char *name, const QString &text, bool readOnly, const QString &toolTip = {});
    QLabel *addLabel(const QString &name, const QString &caption, const QString &toolTip = {});
    QLineEdit *inputBox(const char *name) const;
    // The figure boxes the job's units show, and the one whose zero means there is no section.
    QList<QLineEdit *> shownFigureBoxes() const;
    QLineEdit *preliminaryBox() const;
    void showUnits();
    estimator::ShapeTexts shapeInputs() const;
    // The shapes whose boxes show beside `shape`'s: those that share a box with it, directly or
    // through another.
    QList<int> shapesSharingBoxes(const estimator::Shape &shape) const;

    QAction *m_add;
    platform::Prompts &m_prompts;
    ShapeTabBar *m_shapes = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_quantity = nullptr;
    QList<InputBox> m_inputs;
    QLineEdit *m_waste = nullptr;
    std::array<QLineEdit *, 8> m_figureBoxes{};
    std::array<QLabel *, 8> m_figureCaptions{};
    // A metric job's preliminary and total cubic metres, in the places of the cubic feet.
    std::array<QLineEdit *, 2> m_metricBoxes{};
    estimator::JobUnits m_units;
    estimator::SectionFigures m_figures; // what the figure boxes show in a US job
    estimator::MetricSectionFigures m_metricFigures; // in a metric one
    std::array<QRadioButton *, 2> m_options{};
    platform::FittedLabel *m_note = nullptr;
};

} // namespace jobwidgets
