// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixyourownsession.h"

#include "mixturereport.h"
#include "mixyourownactions.h"
#include "estimator/shapes.h"
#include "printing/reportrender.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QSlider;
class QTreeView;

namespace platform {
class Prompts;
}
namespace settings { class SettingsStore; }
namespace printing {
class PrintSurface;
}

namespace mixyourown {

class RatioEditor;

// What the window needs of the printing subsystem. An empty function tells the user that the
// command is not available rather than failing quietly.
struct MixYourOwnPrinting
{
    std::function<bool()> printerIsInstalled;
    std::function<void()> recallPrinter;
    // The print options dialog for the table, a list named "lvwMx".
    std::function<void(QWidget *owner, const QAbstractItemModel &table)> showPrintOptions;
    // The printer selection; true when the user confirmed a printer.
    std::function<bool(QWidget *owner)> showPrinterSetup;
    // The program-wide print options; when missing they are read from the settings file.
    std::function<int()> printFontSize;
    std::function<bool()> printGrid;
    // A document on the program's current printer, or nullptr when none can be opened.
    std::function<std::unique_ptr<printing::PrintSurface>(const QString &jobTitle)> openPrintSurface;
    // The program's report outputs, each drawing the report with the render it is given. When
    // `print` is there it replaces the printer check and surface above: it asks where the job
    // goes when the user prints and says what happened.
    using ReportCommand = std::function<bool(QWidget *owner, const QString &title, const printing::RenderReport &render)>;
    ReportCommand print;
    ReportCommand preview;
    ReportCommand exportPdf;
};

// Mix Your Own: the mixture table for a chosen number of yards, opened modally from the main
// window's Tools menu. Construct, then exec(); the table is read on construction and written
// at close when something changed.
class MixYourOwnWindow final : public QDialog
{
    Q_OBJECT

public:
    MixYourOwnWindow(settings::SettingsStore &settings, platform::Prompts &prompts, QWidget *owner,
           MixYourOwnPrinting printing = {});
    ~MixYourOwnWindow() override;

    QString fileName() const { return m_session.fileName(); }
    void setFileName(const QString &path);
    bool ratioAdded() const { return m_session.ratioAdded(); }
    void setRatioAdded(bool changed) { m_session.setRatioAdded(changed); }
    bool printerAvailable() const { return m_printerAvailable; }

    // The units of the job the window is opened from. The table is in 94 lb bags and cubic
    // yards whatever they are; a metric job gets a note and a title saying so.
    void setJobUnits(estimator::UnitSystem units);

    MixYourOwnSession &session() { return m_session; }

    // The editor commands of the Edit menu; mode 1 adds a similar mixture, 2 edits the row.
    void addNewMixture();
    void editSelectedMixture(quint8 mode);
    // How the editor is shown; by default modally over this window. Tests drive it in place.
    void setEditorRunner(std::function<void(RatioEditor &)> runner) { m_editorRunner = std::move(runner); }

    void printMixtures();
    void previewMixtures();
    void exportMixturesPdf();

    // OK, and any other way of closing: writes a changed table.
    void reject() override;

private:
    MixtureReport mixtureReport() const;
    printing::RenderReport mixtureRender() const;
    void buildControls();
    void buildMenus();
    void updateFileMenu();
    void updateEditMenu();
    void updateMenus();
    void showPrintOptionsCommand();
    void showPrinterSetupCommand();
    void deleteSelectedMixture();
    void showYards(int yards);
    void showRange(int index);
    void runEditor(RatioEditor &controller);
    int selectedRow() const;
    void notAvailable(const QString &command);

    platform::Prompts &m_prompts;
    settings::SettingsStore &m_settings;
    MixYourOwnPrinting m_printing;
    MixYourOwnSession m_session;
    bool m_printerAvailable = false;
    std::function<void(RatioEditor &)> m_editorRunner;

    QLabel *m_unitsNote = nullptr;
    QLabel *m_label = nullptr;
    QSlider *m_slider = nullptr;
    QTreeView *m_table = nullptr;
    QPushButton *m_ok = nullptr;
    MixYourOwnActions m_actions;
};

} // namespace mixyourown
