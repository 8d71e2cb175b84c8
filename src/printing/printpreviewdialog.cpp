// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printpreviewdialog.h"

#include "previewdocument.h"
#include "platformwidgets/themedicon.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace printing {

namespace {

// The fixed zoom factors that zoomIn and zoomOut step through; setZoomFactor also clamps to the
// first and last, 0.25 and 4.
constexpr std::array ZoomSteps{0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
// Fitting a page into a small window may go below the smallest step, but not to nothing.
constexpr double SmallestFit = 0.05;
// Room around the page, so that its edges show against the background.
constexpr int PageMargin = 12;

// One page of the document, drawn when Qt asks for it, never before.
class PageView final : public QWidget
{
public:
    // `painted` is called after every paint of the page, so the dialog can note which pages were
    // drawn.
    PageView(const PreviewDocument &document, std::function<void(int)> painted, QWidget *parent)
        : QWidget(parent), m_document(document), m_painted(std::move(painted))
    {
        setObjectName(QStringLiteral("previewPage"));
    }

    void setPage(int page)
    {
        m_page = page;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Page 0 means the document has no page, and nothing is drawn.
        if (m_page < 1)
            return;
        QPainter painter(this);
        // The document counts pages from 0; the whole widget rectangle, sized by layOutPage, is
        // the page.
        m_document.paintPage(m_page - 1, painter, rect());
        m_painted(m_page);
    }

private:
    const PreviewDocument &m_document;
    std::function<void(int)> m_painted;
    int m_page = 0;
};

} // namespace

PrintPreviewDialog::PrintPreviewDialog(std::unique_ptr<PreviewDocument> document, const QString &title, QWidget *parent)
    : QDialog(parent), m_document(std::move(document))
{
    setObjectName(QStringLiteral("PrintPreview"));
    // An unsaved job's title begins with its separator, there being no file name before it.
    QString shown = title.trimmed();
    // E.g. " - Job" trims to "- Job" and is shown as "Job".
    if (shown.startsWith(u"- "))
        shown.remove(0, 2);
    setWindowTitle(tr("Print Preview - %1").arg(shown));
    setSizeGripEnabled(true);

    QToolBar *toolbar = createToolbar();

    auto *print = new QPushButton(tr("Print"), this);
    print->setObjectName(QStringLiteral("print"));
    auto *exportPdf = new QPushButton(tr("Export PDF"), this);
    exportPdf->setObjectName(QStringLiteral("exportPdf"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    // Enter in the page number box must not print.
    for (QPushButton *button : {print, exportPdf, close})
        button->setAutoDefault(false);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("previewArea"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    // A resizable sheet fills the viewport, so the fixed-size page stays centred in it and scroll
    // bars appear only when the page is larger.
    m_scroll->setWidgetResizable(true);
    auto *sheet = new QWidget(m_scroll);
    sheet->setBackgroundRole(QPalette::Dark);
    auto *sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    // m_pageView keeps this view as a plain QWidget; setCurrentPage casts it back to PageView.
    auto *view = new PageView(*m_document, [this](int page) { notePainted(page); }, sheet);
    sheetLayout->addWidget(view, 0, Qt::AlignCenter);
    m_pageView = view;
    m_scroll->setWidget(sheet);
    // The dialog watches the scroll area's resizes so that the fit zooms follow the window.
    m_scroll->installEventFilter(this);
    m_scroll->setFocusPolicy(Qt::StrongFocus);

    // The toolbar has the whole width, so that its longest texts (without an icon theme, in
    // Spanish) stay on it; the buttons sit below the page, as a dialog's do.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(exportPdf);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(toolbar);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);

    connect(m_first, &QAction::triggered, this, [this] { setCurrentPage(1); });
    connect(m_previous, &QAction::triggered, this, [this] { setCurrentPage(m_page - 1); });
    connect(m_next, &QAction::triggered, this, [this] { setCurrentPage(m_page + 1); });
    connect(m_last, &QAction::triggered, this, [this] { setCurrentPage(pageCount()); });
    connect(m_pageNumber, &QSpinBox::valueChanged, this, &PrintPreviewDialog::setCurrentPage);
    connect(m_zoomIn, &QAction::triggered, this, &PrintPreviewDialog::zoomIn);
    connect(m_zoomOut, &QAction::triggered, this, &PrintPreviewDialog::zoomOut);
    connect(m_fitWidth, &QAction::triggered, this, [this] { setZoom(Zoom::FitWidth); });
    connect(m_fitPage, &QAction::triggered, this, [this] { setZoom(Zoom::FitPage); });
    connect(print, &QPushButton::clicked, this, &PrintPreviewDialog::printRequested);
    connect(exportPdf, &QPushButton::clicked, this, &PrintPreviewDialog::exportPdfRequested);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Starts at 860 by 1000 pixels, but no more than 90% of the screen's available area in each
    // direction.
    QSize size(860, 1000);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    m_scroll->setFocus();

    // The first page is shown when there is one; layOutPage and updateControls both read m_page,
    // so it is set first.
    m_page = pageCount() > 0 ? 1 : 0;
    view->setPage(m_page);
    layOutPage();
    updateControls();
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

QToolBar *PrintPreviewDialog::createToolbar()
{
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("previewToolbar"));
    m_first = makeAction(QStringLiteral("firstPage"), tr("First Page"),
                         platform::themedIcon("go-first", QStyle::SP_MediaSkipBackward), {Qt::Key_Home});
    m_previous = makeAction(QStringLiteral("previousPage"), tr("Previous Page"),
                            platform::themedIcon("go-previous", QStyle::SP_ArrowLeft), {Qt::Key_PageUp});
    m_next = makeAction(QStringLiteral("nextPage"), tr("Next Page"), platform::themedIcon("go-next", QStyle::SP_ArrowRight),
                        {Qt::Key_PageDown});
    m_last = makeAction(QStringLiteral("lastPage"), tr("Last Page"),
                        platform::themedIcon("go-last", QStyle::SP_MediaSkipForward), {Qt::Key_End});
    m_pageNumber = new QSpinBox(toolbar);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setKeyboardTracking(false); // typing "12" goes to page 12, not to page 1 first
    m_pageNumber->setAccessibleName(tr("Page number"));
    m_pageLabel = new QLabel(toolbar);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setContentsMargins(6, 0, 6, 0);
    toolbar->addAction(m_first);
    toolbar->addAction(m_previous);
    toolbar->addWidget(m_pageNumber);
    toolbar->addAction(m_next);
    toolbar->addAction(m_last);
    toolbar->addWidget(m_pageLabel);
    toolbar->addSeparator();

    m_zoomOut = makeAction(QStringLiteral("zoomOut"), tr("Zoom Out"), QIcon::fromTheme(QStringLiteral("zoom-out")),
                           {QKeySequence::ZoomOut});
    m_zoomIn = makeAction(QStringLiteral("zoomIn"), tr("Zoom In"), QIcon::fromTheme(QStringLiteral("zoom-in")),
                          {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_fitWidth = makeAction(QStringLiteral("fitWidth"), tr("Fit Width"),
                            QIcon::fromTheme(QStringLiteral("zoom-fit-width")), {});
    m_fitPage = makeAction(QStringLiteral("fitPage"), tr("Fit Page"),
                           QIcon::fromTheme(QStringLiteral("zoom-fit-best")), {});
    // Without an icon theme the toolbar shows these short texts.
    m_zoomOut->setIconText(QStringLiteral("\u2212"));
    m_zoomIn->setIconText(QStringLiteral("+"));
    m_fitWidth->setCheckable(true);
    m_fitPage->setCheckable(true);
    m_zoomLabel = new QLabel(toolbar);
    m_zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    m_zoomLabel->setContentsMargins(6, 0, 6, 0);
    // Wide enough for four digits and the percent sign plus the 6 pixel margins on each side, so
    // the toolbar does not shift as the percentage changes.
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000%")) + 12);
    toolbar->addAction(m_zoomOut);
    toolbar->addWidget(m_zoomLabel);
    toolbar->addAction(m_zoomIn);
    toolbar->addAction(m_fitWidth);
    toolbar->addAction(m_fitPage);
    return toolbar;
}

QAction *PrintPreviewDialog::makeAction(const QString &objectName, const QString &text, const QIcon &icon,
                                        const QList<QKeySequence> &shortcuts)
{
    auto *action = new QAction(icon, text, this);
    action->setObjectName(objectName);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    if (!shortcuts.isEmpty())
        action->setToolTip(text + u" (" + shortcuts.first().toString(QKeySequence::NativeText) + u')');
    addAction(action); // its shortcut works wherever the focus is in the dialog
    return action;
}

void PrintPreviewDialog::setRecording(bool recording)
{
    m_recording = recording;
    // Refreshes the page label, whose trailing dots show that recording goes on.
    pagesAdded();
}

void PrintPreviewDialog::pagesAdded()
{
    // The first page to arrive replaces the empty view; otherwise the shown page stays and only
    // the count and buttons change.
    if (m_page == 0 && pageCount() > 0)
        setCurrentPage(1);
    else
        updateControls();
}

int PrintPreviewDialog::pageCount() const
{
    return m_document->pagesRecorded();
}

void PrintPreviewDialog::setCurrentPage(int page)
{
    // std::clamp needs 1 <= pageCount, hence the separate empty case; e.g. with 5 pages, 9 shows
    // page 5 and 0 shows page 1.
    const int shown = pageCount() == 0 ? 0 : std::clamp(page, 1, pageCount());
    if (shown != m_page) {
        m_page = shown;
        static_cast<PageView *>(m_pageView)->setPage(m_page);
        layOutPage(); // the next page may lie the other way
        m_scroll->verticalScrollBar()->setValue(0); // start reading at its top
    }
    updateControls();
}

void PrintPreviewDialog::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    layOutPage();
    updateControls();
}

void PrintPreviewDialog::setZoomFactor(double factor)
{
    m_zoom = Zoom::Fixed;
    // A chosen factor switches to Fixed, so later resizes no longer refit the page; e.g. 10
    // becomes 4 and 0.1 becomes 0.25.
    m_factor = std::clamp(factor, ZoomSteps.front(), ZoomSteps.back());
    layOutPage();
    updateControls();
}

void PrintPreviewDialog::zoomIn()
{
    for (double step : ZoomSteps)
        if (step > m_factor * 1.001) {
            setZoomFactor(step);
            return;
        }
}

void PrintPreviewDialog::zoomOut()
{
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < m_factor * 0.999) {
            setZoomFactor(*step);
            return;
        }
}

bool PrintPreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the fit zooms depend on the viewport's size; a fixed factor keeps the page's size when
    // the window changes.
    if (watched == m_scroll && event->type() == QEvent::Resize && m_zoom != Zoom::Fixed) {
        layOutPage();
        updateControls();
    }
    return QDialog::eventFilter(watched, event);
}

void PrintPreviewDialog::notePainted(int page)
{
    // Keeps each page once, in first-drawn order, while pagePainted is emitted on every paint.
    if (!m_painted.contains(page))
        m_painted.append(page);
    Q_EMIT pagePainted(page);
}

void PrintPreviewDialog::layOutPage()
{
    if (m_page < 1) {
        // With no page the view shrinks to nothing and the zoom factor stays as it was.
        m_pageView->setFixedSize(0, 0);
        return;
    }
    const QSizeF paper = m_document->paperSize(m_page - 1);
    // The paper size, in inches, times the widget's logical dots per inch and the factor gives the
    // page's pixel size.
    const double dpi = m_pageView->logicalDpiX();
    if (m_zoom != Zoom::Fixed) {
        // maximumViewportSize is the room without scroll bars, less the margins around the page.
        const QSize room = m_scroll->maximumViewportSize() - QSize(2 * PageMargin, 2 * PageMargin);
        // Fitting the width leaves room for the scroll bar that the page's height will bring.
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
        // E.g. an 8.5 by 11 inch page at 96 dpi is 816 by 1056 pixels; with 836 by 676 pixels of
        // room and a 16 pixel scroll bar, fit width gives 820 / 816 ≈ 1.005 and fit page gives
        // min(836 / 816, 676 / 1056) ≈ 0.64.
        const double width = (room.width() - (m_zoom == Zoom::FitWidth ? scrollBar : 0)) / (paper.width() * dpi);
        const double height = room.height() / (paper.height() * dpi);
        // The fit factor is floored at SmallestFit but not capped, so a large window can fit past
        // the largest zoom step.
        m_factor = std::max(m_zoom == Zoom::FitWidth ? width : std::min(width, height), SmallestFit);
    }
    m_pageView->setFixedSize(qRound(paper.width() * dpi * m_factor), qRound(paper.height() * dpi * m_factor));
}

void PrintPreviewDialog::updateControls()
{
    const int count = pageCount();
    m_first->setEnabled(m_page > 1);
    m_previous->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < count);
    m_last->setEnabled(m_page < count);
    {
        const QSignalBlocker quiet(m_pageNumber);
        // The empty document gets the range 0 to 0 so that its value 0 is valid; signals are
        // blocked so that setting the value does not call setCurrentPage back.
        m_pageNumber->setRange(count == 0 ? 0 : 1, count);
        m_pageNumber->setValue(m_page);
        m_pageNumber->setEnabled(count > 1);
    }
    m_pageLabel->setText(m_recording ? tr("Page %1 of %2...").arg(m_page).arg(count)
                                     : tr("Page %1 of %2").arg(m_page).arg(count));
    // E.g. a factor of 2/3 shows as 67%.
    m_zoomLabel->setText(QString::number(qRound(m_factor * 100)) + u'%');
    m_fitWidth->setChecked(m_zoom == Zoom::FitWidth);
    m_fitPage->setChecked(m_zoom == Zoom::FitPage);
    // Comparing with the end steps disables Zoom In at 4 or above and Zoom Out at 0.25 or below,
    // including fitted factors outside the steps.
    m_zoomIn->setEnabled(m_factor < ZoomSteps.back());
    m_zoomOut->setEnabled(m_factor > ZoomSteps.front());
}

} // namespace printing
