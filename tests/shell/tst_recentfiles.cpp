// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/recentfiles.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace shell;
using namespace Qt::StringLiterals;

namespace {

// Builds the fixed path for job number n, so job(3) gives a path ending in "job3.cej"; the tests
// compare places and captions against these exact strings.
QString job(int n)
{
    return u"/home/ann/Jobs/job%1.cej"_s.arg(n);
}

// Adds job(first) .. job(last), so job(last) ends on top.
RecentFiles withJobs(int first, int last)
{
    RecentFiles recents;
    for (int n = first; n <= last; ++n)
        recents.addFile(job(n));
    return recents;
}

QStringList paths(const RecentFiles &recents)
{
    QStringList list;
    // Reads every place, the hidden one included, since the tests also check what lands in the
    // place that has no caption.
    for (int i = 0; i < RecentFiles::Places; ++i)
        list << recents.path(i);
    // Only trailing empty places are trimmed, so an empty place between filled ones stays in the
    // list as an empty string.
    while (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

// Only places where isShown is true give a caption, so a removed place and the hidden place leave
// no entry, and the rest keep their own access characters.
QStringList shownCaptions(const RecentFiles &recents)
{
    QStringList list;
    for (int i = 0; i < RecentFiles::Places; ++i) {
        if (recents.isShown(i))
            list << recents.caption(i);
    }
    return list;
}

} // namespace

class RecentFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString iniPath() const { return m_dir.filePath(u"slabrook.ini"_s); }
    settings::SettingsStore store() const { return settings::SettingsStore(m_dir.path(), iniPath()); }

private Q_SLOTS:
    void init() { QFile::remove(iniPath()); }

    // Positions 0 to 8 take the digits 1 to 9 and position 9 takes A; position 19, ten places on,
    // takes K; position 20 is the hidden place and has no character.
    void accessCharacters_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("character");
        QTest::newRow("first") << 0 << "1";
        QTest::newRow("ninth") << 8 << "9";
        QTest::newRow("tenth takes A") << 9 << "A";
        QTest::newRow("twentieth takes K") << 19 << "K";
        QTest::newRow("hidden place has none") << 20 << "";
    }

    void accessCharacters()
    {
        QFETCH(int, position);
        QFETCH(QString, character);
        const QChar c = RecentFiles::accessCharacter(position);
        // A null QChar means no access character and becomes an empty QString to match the "" row.
        QCOMPARE(c.isNull() ? QString() : QString(c), character);
    }

    void firstFileShowsWithItsCaption()
    {
        RecentFiles recents;
        // Leading and trailing spaces are trimmed before the path is stored.
        recents.addFile(u"  /home/ann/Jobs/Garage.cej  "_s);
        QCOMPARE(recents.path(0), u"/home/ann/Jobs/Garage.cej"_s);
        // A caption is the access character after '&', two spaces, then the file name without its
        // folder.
        QCOMPARE(shownCaptions(recents), QStringList{u"&1  Garage.cej"_s});
    }

