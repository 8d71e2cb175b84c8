// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"

#include <QDialog>
#include <QPointer>

class QIcon;
class QLabel;

namespace shell::tools {

// The About window: the program's picture, name and version and a word of thanks.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *mainWindow = nullptr);

    void setWarnCaption(const QString &text);
    void setTitleName(const QString &title);
    void setVersional(const QString &version);
    // Where the picture sits inside the window, in pixels from the top-left corner of its area.
    void setBGPLeft(int left);
    void setBGPTop(int top);

    // Shows the window; `modal` non-zero waits until the user closes it.
    void showSplashScreen(const QIcon &icon, int modal);

private:
    void placePicture();

    QLabel *m_picture = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_caption = nullptr;
    int m_pictureLeft = 0;
    int m_pictureTop = 0;
};

// Sets up the About window as Help > About shows it.
void configureAboutBox(AboutBox &box, const ProgramVersion &version = ProgramVersion::current());

// Help > About: shows the About window modal over the main window.
void showAboutBox(QWidget *mainWindow, const QIcon &icon, const ProgramVersion &version = ProgramVersion::current());

} // namespace shell::tools
