// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourownsession.h"

#include "platform/filedigest.h"
#include "platform/prompts.h"
#include "settings/settingsstore.h"
#include "yardranges.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace mixyourown {

namespace {

// The range the window used last, kept for a stored value that is not a number.
int s_lastRangeIndex = 0;

QString mixFilter()
{
    return QCoreApplication::translate("mixyourown::MixYourOwnSession", "Mix Your Own Files (*.txt)");
}

} // namespace

// One flag drives all four items, Add New included: each needs at least one row and a selected
// row.
EditMenuState editMenuState(int rowCount, bool rowSelected)
{
    const bool on = rowCount > 0 && rowSelected;
    return {on, on, on, on};
}

FileMenuState fileMenuState(int rowCount, bool rowSelected, const QString &fileName)
{
    // Example: 3 rows, no selection, no file name gives New off, Save off and Save As on; Save
    // depends only on a file name being set.
    return {rowCount > 0 && rowSelected, !fileName.isEmpty(), rowCount > 0};
}

MixYourOwnSession::MixYourOwnSession(settings::SettingsStore &settings, platform::Prompts &prompts, QObject *parent)
    : QObject(parent), m_settings(settings), m_prompts(prompts)
{
}

// setYardRange keeps the index within 0 to kRangeCount - 1, so the lookup stays inside
// kYardRanges.
int MixYourOwnSession::maximumYards() const
{
    return kYardRanges[std::size_t(m_rangeIndex)].maximum;
}

QString MixYourOwnSession::defaultMixtureFile() const
{
    return mixturefile::defaultFile(m_settings.appDataFolder());
}

void MixYourOwnSession::start()
{
    // A mixture file that is there but cannot be read (a folder, a pipe, a device, damage) is
    // said at once: the built-in mixtures shown instead are not the user's.
    const mixturefile::ReadResult result = readMixtureFile(QString());
    // Only Unreadable is told here; a missing file silently gives the built-in mixtures.
    if (result.status == mixturefile::ReadResult::Status::Unreadable) {
        m_prompts.tell(m_dialogParent, tr("Mix Your Own"),
                       tr("The mixture file could not be read:\n%1\n\n%2\n\nThe built-in mixtures are shown instead.")
                           .arg(defaultMixtureFile(), result.error),
                       platform::Prompts::Icon::Warning);
    }
    // setYardRange also writes the index back, so the stored range is rewritten at each start.
    const int index = rangeIndexFromText(m_settings.read(settings::MixRangeValue), s_lastRangeIndex);
    setYardRange(index);
}

void MixYourOwnSession::setYards(int yards)
{
    // Example: with a range maximum of 10, 25 becomes 10 and 0 becomes 1. The signal goes out even
    // when the value is unchanged; the window's showYards skips a slider that already shows it.
    m_yards = std::clamp(yards, 1, maximumYards());
    rescaleMixtures();
    Q_EMIT yardsChanged(m_yards);
}

void MixYourOwnSession::setYardRange(int index)
{
    // Example: -1 becomes 0, and an index past the last range becomes the last.
    m_rangeIndex = std::clamp(index, 0, kRangeCount - 1);
    s_lastRangeIndex = m_rangeIndex;
    // Emitted before setYards so the window raises the slider's maximum before showYards sets a
    // value that the old maximum would have cut.
    Q_EMIT rangeChanged(m_rangeIndex);
    // Re-clamps the current yards to the new range: 40 yards under a maximum of 10 becomes 10.
    setYards(m_yards);
    m_settings.write(settings::MixRangeValue, QString::number(m_rangeIndex));
}

void MixYourOwnSession::rescaleMixtures()
{
    m_model.rescaleMixtures(m_yards);
}

platform::WriteResult MixYourOwnSession::writeMixtureFile(const QString &name)
{
    // An empty name stands for the default mixture file.
    const QString path = name.isEmpty() ? defaultMixtureFile() : name;
    platform::WriteResult result{true, {}};
    // An empty table writes nothing and returns ok, but the range below is still stored.
    if (!m_model.isEmpty()) {
        if (!mayWriteOver(path))
            return {false, tr("The file could not be read when it was opened and was left as it was.")};
        // Replace falls through to the write; the other two answers return without writing.
        switch (askIfChangedOnDisk(path)) {
        case ChangedFile::Replace:
            break;
        case ChangedFile::KeepTheirs:
            // An empty name resolves to the same default file as path, so the file just found
            // changed is the one reread; the table is then shown at the current yards.
            readMixtureFile(name);
            rescaleMixtures();
            return result;
        case ChangedFile::Cancel:
            return {false, QString()};
        }
        // The table is brought back to one yard before it is written, and the window's slider
        // follows through yardsChanged.
        setYards(1);
        const platform::DigestedWrite written = mixturefile::write(path, m_model.rows());
        // The new fingerprint is kept so a later write from here is not taken for another
        // program's change.
        if (written)
            m_diskDigests.insert(path, written.digest);
        // The file a closing would write now holds the table.
        if (written && name == m_fileName)
            setRatioAdded(false);
        // Failure keeps the write's own error text, which writeTelling and close show.
        result = written;
    }
    // The yard range is stored whether or not the mixtures could be written.
    m_settings.write(settings::MixRangeValue, QString::number(m_rangeIndex));
    return result;
}

