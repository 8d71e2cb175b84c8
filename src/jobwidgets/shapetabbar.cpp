// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapetabbar.h"

#include <QEvent>

namespace jobwidgets {
namespace {

// The two icon sizes fit() chooses between; the small one appears only in the last, tightest form.
constexpr int kLargeIcon = 24;
constexpr int kSmallIcon = 16;

// A tab's text shows an ampersand only when it is doubled.
QString escapedName(QString name)
{
    return name.replace(u'&', QStringLiteral("&&"));
}

} // namespace

ShapeTabBar::ShapeTabBar(QWidget *parent) : QTabBar(parent)
{
    // Tabs keep their own widths rather than stretching across the bar.
    setExpanding(false);
    // The bar starts in the first form's icon size, and fit() moves away from it only when the
    // names do not fit.
    setIconSize(QSize(kLargeIcon, kLargeIcon));
}

void ShapeTabBar::addShapes(const QList<ShapeTab> &tabs)
{
    for (const ShapeTab &tab : tabs) {
        // m_names keeps each name unescaped and in tab order, so shapeName and the tool tip show
        // it as given and applyForm can rebuild every tab's text from it.
        m_names << tab.name;
        const int index = addTab(tab.icon, escapedName(tab.name));
        setTabToolTip(index, tab.name);
    }
    // Fitting once after the loop means the bar is measured only when it is full.
    fit();
}

void ShapeTabBar::resizeEvent(QResizeEvent *event)
{
    QTabBar::resizeEvent(event);
    // A new width may allow a roomier form or need a tighter one, so the forms are tried again
    // from the first.
    fit();
}

void ShapeTabBar::changeEvent(QEvent *event)
{
    QTabBar::changeEvent(event);
    // A new font or style changes the text widths and the size hint, so the fit is worked out
    // again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

void ShapeTabBar::fit()
{
    // The flag stops re-entry while applyForm changes icons and texts, since those changes can
    // lead back here through resizeEvent.
    if (m_fitting || m_names.isEmpty())
        return;
    m_fitting = true;
    const int available = width();
    // The forms go from roomiest to tightest, and the first whose size hint fits the width wins;
    // if none fits, the last one applied stays.
    const struct { bool twoLines; int icon; } forms[] = {{false, kLargeIcon}, {true, kLargeIcon}, {true, kSmallIcon}};
    for (const auto &form : forms) {
        applyForm(form.twoLines, form.icon);
        if (sizeHint().width() <= available)
            break;
    }
    m_fitting = false;
}

void ShapeTabBar::applyForm(bool twoLines, int icon)
{
    // The icon size and tab texts are set only when they differ, which avoids needless relayouts.
    if (iconSize() != QSize(icon, icon))
        setIconSize(QSize(icon, icon));
    for (int i = 0; i < count(); ++i) {
        const QString text = escapedName(twoLines ? twoLineName(m_names.at(i)) : m_names.at(i));
        if (tabText(i) != text)
            setTabText(i, text);
    }
}

QString ShapeTabBar::twoLineName(const QString &name) const
{
    // Broken after the space or slash that leaves the wider line narrowest.
    const QFontMetrics metrics = fontMetrics();
    QString best = name;
    int bestWidth = metrics.horizontalAdvance(name);
    // Only breaks with at least one character on each side are tried.
    for (qsizetype at = 1; at + 1 < name.size(); ++at) {
        if (name[at] != u' ' && name[at] != u'/')
            continue;
        // A slash stays at the end of the first line, while a space is dropped as the break
        // itself.
        const QString first = name.left(name[at] == u'/' ? at + 1 : at);
        const QString second = name.mid(at + 1);
        const int wider = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // With a strict comparison, the whole name stays on one line unless a break makes it
        // narrower, and among equal breaks the first wins; for example, "Round Column" becomes
        // "Round" over "Column".
        if (wider < bestWidth) {
            bestWidth = wider;
            best = first + u'\n' + second;
        }
    }
    return best;
}

} // namespace jobwidgets
