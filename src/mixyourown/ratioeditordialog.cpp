// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratioeditordialog.h"

#include "bandslider.h"
#include "ratioeditor.h"
#include "platformwidgets/inputalert.h"
#include "mixturemodel.h"
#include "ratioeditorlogic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mixyourown {

namespace {

// setPointSizeF keeps fractional sizes such as 8.25 rather than rounding to a whole point.
QFont fontOf(const QString &family, double points)
{
    QFont f(family);
    f.setPointSizeF(points);
    return f;
}

// Builds an indexed object name: "lblRatio" and 1 give "lblRatio(1)".
QString indexed(const char16_t *name, int index)
{
    return QString::fromUtf16(name) + u'(' + QString::number(index) + u')';
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a tool window whose title bar shows the
// title and none of the usual title-bar buttons.
RatioEditorDialog::RatioEditorDialog(RatioEditor &controller, QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_controller(controller)
{
    setObjectName(QStringLiteral("frmANMYOR"));
    setFont(fontOf(QStringLiteral("Tahoma"), 8.25));
    // Must come first: the lines below set texts on m_water and m_add and read the sliders, all of
    // which are created here.
    buildControls();

    m_water->setText(tr("Water is aprox. 6 gallons per 1 cu foot of cement\n"
                                    "One (94lb) bag of cement = 1 cu foot of cement"));
    const bool editing = m_controller.mode() == RatioEditor::Edit;
    setWindowTitle(editing ? tr("Edit Mix Your Own Ratio") : tr("Add New Mix Your Own Ratio"));
    m_add->setText(editing ? tr("&Apply") : tr("&Add"));
    // AddSimilar and Edit load the controller's values; AddNew keeps the slider start steps from
    // kSliders and the default description.
    if (m_controller.mode() != RatioEditor::AddNew)
        applyStartValues();
}

// Each builder creates its member widgets, so buildDescription must run before m_description is
// placed in the description row.
void RatioEditorDialog::buildControls()
{
    QHBoxLayout *ratioRow = buildRatioRow();
    QLabel *lblDescription = buildDescription();
    m_water = new QLabel(this);
    m_water->setObjectName(QStringLiteral("lblWater"));
    m_water->setWordWrap(true);

    QGridLayout *grid = buildSliders();
    QHBoxLayout *buttons = buildButtons();

    auto *layout = new QVBoxLayout(this);
    // With SetFixedSize the dialog always takes the layout's size hint, so the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(ratioRow);
    auto *descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(lblDescription);
    descriptionRow->addWidget(m_description, 1);
    layout->addLayout(descriptionRow);
    layout->addWidget(m_water);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Three sunken labels for the cement, sand and stone parts of the volume ratio.
QHBoxLayout *RatioEditorDialog::buildRatioRow()
{
    auto *lblRatios = new QLabel(tr("Ratio:"), this);
    lblRatios->setObjectName(QStringLiteral("lblRatios"));
    lblRatios->setFont(fontOf(QStringLiteral("Tahoma"), 12));
    auto *ratioRow = new QHBoxLayout;
    ratioRow->addWidget(lblRatios);
    // These texts equal what ratioPart gives for the start steps: sand 51 over bags 50 is
    // 0.51×27/5 = 2.754, shown as 2.75, and stone 74 gives 3.996, shown as 4. Nothing recomputes
    // them until a slider moves.
    const std::array<const char16_t *, 3> startRatio = {u"1", u"2.75", u"4"};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromUtf16(startRatio[std::size_t(i)]), this);
        label->setObjectName(indexed(u"lblRatio", i));
        label->setFont(fontOf(QStringLiteral("Courier New"), 12));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(64);
        m_ratioLabels[std::size_t(i)] = label;
        ratioRow->addWidget(label);
    }
    return ratioRow;
}

// The description box and its caption, which the dialog's layout places.
QLabel *RatioEditorDialog::buildDescription()
{
    auto *lblDescription = new QLabel(tr("Strength or Use:"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_description = new QLineEdit(QStringLiteral("Moderately strong"), this);
    m_description->setObjectName(QStringLiteral("txtDescription"));
    m_description->setMaxLength(255);
    // Every character has to pass the filter: typed ones as they are typed, pasted ones once
    // they are in. No drop and no context menu.
    m_description->setContextMenuPolicy(Qt::NoContextMenu);
    m_description->setAcceptDrops(false);
    // The filter sees the box's key presses before the line edit does, so a refused key is
    // consumed before it reaches the text.
    m_description->installEventFilter(this);
    lblDescription->setBuddy(m_description);

    m_alert = new platform::InputAlert(m_description, this);
    m_alert->setObjectName(QStringLiteral("ErrInput1"));
    // One flag for each code 0 to 255, taken from descriptionRejects, so the alert's filterKey
    // applies the same rule as the paste check.
    std::array<bool, 256> rejected{};
    for (int code = 0; code < 256; ++code)
        rejected[std::size_t(code)] = ratio::descriptionRejects(char16_t(code));
    m_alert->setRejectedCodes(rejected);
    m_alert->setIconImage(QStringLiteral("DownArrow"));
    m_alert->setIconImageFlashed(QStringLiteral("IvDownArrow"));
    m_alert->setFlashes(20, 200);
    // Any change to the text clears a showing message; this is why refusal messages are queued
    // until after the change.
    connect(m_description, &QLineEdit::textChanged, m_alert, &platform::InputAlert::stopAlert);
    // Keys are filtered as they are typed; text that arrives another way (a paste, a middle-click
    // paste of the selection, an input method) is checked here, after the edit, against the text before it.
    m_descriptionBefore = m_descriptionNow = m_description->text();
    // Keeps the last two texts: on each change the current text becomes the previous one.
    connect(m_description, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_descriptionBefore = m_descriptionNow;
        m_descriptionNow = text;
    });
    // textEdited comes only from user edits and not from setText, so the dialog's own setText
    // calls are never checked a second time.
    connect(m_description, &QLineEdit::textEdited, this, &RatioEditorDialog::checkEditedDescription);
    return lblDescription;
}

QGridLayout *RatioEditorDialog::buildSliders()
{
    auto *grid = new QGridLayout;
    // Each row has a caption, a read-only value text and a slider. Every step is worth
    // kSliders[i].step, so bags at 50 steps shows 5.
    for (int i = 0; i < ratio::SliderCount; ++i) {
        const ratio::SliderInfo &info = ratio::kSliders[i];
        auto *label = new QLabel(tr(info.caption), this);
        label->setObjectName(indexed(u"lblCSA", i));
        auto *text = new QLineEdit(ratio::sliderText(i, info.startSteps), this);
        text->setObjectName(indexed(u"txtCSA", i));
        text->setReadOnly(true);
        text->setAlignment(Qt::AlignCenter);
        text->setFont(fontOf(QStringLiteral("Courier New"), 8.25));
        text->setMaximumWidth(64);
        auto *slider = new BandSlider(Qt::Horizontal, this);
        slider->setObjectName(indexed(u"sldrCSA", i));
        slider->setRange(ratio::kMinimumSteps, ratio::kMaximumSteps);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickInterval(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setBand(info.bandFrom, info.bandTo);
        // The value is set before the connect below because sliderChanged reads the Bags, Sand and
        // Stone sliders, which may not exist yet at this point.
        slider->setValue(info.startSteps);
        slider->setMinimumWidth(260);
        label->setBuddy(slider);
        m_texts[std::size_t(i)] = text;
        m_sliders[std::size_t(i)] = slider;
        // valueChanged follows both a drag and a set value, so the texts track the slider while it moves.
        connect(slider, &QSlider::valueChanged, this, [this, i] { sliderChanged(i); });
        grid->addWidget(label, i, 0);
        grid->addWidget(text, i, 1);
        grid->addWidget(slider, i, 2);
    }
    return grid;
}

QHBoxLayout *RatioEditorDialog::buildButtons()
{
    m_add = new QPushButton(tr("&Add"), this);
    m_add->setObjectName(QStringLiteral("cmdAdd"));
    m_add->setAutoDefault(false);
    // Add does not close the dialog, so several mixtures can be added in one session.
    connect(m_add, &QPushButton::clicked, this, &RatioEditorDialog::addOrApply);
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Enter in the description must not add or close.
    close->setAutoDefault(false); // Enter in the description must not add or close
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(close);
    return buttons;
}

void RatioEditorDialog::applyStartValues()
{
    // The order matches the Slider enum: Water, Bags, Sand, Stone.
    const std::array<QString, 4> starts = {m_controller.waterPerBag(), m_controller.bagsPerYard(),
                                           m_controller.sandPerYard(), m_controller.stonePerYard()};
    for (int i = 0; i < ratio::SliderCount; ++i) {
        // A start value that is no number leaves its slider where it stands.
        if (const std::optional<int> steps = ratio::startSteps(i, starts[std::size_t(i)]))
            m_sliders[std::size_t(i)]->setValue(*steps);
    }
    // setText does not emit textEdited, so this description is not filtered; textChanged still
    // records it as the current text.
    m_description->setText(m_controller.description());
}

void RatioEditorDialog::sliderChanged(int index)
{
    // Only the moved slider's text changes, but both ratio labels are recomputed because bags
    // divides each of them; for example, bags 50 with sand 51 gives 2.75.
    m_texts[std::size_t(index)]->setText(ratio::sliderText(index, m_sliders[std::size_t(index)]->value()));
    const int bags = m_sliders[ratio::Bags]->value();
    m_ratioLabels[0]->setText(QStringLiteral("1"));
    m_ratioLabels[1]->setText(ratio::ratioPart(m_sliders[ratio::Sand]->value(), bags));
    m_ratioLabels[2]->setText(ratio::ratioPart(m_sliders[ratio::Stone]->value(), bags));
}

void RatioEditorDialog::addOrApply()
{
    // Gives a name such as "1 - 2.75 - 4". It is stored on the controller even when the steps
    // below add nothing.
    const QString label = m_ratioLabels[0]->text() + u" - " + m_ratioLabels[1]->text() + u" - " + m_ratioLabels[2]->text();
    m_controller.setRatioName(label);
    // The row's numbers are read from the shown texts, not from the slider positions.
    MixtureRow row = ratio::rowFromTexts(label, m_texts[ratio::Water]->text(), m_texts[ratio::Bags]->text(),
                                         m_texts[ratio::Sand]->text(), m_texts[ratio::Stone]->text(),
                                         m_description->text());
    MixtureModel *table = m_controller.table();
    // With no table, nothing is added and both added flags keep their values.
    if (!table)
        return;
    if (m_controller.mode() == RatioEditor::Edit) {
        const int at = m_controller.row();
        // A row outside the table leaves everything unchanged.
        if (at < 0 || at >= table->rowCount())
            return;
        // An edit keeps the row's existing yards text; every other field comes from the editor.
        row.yardsText = table->row(at).yardsText;
        table->replaceRow(at, row);
    } else {
        // Only additions are checked for duplicates, using the controller's lookup. The alert's
        // icons are set on each use because the duplicate message and the refusal message share
        // one alert.
        if (m_controller.isMixtureInList(row.bagsPerYard, row.sandPerYard, row.stonePerYard, row.waterPerBag)) {
            m_alert->setIconImage(QStringLiteral("UpArrow"));
            m_alert->setIconImageFlashed(QStringLiteral("IvUpArrow"));
            m_alert->showMessage(tr("Mix ratio was already found in your custom (mix your own) mixtures"));
            return;
        }
        table->appendRow(row);
    }
    // A duplicate message from an earlier Add no longer applies.
    m_alert->stopAlert();
    // Set only after a row was actually appended or replaced; neither flag is cleared again while
    // the dialog is open.
    m_added = true;
    m_controller.setRatioAdded(true);
}

bool RatioEditorDialog::refuseCharacter(char16_t code)
{
    // A nonzero result from filterKey lets the key through and clears any message. A zero result
    // consumes the key press and names the character.
    if (m_alert->filterKey(code) != 0) {
        m_alert->stopAlert();
        return false;
    }
    showRefused(QString(QChar(code)));
    return true;
}

void RatioEditorDialog::showRefused(const QString &characters)
{
    m_alert->setIconImage(QStringLiteral("DownArrow"));
    m_alert->setIconImageFlashed(QStringLiteral("IvDownArrow"));
    // For example, a refused "$" shows "Can not have ( $ ) in Description".
    m_alert->showMessage(tr("Can not have ( %1 ) in Description").arg(ratio::readableCharacters(characters)));
}

void RatioEditorDialog::checkEditedDescription(const QString &text)
{
    // Qt may tell of the edit before or after it tells of the change.
    const QString before = m_descriptionNow == text ? m_descriptionBefore : m_descriptionNow;
    // The inserted stretch: what lies between the common start and the common end of both texts.
    qsizetype start = 0;
    // For "ab" edited to "aXYb", start stops at 1 and end at 1, so the inserted stretch is "XY".
    // The end loop is bounded by what remains after start, so the two never overlap. A pure
    // deletion yields an empty stretch and returns below.
    while (start < before.size() && start < text.size() && before.at(start) == text.at(start))
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < text.size() - start
           && before.at(before.size() - 1 - end) == text.at(text.size() - 1 - end))
        ++end;
    const QStringView inserted = QStringView(text).mid(start, text.size() - start - end);
    // A copied line break or tab is no part of a description: it goes without a word.
    const ratio::DescriptionInsert filtered = ratio::filterDescriptionInsert(inserted);
    // A single refused character undoes the whole edit: the old text comes back and the cursor
    // returns to where the insertion began.
    if (!filtered.refused.isEmpty()) {
        m_description->setText(before);
        m_description->setCursorPosition(int(start));
        // After the edit has finished telling of its change, which stops the alert.
        QMetaObject::invokeMethod(this, [this, refused = filtered.refused] { showRefused(refused); },
                                  Qt::QueuedConnection);
        return;
    }
    // Nothing was dropped, so the edit stands as made.
    if (filtered.kept.size() == inserted.size())
        return;
    // Once the edit has ended: a paste sets its text again after telling of it.
    const QString cleaned = QStringView(text).first(start) + filtered.kept + QStringView(text).last(end);
    // The cursor goes after the kept characters: start 3 with kept "ab" gives 5.
    const int cursor = int(start + filtered.kept.size());
    QMetaObject::invokeMethod(
        this,
        [this, edited = text, cleaned, cursor] {
            if (m_description->text() != edited)
                return; // typed on since
            m_description->setText(cleaned);
            m_description->setCursorPosition(cursor);
        },
        Qt::QueuedConnection);
}

bool RatioEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the description box are examined; every other event goes to the base
    // filter.
    if (watched == m_description && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A paste is checked once its text is in, as any text that arrives at once.
        if (key->matches(QKeySequence::Paste))
            return false;
        // Keys with no text, such as arrows or modifiers, pass unchecked. Only the first character
        // of a key's text is tested.
        const QString text = key->text();
        if (!text.isEmpty())
            return refuseCharacter(text.at(0).unicode());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace mixyourown
