#include "jobsectionrow.h"

namespace estimator {

QString iconKeyForShape(const QString &shapeTag)
{
    if (shapeTag == u"2")
        return QStringLiteral("blockfill");
    if (shapeTag == u"3")
        return QStringLiteral("columnpillar");
    return QStringLiteral("footslab");
}

} // namespace estimator
