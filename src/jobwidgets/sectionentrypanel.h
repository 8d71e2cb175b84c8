// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionedits.h"
#include "estimator/numbertext.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;

namespace platform { class Prompts; }

namespace estimator {

// The upper half of the main window: one section's shape, inputs and eight figures.
// Every change of an input recomputes the section at once and decides whether it may be added.
class SectionEntryPanel final : public QWidget
{
    Q_OBJECT

public:
    // `addAction` is the Add command (menu item and toolbar button share it).
    SectionEntryPanel(QAction *addAction, platform::Prompts &prompts, QWidget *parent = nullptr);

    void recalculateSection();
    void applyShapeLayout();
    void selectNextShapeTab();

    int shape() const;              // ShapeCode of the selected tab
    int sizeOption() const;         // 0 or 1
    void setSizeOption(int option); // sets the option button and runs its click handling

    // What addSection reads, and what loadSectionIntoPanel writes.
    PanelSection section() const;
    void loadSection(const PanelSection &section);

    // Empties the eight figure boxes (a new job).
    void clearFigures();
    // Whether the panel shows a section that can be added: figures computed, and not zero.
    bool hasSection() const;

    QLineEdit *wasteBox() const { return m_waste; }
    QLineEdit *quantityBox() const { return m_quantity; }

    // Called after the shape layout changed, so the job totals are recomputed too.
    std::function<void()> onShapeLayoutApplied;

private:
    // The constructor's parts: the boxes the user types in, the figures worked out, their signals.
    void buildInputs(QGridLayout *inputs, QWidget *frame);
    void buildFigures(QGridLayout *results);
    void connectBoxes();
    QLineEdit *addBox(const char *name, const QString &text, bool readOnly, const QString &toolTip = {});
    QLabel *addLabel(int index, const QString &caption, const QString &toolTip = {});

    QAction *m_add;
    platform::Prompts &m_prompts;
    QTabBar *m_shapes = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_quantity = nullptr;
    QLineEdit *m_length = nullptr;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    QLineEdit *m_waste = nullptr;
    std::array<QLineEdit *, 8> m_figures{};
    std::array<QRadioButton *, 2> m_options{};
    QLabel *m_widthLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
};

} // namespace estimator
