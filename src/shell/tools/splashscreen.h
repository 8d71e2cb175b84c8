// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QIcon;
class QLabel;
class QProgressBar;

namespace shell::tools {

// The start-up window: title, alias, version, a status line and the loading progress.
// It closes itself SplashMilliseconds after showSplashScreen, whatever the start-up is doing.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *mainWindow = nullptr);

    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; } // gm_Me_Passer
    void setSplashMilliseconds(int milliseconds) { m_milliseconds = milliseconds; }
    void setTitleName(const QString &title);
    void setAlias(const QString &alias);
    // A colour as an 0x00BBGGRR number: 128 is dark red.
    void setStatusForeColor(int bgr);
    void setStatus(const QString &status);
    void setVersional(const QString &version);

    // Shows the window and returns at once; `modal` non-zero blocks input to other windows meanwhile.
    void showSplashScreen(const QIcon &icon, int modal);
    // "Loading....", 40 shows the text and 40 % progress.
    void showProgress(const QString &text, int percent);

    static QColor colorFromBgr(int bgr);

private:
    QPointer<QWidget> m_mainWindow;
    int m_milliseconds = 2000;
    QLabel *m_picture = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_alias = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progress = nullptr;
};

// The start-up's splash: "Slabrook", "Alias  ~  TVO", dark red "Loading Program Settings" and the
// version, shown for 2000 ms. The pointer goes null once the window has closed itself.
QPointer<SplashScreen> showStartupSplash(QWidget *mainWindow, const QIcon &icon,
                                         const ProgramVersion &version = ProgramVersion::current());

} // namespace shell::tools