// A file that could not be read holds the user's mixtures as far as anyone knows: it is written
// over only on an explicit yes, and then kept beside as "<name>.unreadable".
bool MixYourOwnSession::mayWriteOver(const QString &path)
{
    // Nothing to guard when the path was never found unreadable, or is no longer a regular file
    // (removed, or a folder).
    if (!m_unreadableFiles.contains(path) || !QFileInfo(path).isFile())
        return true;
    // Example: "Mixes/a.txt" is kept as "Mixes/a.txt.unreadable".
    const QString kept = path + u".unreadable";
    const auto answer = m_prompts.ask(
        m_dialogParent, tr("Replace the mixture file?"),
        tr("The mixture file\n%1\ncould not be read when it was opened, so the mixtures shown are not the ones it "
           "holds.\n\nReplace it with the mixtures shown? The file as it is now is kept as\n%2")
            .arg(path, kept),
        platform::Prompts::Buttons::YesNo, platform::Prompts::Answer::No, platform::Prompts::Icon::Warning);
    if (answer != platform::Prompts::Answer::Yes)
        return false;
    // QFile::copy will not replace an existing file, so an older kept copy is removed first.
    QFile::remove(kept);
    // Without a kept copy the file is not written over; writeMixtureFile then reports it as left
    // as it was.
    if (!QFile::copy(path, kept))
        return false;
    // Once kept, the path is no longer guarded and later writes go ahead without asking.
    m_unreadableFiles.remove(path);
    return true;
}

// Two windows on one file would each write back their own table over the other's changes.
MixYourOwnSession::ChangedFile MixYourOwnSession::askIfChangedOnDisk(const QString &path)
{
    const auto known = m_diskDigests.constFind(path);
    // A path never read or written here, or dropped after an unreadable read, is replaced without
    // asking.
    if (known == m_diskDigests.cend()
        || platform::fileDigest(path, mixturefile::MaxMixtureFileSize) == *known)
        return ChangedFile::Replace;
    const auto answer = m_prompts.ask(
        m_dialogParent, tr("Mixture file changed"),
        tr("The mixture file\n%1\nwas changed by another program after it was read here.\n\n"
           "Yes replaces it with the mixtures shown here.\nNo keeps the file as it is now and shows its "
           "mixtures instead of these.\nCancel writes nothing.")
            .arg(QDir::toNativeSeparators(path)),
        platform::Prompts::Buttons::YesNoCancel, platform::Prompts::Answer::Cancel, platform::Prompts::Icon::Warning);
    switch (answer) {
    case platform::Prompts::Answer::Yes:
        return ChangedFile::Replace;
    case platform::Prompts::Answer::No:
        return ChangedFile::KeepTheirs;
    // Any answer other than Yes or No writes nothing.
    default:
        return ChangedFile::Cancel;
    }
}

void MixYourOwnSession::setRatioAdded(bool changed)
{
    // No signal for an unchanged flag, so the window's modified mark changes only on a real
    // change.
    if (m_changed == changed)
        return;
    m_changed = changed;
    Q_EMIT modifiedChanged(changed);
}

mixturefile::ReadResult MixYourOwnSession::readMixtureFile(const QString &name)
{
    // The table is cleared before the read, so a failed read never leaves old rows mixed in.
    m_model.clear();
    setRatioAdded(false); // what was changed is gone with the table
    const QString path = name.isEmpty() ? defaultMixtureFile() : name;
    mixturefile::ReadResult result = mixturefile::read(path);
    if (result.status == mixturefile::ReadResult::Status::Unreadable)
        m_unreadableFiles.insert(path);
    else
        m_unreadableFiles.remove(path);
    // An unreadable file gets no fingerprint, so askIfChangedOnDisk does not ask about it;
    // mayWriteOver guards it instead.
    if (result.status == mixturefile::ReadResult::Status::Unreadable)
        m_diskDigests.remove(path);
    else
        m_diskDigests.insert(path, result.digest); // empty: missing, so one that appears is another's
    // No rows, whatever the status, gives the built-in mixtures.
    if (result.rows.isEmpty())
        m_model.loadDefaultMixtures();
    else
        m_model.setRows(result.rows);
    return result;
}