    void adding_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        const QString a = u"/j/a.cej"_s, b = u"/j/b.cej"_s, c = u"/j/c.cej"_s;
        QTest::newRow("most recent first") << QStringList{a, b, c} << QStringList{c, b, a};
        // A path that is added again leaves its old place rather than being listed twice, so a, b,
        // c then a gives a, c, b.
        QTest::newRow("a path already listed moves to the top, once") << QStringList{a, b, c, a} << QStringList{a, c, b};
        QTest::newRow("the top path again changes nothing") << QStringList{a, b, b} << QStringList{b, a};
        // Paths are compared with letter case, so /j/A.cej is a separate entry from /j/a.cej.
        QTest::newRow("letter case makes a different path")
            << QStringList{a, u"/j/A.cej"_s} << QStringList{u"/j/A.cej"_s, a};
        // The padded copy trims to a, which is already on top, so the order stays a, b.
        QTest::newRow("surrounding spaces do not make a new path") << QStringList{a, b, u" /j/a.cej "_s} << QStringList{a, b};
        QTest::newRow("empty and blank paths are ignored") << QStringList{a, QString(), u"   "_s} << QStringList{a};
    }

    void adding()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        RecentFiles recents;
        for (const QString &path : added)
            recents.addFile(path);
        QCOMPARE(paths(recents), expected);
    }

    void twentyShownWithAccessKeys()
    {
        // Twenty adds fill places 0 to 19 with the newest on top: place 8 holds job12 with "9",
        // place 9 holds job11 with "A", and place 19 holds job1 with "K".
        const RecentFiles recents = withJobs(1, 20);
        const QStringList captions = shownCaptions(recents);
        QCOMPARE(captions.size(), 20);
        QCOMPARE(captions.first(), u"&1  job20.cej"_s);
        QCOMPARE(captions[8], u"&9  job12.cej"_s);
        QCOMPARE(captions[9], u"&A  job11.cej"_s);
        QCOMPARE(captions.last(), u"&K  job1.cej"_s);
        QVERIFY(!recents.isShown(20));
    }

    void twentyFirstPushesTheOldestIntoTheHiddenPlace()
    {
        // The 21st add pushes job1 into place 20, which keeps a path but has no caption and is
        // never shown.
        RecentFiles recents = withJobs(1, 21);
        QCOMPARE(recents.path(0), job(21));
        QCOMPARE(recents.path(19), job(2));
        QCOMPARE(recents.path(20), job(1));
        QVERIFY(!recents.isShown(20));
        QCOMPARE(recents.caption(20), QString());

        recents.addFile(job(22)); // the one in the hidden place is dropped
        // Every path moves down one place, so job2 goes from place 19 to 20 and job1 falls off the
        // end.
        QCOMPARE(recents.path(20), job(2));
        QVERIFY(!paths(recents).contains(job(1)));
    }

    void hiddenPlaceKeptWhenAShownPathMovesUp()
    {
        RecentFiles recents = withJobs(1, 21);
        // job10 sat at place 11; only the places above it shift down, so place 20 still holds job1
        // and job10 appears once.
        recents.addFile(job(10));
        QCOMPARE(recents.path(0), job(10));
        QCOMPARE(recents.path(20), job(1));
        QCOMPARE(paths(recents).count(job(10)), 1);
    }

    void ampersandInNameIsShownAsItself()
    {
        RecentFiles recents;
        recents.addFile(u"/j/R&D lab.cej"_s);
        // The '&' in the name is doubled so that it shows as itself and not as an access key
        // marker.
        QCOMPARE(recents.caption(0), u"&1  R&&D lab.cej"_s);
    }

    void removedEntryHidesAndOthersKeepTheirPlaces()
    {
        RecentFiles recents = withJobs(1, 4); // 4 3 2 1
        // Removing place 1 empties that place; the other paths and their access characters stay
        // where they are, so job2 keeps "&3".
        recents.remove(1);
        QCOMPARE(paths(recents), (QStringList{job(4), QString(), job(2), job(1)}));
        QCOMPARE(shownCaptions(recents), (QStringList{u"&1  job4.cej"_s, u"&3  job2.cej"_s, u"&4  job1.cej"_s}));

        recents.addFile(job(5)); // the gap closes
        // The new path goes on top and the paths above the gap shift down into it, while job2 and
        // job1 after the gap do not move.
        QCOMPARE(paths(recents), (QStringList{job(5), job(4), job(2), job(1)}));
        QCOMPARE(recents.caption(2), u"&3  job2.cej"_s);
    }

    void movingUpAfterARemovalShowsNoFileTwice()
    {
        RecentFiles recents = withJobs(1, 3); // 3 2 1
        recents.remove(1);
        // job1 leaves place 2 and goes on top, and the earlier gap is closed, leaving job1 and
        // job3 with no copy left behind.
        recents.addFile(job(1));
        QCOMPARE(paths(recents), (QStringList{job(1), job(3)}));
    }

    void savedAndLoadedInTheSameOrder()
    {
        // Each place is saved under section "Recents" with a four-digit key, place 0 as "0000" and
        // the hidden place 20 as "0020", so the hidden entry is saved as well.
        RecentFiles saved = withJobs(1, 21);
        QVERIFY(saved.save(store()));
        QCOMPARE(store().readValue(u"Recents"_s, u"0000"_s, QString()), job(21));
        QCOMPARE(store().readValue(u"Recents"_s, u"0020"_s, QString()), job(1));

        RecentFiles loaded;
        loaded.load(store());
        QCOMPARE(paths(loaded), paths(saved));
    }

    void emptyPlacesAreStoredAsASpaceAndStayGone()
    {
        RecentFiles recents = withJobs(1, 3); // 3 2 1
        // Removing place 0 empties "0000", and "0020" is empty because only three paths exist;
        // both are written as a single space, and loading drops the empty places, so job2 and job1
        // come back packed at the top.
        recents.remove(0);
        QVERIFY(recents.save(store()));
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ini = file.readAll();
        QVERIFY2(ini.contains("0000= \r\n"), ini.constData());
        QVERIFY2(ini.contains("0020= \r\n"), ini.constData());

        RecentFiles loaded;
        loaded.load(store());
        QCOMPARE(paths(loaded), (QStringList{job(2), job(1)}));
    }

    void unwritableSettingsFileReportsFailure()
    {
        // The settings file sits inside folders that do not exist, so save has to return false.
        const settings::SettingsStore nowhere(m_dir.path(), m_dir.filePath(u"missing/folder/slabrook.ini"_s));
        QVERIFY(!withJobs(1, 2).save(nowhere));
    }
};

QTEST_GUILESS_MAIN(RecentFilesTest)
#include "tst_recentfiles.moc"
