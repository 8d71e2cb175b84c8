// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "themedicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace platform {
namespace {

// The style's own icons come with a 128-pixel picture each, kept decoded for as long as the
// icon lives; the sizes menus, toolbars and buttons draw (at twice the size on a high-density
// screen) are taken from it once, and the rest let go.
QIcon onlyTheSizesShown(const QIcon &full)
{
    if (full.availableSizes().isEmpty())
        return full; // drawn at any size on demand: nothing held
    QIcon shown;
    for (int size : {16, 20, 22, 24, 32, 40, 44, 48})
        shown.addPixmap(full.pixmap(QSize(size, size)));
    return shown;
}

class DeferredThemedIcon final : public QIconEngine
{
public:
    DeferredThemedIcon(QString name, QStyle::StandardPixmap fallback) : m_name(std::move(name)), m_fallback(fallback) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredThemedIcon"); }
    QIconEngine *clone() const override { return new DeferredThemedIcon(*this); }

private:
    const QIcon &icon()
    {
        if (!m_icon) {
            m_icon = QIcon::hasThemeIcon(m_name) ? QIcon::fromTheme(m_name)
                                                 : onlyTheSizesShown(QApplication::style()->standardIcon(m_fallback));
        }
        return *m_icon;
    }

    QString m_name;
    QStyle::StandardPixmap m_fallback;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon themedIcon(const char *name, QStyle::StandardPixmap fallback)
{
    return QIcon(new DeferredThemedIcon(QString::fromLatin1(name), fallback));
}

} // namespace platform
