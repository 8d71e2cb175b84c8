// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class QAction;
class QIcon;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace printing {

class PreviewDocument;

// The print preview: a recorded report shown one page at a time, each page drawn only when it
// is shown. Print and Export PDF only emit their signals; the receiver prints or exports with
// the same render that made the document, and may close the dialog. Escape closes it.
class PrintPreviewDialog final : public QDialog
{
    Q_OBJECT

public:
    enum class Zoom { FitWidth, FitPage, Fixed };

    // `title` is the report's title.
    PrintPreviewDialog(std::unique_ptr<PreviewDocument> document, const QString &title, QWidget *parent = nullptr);
    ~PrintPreviewDialog() override;

    const PreviewDocument &document() const { return *m_document; }

    // While the report is still recorded into the document, the window may already be open: it
    // shows the pages finished so far and says that more are coming. pagesAdded() tells it that
    // the document grew.
    void setRecording(bool recording);
    bool isRecording() const { return m_recording; }
    void pagesAdded();

    // The pages that can be shown: all of them once the report is recorded.
    int pageCount() const;
    // The page shown, from 1; 0 when the document has no page.
    int currentPage() const { return m_page; }
    // Shows the page, kept within the document.
    void setCurrentPage(int page);

    Zoom zoom() const { return m_zoom; }
    // Fit width and fit page follow the window's size.
    void setZoom(Zoom zoom);
    // 1 shows the paper at its real size on the screen.
    double zoomFactor() const { return m_factor; }
    void setZoomFactor(double factor);
    void zoomIn();
    void zoomOut();

    // The pages drawn since the dialog opened, from 1, in the order first drawn.
    QList<int> pagesPainted() const { return m_painted; }

Q_SIGNALS:
    // Page `page`, from 1, was drawn on the screen.
    void pagePainted(int page);
    void printRequested();
    void exportPdfRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolBar *createToolbar();
    QAction *makeAction(const QString &objectName, const QString &text, const QIcon &icon,
                        const QList<QKeySequence> &shortcuts);
    void notePainted(int page);
    void layOutPage();
    void updateControls();

    std::unique_ptr<PreviewDocument> m_document;
    int m_page = 0;
    Zoom m_zoom = Zoom::FitWidth;
    double m_factor = 1;
    bool m_recording = false;
    QList<int> m_painted;

    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_fitWidth = nullptr;
    QAction *m_fitPage = nullptr;
    QSpinBox *m_pageNumber = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_pageView = nullptr;
};

} // namespace printing
