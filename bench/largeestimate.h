// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionmodel.h"
#include "manyjobrows.h"
#include "printing/estimatereport.h"
#include "printing/printoptions.h"

#include <QTemporaryDir>

// A job of N rows and how it is printed, with rules: what the report benchmarks draw.
struct LargeEstimate
{
    explicit LargeEstimate(int rows)
    {
        model.setRows(manyJobRows(rows));
        setup.jobFileName = QStringLiteral("Large.cej");
        setup.programIniFile = dir.filePath(QStringLiteral("slabrook.ini"));
        setup.columnWidths = {150, 60, 90, 100, 100, 80, 80, 80, 80};
        options.grid = 1;
    }

    printing::RenderReport render() const
    {
        return printing::estimateRenderer(model, setup, options);
    }

    QTemporaryDir dir;
    estimator::JobSectionModel model;
    printing::EstimateReportSetup setup;
    printing::PrintOptions options;
};
