// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scriptedprompts.h"
#include "platform/pathhelper.h"
#include "settings/settingsstore.h"
#include "shell/tools/calculator.h"
#include "shell/tools/settingswindow.h"

#include <QAction>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace shell;
using tools::SettingsWindow;

class SettingsWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString iniFile() const { return m_dir.filePath(QStringLiteral("slabrook.ini")); }
    settings::SettingsStore store() const { return settings::SettingsStore(m_dir.path(), iniFile()); }

    template<typename T>
    static T *child(QWidget &window, const char *name)
    {
        auto *widget = window.findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

private Q_SLOTS:
    void init() { QFile::remove(iniFile()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void controlsAndCaptions()
    {
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        QCOMPARE(window.objectName(), QStringLiteral("frmSTS"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Settings"));
        QVERIFY(window.isModal());
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(child<QCheckBox>(window, "chkSplash")->text(), QStringLiteral("Show Splash Screen"));
        QCOMPARE(child<QLabel>(window, "lblWaste")->text(), QStringLiteral("Default Waste percent"));
        QVERIFY(child<QLabel>(window, "lblWaste")->font().underline());
        QCOMPARE(child<QLabel>(window, "lblCalculator")->text(), QStringLiteral("Calculator"));
        QCOMPARE(child<QPushButton>(window, "cmdBrowse")->text(), QStringLiteral("..."));
        QCOMPARE(child<QPushButton>(window, "cmdOK")->text(), QStringLiteral("&OK"));
        QVERIFY(child<QPushButton>(window, "cmdOK")->isDefault());
        QVERIFY(!child<QComboBox>(window, "cboWaste")->isEditable());
    }

    void wasteEntriesRunFromZeroToTenInTenths()
    {
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        auto *combo = child<QComboBox>(window, "cboWaste");
        QCOMPARE(combo->count(), 101);
        QCOMPARE(combo->itemText(0), QStringLiteral("0"));
        QCOMPARE(combo->itemText(3), QStringLiteral("0.3"));
        QCOMPARE(combo->itemText(7), QStringLiteral("0.7"));
        QCOMPARE(combo->itemText(99), QStringLiteral("9.9"));
        QCOMPARE(combo->itemText(100), QStringLiteral("10"));
    }

    void storedWasteSelectsItsEntry_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("writtenByOk");
        QTest::addColumn<bool>("decimalComma");
        QTest::newRow("no setting: the default 5") << "" << "5" << "5" << false;
        QTest::newRow("stored 0.3") << "0.3" << "0.3" << "0.3" << false;
        QTest::newRow("stored with spaces") << "  7.5 " << "7.5" << "7.5" << false;
        QTest::newRow("not an entry: nothing selected, OK stores empty") << "7.25" << "" << "" << false;
        QTest::newRow("same number, other text: not an entry") << "5.0" << "" << "" << false;
        QTest::newRow("decimal comma: shown with a comma, kept with a point") << "0.3" << "0,3" << "0.3" << true;
        QTest::newRow("decimal comma: a comma an older save kept") << "7,5" << "7,5" << "7.5" << true;
    }

    void storedWasteSelectsItsEntry()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        QFETCH(QString, writtenByOk);
        QFETCH(bool, decimalComma);
        QLocale::setDefault(decimalComma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        const auto s = store();
        if (!stored.isEmpty())
            QVERIFY(s.write(settings::WastePercent, stored));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        QCOMPARE(child<QComboBox>(window, "cboWaste")->currentText(), selected);
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(s.readValue(QStringLiteral("Waste"), QStringLiteral("Percent"), QStringLiteral("missing")),
                 writtenByOk);
    }

    void splashSwitchTakesEffectWithoutOk_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<int>("currentFlag");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("stored 1") << "1" << 0 << true;
        QTest::newRow("stored 0") << "0" << 1 << false;
        QTest::newRow("no key: the current flag") << "" << 1 << true;
        QTest::newRow("not a number: the current flag") << "on" << 1 << true;
    }

    void splashSwitchTakesEffectWithoutOk()
    {
        QFETCH(QString, stored);
        QFETCH(int, currentFlag);
        QFETCH(bool, ticked);
        const auto s = store();
        if (!stored.isEmpty())
            QVERIFY(s.write(settings::SplashOnOff, stored));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, currentFlag);
        auto *box = child<QCheckBox>(window, "chkSplash");
        QCOMPARE(box->isChecked(), ticked);
        QVERIFY(box->isEnabled());

        QSignalSpy changed(&window, &SettingsWindow::splashFlagChanged);
        window.show();
        box->click();
        QCOMPARE(window.splashFlag(), ticked ? 0 : 1);
        QCOMPARE(changed.size(), 1);
        window.close(); // the close box: nothing is written, the flag stays as clicked
        QCOMPARE(window.splashFlag(), ticked ? 0 : 1);
        QCOMPARE(s.readValue(QStringLiteral("Splash"), QStringLiteral("OnOff"), QStringLiteral("missing")),
                 stored.isEmpty() ? QStringLiteral("missing") : stored);
    }

    void browsedProgramIsStoredByOk()
    {
        const QString program = m_dir.filePath(QStringLiteral("my calc"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

        const auto s = store();
        QVERIFY(s.write(settings::CalculatorCommand, QStringLiteral(" /usr/bin/xcalc -rpn ")));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 1);
        auto *text = child<QLineEdit>(window, "txtCalc");
        QCOMPARE(text->text(), QStringLiteral("/usr/bin/xcalc -rpn"));

        prompts.fileNames.push_back(program);
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        QCOMPARE(prompts.fileDialogs.size(), 1);
        QCOMPARE(prompts.fileDialogs[0].title, QStringLiteral("Calculator File"));
        QCOMPARE(prompts.fileDialogs[0].folder, platform::paths::programBrowseFolder());
        QCOMPARE(prompts.fileDialogs[0].fileName, QStringLiteral("xcalc"));
        QCOMPARE(text->text(), program);

        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(s.read(settings::CalculatorCommand), program);
        QCOMPARE(s.read(settings::SplashOnOff), QStringLiteral("1"));
        QCOMPARE(s.read(settings::WastePercent), QStringLiteral("5"));
    }

    // No calculator installed and none chosen: an empty box with a hint, never a Windows program
    // name; OK then stores nothing that could fail to start.
    void noCalculatorShowsAnEmptyBoxWithAHint()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "");
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        auto *text = child<QLineEdit>(window, "txtCalc");
        QCOMPARE(text->text(), QString());
        QCOMPARE(text->placeholderText(), SettingsWindow::calculatorHint());
        prompts.fileNames.push_back(QString()); // the browse dialog is cancelled
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        QCOMPARE(prompts.fileDialogs.at(0).fileName, QString());
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        qputenv("PATH", path);
        QCOMPARE(s.read(settings::CalculatorCommand), QString());
    }

    // Yes to "no calculator" runs the caller's way of opening the Settings window, so the main
    // window opens it the usual way.
    void noCalculatorYesOpensTheSettingsTheCallersWay()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "");
        QWidget mainWindow;
        auto *settingsAction = new QAction(&mainWindow);
        QSignalSpy triggered(settingsAction, &QAction::triggered);
        auto *child = new QWidget(&mainWindow);
        ScriptedPrompts prompts;
        prompts.answers.push_back(platform::Prompts::Answer::Yes);
        QVERIFY(!tools::runCalculator(child, store(), prompts, {}, [settingsAction] { settingsAction->trigger(); }));
        qputenv("PATH", path);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(triggered.size(), 1);
    }

    void browsingToSomethingThatCannotRunKeepsTheCommand()
    {
        const QString plain = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const auto s = store();
        QVERIFY(s.write(settings::CalculatorCommand, QStringLiteral("kcalc")));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        prompts.fileNames.push_back(plain);
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(window, "txtCalc")->text(), QStringLiteral("kcalc"));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);

        // Cancelling the dialog changes nothing either.
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(window, "txtCalc")->text(), QStringLiteral("kcalc"));
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "tst_settingswindow.moc"
