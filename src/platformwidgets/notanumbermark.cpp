// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notanumbermark.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace platform {
namespace {

// Set on the box itself, so isMarkedAsNoNumber can read the state without finding this object.
constexpr const char *kMarkedProperty = "slabrookNoNumber";

QColor tinted(const QColor &base)
{
    // A quarter of the way to red: pink on white, a dark red on a dark theme's base.
    const QColor red(220, 40, 40);
    // On a white base the red channel is 0.75 + 0.25 × 220/255 ≈ 0.97 and green is 0.75 + 0.25 ×
    // 40/255 ≈ 0.79, which makes pink.
    constexpr double share = 0.25;
    return QColor::fromRgbF(float(base.redF() * (1 - share) + red.redF() * share),
                            float(base.greenF() * (1 - share) + red.greenF() * share),
                            float(base.blueF() * (1 - share) + red.blueF() * share));
}

class NoNumberMark final : public QObject
{
public:
    // Parented to the box, so it is deleted with the box, and recheckNoNumberMark finds it among
    // the box's children.
    NoNumberMark(QLineEdit *box, std::function<bool(const QString &)> isNumber, std::function<QString()> hint)
        : QObject(box), m_box(box), m_isNumber(std::move(isNumber)), m_hint(std::move(hint))
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &NoNumberMark::update);
        update();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // A theme changed under a marked box: tint the new base, not the old tint.
        const auto type = event->type();
        // m_painting skips the events raised by this object's own setPalette calls. Returning
        // false lets every event through.
        if (m_marked && !m_painting && (type == QEvent::ApplicationPaletteChange || type == QEvent::StyleChange))
            paint();
        return false;
    }

    void update()
    {
        const QString text = m_box->text();
        // Text of only spaces counts as empty and is never marked; isNumber still gets the
        // untrimmed text.
        const bool marked = !text.trimmed().isEmpty() && !m_isNumber(text);
        if (marked == m_marked) {
            if (marked)
                m_box->setToolTip(markedToolTip()); // the hint may follow the desktop's settings
            return;
        }
        m_marked = marked;
        m_box->setProperty(kMarkedProperty, marked);
        if (marked) {
            // Saved when marking starts, so unmarking puts back the tip and palette the box had
            // before.
            m_ownToolTip = m_box->toolTip();
            m_ownPalette = m_box->palette();
            m_box->setToolTip(markedToolTip());
            paint();
        } else {
            m_box->setToolTip(m_ownToolTip);
            m_painting = true;
            m_box->setPalette(m_ownPalette);
            m_painting = false;
        }
    }

private:
    QString markedToolTip() const
    {
        const QString hint = m_hint();
        return m_ownToolTip.isEmpty() ? hint : hint + u'\n' + m_ownToolTip;
    }

    void paint()
    {
        m_painting = true;
        QPalette palette = m_ownPalette;
        // The tint takes the application's current base for the box, so after a theme change it
        // follows the new theme instead of the saved palette.
        const QPalette current = QApplication::palette(m_box);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, tinted(current.color(group, QPalette::Base)));
        m_box->setPalette(palette);
        m_painting = false;
    }

    QLineEdit *m_box;
    std::function<bool(const QString &)> m_isNumber;
    std::function<QString()> m_hint;
    bool m_marked = false;
    bool m_painting = false;
    QString m_ownToolTip;
    QPalette m_ownPalette;
};

} // namespace

void markTextThatIsNoNumber(QLineEdit *box, std::function<bool(const QString &)> isNumber, std::function<QString()> hint)
{
    // The box owns the mark through its parent, so nothing is returned to keep.
    new NoNumberMark(box, std::move(isNumber), std::move(hint));
}

void recheckNoNumberMark(QLineEdit *box)
{
    // Every mark attached to the box is checked again.
    for (QObject *child : box->children()) {
        if (auto *mark = dynamic_cast<NoNumberMark *>(child))
            mark->update();
    }
}

bool isMarkedAsNoNumber(const QLineEdit *box)
{
    return box->property(kMarkedProperty).toBool();
}

} // namespace platform