bool MixYourOwnSession::writeTelling(const QString &name)
{
    const platform::WriteResult result = writeMixtureFile(name);
    // Cancel returns not ok with no error text, so nothing is told for it; No (keep theirs) counts
    // as ok.
    if (!result.ok && !result.error.isEmpty()) {
        m_prompts.tell(m_dialogParent, tr("Mixtures not saved"),
                       tr("The mixtures could not be saved to\n%1\n\n%2")
                           .arg(name.isEmpty() ? defaultMixtureFile() : name, result.error),
                       platform::Prompts::Icon::Warning);
    }
    return result.ok;
}

void MixYourOwnSession::newMixtureList()
{
    const auto answer = m_prompts.ask(
        m_dialogParent, tr("Create new mix your own list?"),
        tr("This will clear all current mixtures.\n\n"
                       "Do you want to create a new (mix your own) mixture list?\n\n"),
        platform::Prompts::Buttons::YesNo, platform::Prompts::Answer::No, platform::Prompts::Icon::Question);
    // Any answer but Yes leaves table and file untouched.
    if (answer != platform::Prompts::Answer::Yes)
        return;
    // Clearing after a failed write would lose the mixtures for good.
    if (!writeTelling(QString()))
        return;
    // The file name is cleared too, so Save turns off and a later write goes to the default file.
    m_model.clear();
    m_fileName.clear();
    setRatioAdded(false); // an empty table: nothing for a closing to write
}

void MixYourOwnSession::openMixtureFile()
{
    platform::Prompts::FileDialog dialog;
    dialog.title = tr("Open Mixes File");
    dialog.folder = m_settings.mixesFolder();
    dialog.filter = mixFilter();
    const QString path = m_prompts.openFileName(m_dialogParent, dialog);
    // A cancelled dialog changes nothing.
    if (path.isEmpty())
        return;
    // The name is kept even when the file is unreadable, so Save targets it and mayWriteOver
    // guards it.
    m_fileName = path;
    const mixturefile::ReadResult result = readMixtureFile(m_fileName);
    if (result.status == mixturefile::ReadResult::Status::Unreadable) {
        m_prompts.tell(m_dialogParent, tr("Open Mixes File"),
                       tr("The mixture file could not be read:\n%1\n\n%2\n\nThe built-in mixtures are shown instead.")
                           .arg(path, result.error),
                       platform::Prompts::Icon::Warning);
    }
}

void MixYourOwnSession::saveMixtureFile()
{
    // An empty file name writes the default file.
    writeTelling(m_fileName);
}

QString MixYourOwnSession::proposedSaveName() const
{
    // Only regular files ending in .txt count: with three of them the name is "Mix4". Whether that
    // name is free is not checked.
    const QStringList names = QDir(m_settings.mixesFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    return u"Mix" + QString::number(names.size() + 1);
}

QString MixYourOwnSession::askSaveAsName()
{
    platform::Prompts::FileDialog dialog;
    dialog.title = tr("Save As");
    dialog.folder = m_settings.mixesFolder();
    dialog.fileName = proposedSaveName();
    dialog.filter = mixFilter();
    dialog.defaultSuffix = QStringLiteral("txt");
    return m_prompts.saveFileName(m_dialogParent, dialog);
}

void MixYourOwnSession::saveAsCommand()
{
    // The name is asked first: a cancelled Save As writes nothing, not even the default file.
    const QString path = askSaveAsName();
    if (path.isEmpty())
        return;
    // The default file gets the table first; its own questions may appear before the named file is
    // written.
    writeTelling(QString());
    // The new name is taken even if the default write failed.
    m_fileName = path;
    writeTelling(m_fileName);
}

void MixYourOwnSession::deleteItem(int row)
{
    // A row out of range, including -1 for no selection, is ignored.
    if (row < 0 || row >= m_model.rowCount())
        return;
    m_model.removeRowAt(row);
    // Marks the table changed so close writes it.
    setRatioAdded(true);
}

bool MixYourOwnSession::close()
{
    // An unchanged table closes without writing.
    if (!m_changed)
        return true;
    // The path is resolved here only for the message; writeMixtureFile resolves the empty name to
    // the same default file.
    const QString path = m_fileName.isEmpty() ? defaultMixtureFile() : m_fileName;
    const platform::WriteResult result = writeMixtureFile(m_fileName);
    if (result.ok)
        return true;
    if (result.error.isEmpty())
        return false; // the user cancelled: the window stays
    const auto answer = m_prompts.ask(
        m_dialogParent, tr("Mixtures not saved"),
        tr("The mixtures could not be saved to\n%1\n\n%2\n\nClose without saving them?").arg(path, result.error),
        platform::Prompts::Buttons::YesNo, platform::Prompts::Answer::No, platform::Prompts::Icon::Warning);
    // The default No keeps the window open with its mixtures.
    return answer == platform::Prompts::Answer::Yes;
}

} // namespace mixyourown
