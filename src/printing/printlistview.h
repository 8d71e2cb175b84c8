#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace printing {

class PrintSurface;

// A list as its view shows it: the model's rows, each column's width on screen and which
// columns the user chose to print (the caller reads those from the print options).
struct ListToPrint
{
    const QAbstractItemModel *model = nullptr;
    QList<int> columnWidths;    // pixels, one per model column; a missing width counts as 0
    QList<bool> printedColumns; // one per model column; a missing entry counts as printed
    double pixelsPerInch = 96;  // the window's scale
};

// Prints a list as a paged report: a centred title on the first page, the column headings on
// every page, one line per row, optional rules, and a one-inch reserve at the bottom of a page.
// Only the list's printed columns appear; the printer itself reads no settings.
class clsPrintLV final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const ListToPrint &lvToPrint() const { return m_list; }
    void setLvToPrint(const ListToPrint &list) { m_list = list; }

    // Prints every row on `surface` and ends the document; on a failure the document is aborted
    // and PrintError raised instead of PrintComplete. `Orientation` non-zero prints portrait.
    // True when the document was ended normally.
    bool PrintListView(PrintSurface &surface, double sngRowSpacing, int intItemFontSize, const QString &strHeader,
                       int Orientation, bool ShowGrid);

Q_SIGNALS:
    void PrintStart();
    void PrintComplete();
    void PrintError();

private:
    bool IsColumnPrinted(int column) const; // column from 1
    void ComputeColumnStops();
    void PrintColumnHeadings();
    void DrawColumnRules();
    int columnCount() const;
    QString cellText(int row, int column) const; // both from 1

    ListToPrint m_list;

    PrintSurface *m_surface = nullptr; // only while PrintListView runs
    int m_itemFontSize = 6;
    double m_lineHeight = 0;
    double m_tableTop = 0;
    QList<double> m_columnStops; // index c - 1
};

} // namespace printing
