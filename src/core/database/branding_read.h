#pragma once

#include "database_worker.h"

#include "records/branding_settings.h"
#include "util/result.h"

#include <optional>

namespace tablebee {

/// The stored branding row, on the database thread: none when the table is empty, a failure
/// when it cannot be read. Unlike DatabaseWorker::getBrandingSettings (which answers none for
/// both), it lets an editor tell "nothing stored" from "stored but unreadable" and so not
/// write defaults over settings it could not see.
[[nodiscard]] Result<std::optional<BrandingSettings>> readBrandingSettings(DatabaseWorker &worker);

} // namespace tablebee
