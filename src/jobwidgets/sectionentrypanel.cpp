// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sectionentrypanel.h"

#include "estimator/shapeicons.h"
#include "jobfiles/jobrecords.h"
#include "platform/prompts.h"
#include "platformwidgets/selectallonfocus.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace estimator {
namespace {

constexpr int kDescriptionLength = 45;

struct ShapeLayout
{
    const char *heightCaption;
    bool widthEnabled;
    const char *option0;
    const char *option1;
};

const ShapeLayout &layoutFor(int shape)
{
    //: The slab's thickness, the wall's height in block fill
    static const ShapeLayout slab{QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Height"), true, QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Inches"), QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Feet")};
    static const ShapeLayout block{QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Height in feet'"), false, QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "8\" block"), QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "12\" block")};
    static const ShapeLayout column{QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Diameter"), false, QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Inches"), QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Feet")};
    return shape == BlockFill ? block : shape == ColumnPillar ? column : slab;
}

// A caption sits on its box, also where the option beside it makes the row taller.
QLabel *above(QLabel *caption)
{
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return caption;
}

} // namespace

SectionEntryPanel::SectionEntryPanel(QAction *addAction, platform::Prompts &prompts, QWidget *parent)
    : QWidget(parent), m_add(addAction), m_prompts(prompts)
{
    setObjectName(QStringLiteral("SectionEntryPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_shapes = new QTabBar(this);
    m_shapes->setObjectName(QStringLiteral("tbsType"));
    m_shapes->setExpanding(false);
    m_shapes->setIconSize(QSize(24, 24));
    m_shapes->addTab(shapeIcon(QStringLiteral("footslab")), tr("Foot/Slab"));
    m_shapes->addTab(shapeIcon(QStringLiteral("blockfill")), tr("Block Fill"));
    m_shapes->addTab(shapeIcon(QStringLiteral("columnpillar")), tr("Column/Pillar"));
    outer->addWidget(m_shapes);

    // Compact enough for the window's smallest size: the inputs as captions above boxes on the
    // left, the figures as captions beside boxes on the right, four rows each.
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraSection"));
    auto *columns = new QHBoxLayout(frame);
    columns->setContentsMargins(8, 6, 8, 6);
    columns->setSpacing(12);
    auto *inputs = new QGridLayout;
    inputs->setHorizontalSpacing(6);
    inputs->setVerticalSpacing(2);
    auto *results = new QGridLayout;
    results->setHorizontalSpacing(6);
    results->setVerticalSpacing(4);
    columns->addLayout(inputs, 1);
    columns->addLayout(results, 1);
    outer->addWidget(frame);

    buildInputs(inputs, frame);
    buildFigures(results);
    connectBoxes();
    m_add->setEnabled(false);
}

void SectionEntryPanel::buildInputs(QGridLayout *inputs, QWidget *frame)
{
    inputs->addWidget(above(addLabel(25, tr("Description"))), 0, 0, 1, 2);
    m_description = addBox("txtDesp", QString(), false);
    m_description->setMaxLength(kDescriptionLength);
    inputs->addWidget(m_description, 1, 0, 1, 2);
    inputs->addWidget(above(addLabel(26, tr("Quantity"), tr("Total Cubic Yards"))), 0, 2);
    m_quantity = addBox("txtQuantity", QStringLiteral("1"), false, tr("Total Cubic Yards"));
    inputs->addWidget(m_quantity, 1, 2);

    inputs->addWidget(above(addLabel(0, tr("Length in feet'"))), 2, 0);
    m_length = addBox("txtLength", QStringLiteral("0"), false);
    inputs->addWidget(m_length, 3, 0);
    m_widthLabel = above(addLabel(1, tr("Width in feet'")));
    inputs->addWidget(m_widthLabel, 2, 1);
    m_width = addBox("txtWidth", QStringLiteral("0"), false);
    inputs->addWidget(m_width, 3, 1);
    m_heightLabel = above(addLabel(2, tr("Height")));
    inputs->addWidget(m_heightLabel, 2, 2);
    m_height = addBox("txtHeight", QStringLiteral("0"), false);
    inputs->addWidget(m_height, 3, 2);

    // The unit of the height, one option above the other beside the height box.
    for (int i = 0; i < 2; ++i) {
        m_options[i] = new QRadioButton(i == 0 ? tr("Inches") : tr("Feet"), frame);
        m_options[i]->setObjectName(QStringLiteral("optIOF(%1)").arg(i));
        inputs->addWidget(m_options[i], 2 + i, 3);
        connect(m_options[i], &QRadioButton::clicked, this, &SectionEntryPanel::recalculateSection);
    }
    m_options[0]->setChecked(true);
    inputs->addWidget(above(addLabel(5, tr("Waste %"), tr("Waste percent"))), 0, 3);
    m_waste = addBox("txtWaste", QStringLiteral("5"), false, tr("Waste percent"));
    inputs->addWidget(m_waste, 1, 3);
    for (int c = 0; c < 4; ++c)
        inputs->setColumnStretch(c, c < 2 ? 3 : 2);
    inputs->setRowStretch(4, 1); // the rows keep their height when the frame is taller
}

void SectionEntryPanel::buildFigures(QGridLayout *results)
{
    const struct { int label; const char *caption; const char *tip; const char *box; } figures[] = {
        {3, QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Preliminary CF"), QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Preliminary Cubic Feet"), "txtPCF"},
        {4, QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Preliminary CY"), QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Preliminary Cubic Yards"), "txtPCY"},
        {6, QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Total CF"), QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Total Cubic Feet"), "txtTCF"},
        {7, QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Total CY"), QT_TRANSLATE_NOOP("estimator::SectionEntryPanel", "Total Cubic Yards"), "txtTCY"},
        {16, "#40 lbs", "", "txt40"},
        {15, "#60 lbs", "", "txt60"},
        {14, "#80 lbs", "", "txt80"},
        {17, "#90 lbs", "", "txt90"},
    };
    for (int i = 0; i < 8; ++i) {
        const auto &f = figures[i];
        const QString tip = *f.tip ? tr(f.tip) : QString();
        const int row = i % 4;
        const int column = (i / 4) * 2;
        results->addWidget(addLabel(f.label, tr(f.caption), tip), row, column);
        m_figures[i] = addBox(f.box, QString(), true, tip);
        m_figures[i]->setAlignment(Qt::AlignRight);
        results->addWidget(m_figures[i], row, column + 1);
    }
    results->setColumnStretch(1, 1);
    results->setColumnStretch(3, 1);
    results->setRowStretch(4, 1);
}

void SectionEntryPanel::connectBoxes()
{
    for (QLineEdit *box : {m_quantity, m_length, m_width, m_height, m_waste}) {
        connect(box, &QLineEdit::textChanged, this, &SectionEntryPanel::recalculateSection);
        platform::selectAllOnFocus(box);
    }
    for (int i = 0; i < 4; ++i)
        platform::selectAllOnFocus(m_figures[i]);
    connect(m_shapes, &QTabBar::currentChanged, this, &SectionEntryPanel::applyShapeLayout);

    // A description shows at once what a job file can keep of it (a double quote cannot be stored).
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString storable = jobfiles::records::storableText(text);
        if (storable != text) {
            const int caret = m_description->cursorPosition();
            m_description->setText(storable);
            m_description->setCursorPosition(caret);
        }
    });
}

