// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "splashscreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace shell::tools {
namespace {

// Names each label so it can be looked up by object name, and centres its text.
QLabel *namedLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// A top-level window with no parent, so it is not hidden along with the main window, which is kept
// only to place the splash over it.
SplashScreen::SplashScreen(QWidget *mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("SplashScreen"));
    // The close from the timer in showSplashScreen then also deletes the window, which turns
    // showStartupSplash's pointer null.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    m_picture = namedLabel(QStringLiteral("imgIcon"), this);
    m_title = namedLabel(QStringLiteral("lblTitle"), this);
    QFont titleFont = m_title->font();
    // Twice the default size: a 9 pt font becomes 18 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_alias = namedLabel(QStringLiteral("lblAlias"), this);
    m_version = namedLabel(QStringLiteral("lblVersion"), this);
    m_status = namedLabel(QStringLiteral("lblStatus"), this);
    m_progressText = namedLabel(QStringLiteral("lblProgress"), this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgLoading"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    // The casts give the braced list one element type, which the mixed label and progress bar
    // pointers would not have.
    for (QWidget *widget : {static_cast<QWidget *>(m_picture), static_cast<QWidget *>(m_title),
                            static_cast<QWidget *>(m_alias), static_cast<QWidget *>(m_version),
                            static_cast<QWidget *>(m_status), static_cast<QWidget *>(m_progressText),
                            static_cast<QWidget *>(m_progress)})
        layout->addWidget(widget);
    setMinimumWidth(360);
}

void SplashScreen::setTitleName(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void SplashScreen::setAlias(const QString &alias)
{
    m_alias->setText(alias);
}

QColor SplashScreen::colorFromBgr(int bgr)
{
    // The low byte is red: 128 gives (128, 0, 0), a dark red, and 0xFF8000 gives red 0, green 128,
    // blue 255.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SplashScreen::setStatusForeColor(int bgr)
{
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText, colorFromBgr(bgr));
    m_status->setPalette(palette);
}

void SplashScreen::setStatus(const QString &status)
{
    m_status->setText(status);
}

void SplashScreen::setVersional(const QString &version)
{
    m_version->setText(version);
}

void SplashScreen::showSplashScreen(const QIcon &icon, int modal)
{
    if (!icon.isNull())
        m_picture->setPixmap(icon.pixmap(64, 64));
    // A null icon hides the picture label, so no empty gap sits above the title.
    m_picture->setVisible(!icon.isNull());
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // Sized before placing, so rect() below is the final size.
    adjustSize();
    // Over the main window when it is up, else in the middle of the screen.
    QRect area;
    if (m_mainWindow && m_mainWindow->isVisible())
        area = m_mainWindow->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
    show();
    // The timer is tied to this window, so it is dropped if the window is deleted first.
    QTimer::singleShot(m_milliseconds, this, &QWidget::close);
}

void SplashScreen::showProgress(const QString &text, int percent)
{
    m_progressText->setText(text);
    // Clamped to the bar's range: 150 shows 100, and -5 shows 0.
    m_progress->setValue(qBound(0, percent, 100));
}

QPointer<SplashScreen> showStartupSplash(QWidget *mainWindow, const QIcon &icon, const ProgramVersion &version)
{
    auto *splash = new SplashScreen;
    splash->setMainWindow(mainWindow);
    splash->setSplashMilliseconds(2000);
    splash->setTitleName(QStringLiteral("Slabrook"));
    splash->setAlias(QStringLiteral("Alias  ~  TVO"));
    splash->setStatusForeColor(128);
    splash->setStatus(QCoreApplication::translate("shell::tools::SplashScreen", "Loading Program Settings"));
    splash->setVersional(QCoreApplication::translate("shell::tools::SplashScreen", "Version %1").arg(version.text()));
    splash->showSplashScreen(icon, 0);
    return splash;
}

} // namespace shell::tools
