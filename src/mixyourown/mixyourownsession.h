// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixturefile.h"
#include "mixturemodel.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

namespace platform {
class Prompts;
}
namespace settings { class SettingsStore; }

namespace mixyourown {

// Which Edit and File items are enabled when their menu opens.
struct EditMenuState
{
    bool addNew = false;
    bool addSimilar = false;
    bool edit = false;
    bool deleteItem = false;
};
struct FileMenuState
{
    bool newList = false;
    bool save = false;
    bool saveAs = false;
};
EditMenuState editMenuState(int rowCount, bool rowSelected);
FileMenuState fileMenuState(int rowCount, bool rowSelected, const QString &fileName);

// The state and the window-free commands of one opening of the Mix Your Own window:
// the table, its file, the number of yards and the yard range. The window mirrors the
// yards and the range on its slider and menus through the two signals.
class MixYourOwnSession final : public QObject
{
    Q_OBJECT

public:
    MixYourOwnSession(settings::SettingsStore &settings, platform::Prompts &prompts, QObject *parent = nullptr);

    // The owner of every question asked.
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }

    MixtureModel &model() { return m_model; }
    const MixtureModel &model() const { return m_model; }

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &path) { m_fileName = path; }
    // Whether the table holds changes its file does not: a closing writes them.
    bool ratioAdded() const { return m_changed; }
    void setRatioAdded(bool changed);
    int rangeIndex() const { return m_rangeIndex; }
    int yards() const { return m_yards; }
    int maximumYards() const;
    QString defaultMixtureFile() const;

    // Fills the table from the default file and applies the stored yard range.
    void start();

    // The slider's change: the table follows the number of yards (limited to the range).
    void setYards(int yards);
    void setYardRange(int index);
    void rescaleMixtures();

    // Writes the table (nothing when it is empty) and stores the yard range. Asks before it
    // replaces a file that could not be read, or that another program changed since it was
    // read here: Yes writes, No keeps that file and shows its mixtures (ok, nothing written),
    // Cancel writes nothing (not ok, no error text). No other message.
    platform::WriteResult writeMixtureFile(const QString &name);
    // Replaces the rows by the file's, or by the built-in mixtures; no message.
    mixturefile::ReadResult readMixtureFile(const QString &name);

    // The File commands; a failed write is told to the user.
    void newMixtureList();
    void openMixtureFile();
    void saveMixtureFile();
    void saveAsCommand(); // the menu item: asks the name, then saves the default file and the named one

    void deleteItem(int row);

    // The window's close: writes a changed table. False when that failed and the user
    // chose to stay, so the mixtures are not lost.
    bool close();

    // The name Save As proposes: "Mix" and one more than the mixture files in the Mixes folder.
    QString proposedSaveName() const;

Q_SIGNALS:
    void yardsChanged(int yards);
    void rangeChanged(int index);
    void modifiedChanged(bool modified);

private:
    bool mayWriteOver(const QString &path);
    enum class ChangedFile { Replace, KeepTheirs, Cancel };
    ChangedFile askIfChangedOnDisk(const QString &path);
    QString askSaveAsName();
    bool writeTelling(const QString &name);

    settings::SettingsStore &m_settings;
    platform::Prompts &m_prompts;
    QWidget *m_dialogParent = nullptr;
    MixtureModel m_model;
    QString m_fileName;
    QSet<QString> m_unreadableFiles; // read and found unreadable; not written over unasked
    // Each file as read or written here, by its contents' fingerprint; empty when it was missing.
    QHash<QString, QByteArray> m_diskDigests;
    bool m_changed = false;
    int m_rangeIndex = 0;
    int m_yards = 1;
};

} // namespace mixyourown
