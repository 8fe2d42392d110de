#pragma once
// Program-wide strings set once at start from the product database's version table.

#include <QString>

/// System name of the product database; empty until start-up has read it.
extern QString g_SystemName;
/// System year of the product database; empty until start-up has read it.
extern QString g_SystemJahr;