QLabel *SectionEntryPanel::addLabel(int index, const QString &caption, const QString &toolTip)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("lblDum(%1)").arg(index));
    label->setToolTip(toolTip);
    return label;
}

QLineEdit *SectionEntryPanel::addBox(const char *name, const QString &text, bool readOnly, const QString &toolTip)
{
    auto *box = new QLineEdit(text, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(readOnly);
    box->setToolTip(toolTip);
    return box;
}

int SectionEntryPanel::shape() const
{
    return m_shapes->currentIndex() + 1;
}

int SectionEntryPanel::sizeOption() const
{
    return m_options[1]->isChecked() ? FeetOrTwelveInchBlock : InchesOrEightInchBlock;
}

void SectionEntryPanel::setSizeOption(int option)
{
    m_options[option == 0 ? 0 : 1]->setChecked(true);
    recalculateSection();
}

void SectionEntryPanel::recalculateSection()
{
    const auto nl = numtext::NumberLocale::current();

    // The quantity is always a whole number other than 0; writing it runs this again at once.
    const auto quantity = numtext::parse(m_quantity->text(), nl);
    if (!quantity) {
        m_add->setEnabled(false);
        if (auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget()); focused && isAncestorOf(focused)
            && !focused->isReadOnly() && focused != m_quantity && focused != m_description) {
            focused->setText(QStringLiteral("0"));
        }
        m_prompts.beep();
        m_quantity->setText(QStringLiteral("1"));
        return; // the change just made has recalculated the section
    }
    if (*quantity == 0) {
        m_quantity->setText(QStringLiteral("1"));
        return;
    }
    const QString whole = numtext::fixed(std::trunc(*quantity), 0, nl);
    if (whole != m_quantity->text()) {
        m_quantity->setText(whole);
        return;
    }

    m_add->setEnabled(true);
    const SectionFigures figures = calculateSection(
        {shape(), sizeOption(), whole, m_length->text(), m_width->text(), m_height->text(), m_waste->text()}, nl);
    for (int i = 0; i < 8; ++i)
        m_figures[i]->setText(figures[i]);
    if (m_figures[PreliminaryCubicYards]->text() == numtext::fixed(0, 4, nl))
        m_add->setEnabled(false);
}

