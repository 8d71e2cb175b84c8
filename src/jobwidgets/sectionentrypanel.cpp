// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sectionentrypanel.h"

#include "numberboxes.h"
#include "shapetabbar.h"

#include "estimator/shapeicons.h"
#include "estimator/shapes.h"
#include "jobfiles/jobrecords.h"
#include "platform/prompts.h"
#include "platformwidgets/fittedlabel.h"
#include "platformwidgets/notanumbermark.h"
#include "platformwidgets/selectallonfocus.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace jobwidgets {

using namespace estimator;

namespace {

constexpr int kDescriptionLength = 45;
// The places of the inputs, side by side: as many as a shape has inputs.
constexpr int kPlaces = MaxShapeInputs;
// The narrowest a box gets, still wide enough for "10' 6 1/2\"" at the window's smallest size.
constexpr int kNarrowestBox = 48;

// A widget that keeps its place in the layout while another tab hides it.
template<typename W>
W *placeKeeping(W *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// A caption sits on its box, also where the option beside it makes the row taller.
QLabel *above(QLabel *caption)
{
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return caption;
}

// The input of `shape` that reads the box `name`; nullptr when the shape reads none there.
const ShapeInput *inputOf(const Shape &shape, const char *name)
{
    for (const ShapeInput &input : shape.inputs) {
        if (qstrcmp(input.box, name) == 0)
            return &input;
    }
    return nullptr;
}

} // namespace

SectionEntryPanel::SectionEntryPanel(QAction *addAction, platform::Prompts &prompts, QWidget *parent)
    : QWidget(parent), m_add(addAction), m_prompts(prompts)
{
    setObjectName(QStringLiteral("SectionEntryPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_shapes = new ShapeTabBar(this);
    m_shapes->setObjectName(QStringLiteral("tbsType"));
    QList<ShapeTabBar::ShapeTab> tabs;
    for (const Shape &shape : shapes())
        tabs.append({shapeIcon(shape), shape.displayName()});
    m_shapes->addShapes(tabs);
    outer->addWidget(m_shapes);

    // Compact enough for the window's smallest size: the inputs as captions above boxes on the
    // left, the figures as captions beside boxes on the right.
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
    columns->addLayout(inputs, 3);
    columns->addLayout(results, 2);
    outer->addWidget(frame);

    buildInputs(inputs, frame);
    buildFigures(results);
    connectBoxes();
    applyShapeLayout();
    m_add->setEnabled(false);
}

void SectionEntryPanel::buildInputs(QGridLayout *inputs, QWidget *frame)
{
    // Above: description, quantity, waste and the size option. Below: the inputs' places, each
    // column as wide as the next, whatever its captions say.
    inputs->addWidget(above(addLabel(QStringLiteral("lblDum(25)"), tr("Description"))), 0, 0, 1, 2);
    m_description = addBox("txtDesp", QString(), false);
    m_description->setMaxLength(kDescriptionLength);
    inputs->addWidget(m_description, 1, 0, 1, 2);
    inputs->addWidget(above(addLabel(QStringLiteral("lblDum(26)"), tr("Quantity"), tr("Total Cubic Yards"))), 0, 2);
    m_quantity = addBox("txtQuantity", QStringLiteral("1"), false, tr("Total Cubic Yards"));
    inputs->addWidget(m_quantity, 1, 2);
    inputs->addWidget(above(addLabel(QStringLiteral("lblDum(5)"), tr("Waste %"), tr("Waste percent"))), 0, 3);
    m_waste = addBox("txtWaste", QStringLiteral("5"), false, tr("Waste percent"));
    inputs->addWidget(m_waste, 1, 3);
    for (int i = 0; i < 2; ++i) {
        m_options[i] = new QRadioButton(frame);
        m_options[i]->setObjectName(QStringLiteral("optIOF(%1)").arg(i));
        m_options[i]->setSizePolicy(QSizePolicy::Ignored, m_options[i]->sizePolicy().verticalPolicy());
        fitOptionToItsCaptions(i);
        placeKeeping(m_options[i]);
        inputs->addWidget(m_options[i], i, kPlaces - 1);
        connect(m_options[i], &QRadioButton::clicked, this, &SectionEntryPanel::recalculateSection);
    }
    m_options[0]->setChecked(true);

    // One box for each box name of the table, in the place of its input in the first shape
    // that reads it; the shapes that share a box read it in the same place.
    for (const Shape &shape : shapes()) {
        for (std::size_t i = 0; i < shape.inputs.size(); ++i) {
            const ShapeInput &input = shape.inputs[i];
            if (QLineEdit *shared = inputBox(input.box)) {
                for (InputBox &known : m_inputs) {
                    if (known.box == shared)
                        known.readers << shape.code;
                }
                continue;
            }
            auto *caption = placeKeeping(new platform::FittedLabel(1, this));
            caption->setObjectName(QLatin1StringView(input.label));
            caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            caption->setCaption(shape.caption(int(i)));
            caption->setDetail(shape.toolTip(int(i)));
            QLineEdit *box = placeKeeping(addBox(input.box, QLatin1StringView(input.startText), false, shape.toolTip(int(i))));
            box->setSizePolicy(QSizePolicy::Ignored, box->sizePolicy().verticalPolicy());
            box->setMinimumWidth(kNarrowestBox);
            placeKeeping(box);
            caption->setBuddy(box);
            inputs->addWidget(caption, 2, int(i));
            inputs->addWidget(box, 3, int(i));
            m_inputs.append({input.box, input.startText, caption, box, {shape.code}});
        }
    }

    // Why the inputs make no section, on a line of its own so that nothing moves when it shows.
    m_note = new platform::FittedLabel(1, this);
    m_note->setObjectName(QStringLiteral("lblSectionNote"));
    inputs->addWidget(m_note, 4, 0, 1, kPlaces);

    for (QWidget *box : {static_cast<QWidget *>(m_description), static_cast<QWidget *>(m_quantity),
                         static_cast<QWidget *>(m_waste)}) {
        box->setSizePolicy(QSizePolicy::Ignored, box->sizePolicy().verticalPolicy());
        box->setMinimumWidth(kNarrowestBox);
    }
    for (int c = 0; c < kPlaces; ++c)
        inputs->setColumnStretch(c, 1);
    inputs->setRowStretch(5, 1); // the rows keep their height when the frame is taller
}

// As wide as the widest caption any shape gives the option in the job's units, so that its
// column, and every box beside it, is as wide whichever shape shows.
void SectionEntryPanel::fitOptionToItsCaptions(int option)
{
    QRadioButton *button = m_options[option];
    const QString shown = button->text();
    int widest = 0;
    for (const Shape &shape : shapes()) {
        button->setText(shape.sizeOptionCaption(option, m_units.system));
        widest = std::max(widest, button->sizeHint().width());
    }
    button->setText(shown.isEmpty() ? shapes().front().sizeOptionCaption(option, m_units.system) : shown);
    button->setMinimumWidth(widest);
}

void SectionEntryPanel::buildFigures(QGridLayout *results)
{
    const struct { int label; const char *caption; const char *tip; const char *box; } figures[] = {
        {3, QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Preliminary CF"), QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Preliminary Cubic Feet"), "txtPCF"},
        {4, QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Preliminary CY"), QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Preliminary Cubic Yards"), "txtPCY"},
        {6, QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Total CF"), QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Total Cubic Feet"), "txtTCF"},
        {7, QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Total CY"), QT_TRANSLATE_NOOP("jobwidgets::SectionEntryPanel", "Total Cubic Yards"), "txtTCY"},
        {16, "#40 lbs", "", "txt40"},
        {15, "#60 lbs", "", "txt60"},
        {14, "#80 lbs", "", "txt80"},
        {17, "#90 lbs", "", "txt90"},
    };
    const auto figureBox = [this](const char *name, const QString &tip) {
        QLineEdit *box = placeKeeping(addBox(name, QString(), true, tip));
        box->setAlignment(Qt::AlignRight);
        // A figure of a usual job shows whole at the window's smallest size; beyond that the
        // inputs and the figures share the width as their columns say.
        box->setSizePolicy(QSizePolicy::Ignored, box->sizePolicy().verticalPolicy());
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000.0000")) + 12);
        return box;
    };
    for (int i = 0; i < 8; ++i) {
        const auto &f = figures[i];
        const QString tip = *f.tip ? tr(f.tip) : QString();
        const int row = i % 4;
        const int column = (i / 4) * 2;
        m_figureCaptions[i] = placeKeeping(addLabel(QStringLiteral("lblDum(%1)").arg(f.label), tr(f.caption), tip));
        results->addWidget(m_figureCaptions[i], row, column);
        m_figureBoxes[i] = figureBox(f.box, tip);
        results->addWidget(m_figureBoxes[i], row, column + 1);
    }
    // A metric job's volumes take the places of the cubic feet; the cubic yards' places stay empty.
    m_metricBoxes[0] = figureBox("txtPCM", tr("Preliminary Cubic Metres"));
    results->addWidget(m_metricBoxes[0], PreliminaryCubicFeet, 1);
    m_metricBoxes[1] = figureBox("txtTCM", tr("Total Cubic Metres"));
    results->addWidget(m_metricBoxes[1], TotalCubicFeet, 1);
    for (QLineEdit *box : m_metricBoxes)
        box->hide();
    results->setColumnStretch(1, 1);
    results->setColumnStretch(3, 1);
    results->setRowStretch(4, 1);
}

void SectionEntryPanel::connectBoxes()
{
    QList<QLineEdit *> typed{m_quantity, m_waste};
    for (const InputBox &input : std::as_const(m_inputs))
        typed << input.box;
    for (QLineEdit *box : std::as_const(typed)) {
        connect(box, &QLineEdit::textChanged, this, &SectionEntryPanel::recalculateSection);
        platform::selectAllOnFocus(box);
    }
    markUnlessNumber(m_waste);
    for (const InputBox &input : std::as_const(m_inputs)) {
        const Shape *reader = shapeByCode(input.readers.first());
        const ShapeInput *read = inputOf(*reader, input.name);
        if (read->unit == InputUnit::Steps)
            markUnlessNumber(input.box);
        else
            markUnlessLength(input.box, [this] { return !m_units.isMetric(); });
    }
    for (int i = 0; i < 4; ++i)
        platform::selectAllOnFocus(m_figureBoxes[i]);
    for (QLineEdit *box : m_metricBoxes)
        platform::selectAllOnFocus(box);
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

QLabel *SectionEntryPanel::addLabel(const QString &name, const QString &caption, const QString &toolTip)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name);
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

QLineEdit *SectionEntryPanel::inputBox(const char *name) const
{
    for (const InputBox &input : m_inputs) {
        if (qstrcmp(input.name, name) == 0)
            return input.box;
    }
    return nullptr;
}

ShapeTexts SectionEntryPanel::shapeInputs() const
{
    return inputsFromBoxes(shape(), [this](const char *box) { return inputBox(box)->text(); });
}

const Shape &SectionEntryPanel::shape() const
{
    return shapes()[std::size_t(std::max(0, m_shapes->currentIndex()))];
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
    const SectionInputs section{shape().code, sizeOption(), whole, shapeInputs(), m_waste->text()};
    m_note->setCaption(problemNote(inputProblem(section, nl, m_units.system)));
    if (m_units.isMetric()) {
        m_metricFigures = calculateMetricSection(section, m_units.metricBags, nl);
        const MetricSectionFigureTexts texts = figureTexts(m_metricFigures, nl);
        m_metricBoxes[0]->setText(texts[PreliminaryCubicMetres]);
        m_metricBoxes[1]->setText(texts[TotalCubicMetres]);
        for (int i = 0; i < 4; ++i) {
            m_figureBoxes[i]->clear();
            m_figureBoxes[Bags40 + i]->setText(texts[FirstMetricBags + i]);
        }
    } else {
        m_figures = calculateSection(section, nl);
        const SectionFigureTexts texts = figureTexts(m_figures, nl);
        for (int i = 0; i < 8; ++i)
            m_figureBoxes[i]->setText(texts[i]);
        for (QLineEdit *box : m_metricBoxes)
            box->clear();
    }
    if (preliminaryBox()->text() == numtext::fixed(0, 4, nl))
        m_add->setEnabled(false);
}

void SectionEntryPanel::setUnits(const JobUnits &units)
{
    if (units == m_units)
        return;
    m_units = units;
    showUnits();
}

void SectionEntryPanel::showUnits()
{
    const bool metric = m_units.isMetric();
    for (int figure : {PreliminaryCubicFeet, PreliminaryCubicYards, TotalCubicFeet, TotalCubicYards})
        m_figureBoxes[figure]->setVisible(!metric);
    for (int figure : {PreliminaryCubicYards, TotalCubicYards})
        m_figureCaptions[figure]->setVisible(!metric);
    for (QLineEdit *box : m_metricBoxes)
        box->setVisible(metric);
    const auto caption = [this](int figure, const char *us, const char *usTip, const char *metricCaption,
                                const char *metricTip, bool metric) {
        m_figureCaptions[figure]->setText(tr(metric ? metricCaption : us));
        m_figureCaptions[figure]->setToolTip(tr(metric ? metricTip : usTip));
    };
    caption(PreliminaryCubicFeet, "Preliminary CF", "Preliminary Cubic Feet", QT_TR_NOOP("Preliminary m³"),
            QT_TR_NOOP("Preliminary Cubic Metres"), metric);
    caption(TotalCubicFeet, "Total CF", "Total Cubic Feet", QT_TR_NOOP("Total m³"), QT_TR_NOOP("Total Cubic Metres"),
            metric);
    for (int bag = 0; bag < 4; ++bag)
        m_figureCaptions[Bags40 + bag]->setText(bagHeading(m_units, bag));
    for (int option = 0; option < 2; ++option)
        fitOptionToItsCaptions(option);
    // Feet and inches are no length in a metric job: a box holding them says so.
    for (const InputBox &input : std::as_const(m_inputs))
        platform::recheckNoNumberMark(input.box);
    applyShapeLayout();
}

QList<QLineEdit *> SectionEntryPanel::shownFigureBoxes() const
{
    if (!m_units.isMetric())
        return {m_figureBoxes.cbegin(), m_figureBoxes.cend()};
    return {m_metricBoxes[0], m_metricBoxes[1], m_figureBoxes[Bags40], m_figureBoxes[Bags60], m_figureBoxes[Bags80],
            m_figureBoxes[Bags90]};
}

QLineEdit *SectionEntryPanel::preliminaryBox() const
{
    return m_units.isMetric() ? m_metricBoxes[0] : m_figureBoxes[PreliminaryCubicYards];
}

void SectionEntryPanel::applyShapeLayout()
{
    const Shape &current = shape();
    const QList<int> shown = shapesSharingBoxes(current);
    for (const InputBox &input : std::as_const(m_inputs)) {
        const ShapeInput *read = inputOf(current, input.name);
        if (read) {
            const int index = int(read - current.inputs.data());
            input.caption->setCaption(current.caption(index, m_units.system));
            input.caption->setDetail(current.toolTip(index));
        }
        const bool visible = std::any_of(input.readers.cbegin(), input.readers.cend(),
                                         [&shown](int code) { return shown.contains(code); });
        input.caption->setVisible(visible);
        input.box->setVisible(visible);
        input.caption->setEnabled(read);
        input.box->setEnabled(read);
        // A disabled box takes the button-face background, as a greyed-out input should.
        input.box->setBackgroundRole(read ? QPalette::Base : QPalette::Button);
    }
    // A shape without the option hides it in its place, keeping the last captions so that
    // nothing beside it moves.
    for (int i = 0; i < 2; ++i) {
        if (current.hasSizeOption())
            m_options[i]->setText(current.sizeOptionCaption(i, m_units.system));
        m_options[i]->setVisible(current.hasSizeOption());
    }
    recalculateSection();
    if (onShapeLayoutApplied)
        onShapeLayoutApplied();
}

QList<int> SectionEntryPanel::shapesSharingBoxes(const Shape &shape) const
{
    QList<int> found{shape.code};
    for (qsizetype i = 0; i < found.size(); ++i) {
        for (const InputBox &input : m_inputs) {
            if (!input.readers.contains(found.at(i)))
                continue;
            for (int code : input.readers) {
                if (!found.contains(code))
                    found << code;
            }
        }
    }
    return found;
}

void SectionEntryPanel::selectNextShapeTab()
{
    m_shapes->setCurrentIndex((m_shapes->currentIndex() + 1) % m_shapes->count());
}

void SectionEntryPanel::clearFigures()
{
    for (QLineEdit *figure : m_figureBoxes)
        figure->clear();
    for (QLineEdit *figure : m_metricBoxes)
        figure->clear();
}

QString SectionEntryPanel::note() const
{
    return m_note->caption();
}

bool SectionEntryPanel::hasSection() const
{
    const QList<QLineEdit *> shown = shownFigureBoxes();
    if (std::any_of(shown.cbegin(), shown.cend(), [](const QLineEdit *figure) { return figure->text().isEmpty(); }))
        return false;
    return preliminaryBox()->text() != numtext::fixed(0, 4, numtext::NumberLocale::current());
}

PanelSection SectionEntryPanel::section() const
{
    PanelSection s;
    s.description = m_description->text();
    s.section = {shape().code, sizeOption(), m_quantity->text(), shapeInputs(), m_waste->text()};
    s.figures = m_figures;
    s.units = m_units.system;
    s.metricFigures = m_metricFigures;
    return s;
}

void SectionEntryPanel::loadSection(const PanelSection &s)
{
    const Shape *loaded = shapeByCode(s.section.shape);
    if (!loaded)
        return;
    m_description->setText(s.description);
    m_quantity->setText(s.section.quantity);
    // Each box of the loaded shape's tab takes its input, or its start text where that shape
    // reads none; the other shapes' boxes keep what was typed in them.
    const QList<int> shown = shapesSharingBoxes(*loaded);
    for (const InputBox &input : std::as_const(m_inputs)) {
        const ShapeInput *read = inputOf(*loaded, input.name);
        if (read)
            input.box->setText(s.section.inputs[std::size_t(read - loaded->inputs.data())]);
        else if (std::any_of(input.readers.cbegin(), input.readers.cend(), [&shown](int code) { return shown.contains(code); }))
            input.box->setText(QString::fromLatin1(input.startText));
    }
    const int tab = int(loaded - shapes().data());
    if (m_shapes->currentIndex() != tab)
        m_shapes->setCurrentIndex(tab);
    else
        applyShapeLayout(); // selecting a tab always applies its layout
    setSizeOption(s.section.sizeOption);
    m_waste->setText(s.section.waste);
}

} // namespace jobwidgets
