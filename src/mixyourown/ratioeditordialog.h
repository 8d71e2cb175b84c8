// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <array>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class InputAlert;
}

namespace mixyourown {

class BandSlider;
class RatioEditor;

// The ratio editor: four sliders compose a mixture, three labels show its volume ratio, and
// Add (or Apply, when editing) puts it into the table its controller names.
class RatioEditorDialog final : public QDialog
{
    Q_OBJECT

public:
    RatioEditorDialog(RatioEditor &controller, QWidget *owner);

    RatioEditor &controller() const { return m_controller; }
    bool ratioAdded() const { return m_added; }

    // The text of a slider, a ratio label, the alert: what a test or a screen reader sees.
    BandSlider *slider(int index) const { return m_sliders[std::size_t(index)]; }
    platform::InputAlert *alert() const { return m_alert; }

    // Add or Apply.
    void addOrApply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QHBoxLayout *buildRatioRow();
    QLabel *buildDescription();
    QGridLayout *buildSliders();
    QHBoxLayout *buildButtons();
    void applyStartValues();
    void sliderChanged(int index);
    // A typed character that the description refuses; false lets it through.
    bool refuseCharacter(char16_t code);
    void showRefused(const QString &characters);
    // Undoes an edit of the description that brought in a refused character, however it came.
    void checkEditedDescription(const QString &text);

    RatioEditor &m_controller;
    bool m_added = false;
    std::array<QLabel *, 3> m_ratioLabels{};
    std::array<QLineEdit *, 4> m_texts{};
    std::array<BandSlider *, 4> m_sliders{};
    QLineEdit *m_description = nullptr;
    QString m_descriptionBefore; // the text before the latest change
    QString m_descriptionNow;
    platform::InputAlert *m_alert = nullptr;
    QLabel *m_water = nullptr;
    QPushButton *m_add = nullptr;
};

} // namespace mixyourown
