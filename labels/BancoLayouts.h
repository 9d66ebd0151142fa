#pragma once

namespace db {
class Database;
}

namespace labels {

// The database the label layout screens work on. The screens take it from
// here alone, when they are created.
db::Database &bancoLayouts();

} // namespace labels
