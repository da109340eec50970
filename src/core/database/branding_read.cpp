/*
 * Reads the single branding row on the database thread and keeps an empty table apart from a read
 * or decode failure.
 */
#include "branding_read.h"

namespace tablebee {

Result<std::optional<BrandingSettings>> readBrandingSettings(DatabaseWorker &worker)
{
    if (auto s = worker.ensureOpen(); !s)
        return fail(s.error());
    auto rows = worker.connection().query(QStringLiteral("SELECT * FROM t_branding_settings LIMIT 1"));
    if (!rows)
        return fail(rows.error());
    // An empty table is a success with no value, not a failure.
    if (rows->isEmpty())
        return std::optional<BrandingSettings>();
    auto rec = BrandingSettings::fromMap(rows->first());
    if (!rec)
        return fail(rec.error());
    return std::optional<BrandingSettings>(std::move(rec).value());
}

} // namespace tablebee