void SectionEntryPanel::applyShapeLayout()
{
    const ShapeLayout &layout = layoutFor(shape());
    m_heightLabel->setText(tr(layout.heightCaption));
    m_widthLabel->setEnabled(layout.widthEnabled);
    m_width->setEnabled(layout.widthEnabled);
    // A disabled box takes the button-face background, as a greyed-out input should.
    m_width->setBackgroundRole(layout.widthEnabled ? QPalette::Base : QPalette::Button);
    m_options[0]->setText(tr(layout.option0));
    m_options[1]->setText(tr(layout.option1));
    m_options[0]->setVisible(true);
    m_options[1]->setVisible(true);
    recalculateSection();
    if (onShapeLayoutApplied)
        onShapeLayoutApplied();
}

void SectionEntryPanel::selectNextShapeTab()
{
    m_shapes->setCurrentIndex((m_shapes->currentIndex() + 1) % m_shapes->count());
}

void SectionEntryPanel::clearFigures()
{
    for (QLineEdit *figure : m_figures)
        figure->clear();
}

bool SectionEntryPanel::hasSection() const
{
    for (const QLineEdit *figure : m_figures) {
        if (figure->text().isEmpty())
            return false;
    }
    return m_figures[PreliminaryCubicYards]->text() != numtext::fixed(0, 4, numtext::NumberLocale::current());
}

PanelSection SectionEntryPanel::section() const
{
    PanelSection s;
    s.description = m_description->text();
    s.shape = shape();
    s.sizeOption = sizeOption();
    s.quantity = m_quantity->text();
    s.length = m_length->text();
    s.width = m_width->text();
    s.height = m_height->text();
    s.waste = m_waste->text();
    for (int i = 0; i < 8; ++i)
        s.figures[i] = m_figures[i]->text();
    return s;
}

void SectionEntryPanel::loadSection(const PanelSection &s)
{
    m_description->setText(s.description);
    m_quantity->setText(s.quantity);
    m_length->setText(s.length);
    m_width->setText(s.width);
    m_height->setText(s.height);
    if (m_shapes->currentIndex() != s.shape - 1)
        m_shapes->setCurrentIndex(s.shape - 1);
    else
        applyShapeLayout(); // selecting a tab always applies its layout
    setSizeOption(s.sizeOption);
    m_waste->setText(s.waste);
}

} // namespace estimator
